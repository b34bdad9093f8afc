// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the small screens of many laptops: 1366×768 and 1280×720.
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "ui/AppShell.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class ScreensTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<Preferences>> m_preferences;

    QScreen *screenNamed(const QString &name) const
    {
        for (auto *screen : QGuiApplication::screens()) {
            if (screen->name() == name)
                return screen;
        }
        return nullptr;
    }

    // A window as the application opens it: on `screen` at its top left corner, or where it remembers
    // being.
    std::unique_ptr<MainWindow> windowOn(QScreen *screen)
    {
        // Each window reads the preferences afresh, as a new start would.
        m_preferences.push_back(
            std::make_unique<Preferences>(m_dir.filePath(QStringLiteral("Lumatrek.conf"))));
        auto window = std::make_unique<MainWindow>(QueueLoad(m_dir.filePath(QStringLiteral("queue.json"))),
                                                   QStringList{}, *m_preferences.back(), DesktopActions{});
        if (screen)
            window->move(screen->availableGeometry().topLeft());
        window->show();
        return window;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void init() { QFile::remove(m_dir.filePath(QStringLiteral("Lumatrek.conf"))); }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("1366×768") << QStringLiteral("laptop");
        QTest::newRow("1280×720") << QStringLiteral("small");
    }

    // Within the screen, and what no longer fits scrolls, down to the last control.
    void fitsTheScreen()
    {
        QFETCH(QString, screen);
        auto *shown = screenNamed(screen);
        QVERIFY(shown);
        auto window = windowOn(shown);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->screen(), shown);
        const auto area = shown->availableGeometry();
        QVERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
        QVERIFY(window->minimumWidth() <= area.width() && window->minimumHeight() <= area.height());

        // The last control of the window can be scrolled to and pressed.
        auto *scroller = qobject_cast<QScrollArea *>(window->centralWidget());
        QVERIFY(scroller);
        QPushButton *folder = nullptr;
        for (auto *button : window->findChildren<QPushButton *>()) {
            if (button->accessibleName() == L("Choisir le dossier de téléchargement"))
                folder = button;
        }
        QVERIFY(folder);
        scroller->ensureWidgetVisible(folder);
        const QRect inView(folder->mapTo(scroller->viewport(), QPoint()), folder->size());
        QVERIFY(scroller->viewport()->rect().contains(inView));
    }

    // The size and place the user gave the window come back at the next start.
    void sizeAndPlaceAreKept()
    {
        auto *shown = screenNamed(QStringLiteral("laptop"));
        QRect kept;
        {
            auto window = windowOn(shown);
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->setGeometry(QRect(shown->geometry().topLeft() + QPoint(40, 0), QSize(1200, 768)));
            kept = window->geometry();
            QCOMPARE(kept.size(), QSize(1200, 768));
            window->close();
        }
        auto window = windowOn(nullptr);
        QCOMPARE(window->size(), kept.size());
        // The place, give or take the title bar that Qt keeps on the screen.
        QVERIFY2((window->pos() - kept.topLeft()).manhattanLength() <= 20,
                 qPrintable(QStringLiteral("%1,%2").arg(window->x()).arg(window->y())));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LUMATREK_TESTS_DIR "/ui/small-screens.json");
    QApplication app(argc, argv);
    ScreensTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
