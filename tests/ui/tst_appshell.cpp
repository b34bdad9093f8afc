// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "core/QueueFile.h"
#include "engine/DownloadStore.h"
#include "ui/AppShell.h"
#include "ui/SingleInstance.h"
#include "ui/UnixSignalWatcher.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>

// Tests quitting, closing, signal handling, single-instance claims, layout direction and menus of
// AppShell.
class AppShellTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Each test owns its folder, so queue files and tool links never leak between tests.
        QTemporaryDir dir;
        ToolFolder tools;
        // Declared after dir, so dir already exists when this initializer runs. Reordering these
        // members would break that.
        QString queue = dir.filePath(QStringLiteral("queue.json"));
        // Created in the constructor, only after both tools are linked.
        std::unique_ptr<DownloadStore> store;
        QMainWindow window;
        // The fields questions, answer and askedWhileDownloading belong to the quit question
        // installed below: it counts each call, records whether a download ran, and returns
        // answer.
        int questions = 0;
        bool answer = false;
        bool askedWhileDownloading = false;
        // Declared last, so the shell is destroyed before the store and the window it refers to.
        std::unique_ptr<AppShell> shell;

        Fixture()
        {
            tools.link(QStringLiteral("yt-dlp"),
                       testsDir() + QStringLiteral("/ui/fake-yt-dlp-until-interrupted"));
            // /bin/true exits successfully at once, whatever it is given.
            tools.link(QStringLiteral("ffmpeg"), QStringLiteral("/bin/true"));
            store = std::make_unique<DownloadStore>(queue, tools.context());
            // The default answer false keeps the window open.
            shell = std::make_unique<AppShell>(&window, store.get(), AppShell::HelpActions{},
                                               [this](QWidget *, bool downloading) {
                                                   ++questions;
                                                   askedWhileDownloading = downloading;
                                                   return answer;
                                               });
            window.show();
        }

        void startOneDownload()
        {
            // One job into the fixture's out folder.
            store->add(
                QStringLiteral("https://example.org/v/1"),
                {QStringLiteral("best"), QStringLiteral("MP4"), dir.filePath(QStringLiteral("out")), {}, {}});
            store->start();
            // Waits up to 20 seconds until the job's title becomes "Long clip", as reported by the
            // linked yt-dlp. That shows the run has begun.
            QTRY_COMPARE_WITH_TIMEOUT(store->queue().jobs().first().title, QStringLiteral("Long clip"),
                                      20000);
        }
    };

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void closingAsksEvenWithAnEmptyQueue()
    {
        Fixture f;
        // With answer false the close is refused, even though nothing downloads.
        QVERIFY(!f.window.close());
        QCOMPARE(f.questions, 1);
        QVERIFY(!f.askedWhileDownloading);
        QVERIFY(f.window.isVisible());
        // A refused close leaves no queue file behind.
        QVERIFY(!QFile::exists(f.queue));
    }

    void quitQuestionSaysWhatIsLost_data()
    {
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<QString>("key");
        QTest::newRow("nothing runs: only the queue is said")
            << false << QStringLiteral("La file sera conservée pour la prochaine ouverture.");
        QTest::newRow("a download runs: its interruption is said")
            << true
            << QStringLiteral(
                   "Les téléchargements en cours seront interrompus. La file sera conservée pour la "
                   "prochaine ouverture.");
    }

    void quitQuestionSaysWhatIsLost()
    {
        QFETCH(bool, downloading);
        QFETCH(QString, key);
        QString said;
        QTimer poll;
        // Polls every 10 ms for the message box defaultQuitQuestion opens. It reads the
        // informative text and rejects the box, and rejecting must return false.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said = box->informativeText();
                box->reject();
            }
        });
        poll.start(10);
        QVERIFY(!AppShell::defaultQuitQuestion(nullptr, downloading));
        QCOMPARE(said, L(key));
    }

    void continuerLeavesTheDownloadRunning()
    {
        Fixture f;
        f.startOneDownload();
        f.answer = false;
        // The close is refused while a job runs, and the question is told a download is running.
        QVERIFY(!f.window.close());
        QVERIFY(f.askedWhileDownloading);
        // Allows 300 ms for a wrongly started stop to show. The run count, job state and scheduler
        // must all be unchanged.
        QTest::qWait(300);
        QCOMPARE(f.store->scheduler().runCount(), 1);
        QCOMPARE(f.store->queue().jobs().first().state, JobState::downloading);
        QVERIFY(f.store->scheduler().running());
        // Stopping everything means the fixture ends without a live download.
        f.store->stopAll();
    }

    void fermerInterruptsAndTheNextStartWaits()
    {
        Fixture f;
        f.startOneDownload();
        f.answer = true;
        // Accepting closes the window, stops the scheduler, and leaves the job's run stopping.
        QVERIFY(f.window.close());
        QCOMPARE(f.questions, 1);
        QVERIFY(!f.store->scheduler().running());
        QVERIFY(f.store->scheduler().runOf(f.store->queue().jobs().first().id)->stopping());

        // A second store on the same queue file reads what the close saved: the job waits and is
        // marked interrupted.
        DownloadStore next(f.queue, f.tools.context());
        QCOMPARE(next.queue().jobs().size(), 1);
        QCOMPARE(next.queue().jobs().first().state, JobState::waiting);
        QCOMPARE(next.queue().jobs().first().status, JobDetail::interrupted);
    }

    void terminationSignalTakesTheFermerPathWithoutAsking()
    {
        Fixture f;
        UnixSignalWatcher watcher;
        // A termination signal triggers quitWithoutAsking, with no question.
        connect(&watcher, &UnixSignalWatcher::terminationRequested, f.shell.get(),
                &AppShell::quitWithoutAsking);
        f.startOneDownload();
        QSignalSpy spy(&watcher, &UnixSignalWatcher::terminationRequested);
        ::raise(SIGTERM);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.first().first().toInt(), int(SIGTERM));
        QCOMPARE(f.questions, 0);
        QVERIFY(!f.window.isVisible());
        QVERIFY(!f.store->scheduler().running());
        // The queue was saved without a question being asked, and the job is marked interrupted.
        const auto saved = readQueueFile(f.queue);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().status, JobDetail::interrupted);
    }

    // The first start runs in a helper process: a running instance answers from its own event loop.
    // Each link reaches it whole, whatever it holds.
    void aSecondStartAndTheFirstInstance()
    {
        QTemporaryDir dir;
        const auto lock = dir.filePath(QStringLiteral("queue.lock"));
        QProcess first;
        // The holder is given the lock path and answers from its own process.
        first.start(QStringLiteral(INSTANCE_HOLDER), {lock});
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(first.readLine(), QByteArray("HELD\n"));

        // A claim with no links still raises the holder, which reports an empty array.
        QCOMPARE(SingleInstance(lock).claim(), SingleInstance::Claim::otherInstance);
        QTRY_VERIFY(first.canReadLine());
        QCOMPARE(first.readLine(), QByteArray("RAISED []\n"));
        // Links with a space, quotes and a newline, and an empty one, must arrive unchanged and in
        // order.
        const QStringList odd{QStringLiteral("http://127.0.0.1/a b.mp4"),
                              QStringLiteral("http://127.0.0.1/\"q\"\nx"), QString()};
        QCOMPARE(SingleInstance(lock).claim(odd), SingleInstance::Claim::otherInstance);
        QTRY_VERIFY(first.canReadLine());
        QCOMPARE(first.readLine(),
                 "RAISED " + QJsonDocument(QJsonArray::fromStringList(odd)).toJson(QJsonDocument::Compact) +
                     '\n');

        // Stopped, it holds the lock but cannot answer: it is handed nothing, so that the links of a start
        // told that it does not answer are not queued behind the user's back once it wakes up.
        ::kill(pid_t(first.processId()), SIGSTOP);
        // A stopped holder keeps the lock but cannot answer, so the claim reports unresponsive.
        QCOMPARE(SingleInstance(lock).claim({QStringLiteral("https://youtu.be/frozen")}),
                 SingleInstance::Claim::unresponsive);
        ::kill(pid_t(first.processId()), SIGCONT);
        // After SIGCONT only the new link arrives. The next line shows that the earlier "frozen"
        // link was never delivered.
        QCOMPARE(SingleInstance(lock).claim({QStringLiteral("https://youtu.be/awake")}),
                 SingleInstance::Claim::otherInstance);
        QTRY_VERIFY(first.canReadLine());
        QCOMPARE(first.readLine(), QByteArray("RAISED [\"https://youtu.be/awake\"]\n"));

        // Kills the holder and waits for it to end.
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        // A lock left by a process that is gone does not count.
        QCOMPARE(SingleInstance(lock).claim(), SingleInstance::Claim::claimed);
    }

    // A folder where the lock cannot be written is not another running copy: the start must say why
    // rather than quietly give way to a copy that does not exist.
    void aFolderThatCannotBeWrittenIsSaid_data()
    {
        // Each row gives whether the tmpfs is read-only, the lock's path in it, and the errno
        // whose text writeError must match.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("lockName");
        QTest::addColumn<int>("error");
        QTest::newRow("read-only folder") << true << QStringLiteral("queue.lock") << EROFS;
        // On a read-only tmpfs the "sub" folder cannot be created either, and this too must report
        // EROFS.
        QTest::newRow("folder that cannot be made") << true << QStringLiteral("sub/queue.lock") << EROFS;
        QTest::newRow("full folder") << false << QStringLiteral("queue.lock") << ENOSPC;
    }

    void aFolderThatCannotBeWrittenIsSaid()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, lockName);
        QFETCH(int, error);
        QTemporaryDir dir;
        // When the private tmpfs cannot be set up, the test is skipped with the reason.
        const PrivateTmpfs tmpfs(dir.path(), 64, readOnly);
        if (!tmpfs.error().isEmpty())
            QSKIP(qPrintable(tmpfs.error()));
        if (!readOnly)
            QVERIFY(fillFileSystem(dir.path()));

        const auto lock = dir.filePath(lockName);
        SingleInstance instance(lock);
        // folder() gives the absolute folder of the lock path, even when that folder could not be
        // made.
        QCOMPARE(instance.claim(), SingleInstance::Claim::unwritable);
        QCOMPARE(instance.writeError(), QString::fromLocal8Bit(std::strerror(error)));
        QCOMPARE(instance.folder(), QFileInfo(lock).absolutePath());
    }

    void layoutDirection_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        // Each row gives a language code and the layout direction it must set. An unknown code
        // keeps left-to-right.
        QTest::newRow("Arabic mirrors") << QStringLiteral("ar") << Qt::RightToLeft;
        QTest::newRow("Simplified Chinese") << QStringLiteral("zh-Hans") << Qt::LeftToRight;
        QTest::newRow("unknown code") << QStringLiteral("xx") << Qt::LeftToRight;
        QTest::newRow("French") << QStringLiteral("fr") << Qt::LeftToRight;
    }

    void layoutDirection()
    {
        QFETCH(QString, code);
        QFETCH(Qt::LayoutDirection, direction);
        QMainWindow window;
        // Changes the direction of a window that already exists. French is restored afterwards, so
        // later tests start left-to-right.
        applyInterfaceLanguage(code);
        QCOMPARE(window.layoutDirection(), direction);
        applyInterfaceLanguage(QStringLiteral("fr"));
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
    }

    void menus()
    {
        QMainWindow window;
        int reports = 0, checks = 0, preferences = 0, imports = 0;
        // No store is needed for the menus. Each of the four help actions only counts its calls.
        AppShell shell(&window, nullptr,
                       {[&] { ++reports; }, [&] { ++checks; }, [&] { ++preferences; }, [&] { ++imports; }},
                       [](QWidget *, bool) { return false; });
        const auto help = shell.helpMenu()->actions();
        // Two help entries, neither with a shortcut.
        QCOMPARE(help.size(), 2);
        QCOMPARE(help.at(0)->text().remove(QLatin1Char('&')), L("Signaler un problème…"));
        QCOMPARE(help.at(1)->text().remove(QLatin1Char('&')), L("Rechercher des mises à jour…"));
        QVERIFY(help.at(0)->shortcut().isEmpty() && help.at(1)->shortcut().isEmpty());
        help.at(0)->trigger();
        help.at(1)->trigger();
        QCOMPARE(reports, 1);
        QCOMPARE(checks, 1);

        const auto menus = window.menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        const auto file = shell.fileMenu()->actions();
        QCOMPARE(file.size(), 3);
        QCOMPARE(file.at(0)->text().remove(QLatin1Char('&')), L("Importer des liens…"));
        QCOMPARE(file.at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(file.at(1)->text().remove(QLatin1Char('&')), L("Préférences…"));
        QCOMPARE(file.at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        // Only the shortcut of the third file entry is checked, not its text.
        QCOMPARE(file.at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        window.show();
        window.activateWindow();
        // The keyboard shortcuts below only reach an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+,")));
        QCOMPARE(preferences, 1);
        // Ctrl+O triggers only the import. The preferences count stays at 1.
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(imports, 1);
        QCOMPARE(preferences, 1);
    }

    void mnemonics_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withLetters");
        // One row per interface language.
        for (const auto &language : lumatrekLanguages()) {
            // Arabic letters are not underlined and a French letter would mean nothing: F10 opens its menus.
            QTest::newRow(qPrintable(language.id)) << language.id << (language.id != QLatin1String("ar"));
        }
    }

    // Each menu and each entry has its own letter, one its table gives or one of its own text, and Alt
    // with it opens the menu; where the table gives none, there is no letter at all.
    void mnemonics()
    {
        QFETCH(QString, language);
        QFETCH(bool, withLetters);
        applyInterfaceLanguage(language);
        QMainWindow window;
        AppShell shell(&window, nullptr, {}, [](QWidget *, bool) { return false; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The menu bar, the file menu and the help menu are checked alike.
        for (const auto *menu :
             {static_cast<QWidget *>(window.menuBar()), static_cast<QWidget *>(shell.fileMenu()),
              static_cast<QWidget *>(shell.helpMenu())}) {
            QSet<QChar> letters;
            for (const auto *action : menu->actions()) {
                const auto key = QKeySequence::mnemonic(action->text());
                // An entry has a mnemonic exactly when the language uses letters.
                QVERIFY2(key.isEmpty() != withLetters, qPrintable(action->text()));
                // No letter of another language's name, as "ملف(F)" had.
                QVERIFY2(!action->text().contains(QLatin1Char('(')) || withLetters,
                         qPrintable(action->text()));
                if (!key.isEmpty())
                    letters.insert(QChar(key[0].key()));
            }
            // As many distinct letters as entries means no two entries share one. Without letters
            // the set stays empty.
            QCOMPARE(letters.size(), withLetters ? menu->actions().size() : 0);
        }
        if (withLetters) {
            // The file menu's own letter, sent with Alt to the window.
            const auto fileKey = QKeySequence::mnemonic(shell.fileMenu()->title())[0].key();
            // Sent with its text: QTest spells only Latin keys by itself.
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(fileKey), QString(QChar(fileKey)),
                                Qt::AltModifier);
            QTRY_VERIFY(shell.fileMenu()->isVisible());
            // The first Escape closes the menu. The second leaves the menu bar, and then the menu
            // must be hidden.
            QTest::keyClick(shell.fileMenu(), Qt::Key_Escape);
            QTest::keyClick(window.menuBar(), Qt::Key_Escape);
            QTRY_VERIFY(!shell.fileMenu()->isVisible());
        }
        // F10 opens the file menu in every language, with or without letters.
        QTest::keyClick(&window, Qt::Key_F10);
        QTRY_VERIFY(shell.fileMenu()->isVisible());
        shell.fileMenu()->close();
        // French is restored and the current language cleared, so the following rows start alike.
        applyInterfaceLanguage(QStringLiteral("fr"));
        setCurrentLanguage({});
    }

    // Ctrl+Q asks to quit from any window of the application, not only the main one.
    void quitFromAnotherWindow()
    {
        Fixture f;
        // A window-modal dialog belonging to the main window.
        QDialog sheet(&f.window);
        auto *field = new QLineEdit(&sheet);
        sheet.open();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        field->setFocus();
        // Ctrl+Q typed in the dialog's field reaches the shell's quit question. Since answer is
        // false, the main window stays open.
        QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(f.questions, 1);
        QVERIFY(f.window.isVisible());
    }
};

QTEST_MAIN(AppShellTest)
#include "tst_appshell.moc"
