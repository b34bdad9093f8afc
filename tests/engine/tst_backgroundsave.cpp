// SPDX-License-Identifier: GPL-3.0-or-later
// Saves of a long queue go to the writer thread: the file still ends up holding the newest list, never
// an older one, failures still reach the notice, and nothing is lost when the store stops or goes.
#include "EngineFixture.h"

#include "core/Languages.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Enough log text that a save of it goes to the writer thread.
QList<VideoJob> longQueue()
{
    QList<VideoJob> jobs;
    for (int i = 0; i < 40; ++i) {
        auto job = VideoJob::create(u"https://example.org/%1"_s.arg(i), u"Vidéo %1"_s.arg(i), u"best"_s,
                                    u"MP4"_s, u"/tmp/x"_s);
        job.state = JobState::finished;
        job.log = QString(16000 - 1, QChar(u'a' + i % 26)) + u'\n';
        jobs << job;
    }
    return jobs;
}

QStringList titles(const QList<VideoJob> &jobs)
{
    QStringList list;
    for (const auto &job : jobs)
        list << job.title;
    return list;
}

// The notice of a failed save without its error text, in whatever language the test runs.
QString failurePrefix()
{
    return LF(QT_TRID_NOOP("Impossible de sauvegarder l’historique : %@"), QString());
}

} // namespace

class BackgroundSaveTest : public QObject
{
    Q_OBJECT

    // A fixture whose queue file holds the long queue before the store opens it.
    static DownloadStore &openLong(StoreFixture &fixture)
    {
        if (!writeQueueFile(fixture.queuePath(), encodeQueue(longQueue())).isEmpty())
            qFatal("cannot write the queue file");
        return fixture.open();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theLastOfManySavesIsWhatTheFileHolds()
    {
        StoreFixture fixture;
        auto &store = openLong(fixture);
        const auto id = store.queue().jobs().at(3).id;
        for (int i = 1; i <= 30; ++i) {
            store.queue().edit(id, [&](VideoJob &job) { job.title = u"version %1"_s.arg(i); });
            store.persistence().save();
        }
        store.persistence().waitForSaved();
        QCOMPARE(titles(fixture.saved()), titles(store.queue().jobs()));
        QCOMPARE(fixture.saved().at(3).title, u"version 30"_s);
        QCOMPARE(fixture.saved().at(3).log, store.queue().jobs().at(3).log);
    }

    // A short queue is written at once, but not before the long ones handed over earlier.
    void aShortSaveDoesNotOvertakeALongOne()
    {
        for (int round = 0; round < 10; ++round) {
            StoreFixture fixture;
            auto &store = openLong(fixture);
            store.queue().edit(store.queue().jobs().at(0).id,
                               [](VideoJob &job) { job.state = JobState::waiting; });
            store.persistence().save();
            store.removeFinished();
            store.persistence().save();
            QCOMPARE(store.queue().jobs().size(), 1);
            store.persistence().waitForSaved();
            QCOMPARE(titles(fixture.saved()), titles(store.queue().jobs()));
        }
    }

    void aFailedWriteReachesTheNotice()
    {
        StoreFixture fixture;
        auto &store = openLong(fixture);
        // The queue's folder becomes a file: every later write fails.
        QVERIFY(QDir(fixture.dir.filePath(u"state"_s)).removeRecursively());
        QFile blocker(fixture.dir.filePath(u"state"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        store.add(u"https://example.org/new"_s, {u"best"_s, u"MP4"_s, fixture.downloads(), {}, {}});
        // Through the event loop, as the window sees it.
        QTRY_VERIFY2_WITH_TIMEOUT(store.queue().notice().startsWith(failurePrefix()),
                                  qPrintable(store.queue().notice()), 3000);
        QVERIFY(store.queue().notice().size() > failurePrefix().size());

        // And at once after waiting for the writes.
        store.add(u"https://example.org/other"_s, {u"best"_s, u"MP4"_s, fixture.downloads(), {}, {}});
        QVERIFY(!store.queue().notice().startsWith(failurePrefix()));
        store.persistence().waitForSaved();
        QVERIFY2(store.queue().notice().startsWith(failurePrefix()), qPrintable(store.queue().notice()));
        QCOMPARE(store.queue().jobs().size(), 42);
    }

    void stopAllLeavesTheFileComplete()
    {
        StoreFixture fixture;
        auto &store = openLong(fixture);
        store.add(u"https://example.org/new"_s, {u"best"_s, u"MP4"_s, fixture.downloads(), {}, {}});
        store.stopAll();
        QCOMPARE(titles(fixture.saved()), titles(store.queue().jobs()));
        QCOMPARE(fixture.saved().size(), 41);
    }

    void theStoreWritesWhatWaitsBeforeItGoes()
    {
        StoreFixture fixture;
        auto &store = openLong(fixture);
        store.queue().edit(store.queue().jobs().at(5).id, [](VideoJob &job) { job.title = u"changed"_s; });
        store.persistence().save();
        const auto expected = titles(store.queue().jobs());
        fixture.store.reset();
        QCOMPARE(titles(fixture.saved()), expected);
        QCOMPARE(fixture.saved().at(5).title, u"changed"_s);
    }
};

QTEST_GUILESS_MAIN(BackgroundSaveTest)
#include "tst_backgroundsave.moc"
