// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "core/QueueFile.h"
#include "engine/CommandLine.h"
#include "engine/DownloadStore.h"
#include "library/Library.h"
#include "services/LumatrekServices.h"
#include "ui/MainWindow.h"
#include "ui/SingleInstance.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

QStringList urlsIn(const QString &queuePath)
{
    QStringList urls;
    for (const auto &job : readQueueFile(queuePath))
        urls << job.url;
    return urls;
}

} // namespace

// The program itself, started as a user starts it from a terminal: what it prints, and where the links
// it is given end up.
class StartLinksTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_queue;
    std::unique_ptr<Preferences> m_preferences;

    QString lockPath() const { return QFileInfo(m_queue).dir().filePath(QStringLiteral("lumatrek.lock")); }

    // The program with this test's data and configuration folders, without a display.
    static void start(QProcess &process, const QStringList &arguments)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LUMATREK_BINARY), arguments);
    }

    // The program with no window system to reach: opening a window would end it by Qt's fatal error.
    static void startWithoutDisplay(QProcess &process, const QStringList &arguments)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LUMATREK_BINARY), arguments);
    }

    // A first start with its window up and answering: its link is in the queue file.
    void startWindow(QProcess &window, const QString &link)
    {
        start(window, {link});
        QTRY_VERIFY_WITH_TIMEOUT(urlsIn(m_queue).contains(link), 20000);
    }

    static void endWindow(QProcess &window)
    {
        // The end waits for the start-up check of the tools, which runs yt-dlp and ffmpeg several times:
        // seconds each on a loaded machine.
        window.terminate();
        QVERIFY(window.waitForFinished(90000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set before the first file is found and shared with every child, so that all agree on the files.
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
        m_queue = defaultQueuePath();
        QVERIFY(m_queue.startsWith(m_home.path()));
        m_preferences = std::make_unique<Preferences>();
        QVERIFY(m_preferences->path().startsWith(m_home.path()));
        m_preferences->setQuality(QStringLiteral("720"));
        m_preferences->setFormat(QStringLiteral("MKV"));
        m_preferences->setFolder(m_home.filePath(QStringLiteral("out")));
        // Looked at today already: the program started here asks no release location on the Internet.
        m_preferences->setYtDlpLook(QDate::currentDate(), {});
    }

    void cleanup() { QDir(QFileInfo(m_queue).path()).removeRecursively(); }

    // Quitting never waits for a yt-dlp that hangs when asked its version (its probe's own limit is
    // 15 s): the program ends at once, the probe's whole group with it, and its lock goes last, so that a
    // start right after opens the queue as its own.
    void quitDuringAHangingToolCheck()
    {
        const auto tools = QFileInfo(m_queue).dir().filePath(QStringLiteral("tools"));
        QVERIFY(QDir().mkpath(tools));
        const auto pids = m_home.filePath(QStringLiteral("probe.pids"));
        QFile hanging(tools + QStringLiteral("/yt-dlp"));
        QVERIFY(hanging.open(QIODevice::WriteOnly));
        hanging.write("#!/bin/sh\nsleep 60 &\necho $$ $! > '" + pids.toUtf8() + "'\nwait\n");
        hanging.close();
        QVERIFY(hanging.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcess window;
        start(window, {});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pids).size() > 0, 20000);
        window.terminate();
        QVERIFY2(window.waitForFinished(5000), "the end waited for the hanging check");
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);

        QVERIFY(QFile::exists(pids));
        QVERIFY(!anyRunning(pids));
        SingleInstance next(lockPath());
        QCOMPARE(next.claim(), SingleInstance::Claim::claimed);
    }

    // Printing needs no window system: the window system is made unreachable, so that opening one would
    // end the program by Qt's fatal error. The queue folder, an unreadable queue file in it, stays as it was.
    void printsWithoutWindowOrQueue_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QStringLiteral("Lumatrek ") + LumatrekServices::version() +
                                          QLatin1Char('\n')
                                   << QString();
        QTest::newRow("--help with a link")
            << QStringList{QStringLiteral("https://youtu.be/x"), QStringLiteral("-h")} << 0
            << QStringLiteral("--version") << QString();
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("https://youtu.be/x"), QStringLiteral("--bogus")} << 2 << QString()
            << LF(QT_TRID_NOOP("Option inconnue : %@"), QStringLiteral("--bogus"));
    }

    void printsWithoutWindowOrQueue()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const auto folder = QFileInfo(m_queue).dir();
        QVERIFY(QDir().mkpath(folder.path()));
        const QByteArray unreadable("{\"jobs\": [ {\"id\": 7,} ");
        QFile file(m_queue);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(unreadable) == unreadable.size());
        file.close();
        const auto before = QFileInfo(m_queue).lastModified();

        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LUMATREK_BINARY), arguments);
        QVERIFY(process.waitForFinished(20000));
        const auto stdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
        const auto stdErr = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == status, qPrintable(stdErr));
        if (out.isEmpty())
            QVERIFY(stdOut.isEmpty());
        else if (out.endsWith(QLatin1Char('\n')))
            QCOMPARE(stdOut, out);
        else
            QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        if (err.isEmpty())
            QVERIFY(stdErr.isEmpty());
        else
            QVERIFY2(stdErr.contains(err), qPrintable(stdErr));

        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(m_queue).fileName()});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), unreadable);
        QCOMPARE(QFileInfo(m_queue).lastModified(), before);
    }

    // A later start hands its links to the open window, which adds them as its own add button would: the
    // window's quality, format and folder, the same refusals, the same notice. Without links it only
    // asks the window to come forward.
    void linksReachTheOpenWindow()
    {
        SingleInstance instance(lockPath());
        QCOMPARE(instance.claim(), SingleInstance::Claim::claimed);
        instance.listen();
        MainWindow window(QueueLoad(m_queue), {}, *m_preferences);
        auto &store = window.store();
        store.add(QStringLiteral("https://www.youtube.com/watch?v=waiting"),
                  {QStringLiteral("best"), QStringLiteral("MP4"), m_home.path(), {}, {}});
        const auto noticeBefore = store.queue().notice();
        connect(&instance, &SingleInstance::raiseRequested, &window, &MainWindow::addLinks);
        window.findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("https://youtu.be/typed"));
        QSignalSpy raised(&instance, &SingleInstance::raiseRequested);

        QProcess plain;
        start(plain, {});
        QTRY_COMPARE_WITH_TIMEOUT(plain.state(), QProcess::NotRunning, 20000);
        QCOMPARE(plain.exitCode(), 0);
        QCOMPARE(raised.size(), 1);
        QCOMPARE(store.queue().jobs().size(), 1);
        QCOMPARE(store.queue().notice(), noticeBefore);

        // Each argument is one link, whole: a blank or quotes inside it do not cut it.
        const QStringList links{QStringLiteral("https://vimeo.com/76979871"),
                                QStringLiteral("ftp://example.com/v.mp4"),
                                QStringLiteral("https://www.youtube.com/watch?v=waiting"),
                                QStringLiteral("https://www.dailymotion.com/video/x7tgad0"),
                                QStringLiteral("http://127.0.0.1:8000/a b.mp4"),
                                QStringLiteral("http://127.0.0.1:8000/say \"hi\".mp4")};
        QProcess withLinks;
        start(withLinks, links);
        QTRY_COMPARE_WITH_TIMEOUT(withLinks.state(), QProcess::NotRunning, 20000);
        QCOMPARE(withLinks.exitCode(), 0);
        QCOMPARE(raised.size(), 2);
        QCOMPARE(raised.at(1).at(0).toStringList(), links);

        const auto &jobs = store.queue().jobs();
        QCOMPARE(jobs.size(), 5);
        QCOMPARE(jobs.at(1).url, links.at(0));
        QCOMPARE(jobs.at(2).url, links.at(3));
        QCOMPARE(jobs.at(3).url, QStringLiteral("http://127.0.0.1:8000/a%20b.mp4"));
        QCOMPARE(jobs.at(4).url, QStringLiteral("http://127.0.0.1:8000/say%20%22hi%22.mp4"));
        for (const auto &job : {jobs.at(1), jobs.at(2), jobs.at(3), jobs.at(4)}) {
            QCOMPARE(job.quality, QStringLiteral("720"));
            QCOMPARE(job.format, QStringLiteral("MKV"));
            QCOMPARE(job.folder, m_home.filePath(QStringLiteral("out")));
        }
        const auto separator = QStringLiteral(" · ");
        QCOMPARE(store.queue().notice(), LF(QT_TRID_NOOP("%d lien(s) ajouté(s)"), 4) + separator +
                                             LF(QT_TRID_NOOP("%d lien(s) invalide(s)"), 1) + separator +
                                             LF(QT_TRID_NOOP("%d doublon(s) ignoré(s)"), 1));
        QCOMPARE(urlsIn(m_queue),
                 (QStringList{jobs.at(0).url, links.at(0), links.at(3), jobs.at(3).url, jobs.at(4).url}));
        // The refused link waits in the input, after what the user had typed there.
        QCOMPARE(window.findChild<QPlainTextEdit *>()->toPlainText(),
                 QStringLiteral("https://youtu.be/typed\n") + links.at(1));
    }

    // Both starts are the program: the first queues its own links in its new window, the second hands
    // its links over and ends, and the first's queue file holds them all.
    void bothStartsQueue()
    {
        const auto first = QStringLiteral("https://youtu.be/aqz-KE-bpKQ");
        const auto spaced = QStringLiteral("http://127.0.0.1:8000/a b.mp4");
        const auto second = QStringLiteral("https://vimeo.com/76979871");
        const auto encoded = QStringLiteral("http://127.0.0.1:8000/a%20b.mp4");
        QProcess window;
        start(window, {first, spaced});
        QTRY_COMPARE_WITH_TIMEOUT(urlsIn(m_queue), (QStringList{first, encoded}), 20000);

        QProcess later;
        start(later, {second});
        QVERIFY(later.waitForFinished(20000));
        QCOMPARE(later.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(urlsIn(m_queue), (QStringList{first, encoded, second}), 20000);

        endWindow(window);
        QCOMPARE(urlsIn(m_queue), (QStringList{first, encoded, second}));
    }

    // A later start against a window that does not answer (stopped here) says so and ends with status 1;
    // its links are not queued behind the user's back when the window wakes up. A start after that is
    // handed over as usual.
    void aFrozenWindowIsToldTheTruth()
    {
        const auto first = QStringLiteral("https://youtu.be/aqz-KE-bpKQ");
        const auto frozen = QStringLiteral("https://vimeo.com/76979871");
        const auto awake = QStringLiteral("https://www.dailymotion.com/video/x7tgad0");
        QProcess window;
        startWindow(window, first);

        ::kill(pid_t(window.processId()), SIGSTOP);
        QProcess later;
        startWithoutDisplay(later, {frozen});
        QVERIFY(later.waitForFinished(20000));
        ::kill(pid_t(window.processId()), SIGCONT);
        const auto said = QString::fromLocal8Bit(later.readAllStandardError());
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 1);
        QVERIFY2(said.contains(L("Lumatrek est déjà ouvert mais ne répond pas.") + QLatin1Char(' ') +
                               L("Les liens n’ont pas été ajoutés : réessayez quand il répondra.")),
                 qPrintable(said));

        // Connections are answered in the order they came: had the frozen start's links been handed
        // over, they would be queued before these.
        QProcess again;
        start(again, {awake});
        QVERIFY(again.waitForFinished(20000));
        QCOMPARE(again.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(urlsIn(m_queue), (QStringList{first, awake}), 20000);
        endWindow(window);
        m_preferences->setSubscriptionCheckHours(6);
    }

    // Without a display, a start hands its links to the open window all the same; with none open, it
    // says that it needs a display and ends with status 1, rather than being aborted by Qt. It leaves
    // nothing that keeps the next start from opening its window.
    void withoutADisplay()
    {
        const auto alone = QStringLiteral("https://youtu.be/aqz-KE-bpKQ");
        QProcess lonely;
        startWithoutDisplay(lonely, {alone});
        QVERIFY(lonely.waitForFinished(20000));
        const auto said = QString::fromLocal8Bit(lonely.readAllStandardError());
        QCOMPARE(lonely.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lonely.exitCode(), 1);
        QVERIFY2(said.contains(QStringLiteral("lumatrek: ") + L("Lumatrek a besoin d’un affichage.")),
                 qPrintable(said));
        QVERIFY(!QFileInfo::exists(m_queue));

        const auto first = QStringLiteral("https://vimeo.com/76979871");
        const auto handed = QStringLiteral("https://www.dailymotion.com/video/x7tgad0");
        QProcess window;
        startWindow(window, first);
        QProcess later;
        startWithoutDisplay(later, {handed});
        QVERIFY(later.waitForFinished(20000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QVERIFY2(later.exitCode() == 0, later.readAllStandardError().constData());
        QTRY_COMPARE_WITH_TIMEOUT(urlsIn(m_queue), (QStringList{first, handed}), 20000);
        endWindow(window);
        m_preferences->setSubscriptionCheckHours(6);
    }

    // `--check-subscriptions` with no display: the due checks, then their downloads, a line each, status
    // 0; nothing new the second time; 1 when a list cannot be read; with a window open, the window is
    // asked to check and the start ends at once.
    void checksSubscriptionsWithoutAWindow()
    {
        if (!executable(QStringLiteral("yt-dlp")) || !executable(QStringLiteral("ffmpeg")))
            QSKIP("yt-dlp or ffmpeg is not installed");
        QTemporaryDir site;
        QFile page(site.filePath(QStringLiteral("index.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>Ma liste</title></head><body>\n");
        for (const auto *clip : {"clip1.mp4", "clip2.mp4"}) {
            QVERIFY(makeClip(site.filePath(QString::fromLatin1(clip)), 1));
            page.write("<video src=\"" + QByteArray(clip) + "\"></video>\n");
        }
        page.write("</body></html>\n");
        page.close();
        LocalServer server(site.path());
        QVERIFY(server.isRunning());
        const auto out = m_home.filePath(QStringLiteral("subscribed"));
        const auto follow = [&](const QString &link) {
            Library library(Library::pathBeside(m_queue));
            QTRY_VERIFY(library.isLoaded());
            const auto before = library.subscriptions().size();
            library.subscribe({0,
                               link,
                               QStringLiteral("Ma liste"),
                               QStringLiteral("best"),
                               QStringLiteral("MP4"),
                               out,
                               {},
                               {},
                               0},
                              {});
            QTRY_COMPARE(library.subscriptions().size(), before + 1);
        };
        const auto run = [](QProcess &process) {
            startWithoutDisplay(process, {QStringLiteral("--check-subscriptions")});
            return process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
        };
        follow(server.url(QStringLiteral("index.html")));

        QProcess first;
        QVERIFY(run(first));
        const auto said = QString::fromLocal8Bit(first.readAllStandardOutput());
        QVERIFY2(first.exitCode() == 0,
                 qPrintable(said + QString::fromLocal8Bit(first.readAllStandardError())));
        QVERIFY2(
            said.contains(LF(QT_TRID_NOOP("%@ : %d nouvelle(s) vidéo(s)"), QStringLiteral("Ma liste"), 2)),
            qPrintable(said));
        QCOMPARE(said.count(LF(QT_TRID_NOOP("Téléchargée : %@"), out)), 2);
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2);

        // Checked a moment ago: nothing is due, unless every check is asked for ("Jamais" in the window).
        QProcess notDue;
        QVERIFY(run(notDue));
        QCOMPARE(notDue.exitCode(), 0);
        QCOMPARE(notDue.readAllStandardOutput(), QByteArray());
        m_preferences->setSubscriptionCheckHours(0);
        QProcess second;
        QVERIFY(run(second));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(
            QString::fromLocal8Bit(second.readAllStandardOutput())
                .contains(LF(QT_TRID_NOOP("%@ : %d nouvelle(s) vidéo(s)"), QStringLiteral("Ma liste"), 0)));

        follow(server.url(QStringLiteral("missing.html")));
        QProcess failing;
        QVERIFY(run(failing));
        QVERIFY2(failing.exitCode() == 1, failing.readAllStandardOutput().constData());

        QProcess window;
        startWindow(window, QStringLiteral("https://youtu.be/aaaaaaaaaaa"));
        QProcess handedOver;
        QVERIFY(run(handedOver));
        QCOMPARE(handedOver.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(handedOver.readAllStandardOutput()).trimmed(),
                 L("Lumatrek est ouvert : la vérification des abonnements lui est confiée."));
        endWindow(window);
        m_preferences->setSubscriptionCheckHours(6);
    }
};

QTEST_MAIN(StartLinksTest)
#include "tst_startlinks.moc"
