// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window while downloads go on, and the tray icon that stands for it in the background. Run
// under X (Xvfb) with a session bus of its own, on which a stand-in of the desktop's tray
// (status-notifier-watcher) takes the icon as a panel would.
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/DownloadActivity.h"
#include "engine/EngineFixture.h"
#include "ui/AppShell.h"
#include "ui/BackgroundDownloads.h"
#include "ui/MainWindow.h"
#include "ui/Style.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using Answer = BackgroundDownloads::Answer;

// Registers Answer with Qt's meta-type system, so that addColumn and QFETCH can carry it as a
// column of the data-driven tests.
Q_DECLARE_METATYPE(BackgroundDownloads::Answer)

namespace {

// The window with its shell and its background, over a queue of the fake downloader's jobs, with a
// desktop that records its notifications and questions that answer as told.
struct Harness
{
    // Declared first, so it is destroyed last, after every object that writes into it. It holds
    // the settings file, the queue file and the download folder, and it removes them when the
    // Harness ends.
    QTemporaryDir dir;
    ToolFolder tools;
    Preferences preferences{dir.filePath(u"Lumatrek.conf"_s)};
    // Each notification is kept as "summary: body". Only the click handler of the latest
    // notification is kept, in clickNotification.
    QStringList notified;
    std::function<void()> clickNotification;
    // Members are destroyed in reverse order, so background goes before activity, shell and
    // window, which it holds references to. activity goes before the window whose queue it
    // watches.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<DownloadActivity> activity;
    std::unique_ptr<BackgroundDownloads> background;
    // These are scripted answers and counters. quitAnswer is what the shell's quit question
    // returns, reply is what the background question returns, and trayAvailable is read each time
    // the tray is asked about.
    int quitQuestions = 0;
    bool quitAnswer = false;
    int backgroundQuestions = 0;
    BackgroundDownloads::Reply reply;
    bool trayAvailable = true;

    Harness()
    {
        // yt-dlp points at the fake downloader, and ffmpeg points at /bin/true, which exits
        // successfully without doing anything.
        tools.link(u"yt-dlp"_s, testsDir() + u"/engine/fake-yt-dlp"_s);
        tools.link(u"ffmpeg"_s, u"/bin/true"_s);
        preferences.setFolder(dir.filePath(u"out"_s));
        window = std::make_unique<MainWindow>(
            QueueLoad(dir.filePath(u"queue.json"_s)), tools.folders(), preferences,
            DesktopActions{
                [](const QUrl &) { return true; }, [](QWidget *, const QString &) { return QString(); },
                [](const QString &) {},
                [this](const QString &summary, const QString &body, std::function<void()> clicked) {
                    // theLastJobEndingInTheBackground expects a single entry here, made of the
                    // queue's title and the finished and failed counts.
                    notified << summary + u": "_s + body;
                    clickNotification = std::move(clicked);
                },
                [](QWidget *) { return QString(); }});
        // The quit question ignores its bool argument. It counts each time it is asked and answers
        // whatever quitAnswer holds at that moment.
        shell = std::make_unique<AppShell>(window.get(), &window->store(), AppShell::HelpActions{},
                                           [this](QWidget *, bool) {
                                               ++quitQuestions;
                                               return quitAnswer;
                                           });
        activity = std::make_unique<DownloadActivity>(window->store().queue());
        // The tray check is a lambda that reads trayAvailable each time it runs, so a test can set
        // that field after the Harness is built, as theShellsQuestion does.
        background = std::make_unique<BackgroundDownloads>(
            *shell, window.get(), window->store(), *activity, preferences, [this] { return trayAvailable; },
            [this](QWidget *) {
                ++backgroundQuestions;
                return reply;
            });
        // Shown so that close() has a window to hide, and so that the isVisible checks mean
        // something.
        window->show();
    }

    ~Harness()
    {
        // Stops every download, then waits up to 20 s for the scheduler to have no runs left. This
        // keeps fake downloaders from outliving the temporary folder they write into.
        store().stopAll();
        QTRY_VERIFY_WITH_TIMEOUT(store().scheduler().runCount() == 0, 20000);
    }

    DownloadStore &store() const { return window->store(); }

    // A download that runs until the file `go` appears in its folder.
    void startDownload(const QString &go)
    {
        // The fake link's "wait=" argument names the file the fake downloader waits for. For
        // example, "go" keeps it running until out/go exists.
        window->addLinks({fakeLink(go, {u"wait="_s + go})});
        store().start();
        QTRY_COMPARE(activity->running(), 1);
    }

    void letGo(const QString &go) const
    {
        // Opening with WriteOnly creates the empty file that releases the waiting download. The
        // file is closed when it goes out of scope.
        QFile file(QDir(preferences.folder()).filePath(go));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QAction *trayAction(const QString &text) const
    {
        // Emitting aboutToShow lets the menu rebuild its entries as if the user had opened it, so
        // the texts match the current state. The method returns null when no entry has the text;
        // theTrayIcon relies on that to check an entry is absent.
        emit background->trayMenu()->aboutToShow();
        for (auto *action : background->trayMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

} // namespace

class BackgroundDownloadsTest : public QObject
{
    Q_OBJECT

    QProcess m_tray;
    QStringList m_registered;

    // The tip as the desktop reads it from the icon's own object on the bus: (icon, pictures, title,
    // text).
    QString tipOnTheBus(const QString &item)
    {
        // A second connection, named "reader", so that the Get travels over the bus to the
        // application's own connection like any other client's call.
        auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"reader"_s);
        auto get = QDBusMessage::createMethodCall(item, u"/StatusNotifierItem"_s,
                                                  u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        get << u"org.kde.StatusNotifierItem"_s << u"ToolTip"_s;
        // Answered by this very process: the call is waited for with its event loop running.
        QDBusPendingCallWatcher call(bus.asyncCall(get));
        // The wait gives up after about 10 s, polling every 10 ms. qWait runs the event loop,
        // which is what lets this process serve its own call.
        for (int waited = 0; waited < 10000 && !call.isFinished(); waited += 10)
            QTest::qWait(10);
        const QDBusMessage reply = call.reply();
        // An error or a timeout yields an empty string, which then fails the caller's comparison.
        if (reply.type() != QDBusMessage::ReplyMessage) {
            qWarning() << reply.errorMessage();
            return {};
        }
        const auto argument =
            reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
        QString icon, title, text;
        // The ToolTip value is a structure: an icon name, an array of (width, height, pixels)
        // images, a title and a text. The images are read and discarded only to reach the title
        // and the text.
        argument.beginStructure();
        argument >> icon;
        argument.beginArray();
        while (!argument.atEnd()) {
            int width = 0, height = 0;
            QByteArray pixels;
            argument.beginStructure();
            argument >> width >> height >> pixels;
            argument.endStructure();
        }
        argument.endArray();
        argument >> title >> text;
        argument.endStructure();
        // Title and text are joined, so the result can be compared with the icon's toolTip however
        // the tip is split between them.
        return title + text;
    }

private slots:
    void initTestCase()
    {
        // Keeps QStandardPaths away from the user's real folders for the whole run.
        QStandardPaths::setTestModeEnabled(true);
        applyLumatrekStyle();
        // The tests find controls and texts by their French labels, through L.
        applyInterfaceLanguage(u"fr"_s);
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run under dbus-run-session");
        m_tray.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_tray.start(testsDir() + u"/ui/status-notifier-watcher"_s, QStringList());
        QVERIFY(m_tray.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_tray.canReadLine(), 10000);
        QCOMPARE(m_tray.readLine(), "READY\n"_ba);
        connect(&m_tray, &QProcess::readyReadStandardOutput, this, [this] {
            while (m_tray.canReadLine())
                m_registered << QString::fromUtf8(m_tray.readLine().trimmed());
        });
        // What the application itself asks: the stand-in is the desktop's tray.
        QVERIFY(BackgroundDownloads::systemTrayAvailable());
    }

    void cleanupTestCase()
    {
        m_tray.terminate();
        m_tray.waitForFinished();
    }

    // The three answers, once or kept: in the background the window hides behind its icon and the
    // download goes on; "Quitter" stops it and ends without another question; "Annuler" changes nothing.
    void theThreeAnswers_data()
    {
        // Cancel gets a single row, with remember off. theQuestion shows that a ticked box with
        // Escape keeps nothing.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("remember");
        QTest::newRow("background") << Answer::background << false;
        QTest::newRow("background, kept") << Answer::background << true;
        QTest::newRow("quit") << Answer::quit << false;
        QTest::newRow("quit, kept") << Answer::quit << true;
        QTest::newRow("cancel") << Answer::cancel << false;
    }

    void theThreeAnswers()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, remember);
        Harness h;
        h.startDownload(u"go"_s);
        h.reply = {answer, remember};
        // close() returns true only when the window accepted the close, which here happens only
        // for quit.
        const bool closed = h.window->close();
        // One background question is asked, and never the shell's own question, even when the
        // answer is quit.
        QCOMPARE(h.backgroundQuestions, 1);
        QCOMPARE(h.quitQuestions, 0);
        QCOMPARE(closed, answer == Answer::quit);
        QCOMPARE(h.window->isVisible(), answer == Answer::cancel);
        QCOMPARE(h.background->inBackground(), answer == Answer::background);
        QCOMPARE(h.shell->quitting(), answer == Answer::quit);
        // After quit the scheduler no longer runs, but its run is still stopping rather than gone,
        // so it is checked through runOf.
        QCOMPARE(h.store().scheduler().running(), answer != Answer::quit);
        if (answer == Answer::quit)
            QVERIFY(h.store().scheduler().runOf(h.store().queue().jobs().first().id)->stopping());
        else
            QCOMPARE(h.store().queue().jobs().first().state, JobState::downloading);
        // The expected saved setting: ask when the answer was not kept, otherwise the kept answer.
        // For example, the row "quit, kept" gives CloseWithDownloads::quit.
        const auto kept = !remember                      ? Preferences::CloseWithDownloads::ask
                          : answer == Answer::background ? Preferences::CloseWithDownloads::background
                                                         : Preferences::CloseWithDownloads::quit;
        // A fresh Preferences read from the same path, so the check covers what was written to the
        // file, not the in-memory object.
        QCOMPARE(Preferences(h.preferences.path()).closeWithDownloads(), kept);
        if (answer != Answer::background)
            return;

        // Shown again and closed again: a kept answer is not asked for.
        h.trayAction(L("Afficher Lumatrek"))->trigger();
        QVERIFY(h.window->isVisible());
        QVERIFY(!h.background->inBackground());
        // If the answer was not kept, the second close asks again and gets cancel, so there are 2
        // questions and the window stays out of the background. If it was kept, no question is
        // asked and the window goes straight to the background.
        h.reply = {Answer::cancel, false};
        h.window->close();
        QCOMPARE(h.backgroundQuestions, remember ? 1 : 2);
        QCOMPARE(h.background->inBackground(), remember);
    }

    // Without a tray, or with nothing that waits or runs, closing asks the shell's own question.
    void theShellsQuestion_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("downloading");
        QTest::newRow("no tray, a download running") << false << true;
        QTest::newRow("a tray, nothing to download") << true << false;
    }

    void theShellsQuestion()
    {
        QFETCH(bool, tray);
        QFETCH(bool, downloading);
        Harness h;
        h.trayAvailable = tray;
        // Even a kept answer is not used.
        h.preferences.setCloseWithDownloads(Preferences::CloseWithDownloads::background);
        if (downloading)
            h.startDownload(u"go"_s);
        h.quitAnswer = false;
        // Declining the quit leaves the window shown, and close() returns false.
        QVERIFY(!h.window->close());
        QCOMPARE(h.quitQuestions, 1);
        QCOMPARE(h.backgroundQuestions, 0);
        QVERIFY(h.window->isVisible());
        QVERIFY(!h.background->inBackground());
        h.quitAnswer = true;
        QVERIFY(h.window->close());
        QCOMPARE(h.quitQuestions, 2);
        QVERIFY(!h.background->inBackground());
    }

    // Quitting from the menu (Ctrl+Q) is quitting: the downloads do not go on in the background.
    void theQuitCommandDoesNotGoToTheBackground()
    {
        Harness h;
        h.startDownload(u"go"_s);
        h.quitAnswer = true;
        // The last entry of the File menu is taken as the quit command.
        h.shell->fileMenu()->actions().constLast()->trigger();
        QCOMPARE(h.quitQuestions, 1);
        QCOMPARE(h.backgroundQuestions, 0);
        QVERIFY(!h.window->isVisible());
        QVERIFY(!h.background->inBackground());
        QVERIFY(!h.store().scheduler().running());
    }

    // In the background the desktop's tray holds the icon, whose tip follows the queue and whose menu
    // pauses and starts it, shows the window again, and quits.
    void theTrayIcon()
    {
        Harness h;
        h.startDownload(u"go"_s);
        h.reply = {Answer::background, false};
        // Cleared before closing, so the one registration counted is the one made by this icon.
        m_registered.clear();
        h.window->close();
        auto *icon = h.background->trayIcon();
        QVERIFY(icon && icon->isVisible());
        QCOMPARE(icon->toolTip(), u"1 en cours · 0 en attente"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_registered.size(), 1, 10000);
        const auto item = m_registered.first().section(QLatin1Char(' '), 1, 1);
        QVERIFY2(m_registered.first().startsWith(u"REGISTERED :"_s), qPrintable(m_registered.first()));
        QCOMPARE(tipOnTheBus(item), u"1 en cours · 0 en attente"_s);

        // With one download at a time, the added job waits instead of starting, which makes the
        // tip read 1 running and 1 waiting.
        h.store().scheduler().setParallel(1);
        h.window->addLinks({fakeLink(u"next"_s, {u"wait=next"_s})});
        QCOMPARE(icon->toolTip(), u"1 en cours · 1 en attente"_s);
        // QTRY, because the copy of the tip read over the bus may lag behind the icon's own.
        QTRY_COMPARE(tipOnTheBus(item), u"1 en cours · 1 en attente"_s);

        // While downloads run, the menu offers pause and not "Tout télécharger". The null return
        // of trayAction shows the entry is absent.
        QVERIFY(!h.trayAction(L("Tout télécharger")));
        h.trayAction(L("Mettre en pause"))->trigger();
        QVERIFY(!h.store().scheduler().running());
        // Pausing the scheduler leaves the job that was running in the downloading state.
        QCOMPARE(h.store().queue().jobs().first().state, JobState::downloading);
        h.trayAction(L("Tout télécharger"))->trigger();
        QVERIFY(h.store().scheduler().running());

        h.trayAction(L("Afficher Lumatrek"))->trigger();
        QVERIFY(h.window->isVisible());
        // Showing the window again hides the icon.
        QVERIFY(!icon->isVisible());

        // reply is still background and not kept, so this close asks again and hides the window
        // behind the icon once more.
        h.window->close();
        QVERIFY(icon->isVisible());
        h.quitAnswer = false;
        // The tray's quit goes through the shell's question, and declining it leaves the downloads
        // running.
        h.trayAction(L("Quitter"))->trigger();
        QCOMPARE(h.quitQuestions, 1);
        QVERIFY(h.store().scheduler().running());
        h.quitAnswer = true;
        h.trayAction(L("Quitter"))->trigger();
        QCOMPARE(h.quitQuestions, 2);
        QVERIFY(!h.store().scheduler().running());
    }

    // The last download ending in the background says so, and a click on that notice brings the window
    // back.
    void theLastJobEndingInTheBackground()
    {
        Harness h;
        h.startDownload(u"first"_s);
        // Added while the first job runs, so the queue ends with two jobs.
        h.window->addLinks({fakeLink(u"second"_s, {u"wait=second"_s})});
        h.reply = {Answer::background, false};
        h.window->close();
        QVERIFY(h.background->inBackground());
        h.letGo(u"first"_s);
        QTRY_COMPARE(h.store().queue().jobs().first().state, JobState::finished);
        // The first job ending gives no notification, because the second is still running.
        QVERIFY(h.notified.isEmpty());
        h.letGo(u"second"_s);
        QTRY_COMPARE(h.store().queue().jobs().last().state, JobState::finished);
        // A single notice, after the last job: 2 finished and 0 failed, passed to the translated
        // plural text.
        QCOMPARE(h.notified, QStringList{L("File de téléchargements") + u": "_s +
                                         LF(QT_TRID_NOOP("%d terminées, %d en erreur"), 2, 0)});
        QVERIFY(h.background->inBackground());
        QCOMPARE(h.background->trayIcon()->toolTip(), u"0 en cours · 0 en attente"_s);
        // Calls the click handler that the notification lambda stored.
        h.clickNotification();
        QVERIFY(h.window->isVisible());
        QVERIFY(!h.background->inBackground());
    }

    // The question itself: its three buttons and the box that keeps the answer, named for assistive
    // technology; Escape is "Annuler" and keeps nothing.
    void theQuestion_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("remember");
        QTest::newRow("background, kept")
            << L("Continuer en arrière-plan") << true << Answer::background << true;
        QTest::newRow("quit") << L("Quitter") << false << Answer::quit << false;
        QTest::newRow("Escape, ticked") << QString() << true << Answer::cancel << false;
    }

    void theQuestion()
    {
        QFETCH(QString, press);
        QFETCH(bool, tick);
        QFETCH(Answer, answer);
        QFETCH(bool, remember);
        QWidget parent;
        parent.show();
        QStringList names;
        // defaultQuestion blocks in its own modal loop. This zero-delay timer runs inside that
        // loop, so it can inspect and answer the box.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->text(), L("Continuer les téléchargements en arrière-plan ?"));
            // Each button's accessible name is collected; the list is sorted later, so the order
            // of the buttons does not matter.
            for (auto *button : box->findChildren<QPushButton *>()) {
                auto *accessible = QAccessible::queryAccessibleInterface(button);
                QCOMPARE(accessible->role(), QAccessible::Button);
                names << accessible->text(QAccessible::Name);
            }
            auto *keep = box->findChild<QCheckBox *>();
            auto *accessible = QAccessible::queryAccessibleInterface(keep);
            QCOMPARE(accessible->role(), QAccessible::CheckBox);
            QCOMPARE(accessible->text(QAccessible::Name), L("Retenir ce choix"));
            // Space toggles the "Retenir ce choix" box.
            if (tick)
                QTest::keyClick(keep, Qt::Key_Space);
            // An empty press stands for Escape, which answers cancel. In the row "Escape, ticked",
            // remember stays false although the box was ticked.
            if (press.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (auto *button : box->findChildren<QPushButton *>()) {
                if (button->text() == press)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        // Returns only once the timer's handler has clicked a button or pressed Escape.
        const auto reply = BackgroundDownloads::defaultQuestion(&parent);
        names.sort();
        QCOMPARE(names, (QStringList{L("Annuler"), L("Continuer en arrière-plan"), L("Quitter")}));
        QCOMPARE(reply.answer, answer);
        QCOMPARE(reply.remember, remember);
    }
};

QTEST_MAIN(BackgroundDownloadsTest)
#include "tst_backgrounddownloads.moc"
