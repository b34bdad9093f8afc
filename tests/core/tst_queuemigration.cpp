// SPDX-License-Identifier: GPL-3.0-or-later
// The queue's move from its former folder: once, whole, and never at the cost of a file.
#include "common/TestSupport.h"
#include "core/QueueFile.h"
#include "core/QueueMigration.h"
#include "engine/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

using Files = QMap<QString, QByteArray>;

// Maps each file name in the folder, hidden ones included and subfolders left out, to its content;
// a file that cannot be opened maps to an empty array, and a folder that does not exist gives an
// empty map, which is how the expected "empty" rows mean a folder that is gone.
Files filesIn(const QString &folder)
{
    Files files;
    const auto names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const auto &name : names) {
        QFile file(QDir(folder).filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// Creates the folder with its parents, then writes each file in turn; it stops with false at the
// first file that cannot be opened or is written short.
bool put(const QString &folder, const Files &files)
{
    if (!QDir().mkpath(folder))
        return false;
    for (auto entry = files.cbegin(); entry != files.cend(); ++entry) {
        QFile file(QDir(folder).filePath(entry.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(entry.value()) != entry.value().size())
            return false;
    }
    return true;
}

// A one-job queue whose title tells afterwards which folder a loaded queue came from.
QByteArray queueOf(const QString &title)
{
    return encodeQueue(
        {VideoJob::create(u"https://example.org/1"_s, title, u"best"_s, u"MP4"_s, u"/tmp/x"_s)});
}

const auto oldQueue = queueOf(u"in the old folder"_s);
const auto newQueue = queueOf(u"in the new folder"_s);
// Cut off in the middle, so decoding it fails and the loader treats the file as unreadable.
const QByteArray unreadable = "[{\"id\": \"not a queue";
// Two names in the shape of kept-aside copies; the move has to carry them along with the queue
// like any other file.
const auto firstCopy = u"queue.json.unreadable-20250102-030405"_s;
const auto secondCopy = u"queue.json.unreadable-20250607-080910"_s;

} // namespace

// Lets the file map be a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Files)

class QueueMigrationTest : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points the standard locations away from the user's real data, so this test can
    // never move a real queue.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void foldersOfTheApplication()
    {
        const auto data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QCOMPARE(formerQueueFolder(), data + u"/Sorvane-Licences-Test"_s);
        QCOMPARE(defaultQueuePath(), data + u"/Lumatrek/queue.json"_s);
        // The tools folder must sit beside the queue file, in the same application folder.
        QCOMPARE(QFileInfo(appToolsFolder()).path(), QFileInfo(defaultQueuePath()).path());
    }

    // Each row gives both folders before the move and what must be in them after, which spells out
    // the rules: a queue found only in the old folder takes all its files along and the old folder
    // is removed; a queue already in the new folder wins and nothing moves; with no queue file,
    // copies alone stay put.
    void moves_data()
    {
        QTest::addColumn<Files>("oldBefore");
        QTest::addColumn<Files>("newBefore");
        QTest::addColumn<Files>("oldAfter"); // empty: the old folder is gone
        QTest::addColumn<Files>("newAfter");
        const Files none;
        QTest::newRow("old folder only")
            << Files{{u"queue.json"_s, oldQueue}} << none << none << Files{{u"queue.json"_s, oldQueue}};
        const Files withCopies{{u"queue.json"_s, oldQueue}, {firstCopy, unreadable}, {secondCopy, "x"_ba}};
        QTest::newRow("with the copies of unreadable files") << withCopies << none << none << withCopies;
        QTest::newRow("both folders: the new one wins, the old one stays as it is")
            << withCopies << Files{{u"queue.json"_s, newQueue}} << withCopies
            << Files{{u"queue.json"_s, newQueue}};
        QTest::newRow("only copies in the old folder: no queue to take over")
            << Files{{firstCopy, unreadable}} << none << Files{{firstCopy, unreadable}} << none;
        QTest::newRow("nothing anywhere") << none << none << none << none;
        // On a name clash the file in the new folder is kept, and the old one stays behind, so the
        // old folder is not removed.
        QTest::newRow("a copy of the same name in the new folder is not overwritten")
            << withCopies << Files{{firstCopy, "newer"_ba}} << Files{{firstCopy, unreadable}}
            << Files{{u"queue.json"_s, oldQueue}, {firstCopy, "newer"_ba}, {secondCopy, "x"_ba}};
        // A lock file is left where it is, which keeps the old folder alive while the queue itself
        // moves.
        QTest::newRow("a stale lock keeps the old folder")
            << Files{{u"queue.json"_s, oldQueue}, {u"lumatrek.lock"_s, "123\n"_ba}} << none
            << Files{{u"lumatrek.lock"_s, "123\n"_ba}} << Files{{u"queue.json"_s, oldQueue}};
    }

    // Works in a temporary folder and passes both paths in, so the move is tested without touching
    // the application's own folders.
    void moves()
    {
        QFETCH(Files, oldBefore);
        QFETCH(Files, newBefore);
        QFETCH(Files, oldAfter);
        QFETCH(Files, newAfter);
        QTemporaryDir data;
        const auto oldFolder = data.filePath(u"Sorvane-Licences-Test"_s);
        const auto newFolder = data.filePath(u"Lumatrek"_s);
        // An empty map leaves the folder uncreated, so "no folder" is what the row means, not an
        // empty folder.
        if (!oldBefore.isEmpty())
            QVERIFY(put(oldFolder, oldBefore));
        if (!newBefore.isEmpty())
            QVERIFY(put(newFolder, newBefore));

        // An empty string means the move had nothing to report.
        QCOMPARE(moveQueueFolder(oldFolder, newFolder), QString());
        QCOMPARE(filesIn(oldFolder), oldAfter);
        // Checked apart from the file list because an empty folder that remains would also list no
        // files.
        QCOMPARE(QFileInfo::exists(oldFolder), !oldAfter.isEmpty());
        QCOMPARE(filesIn(newFolder), newAfter);
        // Once only: a second start finds the queue where it is now.
        QCOMPARE(moveQueueFolder(oldFolder, newFolder), QString());
        QCOMPARE(filesIn(newFolder), newAfter);
    }

    // An unreadable queue file moves like any other, and the loader then keeps it aside as it always
    // has, beside the copies that came with it.
    void unreadableQueueIsKeptByTheLoader()
    {
        QTemporaryDir data;
        const auto oldFolder = data.filePath(u"Sorvane-Licences-Test"_s);
        const auto newFolder = data.filePath(u"Lumatrek"_s);
        QVERIFY(put(oldFolder, {{u"queue.json"_s, unreadable}, {firstCopy, "x"_ba}, {secondCopy, "y"_ba}}));
        QCOMPARE(moveQueueFolder(oldFolder, newFolder), QString());
        QVERIFY(!QFileInfo::exists(oldFolder));

        // Loading finds no jobs and renames the unreadable file aside under a new name in the same
        // folder.
        const auto loaded = loadQueueFile(QDir(newFolder).filePath(u"queue.json"_s));
        QVERIFY(loaded.jobs.isEmpty());
        QVERIFY(!loaded.keptCopy.isEmpty());
        const auto files = filesIn(newFolder);
        // Three files: the kept copy and the two copies that came along, so the original queue
        // file name is no longer there.
        QCOMPARE(files.size(), 3);
        QCOMPARE(files.value(QFileInfo(loaded.keptCopy).fileName()), unreadable);
        QCOMPARE(files.value(firstCopy), "x"_ba);
        QCOMPARE(files.value(secondCopy), "y"_ba);
    }

    // An old folder that cannot give up its files: they are copied, the originals stay, and the reason
    // comes back for the notice.
    void readOnlyOldFolderLosesNothing()
    {
        QTemporaryDir data;
        const auto oldFolder = data.filePath(u"Sorvane-Licences-Test"_s);
        const auto newFolder = data.filePath(u"Lumatrek"_s);
        QVERIFY(QDir().mkpath(oldFolder));
        // A small private filesystem over the old folder is what lets it be made read-only below;
        // where one cannot be set up, the test is skipped with the reason.
        PrivateTmpfs tmpfs(oldFolder, 64);
        if (!tmpfs.error().isEmpty())
            QSKIP(qPrintable(tmpfs.error()));
        const Files old{{u"queue.json"_s, oldQueue}, {firstCopy, unreadable}};
        QVERIFY(put(oldFolder, old));
        QVERIFY(tmpfs.remountReadOnly());

        // The returned text is the system's own message for a read-only filesystem, in the local
        // encoding, so it can be shown as is.
        QCOMPARE(moveQueueFolder(oldFolder, newFolder), QString::fromLocal8Bit(std::strerror(EROFS)));
        QCOMPARE(filesIn(oldFolder), old);
        // Both folders now hold the same files: they were copied, and the originals could not be
        // removed.
        QCOMPARE(filesIn(newFolder), old);
        const auto loaded = loadQueueFile(QDir(newFolder).filePath(u"queue.json"_s));
        QCOMPARE(loaded.jobs.size(), 1);
        QCOMPARE(loaded.jobs.first().title, u"in the old folder"_s);
        // The next start keeps to the new folder.
        QCOMPARE(moveQueueFolder(oldFolder, newFolder), QString());
    }
};

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(QueueMigrationTest)
#include "tst_queuemigration.moc"
