// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "engine/FailureCause.h"
#include "search/SearchErrorBuffer.h"
#include "search/VideoSearch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <thread>
#include <vector>

using namespace std::chrono_literals;

// Runs VideoSearch against a fake yt-dlp script linked into a temporary tool folder; the fake
// writes its command lines to calls.jsonl and its progress to events.log in m_log, and the query
// words ("count 20", "slow", "fail" and so on) select what it answers, as the expected outcomes
// show.
class VideoSearchTest : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_log = nullptr;
    // Both members are created afresh in init and deleted in cleanup, so each test starts with
    // empty logs.
    ToolFolder *m_tools = nullptr;

    // A log file that does not exist yet gives an empty list, so the QTRY checks built on it
    // simply keep polling until the fake has written it; blank lines are dropped.
    QStringList logLines(const QString &name) const
    {
        QFile file(m_log->filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Lets every search the runner has started, cancelled ones included, finish and deliver its answer.
    static void settle(VideoSearch &runner)
    {
        // The runner owns its processes as QObject children, so waiting for none to remain means
        // every fake has exited; the thread pool is then drained and posted events delivered, so
        // any late answer has reached the runner before the caller asserts.
        QTRY_VERIFY_WITH_TIMEOUT(runner.findChildren<QProcess *>().isEmpty(), 60000);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // French is set so the messages below can be compared with their French wording.
        setCurrentLanguage(QStringLiteral("fr"));
    }

    void init()
    {
        m_log = new QTemporaryDir;
        m_tools = new ToolFolder;
        // The fake is linked under the name yt-dlp, the name the runner looks up in the tool
        // folders.
        QVERIFY(m_tools->link(QStringLiteral("yt-dlp"), testsDir() + QStringLiteral("/search/fake-yt-dlp")));
        // The environment variable tells the fake where to write its logs; it is set before any
        // search starts, so each fake process inherits it.
        qputenv("FAKE_YTDLP_LOG", m_log->path().toUtf8());
    }

    void cleanup()
    {
        delete m_tools;
        delete m_log;
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("node");       // a checked yt-dlp that knows --js-runtimes, and Node found
        QTest::addColumn<QString>("browser"); // the browser whose cookies are used, "" for none
        QTest::newRow("YouTube") << QStringLiteral("YouTube") << QStringLiteral("ytsearch20:jazz piano")
                                 << false << QString();
        QTest::newRow("Dailymotion") << QStringLiteral("Dailymotion")
                                     << QStringLiteral(
                                            "https://www.dailymotion.com/search/jazz%20piano/videos")
                                     << false << QString();
        QTest::newRow("YouTube with Node")
            << QStringLiteral("YouTube") << QStringLiteral("ytsearch20:jazz piano") << true << QString();
        QTest::newRow("YouTube with Firefox's cookies")
            << QStringLiteral("YouTube") << QStringLiteral("ytsearch20:jazz piano") << false
            << QStringLiteral("firefox");
        QTest::newRow("Node and Flatpak Firefox's cookies")
            << QStringLiteral("Dailymotion")
            << QStringLiteral("https://www.dailymotion.com/search/jazz%20piano/videos") << true
            << QStringLiteral("firefox:/home/u/.var/app/org.mozilla.firefox/.mozilla/firefox");
    }

    void commandLine()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, node);
        QFETCH(QString, browser);
        // The cookies browser is set after the runner is built, so the expected command line shows
        // it is read from the context when the search starts.
        ToolContext tools(m_tools->folders());
        VideoSearch runner(tools);
        tools.setCookiesBrowser(browser);
        if (node) {
            ToolStatus status;
            // The path and modification time are those of the linked fake, so the status describes
            // the very yt-dlp that runs; with the runtime option enabled and Node known, the
            // runner adds the runtime options.
            status.ytdlpPath = *executable(QStringLiteral("yt-dlp"), m_tools->folders());
            status.ytdlpModified = QFileInfo(status.ytdlpPath).lastModified();
            status.runtimeOption = true;
            status.runtime = {JavaScriptRuntime::Kind::node, QStringLiteral("/rt/node"),
                              QStringLiteral("22.1.0")};
            tools.setStatus(status);
        }
        // The surrounding blanks, tab and newline are trimmed: the target only holds "jazz piano".
        runner.search(QStringLiteral(" \t jazz piano \n"), source);
        QVERIFY(runner.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!runner.busy(), 30000);
        const auto calls = logLines(QStringLiteral("calls.jsonl"));
        // Exactly one process must have been started for one search.
        QCOMPARE(calls.size(), 1);
        // "--" comes just before the target, so a target beginning with a hyphen cannot be taken
        // for an option.
        QStringList expected{QStringLiteral("--ignore-config"),
                             QStringLiteral("--flat-playlist"),
                             QStringLiteral("--dump-single-json"),
                             QStringLiteral("--skip-download"),
                             QStringLiteral("--no-warnings"),
                             QStringLiteral("--playlist-end"),
                             QStringLiteral("20"),
                             QStringLiteral("--socket-timeout"),
                             QStringLiteral("15"),
                             QStringLiteral("--retries"),
                             QStringLiteral("1"),
                             QStringLiteral("--extractor-retries"),
                             QStringLiteral("1"),
                             QStringLiteral("--"),
                             target};
        if (node) {
            // Inserting at size() - 2 lands before "--" and the target; with 15 items, the first
            // insert goes to index 13 and the second to 14, so the pair stays in order, and the
            // cookie pair, inserted later, follows it.
            expected.insert(expected.size() - 2, QStringLiteral("--js-runtimes"));
            expected.insert(expected.size() - 2, QStringLiteral("node:/rt/node"));
        }
        if (!browser.isEmpty()) {
            expected.insert(expected.size() - 2, QStringLiteral("--cookies-from-browser"));
            expected.insert(expected.size() - 2, browser);
        }
        // The fake writes its arguments as one JSON array per line, compared here item by item.
        QCOMPARE(QJsonDocument::fromJson(calls.first().toUtf8()).array().toVariantList(),
                 QVariant(expected).toList());
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("twenty results") << QStringLiteral("count 20") << QStringLiteral("YouTube") << 20
                                        << QStringLiteral("20 vidéos trouvées sur YouTube.");
        QTest::newRow("results on Dailymotion") << QStringLiteral("count 2") << QStringLiteral("Dailymotion")
                                                << 2 << QStringLiteral("2 vidéos trouvées sur Dailymotion.");
        // The fake prints two results and then exits with failure; having results is enough to
        // report success.
        QTest::newRow("results win over a failed exit")
            << QStringLiteral("partial") << QStringLiteral("YouTube") << 2
            << QStringLiteral("2 vidéos trouvées sur YouTube.");
        QTest::newRow("no results") << QStringLiteral("nothing") << QStringLiteral("YouTube") << 0
                                    << QStringLiteral("Aucun résultat. Essayez un autre artiste ou titre.");
        QTest::newRow("answer that is not JSON") << QStringLiteral("garbage") << QStringLiteral("YouTube")
                                                 << 0 << QStringLiteral("Réponse de recherche non reconnue.");
        // 600 "é" written as two code points each: characters are counted as a reader sees them.
        QTest::newRow("failure ends with the last 500 characters of its errors")
            << QStringLiteral("fail") << QStringLiteral("Dailymotion") << 0
            << QStringLiteral(
                   "Recherche indisponible sur Dailymotion. Réessayez ou utilisez un lien direct.\n") +
                   QStringLiteral("e\u0301").repeated(500);
        // The two causes a person can mend from here are said in plain words; the others keep the end of
        // the errors.
        QTest::newRow("sign-in asked") << QStringLiteral("signin") << QStringLiteral("YouTube") << 0
                                       << QString::fromUtf8(failureSentence(FailureCause::signIn));
        QTest::newRow("yt-dlp too old") << QStringLiteral("outdated") << QStringLiteral("YouTube") << 0
                                        << QString::fromUtf8(failureSentence(FailureCause::outdated));
        // Not one of the two causes named in plain words, so the message is the headline followed
        // by the captured error text exactly as printed, warning line included.
        QTest::newRow("video gone")
            << QStringLiteral("gone") << QStringLiteral("YouTube") << 0
            << QStringLiteral("Recherche indisponible sur YouTube. Réessayez ou utilisez un lien direct.\n"
                              "WARNING: [youtube] Falling back to generic n function search\n"
                              "ERROR: [youtube] abc: Video unavailable\n");
    }

    void outcomes()
    {
        QFETCH(QString, query);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, message);
        VideoSearch runner(m_tools->context());
        QSignalSpy busy(&runner, &VideoSearch::busyChanged);
        runner.search(query, source);
        // busyChanged must fire exactly twice, true on start and false at the end, whatever the
        // outcome.
        QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 2, 30000);
        QCOMPARE(busy.at(0).at(0).toBool(), true);
        QCOMPARE(busy.at(1).at(0).toBool(), false);
        QCOMPARE(runner.results().size(), count);
        QCOMPARE(runner.message(), message);
        if (count > 0) {
            // The fake names its results after the source and the query, so the first is source +
            // "v1" with title query + " 1".
            QCOMPARE(runner.results().first().id, source + QStringLiteral("v1"));
            QCOMPARE(runner.results().first().title, query + QStringLiteral(" 1"));
        }
    }

    void aReplacedSearchIsTerminatedAndItsLateAnswerDropped()
    {
        VideoSearch runner(m_tools->context());
        QSignalSpy results(&runner, &VideoSearch::resultsChanged);
        runner.search(QStringLiteral("slow first"), QStringLiteral("YouTube"));
        // The fake must be listening for SIGTERM before it is replaced.
        QTRY_VERIFY_WITH_TIMEOUT(
            logLines(QStringLiteral("events.log")).contains(QStringLiteral("started slow first")), 30000);
        // The second search replaces the first while it runs; busy must stay true across the
        // switch.
        runner.search(QStringLiteral("count 2"), QStringLiteral("YouTube"));
        QVERIFY(runner.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!runner.busy(), 30000);
        QCOMPARE(runner.results().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(logLines(QStringLiteral("events.log")).contains(QStringLiteral("INT")),
                                 30000);

        // The first search still prints a result after its SIGTERM (a second later), and exits 0.
        settle(runner);
        QCOMPARE(runner.results().size(), 2);
        QCOMPARE(runner.results().first().title, QStringLiteral("count 2 1"));
        QCOMPARE(runner.message(), QStringLiteral("2 vidéos trouvées sur YouTube."));
        QVERIFY(!runner.busy());
        // No resultsChanged emission may carry the first search's late answer, whose titles begin
        // with "late".
        for (const auto &emitted : results)
            QVERIFY(
                !emitted.at(0).value<QList<FoundVideo>>().value(0).title.startsWith(QLatin1String("late")));
    }

    void theTimeLimitTerminatesTheSearch()
    {
        // A 3-second limit in place of the default, so the slow fake is stopped by the time limit.
        VideoSearch runner(m_tools->context(), 3s);
        runner.search(QStringLiteral("slow"), QStringLiteral("YouTube"));
        QVERIFY(runner.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!runner.busy(), 30000);
        const auto timeOut =
            QStringLiteral("La recherche prend trop de temps. Réessayez ou collez directement un lien.");
        QCOMPARE(runner.message(), timeOut);
        QTRY_VERIFY_WITH_TIMEOUT(logLines(QStringLiteral("events.log")).contains(QStringLiteral("INT")),
                                 30000);

        // Its answer, printed after the signal, changes nothing.
        settle(runner);
        QCOMPARE(runner.message(), timeOut);
        QVERIFY(runner.results().isEmpty());
    }

    void aBlankQueryStopsTheRunningSearchAndStartsNothing()
    {
        VideoSearch runner(m_tools->context());
        runner.search(QStringLiteral("slow"), QStringLiteral("YouTube"));
        QTRY_VERIFY_WITH_TIMEOUT(
            logLines(QStringLiteral("events.log")).contains(QStringLiteral("started slow")), 30000);
        // Results and a message are planted so the blank query can be seen to clear them.
        runner.setResults({FoundVideo{QStringLiteral("YouTubea"), QStringLiteral("t"), {}, {}, {}, {}}});
        runner.setMessage(QStringLiteral("earlier"));

        runner.search(QStringLiteral(" \n\t "), QStringLiteral("YouTube"));
        QVERIFY(!runner.busy());
        QVERIFY(runner.results().isEmpty());
        QVERIFY(runner.message().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(logLines(QStringLiteral("events.log")).contains(QStringLiteral("INT")),
                                 30000);
        settle(runner);
        // Still one call: the blank query stopped the slow search and started no process of its
        // own.
        QCOMPARE(logLines(QStringLiteral("calls.jsonl")).size(), 1);
        QVERIFY(runner.results().isEmpty());
        QVERIFY(runner.message().isEmpty());
    }

    void cancelWithoutASearchChangesNothing()
    {
        VideoSearch runner(m_tools->context());
        const QList<FoundVideo> shown{
            FoundVideo{QStringLiteral("YouTubea"), QStringLiteral("t"), {}, {}, {}, {}}};
        runner.setResults(shown);
        runner.setMessage(QStringLiteral("1 vidéos trouvées sur YouTube."));
        // The spies start only after the setup calls, so they count what cancel alone emits.
        QSignalSpy results(&runner, &VideoSearch::resultsChanged);
        QSignalSpy busy(&runner, &VideoSearch::busyChanged);
        QSignalSpy message(&runner, &VideoSearch::messageChanged);
        runner.cancel();
        QCOMPARE(runner.results(), shown);
        QCOMPARE(runner.message(), QStringLiteral("1 vidéos trouvées sur YouTube."));
        QVERIFY(!runner.busy());
        // Cancelling while idle must emit no signal at all.
        QCOMPARE(results.count() + busy.count() + message.count(), 0);
    }

    void aMissingEngineIsReported()
    {
        QTemporaryDir empty;
        // An empty folder holds no yt-dlp, so the lookup fails before anything starts.
        ToolContext tools({empty.path()});
        VideoSearch runner(tools);
        QSignalSpy busy(&runner, &VideoSearch::busyChanged);
        runner.search(QStringLiteral("jazz"), QStringLiteral("YouTube"));
        QCOMPARE(runner.message(),
                 QStringLiteral("Le moteur de recherche est introuvable sur cet ordinateur."));
        QVERIFY(runner.results().isEmpty());
        // The missing engine is reported at once, without busy ever changing.
        QCOMPARE(busy.count(), 0);
    }

    void anEngineThatCannotStartIsReported()
    {
        QTemporaryDir folder;
        QFile tool(folder.filePath(QStringLiteral("yt-dlp")));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The interpreter named on the first line does not exist, so the file is found and
        // executable yet the process cannot start.
        tool.write("#!/nonexistent/interpreter\n");
        tool.close();
        QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ToolContext tools({folder.path()});
        VideoSearch runner(tools);
        QSignalSpy busy(&runner, &VideoSearch::busyChanged);
        runner.search(QStringLiteral("jazz"), QStringLiteral("YouTube"));
        // Reported once the start has failed, without the window waiting for it.
        QTRY_VERIFY_WITH_TIMEOUT(!runner.message().isEmpty(), 30000);
        // The failed start must get its own message rather than the not-found one.
        QVERIFY(!runner.message().contains(QLatin1String("introuvable")));
        QVERIFY(!runner.busy());
        QCOMPARE(busy.count(), 2);
        // Flushing deferred deletes shows the failed process object was handed to deleteLater and
        // is now gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(runner.findChildren<QProcess *>().isEmpty());
    }

    // Answers far larger than any search page: the search keeps what it asked for or refuses the
    // answer, and the event loop keeps turning all along (the longest stall is printed).
    void largeAnswers_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        const auto tooLarge =
            QStringLiteral("La réponse de la recherche est trop volumineuse. Précisez les termes.");
        QTest::newRow("3,000 entries on YouTube: the 20 asked for")
            << QStringLiteral("many 3000") << QStringLiteral("YouTube") << 20
            << QStringLiteral("20 vidéos trouvées sur YouTube.");
        QTest::newRow("3,000 entries on a search page: at most 200")
            << QStringLiteral("many 3000") << QStringLiteral("Dailymotion") << 200
            << QStringLiteral("200 vidéos trouvées sur Dailymotion.");
        QTest::newRow("50,000 entries, just below the output limit")
            << QStringLiteral("many 50000") << QStringLiteral("YouTube") << 20
            << QStringLiteral("20 vidéos trouvées sur YouTube.");
        QTest::newRow("200,000 entries: too large")
            << QStringLiteral("many 200000") << QStringLiteral("YouTube") << 0 << tooLarge;
        QTest::newRow("100 MiB of output: too large")
            << QStringLiteral("flood 100") << QStringLiteral("YouTube") << 0 << tooLarge;
    }

    void largeAnswers()
    {
        QFETCH(QString, query);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, message);
        VideoSearch runner(m_tools->context());
        QElapsedTimer sinceTick;
        qint64 longestStall = 0;
        QTimer ticker;
        // The ticker fires every 5 ms, and the gap between two ticks measures how long the event
        // loop was held up; the longest gap is only printed, not asserted.
        connect(&ticker, &QTimer::timeout, this,
                [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
        ticker.start(5);
        sinceTick.start();
        runner.search(query, source);
        QTRY_VERIFY_WITH_TIMEOUT(!runner.busy(), 60000);
        ticker.stop();
        qInfo("longest stall of the event loop: %lld ms", longestStall);
        QCOMPARE(runner.results().size(), count);
        QCOMPARE(runner.message(), message);
        // A refused answer ends its process.
        settle(runner);
    }

    void aSearchThatIgnoresSignalsIsStillEnded()
    {
        // Both stop delays are cut to 300 ms, so the steps from one signal to the next finish
        // quickly.
        VideoSearch runner(m_tools->context(), VideoSearch::defaultTimeLimit,
                           StopDelays{std::chrono::milliseconds(300), std::chrono::milliseconds(300)});
        runner.search(QStringLiteral("stubborn"), QStringLiteral("YouTube"));
        QTRY_VERIFY_WITH_TIMEOUT(
            logLines(QStringLiteral("events.log")).contains(QStringLiteral("started stubborn")), 30000);
        runner.cancel();
        settle(runner);
        const auto events = logLines(QStringLiteral("events.log"));
        // The fake logs each signal it ignores by number, so both 2 (SIGINT) and 15 (SIGTERM) must
        // have been sent, and still no child process may remain afterwards.
        QVERIFY(events.contains(QStringLiteral("ignored 2")));
        QVERIFY(events.contains(QStringLiteral("ignored 15")));
        QCOMPARE(childProcesses(), QStringList());
    }

    void errorBufferKeepsTheLast4000Bytes()
    {
        SearchErrorBuffer buffer;
        buffer.append(QByteArray(3000, 'a'));
        buffer.append(QByteArray(1500, 'b'));
        // 3000 + 1500 = 4500 bytes were appended, so the first 500 "a" are dropped and 2500
        // remain.
        QCOMPARE(buffer.text(), QString(2500, QLatin1Char('a')) + QString(1500, QLatin1Char('b')));
        // Two bytes of "é" plus 3999 "c" is 4001 bytes, so exactly the first byte is cut off.
        buffer.append("\xC3\xA9" + QByteArray(3999, 'c'));
        // Only the second byte of "é" is left: it cannot be decoded.
        QCOMPARE(buffer.text(), QString(QChar::ReplacementCharacter) + QString(3999, QLatin1Char('c')));
    }

    void errorBufferFedFromSeveralThreads()
    {
        SearchErrorBuffer buffer;
        // 4 threads of 2000 records of 10 bytes each write 80000 bytes, far more than the 4000
        // kept.
        constexpr int threads = 4;
        constexpr int records = 2000;
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t) {
            writers.emplace_back([&buffer, t] {
                for (int i = 0; i < records; ++i)
                    buffer.append(
                        QStringLiteral("t%1-%2\n").arg(t).arg(i, 6, 10, QLatin1Char('0')).toLatin1());
            });
        }
        for (auto &writer : writers)
            writer.join();

        // Every record is 10 bytes: the last 4000 bytes are the last 400 records, whole, and each
        // writer's records in them follow each other without a gap, up to its very last one.
        const auto text = buffer.text();
        QCOMPARE(text.size(), 4000);
        static const QRegularExpression record(QStringLiteral("^t(\\d)-(\\d{6})$"));
        QList<int> last(threads, -1);
        const auto lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 400);
        for (const auto &line : lines) {
            const auto match = record.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            const int t = match.captured(1).toInt();
            const int i = match.captured(2).toInt();
            // A gap in one writer's numbers would mean a record lost or split by writes racing
            // each other.
            QVERIFY(last[t] == -1 || i == last[t] + 1);
            last[t] = i;
        }
        // A writer that appears at all must end on its last record, 1999, since all writers have
        // been joined.
        for (const int i : last)
            QVERIFY(i == -1 || i == records - 1);
    }
};

// GUI-less main: the tests run under a QCoreApplication with no display needed.
QTEST_GUILESS_MAIN(VideoSearchTest)
#include "tst_videosearch.moc"
