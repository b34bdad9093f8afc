// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"
#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "engine/ToolStatus.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds that every wait on a real child process may take. A slow machine gets time to start
// and end the fake downloader, while a run that hangs still fails the check after twenty seconds
// instead of blocking the suite.
constexpr int processTimeout = 20000;

// The fake downloader's steps for one kind of job of the scheduler table. Each waiting run goes on
// once the file "release-<row>" exists; "ready" tells that its SIGINT handling is in place.
QStringList stepsFor(const QString &kind, int row)
{
    // The wait token is built from the row, so row 3 gets "wait=release-3"; the scheduler table's
    // "release 3" step hands the same name to fixture.release, which is what ties a table row to
    // the job created at that row.
    const auto release = u"wait=release-"_s + QString::number(row);
    // A failing run prints an error line and exits with status 3 without waiting for anything, so
    // it ends as soon as it starts.
    if (kind == "fail"_L1)
        return {u"say=ERROR: unable to download video data"_s, u"exit=3"_s};
    // The SIGINT behaviour is set before "ready" is printed, so seeing "ready" in the log proves
    // the handling is in place before a cancel is sent; this kind exits with status 0 on SIGINT.
    if (kind == "exit0"_L1)
        return {u"sigint=exit0"_s, u"say=ready"_s, release};
    // This kind keeps running through SIGINT and still goes on only when its release file appears.
    if (kind == "ignore"_L1)
        return {u"sigint=ignore"_s, u"say=ready"_s, release};
    // Every other kind, "hold" and "badfolder" among them, just announces itself and waits for its
    // release; a "badfolder" job's failure comes from the folder it is given, not from these
    // steps.
    return {u"say=ready"_s, release};
}

// Running, or stopped: not ended, and not a zombie whose parent has yet to reap it.
bool isAlive(pid_t pid)
{
    // Reads the Linux procfs status line of the pid. Once the process has been reaped its entry is
    // gone, the open fails, and it counts as not alive.
    QFile stat(u"/proc/"_s + QString::number(pid) + u"/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The command name sits in parentheses and may itself hold spaces or ')', so only the text
    // after the last ')' is split; its first field is the state letter. For "1234 (fake yt-dlp) S
    // 1 ..." that gives "S".
    const auto fields = stat.readAll().split(')').last().trimmed().split(' ');
    // Only a zombie ("Z") counts as dead among processes still listed, so a stopped process ("T")
    // is alive, which the stopped kind in stubbornRunsEnd relies on.
    return !fields.isEmpty() && fields.at(0) != "Z";
}

// Turns step words such as "0 2 3" into {0, 2, 3}, keeping their order; a word that is not a
// number gives 0, as QString::toInt does on failure.
QList<int> rowsOf(const QStringList &words)
{
    // Because order is kept and runningRows yields ascending rows, every "running" step in the
    // table must list its rows in ascending order to compare equal.
    QList<int> rows;
    for (const auto &word : words)
        rows << word.toInt();
    return rows;
}

} // namespace

// Each slot builds its own StoreFixture, opens the store on it, drives the queue and scheduler,
// and checks the jobs in memory, the signals seen by spies and the queue file written by
// persistence.
class DownloadStoreTest : public QObject
{
    Q_OBJECT

    static QList<int> runningRows(const DownloadStore &store)
    {
        // Rows are gathered in queue order, ascending.
        QList<int> rows;
        for (int row = 0; row < store.queue().jobs().size(); ++row) {
            // Only jobs with a run object count; a job still marked downloading whose run was
            // stopped is left out, which twoJobsOneFile depends on.
            if (store.scheduler().runOf(store.queue().jobs().at(row).id))
                rows << row;
        }
        return rows;
    }

    static bool hasState(const VideoJob &job, JobState state, const std::optional<JobStatus> &detail)
    {
        // An absent detail accepts any status, so a step like "becomes 1 = Terminé" checks only
        // the state while "becomes 1 = Terminé / ..." also checks the status.
        return job.state == state && (!detail || job.status == *detail);
    }

private slots:
    void initTestCase()
    {
        // Makes QStandardPaths return test locations, so the store's files never land among the
        // user's real data.
        QStandardPaths::setTestModeEnabled(true);
        // Notices are checked in the language of their keys.
        setCurrentLanguage(u"fr"_s);
    }

    // Clears the language set in initTestCase once every slot has run.
    void cleanupTestCase() { setCurrentLanguage({}); }

    void constructionLoadsWithoutWriting()
    {
        // A queue file is written by hand before the store exists, holding one job marked as
        // downloading halfway through, to see how opening treats a run that was cut short.
        StoreFixture fixture;
        auto downloading =
            VideoJob::create(u"https://example.org/a"_s, u"a"_s, u"best"_s, u"MP4"_s, u"/tmp"_s);
        downloading.state = JobState::downloading;
        downloading.progress = 0.5;
        // The queue file's folder is created before the write.
        QDir().mkpath(QFileInfo(fixture.queuePath()).path());
        const auto bytes = encodeQueue({downloading});
        // An empty text back from writeQueueFile is how success shows; anything else is an error
        // message, and QVERIFY prints nothing of it.
        QVERIFY(writeQueueFile(fixture.queuePath(), bytes).isEmpty());

        auto &store = fixture.open();
        QCOMPARE(store.queue().jobs().size(), 1);
        // The job that was downloading when the file was written comes back waiting, with the
        // interrupted status and its progress of 0.5 kept.
        QCOMPARE(store.queue().jobs().at(0).state, JobState::waiting);
        QCOMPARE(store.queue().jobs().at(0).status, JobDetail::interrupted);
        QCOMPARE(store.queue().jobs().at(0).progress, 0.5);
        QCOMPARE(store.queue().indexOf(downloading.id), 0);
        // Loading never starts the queue by itself, and a fresh scheduler allows three parallel
        // runs.
        QVERIFY(!store.scheduler().running());
        QCOMPARE(store.scheduler().parallel(), 3);
        QFile file(fixture.queuePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file's bytes are compared with those written: opening the store reads the queue
        // without writing it back.
        QCOMPARE(file.readAll(), bytes);
    }

    // The logs reach the jobs after construction, from the bytes read then: whatever happens to the file
    // meanwhile, and whatever is edited first, no log is lost or overwritten.
    void loadedLogs_data()
    {
        // Each row names what is done first, before the loaded logs are checked.
        QTest::addColumn<QString>("first");
        // Nothing is done first; the logs must reach the jobs on their own.
        QTest::newRow("nothing: they arrive on their own") << QString();
        // The queue file disappears and a save follows before the logs have been checked.
        QTest::newRow("the file removed, then a save") << u"remove and save"_s;
        // One job's log is edited before the loaded logs are checked.
        QTest::newRow("a job's log edited first") << u"edit"_s;
    }

    // Three finished jobs each carry a log of 2000 copies of a 14-character line, 28000 characters
    // each, written to the queue file before the store opens.
    void loadedLogs()
    {
        QFETCH(QString, first);
        StoreFixture fixture;
        QList<VideoJob> queue;
        for (int row = 0; row < 3; ++row) {
            auto job = VideoJob::create(u"https://example.org/"_s + QString::number(row), u"t"_s, u"best"_s,
                                        u"MP4"_s, fixture.downloads());
            job.state = JobState::finished;
            job.log = u"line of job %1\n"_s.arg(row).repeated(2000);
            queue << job;
        }
        QVERIFY(writeQueueFile(fixture.queuePath(), encodeQueue(queue)).isEmpty());
        auto &store = fixture.open();
        // The spy starts after open, so it counts changes made after construction, among them the
        // logs' arrival.
        QSignalSpy changed(&store.queue(), &JobQueue::jobChanged);

        auto expected = queue;
        if (first == "remove and save"_L1) {
            // With the file gone, the save can only write the logs from what was read at
            // construction; the three saved jobs must still hold their full logs.
            QVERIFY(QFile::remove(fixture.queuePath()));
            store.persistence().save();
            // waitForSaved blocks until the save has reached the disk, so fixture.saved() reads
            // the new file rather than an empty folder.
            store.persistence().waitForSaved();
            QCOMPARE(fixture.saved().size(), 3);
            for (int row = 0; row < 3; ++row)
                QCOMPARE(fixture.saved().at(row).log, queue.at(row).log);
        } else if (first == "edit"_L1) {
            // The edit lands before the loaded log is checked; the loaded log arriving later must
            // not overwrite it, hence row 1's expected log is the edited one.
            store.queue().edit(queue.at(1).id, [](VideoJob &job) { job.log = u"new run\n"_s; });
            expected[1].log = u"new run\n"_s;
        }
        // QTRY because the logs arrive through the event loop after construction, not during it.
        for (int row = 0; row < 3; ++row)
            QTRY_COMPARE(store.queue().jobs().at(row).log, expected.at(row).log);
        // At least one change per job, as each loaded log reaches its job; the edit row may add
        // more.
        QVERIFY(changed.size() >= 3);
    }

    void add_data()
    {
        // The state token is the French word the queue file stores, read back with stateOfToken.
        QTest::addColumn<QStringList>("queued"); // "<url> <state>" of jobs already in the queue
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("notice");
        // Playlist and channel links are returned to the caller for the user to pick from; they
        // never become jobs.
        QTest::addColumn<QStringList>("playlists"); // handed back to be picked from, never queued

        const auto a = u"https://www.youtube.com/watch?v=A"_s;
        const auto b = u"https://vimeo.com/2"_s;
        // Empty text still sets a notice, with a count of zero.
        QTest::newRow("empty text") << QStringList() << QString() << QStringList() << u"0 lien(s) ajouté(s)"_s
                                    << QStringList();
        // A, a line feed, B, a space, A: the third link repeats the first within the same paste,
        // so two are added and one duplicate is counted.
        QTest::newRow("A, B, then A again")
            << QStringList() << a + u"\n"_s + b + u" "_s + a << QStringList{a, b}
            << u"2 lien(s) ajouté(s) · 1 doublon(s) ignoré(s)"_s << QStringList();
        // Both the ftp link and the link without a scheme are counted invalid; only the full https
        // link is queued.
        QTest::newRow("one valid and two invalid")
            << QStringList() << u"ftp://x.org/v "_s + a + u" www.vimeo.com/1"_s << QStringList{a}
            << u"1 lien(s) ajouté(s) · 2 lien(s) invalide(s)"_s << QStringList();
        // The notice lists added, then invalid, then duplicates. The duplicates are A, already
        // waiting in the queue, and the second B of the same paste.
        QTest::newRow("duplicate and invalid links in one paste")
            << QStringList{a + u" En attente"_s} << a + u" javascript:alert(1) "_s + b + u" "_s + b
            << QStringList{b} << u"1 lien(s) ajouté(s) · 1 lien(s) invalide(s) · 2 doublon(s) ignoré(s)"_s
            << QStringList();
        // Two other spellings of the same video id count as duplicates of the waiting job, so
        // links are compared by video rather than by their text.
        QTest::newRow("another spelling of a waiting video is a duplicate")
            << QStringList{u"https://www.youtube.com/watch?v=dQw4w9WgXcQ En attente"_s}
            << u"https://youtu.be/dQw4w9WgXcQ https://m.youtube.com/shorts/dQw4w9WgXcQ"_s << QStringList()
            << u"0 lien(s) ajouté(s) · 2 doublon(s) ignoré(s)"_s << QStringList();
        // A job in the downloading state blocks a new copy of its link just as a waiting one does.
        QTest::newRow("a link already downloading is a duplicate")
            << QStringList{a + u" Téléchargement"_s} << a << QStringList()
            << u"0 lien(s) ajouté(s) · 1 doublon(s) ignoré(s)"_s << QStringList();
        // Finished and cancelled jobs do not block their links: both are queued again as new jobs.
        QTest::newRow("a link whose job ended is queued again")
            << QStringList{a + u" Terminé"_s, b + u" Annulé"_s} << a + u" "_s + b << QStringList{a, b}
            << u"2 lien(s) ajouté(s)"_s << QStringList();
        // Tab, CR LF, U+2028, no-break space, ideographic space, U+2029 and vertical tab all split
        // links, as well as leading and trailing blanks, giving seven links.
        QTest::newRow("every kind of white space separates links")
            << QStringList()
            << u"\t https://a.org/1\r\nhttps://a.org/2\u2028https://a.org/3\u00A0https://a.org/4\u3000"
               u"https://a.org/5\u2029https://a.org/6\u000Bhttps://a.org/7 \n"_s
            << QStringList{u"https://a.org/1"_s, u"https://a.org/2"_s, u"https://a.org/3"_s,
                           u"https://a.org/4"_s, u"https://a.org/5"_s, u"https://a.org/6"_s,
                           u"https://a.org/7"_s}
            << u"7 lien(s) ajouté(s)"_s << QStringList();
        const auto list = u"https://www.youtube.com/playlist?list=PL1"_s;
        // The playlist link, given twice, is handed back once; the channel link comes back as its
        // "/videos" page; the notice counts both as playlists to browse while only the video is
        // queued.
        QTest::newRow("playlists are handed back, once each, beside the links queued")
            << QStringList() << list + u" "_s + a + u" https://www.youtube.com/@someone "_s + list
            << QStringList{a} << u"1 lien(s) ajouté(s) · 2 playlist(s) à parcourir"_s
            << QStringList{list, u"https://www.youtube.com/@someone/videos"_s};
        // A watch link carrying a list parameter stays one video, queued with its text unchanged.
        QTest::newRow("a video played from a playlist is one video")
            << QStringList() << a + u"&list=PL1"_s << QStringList{a + u"&list=PL1"_s}
            << u"1 lien(s) ajouté(s)"_s << QStringList();
    }

    // Builds the existing queue from the row's entries, writes it to the queue file, opens the
    // store on it, then adds the pasted text with one set of choices.
    void add()
    {
        QFETCH(QStringList, queued);
        QFETCH(QString, text);
        QFETCH(QStringList, added);
        QFETCH(QString, notice);
        QFETCH(QStringList, playlists);

        StoreFixture fixture;
        QList<VideoJob> existing;
        for (const auto &entry : queued) {
            // Each entry is split at its first blank; the URL is what comes before it and the
            // state token what comes after.
            const auto blank = entry.indexOf(u' ');
            auto job = VideoJob::create(entry.left(blank), u"old"_s, u"best"_s, u"MP4"_s, u"/tmp"_s);
            // The optional from stateOfToken is dereferenced unchecked, so every table entry must
            // use a token the queue file knows.
            job.state = *stateOfToken(entry.sliced(blank + 1));
            existing << job;
        }
        QVERIFY(writeQueueFile(fixture.queuePath(), encodeQueue(existing)).isEmpty());
        auto &store = fixture.open();
        QSignalSpy aboutToInsert(&store.queue(), &JobQueue::jobsAboutToBeInserted);
        QSignalSpy inserted(&store.queue(), &JobQueue::jobsInserted);

        const auto folder = fixture.downloads();
        // The choices hold quality, format, folder, tags with only the artist set, and a cover
        // path; each new job is checked against them below.
        const auto outcome =
            store.add(text, {u"720"_s, u"MKV"_s, folder, Tags{u"Ann"_s, {}, {}, {}}, u"/covers/c.png"_s});

        QCOMPARE(store.queue().notice(), notice);
        QCOMPARE(outcome.playlists, playlists);
        QCOMPARE(store.queue().jobs().size(), existing.size() + added.size());
        QStringList links;
        for (qsizetype row = existing.size(); row < store.queue().jobs().size(); ++row) {
            const auto &job = store.queue().jobs().at(row);
            links << job.url;
            QCOMPARE(job.title, QUrl(job.url).host());
            QCOMPARE(job.state, JobState::waiting);
            QCOMPARE(job.quality, u"720"_s);
            QCOMPARE(job.format, u"MKV"_s);
            QCOMPARE(job.folder, folder);
            QCOMPARE(job.tags.artist, u"Ann"_s);
            QCOMPARE(job.cover, u"/covers/c.png"_s);
            // The id-to-row lookup already points at the new rows as soon as add returns.
            QCOMPARE(store.queue().indexOf(job.id), row);
        }
        QCOMPARE(links, added);
        // New jobs arrive in one insertion covering the first to the last new row: with one
        // existing job and two added, the announced range is (1, 2). No links added means no
        // insertion signals at all.
        if (added.isEmpty()) {
            QCOMPARE(aboutToInsert.size(), 0);
        } else {
            QCOMPARE(aboutToInsert.size(), 1);
            QCOMPARE(aboutToInsert.at(0).at(0).value<qsizetype>(), existing.size());
            QCOMPARE(aboutToInsert.at(0).at(1).value<qsizetype>(), store.queue().jobs().size() - 1);
        }
        // Each announcement is paired with exactly one jobsInserted.
        QCOMPARE(inserted.size(), aboutToInsert.size());
        // Saved even when nothing was added; the queue is not running, so nothing starts.
        QCOMPARE(fixture.saved().size(), store.queue().jobs().size());
        // The store was never started, so adding must not launch a run.
        QVERIFY(store.scheduler().runCount() == 0);
    }

    // Two links that turn out to be one file (a query string apart, say): the second stops before it
    // downloads anything, waits for the first, and ends with its file, not with an error. When the first
    // fails instead, the second waits in the queue again.
    // Clips go to waiting jobs only: the first to the job, each further one to a copy right after it,
    // the queue file keeping them; none gives the whole video back. The chapter handling likewise.
    void clipsAndChapters()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        // Two waiting jobs with different video ids, added through the fixture; the store is never
        // started.
        const auto first = fixture.add(u"https://www.youtube.com/watch?v=aaaaaaaaaaa"_s);
        const auto last = fixture.add(u"https://www.youtube.com/watch?v=bbbbbbbbbbb"_s);
        // Three ranges, each one ending where the next begins, all flagged true.
        const QList<Clip> clips{{0, 1200000, true}, {1200000, 2700000, true}, {2700000, 3754000, true}};
        // The first job takes the first range and two copies holding the others are inserted right
        // after it, so the queue grows from 2 to 4 jobs with the second job last.
        store.setClips(first, clips);
        const auto &jobs = store.queue().jobs();
        QCOMPARE(jobs.size(), 4);
        QCOMPARE(jobs.last().id, last);
        QList<Clip> stored;
        for (qsizetype row = 0; row < 3; ++row) {
            // The copies share the first job's URL and all stay waiting.
            QCOMPARE(jobs.at(row).url, jobs.first().url);
            QVERIFY(jobs.at(row).isWaiting());
            stored << *jobs.at(row).clip;
        }
        QCOMPARE(jobs.first().id, first);
        QCOMPARE(stored, clips);
        // The job that was not given clips has none.
        QVERIFY(!jobs.last().clip);
        store.setChapters(last, ChapterHandling::split);
        // The save is awaited before the file is read, so the copy's clip and the last job's
        // chapter handling are checked as the file stores them.
        store.persistence().waitForSaved();
        const auto saved = readQueueFile(fixture.queuePath());
        QCOMPARE(saved.size(), 4);
        QCOMPARE(*saved.at(2).clip, clips.at(2));
        QCOMPARE(saved.at(3).chapters, ChapterHandling::split);

        // An empty list clears the first job's clip, but the copies made earlier stay in the
        // queue: still 4 jobs.
        store.setClips(first, {});
        QVERIFY(!store.queue().jobs().first().clip);
        QCOMPARE(store.queue().jobs().size(), 4);
        // A job that no longer waits keeps what it had.
        store.queue().edit(last, [](VideoJob &job) { job.state = JobState::finished; });
        // The finished job refuses both the clip and the new chapter handling: no clip, and
        // chapters still split.
        store.setClips(last, {clips.first()});
        store.setChapters(last, ChapterHandling::ignore);
        QVERIFY(!store.queue().jobs().last().clip);
        QCOMPARE(store.queue().jobs().last().chapters, ChapterHandling::split);
    }

    void twoJobsOneFile_data()
    {
        QTest::addColumn<bool>("firstSucceeds");
        QTest::newRow("the first job writes the file") << true;
        QTest::newRow("the first job fails") << false;
    }

    void twoJobsOneFile()
    {
        QFETCH(bool, firstSucceeds);
        StoreFixture fixture;
        auto &store = fixture.open();
        // The source folder holds a small file that the first run copies into place when it
        // succeeds; its content is never played.
        QTemporaryDir source;
        QFile clip(source.filePath(u"same.mp4"_s));
        QVERIFY(clip.open(QIODevice::WriteOnly) && clip.write("not really a clip") > 0);
        clip.close();
        // Both runs announce the same destination, which is how the store learns that the two jobs
        // will write one file.
        const auto destination = u"CLIP_DEST:"_s + QDir(fixture.downloads()).filePath(u"same.mp4"_s);
        // On success the run copies the file to the destination; on failure it exits with status
        // 1.
        const auto ending = firstSucceeds ? u"copy="_s + clip.fileName() : u"exit=1"_s;
        const auto first = fixture.add(
            fakeLink(u"a"_s, {u"say="_s + destination, u"say=ready"_s, u"wait=release-a"_s, ending}));
        const auto second =
            fakeLink(u"b"_s, {u"say="_s + destination, u"sleep=20"_s, u"say=downloaded again"_s});
        fixture.add(second);
        // Looks a job up by id and returns a copy, so each call sees its current state.
        const auto row = [&](const QUuid &id) { return store.queue().jobs().at(store.queue().indexOf(id)); };
        // One slot first, so the first job starts alone and reaches ready before the second is let
        // in.
        store.scheduler().setParallel(1);
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(row(first).log.contains(u"ready"_s), processTimeout);
        // A second slot, filled at once by pump, starts the second job after the first has
        // announced its destination.
        store.scheduler().setParallel(2);
        store.scheduler().pump();
        // The second job sits at row 1, right after the first.
        const auto secondId = store.queue().jobs().at(1).id;
        // Its run is over long before its sleep is: it was stopped, and waits without a slot.
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().runOf(secondId) && store.scheduler().runCount() == 1,
                                 processTimeout);
        // Stopped and without a slot, the second job still reads as downloading while it waits for
        // the first.
        QCOMPARE(row(secondId).state, JobState::downloading);

        // Letting the first run go on: it either copies the file into place or exits with failure.
        fixture.release(u"release-a"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!row(first).isRunning(), processTimeout);
        if (firstSucceeds) {
            // The waiting job ends together with the first, without its own download.
            QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0 && !row(secondId).isRunning(),
                                     processTimeout);
            const auto waited = row(secondId);
            QVERIFY(!waited.log.contains(u"downloaded again"_s));
            QCOMPARE(row(first).state, JobState::finished);
            QCOMPARE(waited.state, JobState::finished);
            // It ends finished with the same-file status, pointing at the first job's file,
            // progress full, and the file exists on disk.
            QCOMPARE(waited.status, JobDetail::sameFileAsAnotherJob);
            QCOMPARE(waited.file, row(first).file);
            QCOMPARE(waited.progress, 1.0);
            QVERIFY(QFile::exists(waited.file));
            // Its end reached the queue file too.
            QCOMPARE(fixture.saved().at(1).state, JobState::finished);
        } else {
            // The first job failed; the second goes back to waiting and takes the now free slot,
            // proving the queue kept running.
            QCOMPARE(row(first).state, JobState::failed);
            // Waiting again, it starts as soon as a slot is free; the queue still runs.
            QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runOf(secondId), processTimeout);
            // Cancelled only to end its 20-second run before the slot returns.
            store.cancel(secondId);
            QTRY_COMPARE_WITH_TIMEOUT(row(secondId).state, JobState::cancelled, processTimeout);
        }
    }

    // Entries ticked in a playlist or a search come with their titles: however many, they go in as one
    // insertion and one save, each with its own title; an entry whose video already waits renames it.
    void addTitledLinksInOneBatch()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        fixture.add(u"https://www.youtube.com/watch?v=aaaaaaaaaaa"_s);
        // Twenty thousand titled links check that a large batch still arrives as one insertion and
        // one save.
        constexpr int count = 20000;
        QList<DownloadStore::Link> links;
        for (int i = 0; i < count; ++i)
            links.append({u"https://vimeo.com/%1"_s.arg(i + 1), u"Entrée %1"_s.arg(i)});
        // Another spelling of the video already waiting, and one entry twice in the same batch.
        links.append({u"https://youtu.be/aaaaaaaaaaa"_s, u"Titre de la playlist"_s});
        // The same link as the first entry of the batch, with another title: it is counted a
        // duplicate, yet its title replaces the earlier one, as row 1 shows below.
        links.append({u"https://vimeo.com/1"_s, u"Entrée 0, encore"_s});
        // Text that is not a link, reported back in outcome.invalid.
        links.append({u"pas-un-lien"_s, u"Pas une vidéo"_s});
        QSignalSpy aboutToInsert(&store.queue(), &JobQueue::jobsAboutToBeInserted);
        QSignalSpy changed(&store.queue(), &JobQueue::jobChanged);

        const auto outcome = store.add(links, {u"best"_s, u"MP4"_s, fixture.downloads(), {}, {}});

        // One insertion from row 1 to row 20000 inclusive, after the one job already queued.
        QCOMPARE(aboutToInsert.size(), 1);
        QCOMPARE(aboutToInsert.at(0).at(0).value<qsizetype>(), 1);
        QCOMPARE(aboutToInsert.at(0).at(1).value<qsizetype>(), count);
        QCOMPARE(store.queue().jobs().size(), count + 1);
        // The job waiting before the batch now carries the title of the playlist entry that
        // matched its video.
        QCOMPARE(store.queue().jobs().at(0).title, u"Titre de la playlist"_s);
        // Only that renaming of an existing row emits jobChanged; the title change of a row
        // inserted in the same batch emits none.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<qsizetype>(), 0);
        QCOMPARE(store.queue().jobs().at(1).title, u"Entrée 0, encore"_s);
        QCOMPARE(store.queue().jobs().at(count).title, u"Entrée %1"_s.arg(count - 1));
        QCOMPARE(store.queue().jobs().at(count).url, u"https://vimeo.com/%1"_s.arg(count));
        // The notice counts 20000 added, one invalid and two duplicates: the other spelling of the
        // waiting video and the entry given twice.
        QCOMPARE(store.queue().notice(),
                 u"20000 lien(s) ajouté(s) · 1 lien(s) invalide(s) · 2 doublon(s) ignoré(s)"_s);
        QCOMPARE(outcome.invalid, QStringList{u"pas-un-lien"_s});
        // The awaited save holds every row with its title, the renamed first one included.
        store.persistence().waitForSaved();
        const auto saved = fixture.saved();
        QCOMPARE(saved.size(), count + 1);
        QCOMPARE(saved.at(0).title, u"Titre de la playlist"_s);
        QCOMPARE(saved.at(count).title, u"Entrée %1"_s.arg(count - 1));
    }

    void failedSaveIsReportedInNotice()
    {
        StoreFixture fixture;
        // A regular file named "state" is made in the fixture's folder before the store opens, and
        // the save that follows the add fails.
        QFile blocker(fixture.dir.filePath(u"state"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto &store = fixture.open();

        store.add(u"https://example.org/v"_s, {u"best"_s, u"MP4"_s, fixture.downloads(), {}, {}});
        // The notice is the French prefix followed by a reason; only a non-empty reason is
        // checked, not its wording.
        const auto prefix = u"Impossible de sauvegarder l’historique : "_s;
        QVERIFY2(store.queue().notice().startsWith(prefix), qPrintable(store.queue().notice()));
        QVERIFY(store.queue().notice().size() > prefix.size());
        // The job stays in memory even though the save failed.
        QCOMPARE(store.queue().jobs().size(), 1);
    }

    void removeFinished()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        // Finished jobs at rows 0, 2, 3 and 5; a waiting one at 1 and a failed one at 4.
        const QList<JobState> states{JobState::finished, JobState::waiting, JobState::finished,
                                     JobState::finished, JobState::failed,  JobState::finished};
        for (int row = 0; row < states.size(); ++row) {
            const auto id = fixture.add(u"https://example.org/"_s + QString::number(row));
            store.queue().edit(id, [&](VideoJob &job) { job.state = states.at(row); });
        }
        const auto waiting = store.queue().jobs().at(1).id;
        const auto failed = store.queue().jobs().at(4).id;
        QSignalSpy aboutToRemove(&store.queue(), &JobQueue::jobsAboutToBeRemoved);
        QSignalSpy removed(&store.queue(), &JobQueue::jobsRemoved);

        // Only finished jobs go: the waiting and failed ones stay.
        store.removeFinished();

        // One pair of signals per block, the last block first, so each announced row is still valid.
        QList<std::pair<qsizetype, qsizetype>> blocks;
        for (const auto &arguments : aboutToRemove)
            blocks << std::pair(arguments.at(0).value<qsizetype>(), arguments.at(1).value<qsizetype>());
        // Rows 0, 2 to 3 and 5 make three blocks, announced from the last so that earlier row
        // numbers stay right: (5, 5), then (2, 3), then (0, 0).
        QCOMPARE(blocks, (QList<std::pair<qsizetype, qsizetype>>{{5, 5}, {2, 3}, {0, 0}}));
        QCOMPARE(removed.size(), 3);
        QCOMPARE(store.queue().jobs().size(), 2);
        QCOMPARE(store.queue().indexOf(waiting), 0);
        // The two jobs left move up to rows 0 and 1 in their old order.
        QCOMPARE(store.queue().indexOf(failed), 1);
    }

    // A job's own subtitles are set while it waits or after it failed, and saved; a running or finished
    // job keeps what it had.
    void setSubtitles()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        // The one slot is taken by the first job, so that the others stay as they are put.
        store.scheduler().setParallel(1);
        // This run waits forever, holding the one slot until stopAll ends it.
        const auto running = fixture.add(fakeLink(u"running"_s, {u"wait=never"_s}));
        store.start();
        QTRY_VERIFY(store.scheduler().runOf(running));
        // Four jobs added after the running one, set straight to waiting, failed, finished and
        // cancelled.
        const QList<JobState> states{JobState::waiting, JobState::failed, JobState::finished,
                                     JobState::cancelled};
        for (int row = 0; row < states.size(); ++row) {
            const auto id = fixture.add(u"https://example.org/"_s + QString::number(row));
            store.queue().edit(id, [&](VideoJob &job) { job.state = states.at(row); });
        }
        // One choice given to every job; whether each takes it depends only on its state.
        const SubtitleChoice choice{{u"fr"_s}, true, SubtitleMode::beside};
        QSignalSpy changed(&store.queue(), &JobQueue::jobChanged);
        QList<bool> taken;
        // A copy of the list, so the loop does not walk the queue's own list while setSubtitles
        // edits it.
        for (const auto &job : QList<VideoJob>(store.queue().jobs()))
            taken << store.setSubtitles(job.id, choice);
        // Row by row: the running job refuses, waiting and failed take it, finished and cancelled
        // refuse.
        QCOMPARE(taken, (QList<bool>{false, true, true, false, false}));
        // One change per job that took the choice, flagged as a change of choices.
        QCOMPARE(changed.size(), 2);
        QVERIFY(changed.at(0).at(1).value<JobChanges>().testFlag(JobChange::choices));
        // An unknown id is refused as well.
        QVERIFY(!store.setSubtitles(QUuid::createUuid(), choice));
        store.persistence().waitForSaved();
        const auto saved = readQueueFile(fixture.queuePath());
        for (int row = 0; row < saved.size(); ++row)
            QCOMPARE(saved.at(row).subtitles, taken.at(row) ? choice : SubtitleChoice());
        // Ends the run that waits forever.
        store.stopAll();
    }

    void changeEmitsOneSignalForItsRow()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        fixture.add(u"https://example.org/1"_s);
        const auto second = fixture.add(u"https://example.org/2"_s);
        QSignalSpy changed(&store.queue(), &JobQueue::jobChanged);

        // Two fields changed in one edit still give one change signal.
        store.queue().edit(second, [](VideoJob &job) {
            job.title = u"t"_s;
            job.progress = 0.5;
        });
        // Editing an unknown id emits nothing.
        store.queue().edit(QUuid::createUuid(), [](VideoJob &job) { job.title = u"never"_s; });

        QCOMPARE(changed.size(), 1);
        // The signal carries the row of the edited job, 1.
        QCOMPARE(changed.at(0).at(0).value<qsizetype>(), 1);
        QCOMPARE(store.queue().jobs().at(1).title, u"t"_s);
    }

    // Formats picked from the video's list: kept with how they were shown, a failed job sent back to the
    // queue with them, anything but plain ids refused, and the usual choices taken again on request.
    void chosenFormats()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        const auto id = fixture.add(u"https://example.org/1"_s);
        store.queue().edit(id, [](VideoJob &job) { job.state = JobState::failed; });
        // A fresh copy of the only job on each call.
        const auto job = [&] { return store.queue().jobs().first(); };

        // A selection expression rather than plain ids is refused: the job keeps no chosen formats
        // and stays failed.
        store.chooseFormats(id, u"bv*+ba/b"_s, u"x"_s, Compatibility::bestQuality);
        QVERIFY(job().chosenFormats.isEmpty());
        QVERIFY(job().hasFailed());

        // Plain ids joined by "+" are accepted with their label, and the failed job goes back to
        // waiting.
        store.chooseFormats(id, u"399+251"_s, u"1080p · AV1 + Opus"_s, Compatibility::bestQuality);
        QCOMPARE(job().chosenFormats, u"399+251"_s);
        QCOMPARE(job().chosenFormatsLabel, u"1080p · AV1 + Opus"_s);
        QVERIFY(job().isWaiting());
        store.persistence().waitForSaved();
        // The choice reaches the queue file.
        QCOMPARE(fixture.saved().first().chosenFormats, u"399+251"_s);

        store.queue().edit(id, [](VideoJob &j) { j.state = JobState::failed; });
        // Failed again, it is retried with the usual choices: the chosen formats and their label
        // are cleared and it waits again.
        store.retryWithUsualChoices(id);
        QVERIFY(job().chosenFormats.isEmpty() && job().chosenFormatsLabel.isEmpty());
        QVERIFY(job().isWaiting());
    }

    // Each row runs the fake downloader for a few jobs and walks through a scenario, one step per
    // entry: an action (start, pause, parallel N, stopAll, cancel R, retry R, release R...) or a check
    // ("running R..." the rows with a process; "is R = state / detail" now; "becomes ..." once the
    // processes have got there; "saved R = state" in the queue file; "logged R = text"; "idle"; "queue
    // on|off"; "runningChanges ...").
    void scheduler_data()
    {
        // Number of parallel slots set before the scenario.
        QTest::addColumn<int>("parallel");
        // One kind per job, passed to stepsFor with the job's row.
        QTest::addColumn<QStringList>("kinds");
        // The scenario's steps, read by scheduler().
        QTest::addColumn<QStringList>("steps");

        // Five jobs that wait for their release.
        const QStringList five(5, u"hold"_s);
        // With three slots, rows 0 to 2 start; releasing row 1 lets row 3 in, releasing row 0 lets
        // row 4 in, keeping three running until all are released.
        QTest::newRow("parallel 3, five waiting: the first three in list order, each end starts the next")
            << 3 << five
            << QStringList{u"start"_s,         u"running 0 1 2"_s,
                           u"release 1"_s,     u"becomes 1 = Terminé / Vidéo et métadonnées enregistrées"_s,
                           u"running 0 2 3"_s, u"saved 1 = Terminé"_s,
                           u"release 0"_s,     u"running 2 3 4"_s,
                           u"release 2 3 4"_s, u"becomes 0 1 2 3 4 = Terminé"_s,
                           u"idle"_s};
        // No jobs: start turns running on, and pump turns it off again at once, so the spy sees
        // true then false.
        QTest::newRow("nothing waiting: start sets running, pump clears it at once")
            << 3 << QStringList() << QStringList{u"start"_s, u"idle"_s, u"runningChanges true false"_s};
        // Row 0's folder lies below a regular file and fails as soon as start runs, with no wait
        // for a process; its slot goes straight to row 2 in the same pump.
        QTest::newRow(
            "folder below a regular file: error saved at once, and the next job starts in the same pump")
            << 2 << QStringList{u"badfolder"_s, u"hold"_s, u"hold"_s}
            << QStringList{u"start"_s,
                           u"is 0 = Erreur / Not a directory"_s,
                           u"saved 0 = Erreur"_s,
                           u"running 1 2"_s,
                           u"release 1 2"_s,
                           u"becomes 1 2 = Terminé"_s,
                           u"idle"_s};
        // A waiting job cancelled before start is cancelled at once and saved, and start later
        // skips it.
        QTest::newRow("cancel of a waiting job: cancelled at once, saved, skipped")
            << 1 << QStringList{u"hold"_s, u"hold"_s}
            << QStringList{u"cancel 1"_s,
                           u"is 1 = Annulé / Retiré de la file"_s,
                           u"saved 1 = Annulé"_s,
                           u"start"_s,
                           u"running 0"_s,
                           u"release 0"_s,
                           u"becomes 0 = Terminé"_s,
                           u"idle"_s,
                           u"is 1 = Annulé"_s};
        // Shared by two rows: right after cancel the job still downloads with the stopping status,
        // and ends cancelled once its process is gone.
        const QStringList cancelRunning{u"start"_s,
                                        u"logged 0 = ready"_s,
                                        u"cancel 0"_s,
                                        u"is 0 = Téléchargement / Arrêt…"_s,
                                        u"becomes 0 = Annulé / Téléchargement arrêté"_s,
                                        u"saved 0 = Annulé"_s,
                                        u"idle"_s};
        // The hold kind keeps the default SIGINT handling, so the signal ends the process.
        QTest::newRow("cancel of a running job: SIGINT ends it, then cancelled")
            << 3 << QStringList{u"hold"_s} << cancelRunning;
        // A run that exits with status 0 because of the cancel is still cancelled, not finished.
        QTest::newRow("cancel of a running job that exits 0 on SIGINT: still cancelled")
            << 3 << QStringList{u"exit0"_s} << cancelRunning;
        // A run that survives SIGINT stays downloading until it is released; its exit with status
        // 0 afterwards still ends it cancelled.
        QTest::newRow("cancel of a running job that ignores SIGINT and later exits 0: cancelled")
            << 3 << QStringList{u"ignore"_s}
            << QStringList{u"start"_s,     u"logged 0 = ready"_s,
                           u"cancel 0"_s,  u"is 0 = Téléchargement"_s,
                           u"release 0"_s, u"becomes 0 = Annulé / Téléchargement arrêté"_s,
                           u"idle"_s};
        // stopAll turns the queue off at once; the file still says downloading for the three runs
        // until each ends, and row 3 never starts.
        QTest::newRow("stopAll with three running: stopped at once, each cancelled as it ends, none started")
            << 3 << QStringList(4, u"hold"_s)
            << QStringList{u"start"_s,
                           u"running 0 1 2"_s,
                           u"stopAll"_s,
                           u"queue off"_s,
                           u"saved 0 1 2 = Téléchargement"_s,
                           u"becomes 0 1 2 = Annulé / Téléchargement arrêté"_s,
                           u"idle"_s,
                           u"is 3 = En attente"_s,
                           u"saved 0 1 2 = Annulé"_s};
        // Pause stops new starts but lets the two runs go on and finish; the other three wait
        // until the next start.
        QTest::newRow("pause with two running and three waiting: the two end, the three wait for start")
            << 2 << five
            << QStringList{u"start"_s,
                           u"running 0 1"_s,
                           u"pause"_s,
                           u"release 0 1"_s,
                           u"becomes 0 1 = Terminé / Vidéo et métadonnées enregistrées"_s,
                           u"idle"_s,
                           u"is 2 3 4 = En attente"_s,
                           u"start"_s,
                           u"running 2 3"_s,
                           u"release 2 3 4"_s,
                           u"becomes 2 3 4 = Terminé"_s,
                           u"idle"_s};
        // Raising the slots from one to three with pump starts two more jobs straight away.
        QTest::newRow("raising parallel starts more jobs at once")
            << 1 << QStringList(4, u"hold"_s)
            << QStringList{u"start"_s,         u"running 0"_s,       u"parallel 3"_s,
                           u"running 0 1 2"_s, u"release 0 1 2 3"_s, u"becomes 0 1 2 3 = Terminé"_s,
                           u"idle"_s};
        // A cancelled job retried while the queue is off goes back to waiting with no detail, and
        // starts only at the next start.
        QTest::newRow("retry of a cancelled job while stopped: it waits for the next start")
            << 3 << QStringList{u"hold"_s}
            << QStringList{u"cancel 0"_s,
                           u"retry 0"_s,
                           u"is 0 = En attente / "_s,
                           u"saved 0 = En attente"_s,
                           u"queue off"_s,
                           u"start"_s,
                           u"running 0"_s,
                           u"release 0"_s,
                           u"becomes 0 = Terminé"_s,
                           u"idle"_s};
        // A failed job retried while the queue runs starts again at once beside row 1, and fails
        // again the same way.
        QTest::newRow("failed run, then retry while running: it starts again at once")
            << 2 << QStringList{u"fail"_s, u"hold"_s}
            << QStringList{u"start"_s,
                           u"becomes 0 = Erreur / Échec : consulter les détails ou réessayer"_s,
                           u"saved 0 = Erreur"_s,
                           u"retry 0"_s,
                           u"running 0 1"_s,
                           u"becomes 0 = Erreur"_s,
                           u"release 1"_s,
                           u"becomes 1 = Terminé"_s,
                           u"idle"_s};
    }

    // Creates one job per kind, then walks the steps in order, failing on the first check that
    // does not hold or the first unknown verb.
    void scheduler()
    {
        QFETCH(int, parallel);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, steps);

        StoreFixture fixture;
        auto &store = fixture.open();
        // A snapshot of the open descriptors, compared at the end to show that no pipe is left
        // open.
        const auto descriptors = openDescriptors();
        QSignalSpy runningChanges(&store.scheduler(), &DownloadScheduler::runningChanged);
        store.scheduler().setParallel(parallel);
        // An empty regular file: "<blocker>/sub" cannot be a folder, which is what the badfolder
        // kind is given.
        QFile blocker(fixture.dir.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        for (int row = 0; row < kinds.size(); ++row) {
            const auto folder = kinds.at(row) == "badfolder"_L1 ? blocker.fileName() + u"/sub"_s : QString();
            // Other kinds get an empty folder.
            fixture.add(fakeLink(u"job"_s + QString::number(row), stepsFor(kinds.at(row), row)), folder);
        }

        for (const auto &step : steps) {
            // A step splits at '=': "becomes 1 2 = Terminé / X" gives the verb "becomes", rows "1
            // 2", expected text "Terminé" and detail "X".
            const auto equals = step.indexOf(u'=');
            auto words = step.left(equals).split(u' ', Qt::SkipEmptyParts);
            const auto verb = words.takeFirst();
            // The expected state and status are written as the queue file stores them.
            QString expectedText;
            std::optional<JobStatus> detail;
            if (equals >= 0) {
                // Text after '/' is the detail; without a '/' no detail is checked.
                const auto expected = step.sliced(equals + 1).split(u'/');
                expectedText = expected.at(0).trimmed();
                if (expected.size() > 1)
                    detail = statusOfToken(expected.at(1).trimmed());
            }
            // Steps whose text is not a state, such as "logged 0 = ready", fall back to waiting,
            // and that state is then unused.
            const auto state = stateOfToken(expectedText).value_or(JobState::waiting);
            // Looks a job up by row at the moment of each call, returning a copy.
            const auto job = [&](int row) { return store.queue().jobs().at(row); };

            if (verb == "start"_L1) {
                store.start();
            } else if (verb == "pause"_L1) {
                store.scheduler().setRunning(false);
            } else if (verb == "parallel"_L1) {
                store.scheduler().setParallel(words.at(0).toInt());
                // pump after setParallel fills the new slots at once, so the next "running" step
                // sees them.
                store.scheduler().pump();
            } else if (verb == "stopAll"_L1) {
                store.stopAll();
            } else if (verb == "cancel"_L1) {
                store.cancel(job(words.at(0).toInt()).id);
            } else if (verb == "retry"_L1) {
                store.retry(job(words.at(0).toInt()).id);
            } else if (verb == "release"_L1) {
                for (const auto row : rowsOf(words))
                    fixture.release(u"release-"_s + QString::number(row));
            } else if (verb == "running"_L1) {
                // The exact set of rows with a run must match, then each of them must read as
                // downloading.
                QTRY_COMPARE_WITH_TIMEOUT(runningRows(store), rowsOf(words), processTimeout);
                for (const auto row : rowsOf(words))
                    QCOMPARE(job(row).state, JobState::downloading);
            } else if (verb == "is"_L1) {
                for (const auto row : rowsOf(words)) {
                    QCOMPARE(job(row).state, state);
                    if (detail)
                        QCOMPARE(job(row).status, *detail);
                }
            } else if (verb == "becomes"_L1) {
                for (const auto row : rowsOf(words)) {
                    // State and detail must hold and the job's run must be gone, so a "becomes"
                    // never passes while the process still exists.
                    QTRY_VERIFY_WITH_TIMEOUT(hasState(job(row), state, detail) &&
                                                 !store.scheduler().runOf(job(row).id),
                                             processTimeout);
                }
            } else if (verb == "saved"_L1) {
                // Reads the queue file once for the step's rows, without waiting.
                const auto saved = fixture.saved();
                for (const auto row : rowsOf(words))
                    QCOMPARE(saved.at(row).state, state);
            } else if (verb == "logged"_L1) {
                // Here the expected text is a line to find in the row's log.
                QTRY_VERIFY_WITH_TIMEOUT(job(words.at(0).toInt()).log.contains(expectedText), processTimeout);
            } else if (verb == "idle"_L1) {
                // Idle means no runs left and the scheduler having turned itself off.
                QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0, processTimeout);
                QVERIFY(!store.scheduler().running());
            } else if (verb == "queue"_L1) {
                // Checks the scheduler's running flag now, without waiting.
                QCOMPARE(store.scheduler().running(), words.at(0) == "on"_L1);
            } else if (verb == "runningChanges"_L1) {
                QStringList seen;
                // Every runningChanged value seen since the store opened, in order.
                for (const auto &arguments : runningChanges)
                    seen << (arguments.at(0).toBool() ? u"true"_s : u"false"_s);
                QCOMPARE(seen, words);
            } else {
                QFAIL(qPrintable(u"unknown step: "_s + step));
            }
        }

        // Every row ends with all runs over: no child left, not even a zombie, no pipe left open, and no
        // process object kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deferred deletes are flushed just before, so runs whose deletion was only posted no
        // longer count as alive.
        QCOMPARE(fixture.runsAlive(), 0);
        // No child process of any kind, zombie included, and exactly the descriptors held before
        // the scenario.
        QCOMPARE(childProcesses(), QStringList());
        QCOMPARE(openDescriptors(), descriptors);
    }

    void startRefused_data()
    {
        QTest::addColumn<QString>("ytDlp");
        QTest::addColumn<QString>("ffmpeg");
        // A fake downloader with no ffmpeg, then no yt-dlp with the system ffmpeg path.
        QTest::newRow("no ffmpeg") << testsDir() + u"/engine/fake-yt-dlp"_s << u"/nonexistent/ffmpeg"_s;
        QTest::newRow("no yt-dlp") << u"/nonexistent/yt-dlp"_s << u"/usr/bin/ffmpeg"_s;
    }

    void startRefused()
    {
        QFETCH(QString, ytDlp);
        QFETCH(QString, ffmpeg);
        // The fixture is built on the row's tool paths.
        StoreFixture fixture(ytDlp, ffmpeg);
        auto &store = fixture.open();
        fixture.add(fakeLink(u"a"_s, {u"say=x"_s}));

        store.start();
        // Start is refused with the notice about the two tools; the queue stays off, nothing runs
        // and the job keeps waiting.
        QCOMPARE(store.queue().notice(), L("yt-dlp et FFmpeg doivent être installés sur cet ordinateur."));
        QVERIFY(!store.scheduler().running());
        QVERIFY(store.scheduler().runCount() == 0);
        QCOMPARE(store.queue().jobs().at(0).state, JobState::waiting);
    }

    void downloaderThatCannotStart()
    {
        // Found and executable, but its interpreter does not exist: exec fails.
        QTemporaryDir programs;
        // A script whose first line names an interpreter that does not exist, made executable so
        // it is found but cannot be run.
        QFile broken(programs.filePath(u"broken-yt-dlp"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("#!/nonexistent/interpreter\n");
        broken.close();
        QVERIFY(broken.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        StoreFixture fixture(broken.fileName());
        auto &store = fixture.open();
        fixture.add(u"https://example.org/1"_s);
        fixture.add(u"https://example.org/2"_s);

        store.start();
        // Both jobs fail with some status text; the second is launched after the first failed, so
        // one failure to start does not stop the queue.
        for (int row = 0; row < 2; ++row) {
            QTRY_COMPARE_WITH_TIMEOUT(store.queue().jobs().at(row).state, JobState::failed, processTimeout);
            QVERIFY(!store.queue().jobs().at(row).status.isEmpty());
        }
        // With no job left to run, the scheduler turns itself off.
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), processTimeout);
        QVERIFY(store.scheduler().runCount() == 0);
        QCOMPARE(fixture.saved().at(1).state, JobState::failed);
    }

    // What the fake downloader writes, and what the job holds once the run has ended.
    void output_data()
    {
        // Steps of the fake downloader.
        QTest::addColumn<QStringList>("steps");
        // The log expected once the run has ended.
        QTest::addColumn<QString>("log");
        QTest::addColumn<JobState>("state");
        QTest::addColumn<JobStatus>("detail");
        QTest::addColumn<double>("progress");

        // A progress line of 42.0% is logged as written; a clean exit sets progress to 1.
        QTest::newRow("exit 0: finished, progress 1")
            << QStringList{u"say=CLIP_PROGRESS: 42.0%|1MiB/s|00:01"_s}
            << u"CLIP_PROGRESS: 42.0%|1MiB/s|00:01\n"_s << JobState::finished << JobDetail::saved << 1.0;
        // A failure keeps the last progress read, 42.0% giving 0.42.
        QTest::newRow("non-zero exit: error, progress kept")
            << QStringList{u"say=CLIP_PROGRESS: 42.0%|1MiB/s|00:01"_s, u"say=ERROR: gone"_s, u"exit=3"_s}
            << u"CLIP_PROGRESS: 42.0%|1MiB/s|00:01\nERROR: gone\n"_s << JobState::failed
            << JobDetail::failedSeeDetails << 0.42;
        // A signal that Lumatrek did not send (someone killed the process) is put on record in the log.
        QTest::newRow("ended by a signal: error, the signal named")
            << QStringList{u"say=started"_s, u"die=15"_s}
            << u"started\nLe téléchargement a été arrêté par le signal SIGTERM, qui ne venait pas de Lumatrek.\n"_s
            << JobState::failed << JobDetail::failedSeeDetails << 0.0;
        // Bytes given in hex are written without a final line feed; the store still logs them as a
        // full line before applying the end.
        QTest::newRow("last line without a line feed is applied before the end")
            << QStringList{u"say=one"_s,
                           u"raw="_s + QString::fromLatin1(QByteArray("CLIP_PROGRESS:50%").toHex())}
            << u"one\nCLIP_PROGRESS:50%\n"_s << JobState::finished << JobDetail::saved << 1.0;
        // The same unterminated progress line at 50% is kept as 0.5 when the run then fails.
        QTest::newRow("last line without a line feed, then a failure")
            << QStringList{u"raw="_s + QString::fromLatin1(QByteArray("CLIP_PROGRESS:50%").toHex()),
                           u"exit=2"_s}
            << u"CLIP_PROGRESS:50%\n"_s << JobState::failed << JobDetail::failedSeeDetails << 0.5;
        // Bytes that are not valid UTF-8 are logged as replacement characters, followed by the
        // line feed.
        QTest::newRow("invalid UTF-8 becomes U+FFFD")
            << QStringList{u"raw=41ff42c30a"_s} << u"A\uFFFDB\uFFFD\n"_s << JobState::finished
            << JobDetail::saved << 1.0;
        // The bytes of one character arrive in two writes with a pause between them, and the log
        // holds the whole character.
        QTest::newRow("a character split across two reads is decoded whole")
            << QStringList{u"raw=e282"_s, u"sleep=0.3"_s, u"raw=ac0a"_s} << u"€\n"_s << JobState::finished
            << JobDetail::saved << 1.0;
        // A carriage return is not taken as a line end: it stays inside the line it belongs to.
        QTest::newRow("a carriage return stays in its line")
            << QStringList{u"raw=610d0a0d62"_s} << u"a\r\n\rb\n"_s << JobState::finished << JobDetail::saved
            << 1.0;
        // A child spawned by the run writes after its parent has exited, and its line is still
        // logged before the job ends.
        QTest::newRow("a line its child writes after it has exited still reaches the log")
            << QStringList{u"say=first"_s, u"spawn=late"_s} << u"first\nlate line\n"_s << JobState::finished
            << JobDetail::saved << 1.0;
        // A silent run that exits with status 0 ends finished with an empty log.
        QTest::newRow("no output at all")
            << QStringList{u"exit=0"_s} << QString() << JobState::finished << JobDetail::saved << 1.0;
    }

    void output()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, log);
        QFETCH(JobState, state);
        QFETCH(JobStatus, detail);
        QFETCH(double, progress);

        StoreFixture fixture;
        auto &store = fixture.open();
        // The only job, whose run is the row's steps.
        const auto id = fixture.add(fakeLink(u"clip"_s, steps));
        QSignalSpy changed(&store.queue(), &JobQueue::jobChanged);
        store.start();
        // The queue is done once no run is left, whatever the exit.
        QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0, processTimeout);

        const auto &job = store.queue().jobs().at(store.queue().indexOf(id));
        QCOMPARE(job.log, log);
        QCOMPARE(job.state, state);
        QCOMPARE(job.status, detail);
        QCOMPARE(job.progress, progress);
        // The end reached the queue file too.
        QCOMPARE(fixture.saved().at(0).state, state);
        // The launch, one change per line, the end.
        QCOMPARE(changed.size(), 2 + log.count(u'\n'));
    }

    // A retry must not meet an unplayable file that the failed run left under its final name (the
    // next run would skip it and fail again), yet nothing else may be removed.
    void leftoversOfARunThatDidNotFinish_data()
    {
        // Either an unplayable file or a real clip.
        QTest::addColumn<QString>("content"); // "garbage" or "clip"
        QTest::addColumn<bool>("before");     // the file was in the folder before the run
        QTest::addColumn<QString>("where");   // "folder" or "elsewhere"
        QTest::addColumn<QString>("end");     // "fail", "cancel" or "finish"
        QTest::addColumn<bool>("removed");
        // An unplayable file made by a failed or cancelled run in the job's folder is removed; a
        // playable one, one that was there before, one outside the folder, or one left by a
        // finished run is kept.
        QTest::newRow("unplayable, made by a failed run: removed") << "garbage" << false << "folder"
                                                                   << "fail" << true;
        QTest::newRow("unplayable, made by a cancelled run: removed") << "garbage" << false << "folder"
                                                                      << "cancel" << true;
        QTest::newRow("playable, made by a failed run: kept") << "clip" << false << "folder"
                                                              << "fail" << false;
        QTest::newRow("unplayable, there before the run: kept") << "garbage" << true << "folder"
                                                                << "fail" << false;
        QTest::newRow("unplayable, outside the job's folder: kept") << "garbage" << false << "elsewhere"
                                                                    << "fail" << false;
        QTest::newRow("unplayable, made by a finished run: kept") << "garbage" << false << "folder"
                                                                  << "finish" << false;
    }

    void leftoversOfARunThatDidNotFinish()
    {
        QFETCH(QString, content);
        QFETCH(bool, before);
        QFETCH(QString, where);
        QFETCH(QString, end);
        QFETCH(bool, removed);

        StoreFixture fixture;
        // The system ffprobe is put among the fixture's tools, since these rows tell playable
        // files from unplayable ones.
        QVERIFY(fixture.tools.link(u"ffprobe"_s, u"/usr/bin/ffprobe"_s));
        const QTemporaryDir sources;
        const auto source = sources.filePath(u"video.mp4"_s);
        if (content == "clip"_L1) {
            // A real clip made with makeClip, playable.
            QVERIFY(makeClip(source, 0.5));
        } else {
            QFile garbage(source);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            // 5000 bytes of 'x', not a media file.
            garbage.write(QByteArray(5000, 'x'));
        }
        const bool inFolder = where == "folder"_L1;
        // "elsewhere" is a folder inside the sources directory, outside the job's downloads
        // folder.
        const auto folder = inFolder ? fixture.downloads() : sources.filePath(u"elsewhere"_s);
        QVERIFY(QDir().mkpath(folder));
        // The path the run announces as its destination.
        const auto file = QDir(folder).filePath(u"video.mp4"_s);
        // A file outside the job's folder is there before; one inside is made by the run unless `before`.
        if (before || !inFolder)
            QVERIFY(QFile::copy(source, file));

        auto &store = fixture.open();
        // The run always announces the destination; it copies the file there only when it is the
        // one that makes it.
        QStringList steps{u"say=CLIP_DEST:"_s + file};
        if (!before && inFolder)
            steps << u"copy="_s + source;
        // A failing end prints a conversion error and exits with status 1; a cancelled one says
        // ready and waits forever; a finishing one adds nothing and ends after its last step.
        if (end == "fail"_L1)
            steps << u"say=ERROR: Postprocessing: Conversion failed!"_s << u"exit=1"_s;
        else if (end == "cancel"_L1)
            steps << u"say=ready"_s << u"wait=never"_s;
        const auto id = fixture.add(fakeLink(u"clip"_s, steps));
        store.start();
        if (end == "cancel"_L1) {
            // The cancel waits for "ready", so the file has already been copied when it is sent.
            QTRY_VERIFY_WITH_TIMEOUT(store.queue().jobs().at(0).log.contains(u"ready"_s), processTimeout);
            store.cancel(id);
        }
        QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0, processTimeout);
        // Waits until no child is left, so the cleanup after the end has happened before the file
        // is looked at.
        QTRY_COMPARE_WITH_TIMEOUT(childProcesses(), QStringList(), processTimeout);
        // The file must be gone exactly in the rows marked as removed.
        QCOMPARE(QFile::exists(file), !removed);
    }

    void commandLineAndEnvironment()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        // The run writes its arguments and environment to run.json in the downloads folder.
        const auto id = fixture.add(fakeLink(u"clip"_s, {u"record=run.json"_s}));
        // A copy of the job before the run, to build the expected arguments.
        const auto job = store.queue().jobs().at(0);
        // Set in this process before start, so it is in the environment the run inherits.
        qputenv("LUMATREK_TEST_INHERITED", "kept");
        store.start();
        QTRY_COMPARE_WITH_TIMEOUT(store.queue().jobs().at(0).state, JobState::finished, processTimeout);

        QFile record(QDir(fixture.downloads()).filePath(u"run.json"_s));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const auto run = QJsonDocument::fromJson(record.readAll()).object();
        // The recorded arguments equal those built by arguments() for the same job and tool
        // folders.
        QCOMPARE(run.value(u"arguments"_s).toVariant().toStringList(),
                 arguments(job, fixture.tools.folders()));
        const auto environment = run.value(u"environment"_s).toObject();
        // PATH is the list from childSearchPath, joined with ':'.
        QCOMPARE(environment.value(u"PATH"_s).toString(),
                 childSearchPath(fixture.tools.folders(), qEnvironmentVariable("PATH")).join(u':'));
        // PYTHONUNBUFFERED is 1 and the inherited variable is kept.
        QCOMPARE(environment.value(u"PYTHONUNBUFFERED"_s).toString(), u"1"_s);
        QCOMPARE(environment.value(u"LUMATREK_TEST_INHERITED"_s).toString(), u"kept"_s);
        QCOMPARE(store.queue().indexOf(id), 0);
    }

    // A start pressed while the check of the tools is still asking a slow yt-dlp its version waits for the
    // answer, says so, and then runs with the runtime that the check found in the tools folder.
    void startBeforeTheToolCheckGetsTheRuntime()
    {
        QTemporaryDir bin;
        // A version string dated five days back, in the yyyy.MM.dd form.
        const auto recent = QDate::currentDate().addDays(-5).toString(u"yyyy.MM.dd"_s).toUtf8();
        const auto write = [&](const QString &name, const QByteArray &body) {
            QFile file(bin.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n" + body) > 0 &&
                   file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        // A shell script that sleeps one second before printing its version, lists the two options
        // asked for in its help, and hands any other call to the fake downloader.
        QVERIFY(write(u"yt-dlp"_s, "case \"$1\" in\n--version) sleep 1; echo " + recent +
                                       " ;;\n--help) echo '--progress-delta --js-runtimes' ;;\n*) exec '" +
                                       (testsDir() + u"/engine/fake-yt-dlp"_s).toUtf8() +
                                       "' \"$@\" ;;\nesac\n"));
        // A runtime that just prints its version.
        QVERIFY(write(u"node"_s, "echo v22.1.0\n"));
        StoreFixture fixture(bin.filePath(u"yt-dlp"_s));
        // The runtime is linked into the fixture's tools folder, where the check finds it.
        fixture.tools.link(u"node"_s, bin.filePath(u"node"_s));
        auto &store = fixture.open();
        ToolStatusChecker checker(fixture.tools.context());
        fixture.add(fakeLink(u"clip"_s, {u"record=run.json"_s}));
        // The check is still waiting on the slow version answer when start is pressed.
        checker.refresh();
        store.start();
        // Start does not launch yet: the job says tools are being checked and no run exists.
        QCOMPARE(store.queue().jobs().at(0).status, JobDetail::checkingTools);
        QCOMPARE(store.scheduler().runCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(store.queue().jobs().at(0).state, JobState::finished, processTimeout);

        QFile record(QDir(fixture.downloads()).filePath(u"run.json"_s));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const auto arguments = QJsonDocument::fromJson(record.readAll())
                                   .object()
                                   .value(u"arguments"_s)
                                   .toVariant()
                                   .toStringList();
        const auto option = arguments.indexOf(u"--js-runtimes"_s);
        QVERIFY2(option >= 0, qPrintable(arguments.join(u' ')));
        // The option right after "--js-runtimes" names the runtime found in the tools folder,
        // "node:" followed by its path.
        QCOMPARE(arguments.value(option + 1), u"node:"_s + fixture.tools.path() + u"/node"_s);
    }

    // The last check's runtime reaches the download only while the yt-dlp it checked is the one run.
    void runtimeOptionOfTheCheckedDownloader_data()
    {
        QTest::addColumn<bool>("sameFile");
        QTest::newRow("checked file") << true;
        QTest::newRow("another file since") << false;
    }

    void runtimeOptionOfTheCheckedDownloader()
    {
        QFETCH(bool, sameFile);
        StoreFixture fixture;
        auto &store = fixture.open();
        fixture.add(fakeLink(u"clip"_s, {u"record=run.json"_s}));
        const auto job = store.queue().jobs().at(0);
        ToolStatus status;
        // The status names the downloader the run will use.
        status.ytdlpPath = *executable(u"yt-dlp"_s, fixture.tools.folders());
        // Its time is the file's own when sameFile, otherwise 60 seconds earlier, so the status no
        // longer matches the file.
        status.ytdlpModified = QFileInfo(status.ytdlpPath).lastModified().addSecs(sameFile ? 0 : -60);
        status.runtimeOption = true;
        // A quickjs runtime at "/rt/qjs", never run: it only shows up in the arguments.
        status.runtime = {JavaScriptRuntime::Kind::quickjs, u"/rt/qjs"_s, {}};
        fixture.tools.context().setStatus(status);
        store.start();
        QTRY_COMPARE_WITH_TIMEOUT(store.queue().jobs().at(0).state, JobState::finished, processTimeout);

        QFile record(QDir(fixture.downloads()).filePath(u"run.json"_s));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const auto run = QJsonDocument::fromJson(record.readAll()).object();
        // The runtime option appears only when the checked file is the one run; otherwise the
        // arguments are the plain ones.
        const auto runtime = sameFile ? QStringList{u"--js-runtimes"_s, u"quickjs:/rt/qjs"_s} : QStringList();
        QCOMPARE(run.value(u"arguments"_s).toVariant().toStringList(),
                 arguments(job, fixture.tools.folders(), runtime));
    }

    // Runs that SIGINT alone does not end: cancel, stopAll and the store's end still end them, through
    // SIGTERM and SIGKILL to the whole process group, and leave no process behind.
    void stubbornRunsEnd_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("ender");

        // Three kinds of stubborn run: one ignoring SIGINT, one stopped, and one whose child
        // ignores SIGINT.
        const QStringList kinds{u"ignores SIGINT"_s, u"stopped"_s, u"its child ignores SIGINT"_s};
        const QList<QStringList> stepsOfKind{
            {u"sigint=ignore"_s, u"say=ready"_s, u"wait=never"_s},
            {u"say=ready"_s, u"halt=1"_s, u"wait=never"_s},
            {u"spawn=ignore"_s, u"wait=child.pid"_s, u"say=ready"_s, u"wait=never"_s},
        };
        // Each ender with each kind, nine rows, named "kind, ender".
        for (const auto &ender : {u"cancel"_s, u"stopAll"_s, u"store end"_s}) {
            for (qsizetype kind = 0; kind < kinds.size(); ++kind) {
                QTest::addRow("%s, %s", qPrintable(kinds.at(kind)), qPrintable(ender))
                    << stepsOfKind.at(kind) << ender;
            }
        }
    }

    void stubbornRunsEnd()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, ender);

        StoreFixture fixture;
        // Both stop delays are 800 milliseconds, so going from SIGINT through SIGTERM to SIGKILL
        // takes seconds rather than the usual wait.
        auto &store =
            fixture.open(StopDelays{std::chrono::milliseconds(800), std::chrono::milliseconds(800)});
        // A snapshot of the descriptors before the run, for the end.
        const auto descriptors = openDescriptors();
        const auto id = fixture.add(fakeLink(u"clip"_s, steps));
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(store.queue().jobs().at(0).log.contains(u"ready"_s), processTimeout);
        // The stopped kind stops itself right after its line: give it the time to get there.
        QTest::qWait(200);
        // The run's process id; the kind with a child also writes that child's id to child.pid,
        // read next.
        QList<pid_t> pids{pid_t(qobject_cast<ChildRun *>(store.scheduler().runOf(id))->processId())};
        // The file exists only for the kind with a child.
        if (QFile child(QDir(fixture.downloads()).filePath(u"child.pid"_s)); child.open(QIODevice::ReadOnly))
            pids << pid_t(child.readAll().toInt());

        if (ender == "store end"_L1) {
            // Destroying the store must end and reap the runs by itself.
            fixture.store.reset();
        } else {
            if (ender == "cancel"_L1)
                store.cancel(id);
            else
                store.stopAll();
            // Right after cancel or stopAll the job still downloads, with the stopping status.
            QCOMPARE(store.queue().jobs().at(0).state, JobState::downloading);
            QCOMPARE(store.queue().jobs().at(0).status, JobDetail::stopping);
            // The run ends only through the later signals, then the job is cancelled with the
            // stopped status, in memory and in the queue file.
            QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0, processTimeout);
            QCOMPARE(store.queue().jobs().at(0).state, JobState::cancelled);
            QCOMPARE(store.queue().jobs().at(0).status, JobDetail::stopped);
            QCOMPARE(fixture.saved().at(0).state, JobState::cancelled);
            // Flushes the posted deletion of the run objects before the descriptor check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Neither the run nor its child is alive: gone, or at most not a zombie.
        for (const auto pid : pids)
            QVERIFY2(!isAlive(pid), qPrintable(QString::number(pid)));
        QCOMPARE(childProcesses(), QStringList());
        // Descriptors are compared only while the store still exists, that is not in the "store
        // end" rows.
        if (fixture.store)
            QCOMPARE(openDescriptors(), descriptors);
    }

    // A chosen browser's cookies go after the runtime option, just before "--"; none leaves the list alone.
    void cookiesOfTheChosenBrowser_data()
    {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<bool>("runtime");
        QTest::addColumn<QStringList>("options");
        // Without a browser the arguments stay as built.
        QTest::newRow("none") << QString() << false << QStringList();
        QTest::newRow("Chromium") << u"chromium"_s << false
                                  << QStringList{u"--cookies-from-browser"_s, u"chromium"_s};
        // A browser with a profile path is passed as given, after the runtime option.
        QTest::newRow("Snap Firefox, after the runtime")
            << u"firefox:/home/u/snap/firefox/common/.mozilla/firefox"_s << true
            << QStringList{u"--js-runtimes"_s, u"quickjs:/rt/qjs"_s, u"--cookies-from-browser"_s,
                           u"firefox:/home/u/snap/firefox/common/.mozilla/firefox"_s};
    }

    void cookiesOfTheChosenBrowser()
    {
        QFETCH(QString, browser);
        QFETCH(bool, runtime);
        QFETCH(QStringList, options);
        StoreFixture fixture;
        auto &store = fixture.open();
        fixture.add(fakeLink(u"clip"_s, {u"record=run.json"_s}));
        const auto job = store.queue().jobs().at(0);
        // A status matching the downloader's file adds the runtime option, as in
        // runtimeOptionOfTheCheckedDownloader.
        if (runtime) {
            ToolStatus status;
            status.ytdlpPath = *executable(u"yt-dlp"_s, fixture.tools.folders());
            status.ytdlpModified = QFileInfo(status.ytdlpPath).lastModified();
            status.runtimeOption = true;
            status.runtime = {JavaScriptRuntime::Kind::quickjs, u"/rt/qjs"_s, {}};
            fixture.tools.context().setStatus(status);
        }
        fixture.tools.context().setCookiesBrowser(browser);
        store.start();
        QTRY_COMPARE_WITH_TIMEOUT(store.queue().jobs().at(0).state, JobState::finished, processTimeout);

        QFile record(QDir(fixture.downloads()).filePath(u"run.json"_s));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const auto recorded = QJsonDocument::fromJson(record.readAll())
                                  .object()
                                  .value(u"arguments"_s)
                                  .toVariant()
                                  .toStringList();
        auto expected = arguments(job, fixture.tools.folders());
        // The options go in just before "--", in order: with "--" at index k, they land at k, k+1
        // and so on, pushing "--" back by their count.
        const auto end = expected.indexOf(u"--"_s);
        for (qsizetype i = 0; i < options.size(); ++i)
            expected.insert(end + i, options.at(i));
        QCOMPARE(recorded, expected);
    }

    void destroyingTheStoreReapsItsChildren_data()
    {
        QTest::addColumn<QString>("kind");
        // A child that ends on SIGINT and one that ignores it.
        QTest::newRow("child that honours SIGINT") << u"hold"_s;
        QTest::newRow("child that ignores SIGINT") << u"ignore"_s;
    }

    void destroyingTheStoreReapsItsChildren()
    {
        QFETCH(QString, kind);
        StoreFixture fixture;
        auto &store = fixture.open();
        fixture.add(fakeLink(u"clip"_s, stepsFor(kind, 0)));
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(store.queue().jobs().at(0).log.contains(u"ready"_s), processTimeout);
        // The pid of the running job's process, read while it waits after "ready".
        const auto pid = pid_t(
            qobject_cast<ChildRun *>(store.scheduler().runOf(store.queue().jobs().at(0).id))->processId());
        QVERIFY(pid > 0);

        // The store is destroyed while the child still runs.
        fixture.store.reset();
        // Neither running nor a zombie: the child has been waited for.
        QCOMPARE(::kill(pid, 0), -1);
        // ESRCH means no process with that pid exists any longer; a zombie would still answer kill
        // with 0.
        QCOMPARE(errno, ESRCH);
    }
};

// Runs the slots with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(DownloadStoreTest)
#include "tst_downloadstore.moc"
