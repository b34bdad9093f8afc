// SPDX-License-Identifier: GPL-3.0-or-later
// The application's own yt-dlp replaced, rolled back and swapped again while a download reads it.
#include "EngineFixture.h"
#include "engine/CommandLine.h"
#include "engine/ToolCopies.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` beside `path` and renames it over, as an install does.
bool replace(const QString &path, const QByteArray &bytes)
{
    QFile file(path + u".new"_s);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) ==
           0;
}

} // namespace

class ToolCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QDir(appToolsFolder()).removeRecursively(); }

    // The replaced copy stays as the previous one, and the two swap both ways.
    void keepAndSwap()
    {
        QVERIFY(QDir().mkpath(appToolsFolder()));
        const auto program = appToolsFolder() + u"/yt-dlp"_s;
        QVERIFY(keepAsPrevious(program)); // nothing to keep yet
        QVERIFY(!QFile::exists(previousCopy(program)));
        QVERIFY(replace(program, "old"));
        QVERIFY(keepAsPrevious(program));
        QVERIFY(replace(program, "new"));
        QCOMPARE(contents(previousCopy(program)), "old");
        QCOMPARE(swapWithPrevious(program), QString());
        QCOMPARE(contents(program), "old");
        QCOMPARE(contents(previousCopy(program)), "new");
        QCOMPARE(swapWithPrevious(program), QString());
        QCOMPARE(contents(program), "new");
        QCOMPARE(QDir(appToolsFolder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"yt-dlp"_s, u"yt-dlp.previous"_s}));
        QVERIFY(!swapWithPrevious(program + u"-missing"_s).isEmpty());
    }

    // A download started before an update and a rollback reads the very file it started from to its
    // end; its pin goes once no run is left.
    void runningJobKeepsItsFile()
    {
        QVERIFY(QDir().mkpath(appToolsFolder()));
        const auto program = appToolsFolder() + u"/yt-dlp"_s;
        const auto original = contents(testsDir() + u"/engine/fake-yt-dlp"_s);
        QVERIFY(replace(program, original));
        StoreFixture fixture(program);
        ToolContext tools({appToolsFolder(), fixture.tools.path()});
        DownloadStore store(fixture.queuePath(), tools);
        store.add(fakeLink(u"clip"_s, {u"wait=go"_s, u"own=1"_s}),
                  {u"best"_s, u"MP4"_s, fixture.downloads(), {}, {}});
        store.start();
        QTRY_VERIFY(store.queue().jobs().at(0).isRunning());

        QVERIFY(keepAsPrevious(program));
        QVERIFY(replace(program, original + "# a later release\n"));
        QCOMPARE(swapWithPrevious(program), QString());
        QVERIFY(replace(program, original + "# yet another\n"));
        fixture.release(u"go"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), 20000);
        const auto &job = store.queue().jobs().at(0);
        QVERIFY2(job.log.contains(
                     u"OWN "_s + QString::fromLatin1(
                                     QCryptographicHash::hash(original, QCryptographicHash::Sha256).toHex())),
                 qPrintable(job.log));
        QTRY_COMPARE(QDir(appToolsFolder()).entryList({u".*pinned*"_s}, QDir::Files | QDir::Hidden),
                     QStringList());
    }
};

QTEST_GUILESS_MAIN(ToolCopiesTest)
#include "tst_toolcopies.moc"
