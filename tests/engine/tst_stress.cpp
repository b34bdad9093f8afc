// SPDX-License-Identifier: GPL-3.0-or-later
// Two hundred jobs through the fake downloader, thirty at a time, under a seeded storm of cancels,
// retries and pauses, then stopAll. Afterwards nothing may be left behind (child, zombie, pipe, process
// object, entry in processes or cancelled), every job must be in a state that what happened to it
// allows, and the queue file must hold exactly the store's list.
#include "EngineFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int jobCount = 200;
constexpr int actionCount = 400;

enum class Outcome { succeeds, fails, killed };

// What the user last did to a job, as far as its final state is concerned.
enum class LastAction { none, retried, cancelledWaiting, cancelledRunning };

struct Plan
{
    Outcome outcome;
    QStringList steps;
};

Plan planFor(int index, std::mt19937 &random)
{
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_real_distribution<double> pause(0.05, 0.6);
    const auto kind = pick(random);
    QStringList steps;
    // Some take SIGINT as a clean end, the way a downloader may: they must still end cancelled.
    if (kind == 0)
        steps << u"sigint=exit0"_s;
    steps << u"say=CLIP_TITLE:clip %1"_s.arg(index) << u"say=CLIP_PROGRESS:  10.0%|1.00MiB/s|00:05"_s
          << u"sleep=%1"_s.arg(pause(random)) << u"say=CLIP_PROGRESS:  60.0%|1.00MiB/s|00:02"_s
          << u"sleep=%1"_s.arg(pause(random));
    if (kind == 1)
        return {Outcome::fails, steps << u"say=ERROR: unable to download video data"_s << u"exit=3"_s};
    if (kind == 2)
        return {Outcome::killed, steps << u"die=9"_s};
    return {Outcome::succeeds, steps << u"say=[Merger] Merging formats"_s};
}

QString describe(const VideoJob &job)
{
    return nameOf(job.state) + u" / "_s + nameOf(job.status) + u" / "_s + QString::number(job.progress);
}

} // namespace

class StressTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void twoHundredJobsThirtyAtATime()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        const auto descriptors = openDescriptors();
        std::mt19937 random(20261213);

        QList<Plan> plans;
        QStringList links;
        for (int i = 0; i < jobCount; ++i) {
            plans << planFor(i, random);
            links << fakeLink(u"clip%1"_s.arg(i), plans.last().steps);
        }
        store.scheduler().setParallel(30);
        store.add(links.join(u'\n'), {u"best"_s, u"MP4"_s, fixture.downloads(), {}, {}});
        QCOMPARE(store.queue().jobs().size(), jobCount);

        int runs = 0;
        int mostAtOnce = 0;
        connect(&store.queue(), &JobQueue::jobChanged, this, [&](qsizetype row) {
            // A launch is the one change that sets this detail with an empty log.
            const auto &job = store.queue().jobs().at(row);
            if (job.status == JobDetail::analysing && job.log.isEmpty())
                ++runs;
            mostAtOnce = std::max(mostAtOnce, int(store.scheduler().runCount()));
        });

        QList<LastAction> last(jobCount, LastAction::none);
        int cancels = 0;
        int retries = 0;
        int pauses = 0;
        std::uniform_int_distribution<int> action(0, 99);
        std::uniform_int_distribution<int> anyJob(0, jobCount - 1);
        std::uniform_int_distribution<int> wait(5, 40);
        store.start();
        for (int step = 0; step < actionCount; ++step) {
            QTest::qWait(wait(random));
            const auto roll = action(random);
            const auto row = anyJob(random);
            const auto id = store.queue().jobs().at(row).id;
            const bool hasProcess = store.scheduler().runOf(id);
            if (roll < 15) {
                store.cancel(id);
                ++cancels;
                last[row] = hasProcess ? LastAction::cancelledRunning : LastAction::cancelledWaiting;
            } else if (roll < 30) {
                store.retry(id);
                ++retries;
                // A job whose run is still going on is not retried: that run decides its state.
                if (!hasProcess)
                    last[row] = LastAction::retried;
            } else if (roll < 33) {
                store.scheduler().setRunning(false);
                ++pauses;
            } else if (roll < 40) {
                store.start();
            }
            QVERIFY(store.scheduler().runCount() <= store.scheduler().parallel());
        }

        QList<bool> runningAtStop(jobCount);
        for (int row = 0; row < jobCount; ++row)
            runningAtStop[row] = store.scheduler().runOf(store.queue().jobs().at(row).id);
        store.stopAll();
        QVERIFY(!store.scheduler().running());
        QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0, 120000);

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fixture.runsAlive(), 0);
        QCOMPARE(childProcesses(), QStringList());
        QCOMPARE(openDescriptors(), descriptors);

        const auto waiting = qMakePair(JobState::waiting, JobStatus());
        const auto stopped = qMakePair(JobState::cancelled, JobDetail::stopped);
        const auto removed = qMakePair(JobState::cancelled, JobDetail::removed);
        for (int row = 0; row < jobCount; ++row) {
            const auto &job = store.queue().jobs().at(row);
            const auto outcome = plans.at(row).outcome == Outcome::succeeds
                                     ? qMakePair(JobState::finished, JobDetail::saved)
                                     : qMakePair(JobState::failed, JobDetail::failedSeeDetails);
            QList<QPair<JobState, JobStatus>> allowed;
            switch (last.at(row)) {
            case LastAction::cancelledWaiting:
                allowed = {removed};
                break;
            case LastAction::cancelledRunning:
                allowed = {stopped};
                break;
            case LastAction::none:
            case LastAction::retried:
                allowed = runningAtStop.at(row) ? QList{stopped} : QList{waiting, outcome};
                break;
            }
            QVERIFY2(allowed.contains(qMakePair(job.state, job.status)),
                     qPrintable(u"job %1: %2"_s.arg(row).arg(describe(job))));
            if (job.state == JobState::finished)
                QCOMPARE(job.progress, 1.0);
            if (job.state == JobState::waiting)
                QCOMPARE(job.progress, 0.0);
        }

        store.persistence().waitForSaved();
        QFile file(fixture.queuePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), encodeQueue(store.queue().jobs()));

        qInfo("%d jobs, %d runs (at most %d at once), %d cancels, %d retries, %d pauses, then stopAll",
              jobCount, runs, mostAtOnce, cancels, retries, pauses);
    }

    // The row offers retry only once a run is over, but the store must not be talked into a second
    // run of the same job beside the first: both would be keyed by one id, and the first would be lost.
    void retryDuringARunStartsNoSecondRun()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        const auto id = fixture.add(fakeLink(u"clip"_s, {u"say=ready"_s, u"wait=release"_s}));
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(store.queue().jobs().first().log.contains(u"ready"_s), 60000);

        store.retry(id);
        QCOMPARE(store.queue().jobs().first().state, JobState::downloading);
        QCOMPARE(store.scheduler().runCount(), 1);
        QCOMPARE(store.scheduler().runOf(id)->findChildren<QProcess *>().size(), 1);
        QCOMPARE(childProcesses().size(), 1);

        fixture.release(u"release"_s);
        QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0, 60000);
        QCOMPARE(store.queue().jobs().first().state, JobState::finished);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(childProcesses(), QStringList());

        // Once the run is over, the retry works as usual.
        store.retry(id);
        QCOMPARE(store.queue().jobs().first().state, JobState::waiting);
    }
};

QTEST_GUILESS_MAIN(StressTest)
#include "tst_stress.moc"
