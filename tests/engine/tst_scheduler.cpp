// SPDX-License-Identifier: GPL-3.0-or-later
// The store's scheduling rules against runs that start no process: which job starts when, what each
// kind of end does to its job, and what cancel, retry, pause and the store's end ask of a run.
#include "EngineFixture.h"
#include "core/Languages.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class FakeRun : public JobRun
{
    Q_OBJECT

public:
    FakeRun(QString runKind, int *waitCount)
        : kind(std::move(runKind))
        , waits(waitCount)
    {}

    void start() override { started = true; }
    void stop() override { stopAsked = true; }
    void stopAndWait() override { ++*waits; }
    bool stopping() const override { return stopAsked; }

    void end(Outcome outcome, const JobStatus &status, const QString &errors = {})
    {
        emit ended(outcome, status, errors);
    }

    QString kind; // "download" or "cover"
    QStringList arguments;
    bool started = false;
    bool stopAsked = false;
    int *waits;
};

// Every run it makes, in order; `alive` drops the ones the store has deleted.
class FakeRuns : public RunFactory
{
public:
    std::unique_ptr<JobRun> download(const QString &, const QStringList &arguments, const QString &) override
    {
        auto run = make(u"download"_s, {});
        static_cast<FakeRun *>(run.get())->arguments = arguments;
        return run;
    }
    std::unique_ptr<JobRun> cover(const QString &, const VideoJob &job, const QString &) override
    {
        return make(u"cover"_s, job);
    }
    std::unique_ptr<JobRun> convert(const QString &, const VideoJob &job,
                                    const std::optional<PreciseCut> &) override
    {
        return make(u"convert"_s, job);
    }

    explicit FakeRuns(int *waitCount)
        : waits(waitCount)
    {}

    QList<std::pair<QUuid, QPointer<FakeRun>>> made;
    int *waits; // stopAndWait calls of all runs

private:
    std::unique_ptr<JobRun> make(const QString &kind, const VideoJob &job)
    {
        auto run = std::make_unique<FakeRun>(kind, waits);
        made.append({job.id, run.get()});
        return run;
    }
};

} // namespace

class SchedulerTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        explicit Fixture(int jobs, int parallel = 2, const QString &cover = {})
        {
            auto factory = std::make_unique<FakeRuns>(&waits);
            runs = factory.get();
            store =
                std::make_unique<DownloadStore>(files.queuePath(), files.tools.context(), std::move(factory));
            store->scheduler().setParallel(parallel);
            for (int row = 0; row < jobs; ++row)
                store->add(u"https://example.org/"_s + QString::number(row),
                           {u"best"_s, u"MP4"_s, files.downloads(), {}, cover});
        }

        // Rows of the jobs whose run is under way, in list order.
        QList<int> runningRows() const
        {
            QList<int> rows;
            for (int row = 0; row < store->queue().jobs().size(); ++row) {
                if (store->scheduler().runOf(store->queue().jobs().at(row).id))
                    rows << row;
            }
            return rows;
        }

        FakeRun *runOf(int row) const
        {
            return static_cast<FakeRun *>(store->scheduler().runOf(job(row).id));
        }
        const VideoJob &job(int row) const { return store->queue().jobs().at(row); }

        StoreFixture files;
        int waits = 0;
        FakeRuns *runs = nullptr; // owned by the store
        std::unique_ptr<DownloadStore> store;
    };

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setCurrentLanguage(u"fr"_s);
    }

    void cleanupTestCase() { setCurrentLanguage({}); }

    // A start pressed while the check of the tools is under way holds the jobs next in line, which say
    // why, and launches them with the runtime the check found once it answers; a pause lets them go.
    void startWaitsForTheToolCheck()
    {
        Fixture f(3);
        auto &tools = f.files.tools.context();
        tools.setChecking();
        f.store->start();
        QCOMPARE(f.runningRows(), QList<int>());
        QCOMPARE(f.job(0).status, JobDetail::checkingTools);
        QCOMPARE(f.job(1).status, JobDetail::checkingTools);
        QCOMPARE(f.job(2).status, JobStatus());

        const auto program = tools.program(u"yt-dlp"_s).value();
        ToolStatus status;
        status.checked = true;
        status.ytdlpPath = program;
        status.ytdlpModified = QFileInfo(program).lastModified();
        status.runtimeOption = true;
        status.runtime = {JavaScriptRuntime::Kind::node, u"/opt/node/bin/node"_s, u"22.1.0"_s};
        tools.setStatus(status);
        QCOMPARE(f.runningRows(), (QList<int>{0, 1}));
        QCOMPARE(f.job(0).status, JobDetail::analysing);
        const auto arguments = f.runOf(0)->arguments;
        const auto option = arguments.indexOf(u"--js-runtimes"_s);
        QVERIFY(option >= 0);
        QCOMPARE(arguments.value(option + 1), u"node:/opt/node/bin/node"_s);

        Fixture paused(1);
        paused.files.tools.context().setChecking();
        paused.store->start();
        QCOMPARE(paused.job(0).status, JobDetail::checkingTools);
        paused.store->stopAll();
        QCOMPARE(paused.job(0).status, JobStatus());
        QCOMPARE(paused.runningRows(), QList<int>());
    }

    // A job that a site asked to wait for keeps its slot free until its time, in the file too, and then
    // starts by itself.
    void retryWaitsForItsTime()
    {
        Fixture f(2);
        const auto when = QDateTime::currentDateTimeUtc().addMSecs(600);
        f.store->retryAt(f.job(0).id, when);
        QVERIFY(f.store->scheduler().running());
        QCOMPARE(f.runningRows(), QList<int>{1});
        QCOMPARE(f.job(0).status, JobDetail::retryLater);
        QCOMPARE(f.files.saved().at(0).retryAt, when);
        QTRY_COMPARE_WITH_TIMEOUT(f.runningRows(), (QList<int>{0, 1}), 10000);
        QVERIFY(QDateTime::currentDateTimeUtc() >= when);
        QVERIFY(!f.job(0).retryAt.isValid());
        QCOMPARE(f.job(0).status, JobDetail::analysing);
    }

    void limitTwoFourWaitingEachEndStartsTheNext()
    {
        Fixture f(4);
        f.store->start();
        QCOMPARE(f.runningRows(), (QList<int>{0, 1}));
        QVERIFY(f.runOf(0)->started && f.runOf(1)->started);
        QCOMPARE(f.job(0).state, JobState::downloading);
        QCOMPARE(f.job(0).status, JobDetail::analysing);

        f.runOf(1)->end(JobRun::Outcome::finished, JobDetail::saved);
        QCOMPARE(f.runningRows(), (QList<int>{0, 2}));
        QCOMPARE(f.job(1).state, JobState::finished);
        QCOMPARE(f.job(1).progress, 1.0);
        QCOMPARE(f.files.saved().at(1).state, JobState::finished);

        f.runOf(0)->end(JobRun::Outcome::failed, JobStatus::systemText(u"No such file"_s));
        QCOMPARE(f.job(0).state, JobState::failed);
        QCOMPARE(f.job(0).status, JobStatus::systemText(u"No such file"_s));
        QCOMPARE(f.runningRows(), (QList<int>{2, 3}));

        f.runOf(2)->end(JobRun::Outcome::finished, JobDetail::saved);
        f.runOf(3)->end(JobRun::Outcome::finished, JobDetail::saved);
        QVERIFY(f.store->scheduler().runCount() == 0);
        QVERIFY(!f.store->scheduler().running());
        // Ended runs are deleted, once control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(std::all_of(f.runs->made.cbegin(), f.runs->made.cend(),
                            [](const auto &made) { return made.second.isNull(); }));
    }

    void pausedWhileTwoRunNothingNewStarts()
    {
        Fixture f(4);
        f.store->start();
        f.store->scheduler().setRunning(false);
        f.runOf(0)->end(JobRun::Outcome::finished, JobDetail::saved);
        f.runOf(1)->end(JobRun::Outcome::finished, JobDetail::saved);
        QCOMPARE(f.runningRows(), QList<int>());
        QVERIFY(f.job(2).isWaiting() && f.job(3).isWaiting());
        f.store->start();
        QCOMPARE(f.runningRows(), (QList<int>{2, 3}));
    }

    void cancelAsksTheRunToStopAndTheRowSaysSo()
    {
        Fixture f(3, 1);
        f.store->start();
        QList<qsizetype> stateChanges; // rows
        connect(&f.store->queue(), &JobQueue::jobChanged, this, [&](qsizetype row, JobChanges changes) {
            if (changes.testFlag(JobChange::state))
                stateChanges << row;
        });
        f.store->cancel(f.job(0).id);
        QVERIFY(f.runOf(0)->stopAsked);
        QCOMPARE(f.job(0).state, JobState::downloading);
        QCOMPARE(f.job(0).status, JobDetail::stopping);
        // A progress line while it winds down keeps the stopping text, and the state.
        f.runOf(0)->lineRead(readOutputLine(u"CLIP_PROGRESS: 50%|1MiB/s|00:01"_s));
        QCOMPARE(stateChanges.size(), 0);
        QCOMPARE(f.job(0).progress, 0.5);
        QCOMPARE(f.job(0).status, JobDetail::stopping);
        // A retry while the run winds down would start a second run under the same id.
        f.store->retry(f.job(0).id);
        QCOMPARE(f.runs->made.size(), 1);

        f.runOf(0)->end(JobRun::Outcome::cancelled, JobDetail::stopped);
        QCOMPARE(f.job(0).state, JobState::cancelled);
        QCOMPARE(f.job(0).status, JobDetail::stopped);
        QCOMPARE(f.files.saved().at(0).state, JobState::cancelled);
        // The cancelled job, then the next one that started in its slot.
        QCOMPARE(stateChanges.size(), 2);
        QCOMPARE(stateChanges.at(0), 0);
        QCOMPARE(f.runningRows(), QList<int>{1});
    }

    void stopAllStopsEveryRunAndStartsNothing()
    {
        Fixture f(3);
        f.store->start();
        f.store->stopAll();
        QVERIFY(!f.store->scheduler().running());
        QVERIFY(f.runOf(0)->stopAsked && f.runOf(1)->stopAsked);
        QCOMPARE(f.files.saved().at(0).state, JobState::downloading);
        f.runOf(0)->end(JobRun::Outcome::cancelled, JobDetail::stopped);
        QCOMPARE(f.runningRows(), QList<int>{1});
        QVERIFY(f.job(2).isWaiting());
    }

    void coverPassTakesTheSameSlot()
    {
        Fixture f(2, 1, u"/covers/c.png"_s);
        f.store->start();
        f.store->queue().edit(f.job(0).id, [](VideoJob &job) { job.file = u"/downloads/clip.mp4"_s; });
        f.runOf(0)->end(JobRun::Outcome::finished, JobDetail::saved);
        QCOMPARE(f.runOf(0)->kind, u"cover"_s);
        QCOMPARE(f.job(0).state, JobState::downloading);
        QCOMPARE(f.job(0).status, JobDetail::addingCover);
        QCOMPARE(f.runningRows(), QList<int>{0});

        f.runOf(0)->end(JobRun::Outcome::failed, JobDetail::coverFailed, u"ffmpeg: bad picture\n"_s);
        QCOMPARE(f.job(0).state, JobState::failed);
        QVERIFY(f.job(0).log.endsWith(u"ffmpeg: bad picture\n"_s));
        QCOMPARE(f.runningRows(), QList<int>{1});
        // No file reported: the download counts as done, without a pass.
        f.runOf(1)->end(JobRun::Outcome::finished, JobDetail::saved);
        QCOMPARE(f.job(1).state, JobState::finished);
        QCOMPARE(f.runs->made.size(), 3);
    }

    void theStoresEndWaitsForEveryRun()
    {
        Fixture f(3);
        f.store->start();
        const auto first = f.runs->made.at(0).second;
        const auto second = f.runs->made.at(1).second;
        QSignalSpy changed(&f.store->queue(), &JobQueue::jobChanged);
        f.store.reset();
        // Both were waited for and deleted at once; no job was touched on the way.
        QCOMPARE(f.waits, 2);
        QVERIFY(first.isNull() && second.isNull());
        QCOMPARE(changed.size(), 0);
    }
};

QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_scheduler.moc"
