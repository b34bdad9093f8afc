// SPDX-License-Identifier: GPL-3.0-or-later
// The library's archive and history as the window relies on them: what a finished job leaves, what a
// reopened file still holds, and what becomes of a damaged file, a full disk and an older schema.
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "engine/JobQueue.h"
#include "library/Library.h"
#include "library/LibraryDatabase.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Adds `link` to `queue` and lets it end finished, with its file in `folder`.
void finish(JobQueue &queue, const QString &link, const QString &folder, const QString &title = u"Vidéo"_s)
{
    // Quality "1080" and format "MP4" are what the tests later read back from the entry.
    queue.add({{link, title}}, {u"1080"_s, u"MP4"_s, folder, {}, {}, FileNaming::titleAndId});
    // The job just added is the queue's last one.
    const auto id = queue.jobs().constLast().id;
    // Switching the state to finished is what the followed library records; the file path is set
    // in the same edit.
    queue.edit(id, [&](VideoJob &job) {
        job.file = folder + u"/"_s + title + u".mp4"_s;
        job.state = JobState::finished;
    });
}

// An unopenable file reads as an empty array rather than failing.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A library over `path`, once it has read its file.
std::unique_ptr<Library> loaded(const QString &path, QList<QByteArray> *notices = nullptr)
{
    auto library = std::make_unique<Library>(path);
    // Connected before the wait, so notices raised while the file is being read are caught too.
    if (notices)
        QObject::connect(library.get(), &Library::noticeRaised,
                         [notices](const char *key, const QVariantList &) { notices->append(key); });
    // A spy made after `loaded` was emitted would never see it, hence the check first; the wait
    // gives up after 10 s.
    if (!library->isLoaded())
        QSignalSpy(library.get(), &Library::loaded).wait(10000);
    return library;
}

} // namespace

class LibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keeps standard locations away from the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        // Notices are compared against their French texts, so the language is fixed for the whole
        // run.
        setCurrentLanguage(u"fr"_s);
    }

    void cleanupTestCase() { setCurrentLanguage({}); }

    void sitsBesideTheQueue()
    {
        // The library file takes the queue file's folder, with its own name.
        QCOMPARE(Library::pathBeside(u"/home/user/.local/share/Lumatrek/queue.json"_s),
                 u"/home/user/.local/share/Lumatrek/library.sqlite"_s);
    }

    // Asked with another spelling of a video finished earlier: is it in the archive, with the finished
    // job cleared from the queue, and again once the file is reopened?
    void archiveKnowsEverySpelling_data()
    {
        QTest::addColumn<QString>("downloaded");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("known");
        const auto watch = u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s;
        // A time offset in the query does not change which video it is.
        QTest::newRow("YouTube short host") << watch << u"https://youtu.be/dQw4w9WgXcQ?t=42"_s << true;
        QTest::newRow("YouTube shorts page, mobile")
            << watch << u"https://m.youtube.com/shorts/dQw4w9WgXcQ"_s << true;
        QTest::newRow("YouTube embed page") << u"https://youtu.be/dQw4w9WgXcQ"_s
                                            << u"https://www.youtube.com/embed/dQw4w9WgXcQ?rel=0"_s << true;
        QTest::newRow("YouTube other video") << watch << u"https://youtu.be/9bZkp7q19f0"_s << false;
        QTest::newRow("Dailymotion short host")
            << u"https://www.dailymotion.com/video/x8abc12_a-title"_s << u"https://dai.ly/x8abc12"_s << true;
        QTest::newRow("Dailymotion other video")
            << u"https://www.dailymotion.com/video/x8abc12"_s << u"https://dai.ly/x8abc13"_s << false;
        QTest::newRow("Vimeo player host")
            << u"https://vimeo.com/76979871"_s << u"https://player.vimeo.com/video/76979871?h=8272103f6e"_s
            << true;
        QTest::newRow("Vimeo other video")
            << u"https://vimeo.com/76979871"_s << u"https://vimeo.com/1"_s << false;
        // A site without known spellings matches on the identical link only.
        QTest::newRow("other site, same link")
            << u"https://example.org/v?id=1"_s << u"https://example.org/v?id=1"_s << true;
    }

    void archiveKnowsEverySpelling()
    {
        QFETCH(QString, downloaded);
        QFETCH(QString, asked);
        QFETCH(bool, known);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"library.sqlite"_s);
        {
            auto library = loaded(path);
            JobQueue queue(LoadedQueue{});
            library->follow(queue);
            // Spy set before the job finishes so the signal cannot be missed.
            QSignalSpy recorded(library.get(), &Library::recorded);
            finish(queue, downloaded, dir.path());
            QVERIFY(recorded.wait());
            // The archive must outlive the queue: the job is gone, the entry stays.
            queue.removeFinished();
            QVERIFY(queue.jobs().isEmpty());
            QCOMPARE(library->isDownloaded(asked), known);
            QCOMPARE(library->entries().size(), 1);
        }
        // The first library is destroyed with its scope, so this reads the file anew.
        auto reopened = loaded(path);
        QCOMPARE(reopened->isDownloaded(asked), known);
        const auto entry = reopened->entries().constFirst();
        QCOMPARE(entry.link, downloaded);
        QCOMPARE(entry.quality, u"1080"_s);
        QCOMPARE(entry.format, u"MP4"_s);
        // The site is the host of the link as it was downloaded, not as it was asked.
        QCOMPARE(entry.site, QUrl(downloaded).host());
    }

    // A finished job records its file's size and channel; other ends record nothing; a removed entry
    // leaves the archive once no other entry holds its video.
    void recordsFinishedJobsOnly()
    {
        QTemporaryDir dir;
        auto library = loaded(dir.filePath(u"library.sqlite"_s));
        JobQueue queue(LoadedQueue{});
        library->follow(queue);
        QSignalSpy recorded(library.get(), &Library::recorded);
        queue.add({{u"https://example.org/failed"_s, {}}}, {});
        // A failed job must leave no entry and no archive mark.
        queue.edit(queue.jobs().constLast().id, [](VideoJob &job) { job.state = JobState::failed; });
        QFile file(dir.filePath(u"Chaîne/Vidéo.mp4"_s));
        // A real 1,234-byte file gives the entry its size; a missing file gives -1.
        QVERIFY(QDir(dir.path()).mkpath(u"Chaîne"_s) && file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1234, 'x'));
        file.close();
        // The test expects the entry's channel to be "Chaîne", the folder the file sits in under
        // channel-folder naming.
        queue.add({{u"https://youtu.be/dQw4w9WgXcQ"_s, u"Vidéo"_s}},
                  {u"best"_s, u"MKV"_s, dir.path(), {}, {}, FileNaming::channelFolder});
        queue.edit(queue.jobs().constLast().id, [&](VideoJob &job) {
            job.file = file.fileName();
            job.state = JobState::finished;
        });
        // Same video under another spelling, with no file on disk: a second entry of size -1.
        finish(queue, u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s, dir.path());
        // Only the two finished jobs are recorded; the failed one adds nothing to the count.
        QTRY_COMPARE(recorded.size(), 2);
        QCOMPARE(library->entries().size(), 2);
        const auto first = library->entries().constFirst();
        QCOMPARE(first.size, 1234);
        QCOMPARE(first.channel, u"Chaîne"_s);
        QCOMPARE(library->entries().constLast().size, -1);
        QVERIFY(!library->isDownloaded(u"https://example.org/failed"_s));

        QSignalSpy removed(library.get(), &Library::removed);
        // The second entry still holds the same video, so the archive keeps it.
        library->remove({first.id});
        QVERIFY(removed.wait());
        QVERIFY(library->isDownloaded(u"https://youtu.be/dQw4w9WgXcQ"_s));
        // With the last entry for the video gone, the archive forgets it.
        library->remove({library->entries().constFirst().id});
        QVERIFY(removed.wait());
        QVERIFY(!library->isDownloaded(u"https://youtu.be/dQw4w9WgXcQ"_s));
    }

    void unreadableFileIsMovedAside_data()
    {
        // False overwrites the file's header; true leaves the header and damages a block further
        // in.
        QTest::addColumn<bool>("damagePage");
        QTest::newRow("not a database") << false;
        QTest::newRow("a damaged page") << true;
    }

    // The file is kept as it was under another name, the notice says so, and a new library works.
    void unreadableFileIsMovedAside()
    {
        QFETCH(bool, damagePage);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"library.sqlite"_s);
        // 200 entries make the file long enough that the block written at offset 8,192 lands
        // inside it rather than past its end.
        if (damagePage) {
            auto library = loaded(path);
            JobQueue queue(LoadedQueue{});
            library->follow(queue);
            for (int i = 0; i < 200; ++i)
                finish(queue, u"https://example.org/%1"_s.arg(i), dir.path(), u"Titre %1"_s.arg(i));
            QTRY_COMPARE(library->entries().size(), 200);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(damagePage ? 2 * 4096 : 0));
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        // Kept to check that the copy set aside is the damaged file byte for byte.
        const auto damaged = contents(path);

        QList<QByteArray> notices;
        auto library = loaded(path, &notices);
        // Exactly one notice, in French, and the empty library that follows still loads.
        QCOMPARE(notices,
                 QList<QByteArray>{
                     "L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée."});
        QVERIFY(library->entries().isEmpty());
        // The damaged file is renamed with a suffix, not deleted, and only one copy is made.
        const auto copies = QDir(dir.path()).entryList({u"library.sqlite.unreadable-*"_s});
        QCOMPARE(copies.size(), 1);
        QCOMPARE(contents(dir.filePath(copies.constFirst())), damaged);

        JobQueue queue(LoadedQueue{});
        library->follow(queue);
        QSignalSpy recorded(library.get(), &Library::recorded);
        finish(queue, u"https://vimeo.com/1"_s, dir.path());
        QVERIFY(recorded.wait());
        // Closes the library before its file is opened again.
        library.reset();
        QCOMPARE(loaded(path)->entries().size(), 1);
    }

    // What was committed before the disk filled stays; the entry that found no room is said to be lost,
    // and the next one goes through once there is room again.
    void fullDiskKeepsWhatWasCommitted()
    {
        QTemporaryDir dir;
        const auto folder = dir.filePath(u"data"_s);
        QVERIFY(QDir().mkpath(folder));
        // The small private file system lets the disk fill quickly; the test is skipped where it
        // cannot be mounted.
        const PrivateTmpfs tmpfs(folder, 1024);
        if (!tmpfs.error().isEmpty())
            QSKIP(qPrintable(tmpfs.error()));
        const auto path = QDir(folder).filePath(u"library.sqlite"_s);
        {
            QList<QByteArray> notices;
            auto library = loaded(path, &notices);
            JobQueue queue(LoadedQueue{});
            library->follow(queue);
            for (int i = 0; i < 3; ++i)
                finish(queue, u"https://example.org/%1"_s.arg(i), folder, u"Titre %1"_s.arg(i));
            QTRY_COMPARE(library->entries().size(), 3);

            // From here no write has room.
            QVERIFY(fillFileSystem(folder));
            // Longer than any room the journal kept from the earlier writes.
            finish(queue, u"https://example.org/big"_s, folder, QString(200000, u'é'));
            // The failed write raises one notice, and the three committed entries stay.
            QTRY_COMPARE(notices.size(), 1);
            QCOMPARE(notices.constFirst(), "Le téléchargement n’a pas pu être inscrit à l’historique : %@");
            QCOMPARE(library->entries().size(), 3);

            // Freeing the filler gives room back, and the next record must succeed without a
            // restart.
            QVERIFY(QFile::remove(QDir(folder).filePath(u"filler"_s)));
            finish(queue, u"https://example.org/after"_s, folder, u"Après"_s);
            QTRY_COMPARE(library->entries().size(), 4);
        }
        QList<QByteArray> notices;
        auto reopened = loaded(path, &notices);
        // Reopening raises no notice: the file was left whole despite the failed write.
        QVERIFY(notices.isEmpty());
        QStringList titles;
        for (const auto &entry : reopened->entries())
            titles << entry.title;
        // The entry that found no room is absent; order is that of finishing.
        QCOMPARE(titles, (QStringList{u"Titre 0"_s, u"Titre 1"_s, u"Titre 2"_s, u"Après"_s}));
    }

    // A file made by the first schema comes up to date with its entries whole.
    void olderSchemaIsMigrated()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(u"library.sqlite"_s);
        {
            // Its own named connection, so the fixture is written apart from the library's
            // connection.
            auto database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
            database.setDatabaseName(path);
            QVERIFY(database.open());
            QSqlQuery query(database);
            const auto script = QString::fromUtf8(contents(testsDir() + u"/library/library-version-1.sql"_s));
            // Each non-empty line is run as one statement, so the script keeps one statement per
            // line; "--" lines are comments.
            for (const auto &line : script.split(u'\n', Qt::SkipEmptyParts)) {
                if (!line.startsWith(u"--"_s))
                    QVERIFY2(query.exec(line), qPrintable(query.lastError().text()));
            }
            database.close();
        }
        // Removed only after the block ends, once no QSqlDatabase object still uses the
        // connection.
        QSqlDatabase::removeDatabase(u"fixture"_s);

        QList<QByteArray> notices;
        auto library = loaded(path, &notices);
        QVERIFY(notices.isEmpty());
        QCOMPARE(library->entries().size(), 2);
        const auto first = library->entries().constFirst();
        QCOMPARE(first.title, u"Été indien"_s);
        QCOMPARE(first.channel, QString());
        QCOMPARE(first.size, 5242880);
        // Stored times are read back as UTC.
        QCOMPARE(first.finished, QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC));
        // Archive lookups work on migrated rows too.
        QVERIFY(library->isDownloaded(u"https://dai.ly/x8abc12"_s));

        JobQueue queue(LoadedQueue{});
        library->follow(queue);
        QSignalSpy recorded(library.get(), &Library::recorded);
        // A record after migration proves the upgraded schema takes new rows.
        finish(queue, u"https://vimeo.com/2"_s, dir.path());
        QVERIFY(recorded.wait());
        library.reset();
        {
            auto database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
            database.setDatabaseName(path);
            QVERIFY(database.open());
            QSqlQuery query(database);
            // The file's version is raised to the current schema's.
            QVERIFY(query.exec(u"PRAGMA user_version"_s) && query.next());
            QCOMPARE(query.value(0).toInt(), LibraryDatabase::schemaVersion());
            // The upgraded file runs in write-ahead-log mode.
            QVERIFY(query.exec(u"PRAGMA journal_mode"_s) && query.next());
            QCOMPARE(query.value(0).toString(), u"wal"_s);
            // The first index listed is history_identity.
            QVERIFY(query.exec(u"SELECT name FROM sqlite_master WHERE type = 'index'"_s) && query.next());
            QCOMPARE(query.value(0).toString(), u"history_identity"_s);
            database.close();
        }
        QSqlDatabase::removeDatabase(u"check"_s);
        // Two migrated entries plus the new one.
        QCOMPARE(loaded(path)->entries().size(), 3);
    }
};

QTEST_GUILESS_MAIN(LibraryTest)
#include "tst_library.moc"
