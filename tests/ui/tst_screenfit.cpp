// SPDX-License-Identifier: GPL-3.0-or-later
// The window, the sheets and the dialogs on a small screen under a real window manager (openbox on
// Xvfb): each one inside the screen's available area with its title bar and borders, the dialogs over
// the window.
#include <QDir>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Shown
{
    QString name;
    QRect frame;
    QRect client;
    QRect area;
    QRect over;
};

QRect rectOf(const QString &text)
{
    const auto n = text.split(u' ');
    return n.size() == 4 ? QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QRect();
}

} // namespace

class ScreenFitTest : public QObject
{
    Q_OBJECT

    // The probe run on a screen of `size` under openbox, with the settings of `folder`.
    static QList<Shown> probe(const QString &size, const QString &folder, const QString &place = {})
    {
        QProcess run;
        QStringList arguments{u"-a"_s,
                              u"-s"_s,
                              u"-screen 0 "_s + size + u"x24"_s,
                              QStringLiteral(LUMATREK_TESTS_DIR "/ui/with-window-manager"),
                              QStringLiteral(WINDOW_FIT_PROBE),
                              folder};
        if (!place.isEmpty())
            arguments << place;
        run.setProcessEnvironment([] {
            auto environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            return environment;
        }());
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(u"xvfb-run"_s, arguments);
        if (!run.waitForFinished(90000) || run.exitCode() != 0)
            return {};
        QList<Shown> shown;
        for (const auto &line : QString::fromUtf8(run.readAllStandardOutput()).split(u'\n')) {
            const auto parts = line.split(u'|');
            if (parts.size() == 5)
                shown.append(
                    {parts[0], rectOf(parts[1]), rectOf(parts[2]), rectOf(parts[3]), rectOf(parts[4])});
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"xvfb-run"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"openbox"_s).isEmpty())
            QSKIP("needs xvfb-run and openbox");
    }

    void insideTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        // A geometry the window was given on a larger screen, remembered for the next start.
        QTest::addColumn<QString>("largerScreen");
        QTest::addColumn<QString>("remembered");
        QTest::newRow("1366×768") << u"1366x768"_s << QString() << QString();
        QTest::newRow("1280×720") << u"1280x720"_s << QString() << QString();
        QTest::newRow("1280×720, remembered from 1920×1080")
            << u"1280x720"_s << u"1920x1080"_s << u"500,250,1400,800"_s;
    }

    void insideTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, largerScreen);
        QFETCH(QString, remembered);
        QTemporaryDir folder;
        if (!largerScreen.isEmpty()) {
            const auto placed = probe(largerScreen, folder.path(), remembered);
            QCOMPARE(placed.size(), 1);
            QCOMPARE(placed.first().client, rectOf(QString(remembered).replace(u',', u' ')));
        }
        const auto shown = probe(screen, folder.path());
        QStringList names;
        for (const auto &window : shown)
            names << window.name;
        QCOMPARE(names, (QStringList{u"window"_s, u"preferences 1"_s, u"preferences 2"_s, u"preferences 3"_s,
                                     u"preferences 4"_s, u"preferences 5"_s, u"preferences 6"_s,
                                     u"search sheet"_s, u"quit question"_s}));
        for (const auto &window : shown) {
            // Kept whole for the checks below: a qPrintable() pointer dies with its statement.
            const auto text = [](const QRect &r) {
                return QString::number(r.x()) + u',' + QString::number(r.y()) + u' ' +
                       QString::number(r.width()) + u'×' + QString::number(r.height());
            };
            const auto where = (window.name + u": frame "_s + text(window.frame) + u", client "_s +
                                text(window.client) + u", over "_s + text(window.over))
                                   .toLocal8Bit();
            // Framed by the window manager: a title bar above the client area.
            QVERIFY2(window.frame.top() < window.client.top(), where.constData());
            QVERIFY2(window.area.contains(window.frame), where.constData());
            if (window.name != u"window"_s) {
                // Over the window, centred on it where the screen leaves room.
                const auto offset = window.frame.center() - window.over.center();
                QVERIFY2(offset.manhattanLength() <= 2, where.constData());
            }
        }
    }
};

QTEST_GUILESS_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
