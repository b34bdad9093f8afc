// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadScheduler.h"

#include "core/Files.h"
#include "core/Languages.h"
#include "engine/ChildProcess.h"
#include "engine/CommandLine.h"
#include "engine/CoverRun.h"
#include "engine/MediaFile.h"
#include "engine/OutputProtocol.h"
#include "engine/ToolCopies.h"

#include <QFile>
#include <QScopeGuard>

DownloadScheduler::DownloadScheduler(JobQueue &queue, QueuePersistence &persistence, const ToolContext &tools,
                                     std::unique_ptr<RunFactory> runs, QObject *parent)
    : QObject(parent)
    , m_queue(queue)
    , m_persistence(persistence)
    , m_tools(tools)
    , m_runFactory(std::move(runs))
{
    // Jobs held back until the tools were known go as soon as they are.
    connect(&m_tools, &ToolContext::statusChanged, this, &DownloadScheduler::pump);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &DownloadScheduler::pump);
    // Held back by the end of an earlier start: nothing holds them now.
    releaseHeld();
}

void DownloadScheduler::releaseHeld()
{
    QList<QUuid> held;
    for (const auto &job : m_queue.jobs()) {
        if (job.isWaiting() && job.status == JobDetail::checkingTools)
            held << job.id;
    }
    for (const auto &id : held)
        m_queue.edit(id, [](VideoJob &job) { job.status = {}; });
}

DownloadScheduler::~DownloadScheduler()
{
    // The application quits right after stopAll, usually before the interrupted children have ended.
    // All are interrupted first, so that they wind down together.
    for (const auto &[id, run] : m_runs) {
        run->disconnect(this);
        run->stop();
    }
    for (const auto &[id, run] : m_runs)
        run->stopAndWait();
    for (const auto &probe : m_probes) {
        probe->disconnect(this);
        probe->stopAndWait();
    }
}

JobRun *DownloadScheduler::runOf(const QUuid &id) const
{
    const auto it = m_runs.find(id);
    return it == m_runs.end() ? nullptr : it->second.get();
}

void DownloadScheduler::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}

void DownloadScheduler::setParallel(int parallel)
{
    if (m_parallel == parallel)
        return;
    m_parallel = parallel;
    emit parallelChanged(parallel);
}

void DownloadScheduler::start()
{
    if (!m_tools.program(QStringLiteral("yt-dlp")) || !m_tools.program(QStringLiteral("ffmpeg"))) {
        m_queue.setNotice(
            {{QT_TRID_NOOP("yt-dlp et FFmpeg doivent être installés sur cet ordinateur."), {}}});
        return;
    }
    setRunning(true);
    pump();
}

void DownloadScheduler::pump()
{
    const auto &jobs = m_queue.jobs();
    const auto isWaiting = [](const VideoJob &job) { return job.isWaiting(); };
    // A job whose last run's leftovers are still being checked waits until they are gone; one that a
    // site asked to wait waits until its time, which the timer brings back here.
    const auto now = QDateTime::currentDateTimeUtc();
    QDateTime nextRetry;
    const auto isReady = [&](const VideoJob &job) {
        if (!job.isWaiting() || m_checking.contains(job.id))
            return false;
        if (job.retryAt.isValid() && job.retryAt > now) {
            if (!nextRetry.isValid() || job.retryAt < nextRetry)
                nextRetry = job.retryAt;
            return false;
        }
        return true;
    };
    const auto scheduleRetry = qScopeGuard([&] {
        if (nextRetry.isValid())
            m_retryTimer.start(
                std::chrono::milliseconds(std::clamp<qint64>(now.msecsTo(nextRetry), 0, 3600000)));
    });
    // Started before the check of the tools has answered, a download would miss the options it needs
    // (a YouTube download without its JavaScript runtime fails): the jobs next in line say why they wait.
    // Only while a check runs is the program looked up: pump() comes at every run's end.
    if (const auto program = m_tools.checking() ? m_tools.program(QStringLiteral("yt-dlp")) : std::nullopt;
        program && !m_tools.knows(*program)) {
        QList<QUuid> held;
        auto free = m_running ? m_parallel - runCount() : 0;
        for (auto job = jobs.cbegin(); job != jobs.cend() && free > 0; ++job) {
            if (!isReady(*job))
                continue;
            --free;
            if (job->status != JobDetail::checkingTools)
                held << job->id;
        }
        // Edited once the walk is over: an edit may detach the list walked.
        for (const auto &id : held)
            m_queue.edit(id, [](VideoJob &waiting) { waiting.status = JobDetail::checkingTools; });
        return;
    }
    while (m_running && runCount() < m_parallel) {
        const auto next = std::find_if(jobs.cbegin(), jobs.cend(), isReady);
        if (next == jobs.cend())
            break;
        // A copy: launching changes the job in the list.
        const VideoJob job = *next;
        launch(job);
    }
    if (m_running && m_runs.empty() && m_inspecting.isEmpty() &&
        std::none_of(jobs.cbegin(), jobs.cend(), isWaiting))
        setRunning(false);
}

bool DownloadScheduler::stop(const QUuid &id)
{
    auto *run = runOf(id);
    if (!run) {
        m_deferred.remove(id);
        return false;
    }
    // A run that stops to wait for another job's file now ends as cancelled.
    if (m_deferred.contains(id))
        m_deferred[id] = QUuid();
    // The end of the run marks the job and saves; until then the row says that it is stopping.
    run->stop();
    m_queue.edit(id, [](VideoJob &job) { job.status = JobDetail::stopping; });
    return true;
}

void DownloadScheduler::stopAll()
{
    setRunning(false);
    releaseHeld();
    for (const auto &[id, run] : m_runs)
        stop(id);
}

void DownloadScheduler::saveAndPump()
{
    m_persistence.save();
    pump();
}

void DownloadScheduler::launch(const VideoJob &job)
{
    const auto program = m_tools.program(QStringLiteral("yt-dlp"));
    if (!program) {
        setRunning(false);
        return;
    }
    const auto id = job.id;
    if (const auto error = createFolder(job.folder); !error.isEmpty()) {
        m_queue.edit(id, [&](VideoJob &failed) {
            failed.state = JobState::failed;
            failed.status = JobStatus::systemText(error);
        });
        m_persistence.save();
        return;
    }

    const bool again = m_withoutSponsorBlock.contains(id);
    auto options = m_tools.connection().downloadOptions() + m_tools.ytdlpOptions(*program);
    if (!again)
        options << sponsorBlockArguments(job, m_tools.sponsorBlock(), m_tools.sponsorBlockService());
    // Started from a name of its own file: an update or a rollback meanwhile does not change the program
    // under a download that is still reading it.
    auto *run = track(id, m_runFactory->download(pinnedCopy(*program),
                                                 arguments(job, m_tools.folders(), options), job.folder));
    // The log is emptied below, but for a download started again without SponsorBlock, whose log says
    // why: its count is then found at the first line.
    if (!again)
        run->reader().restart();
    m_queue.edit(id, [again](VideoJob &started) {
        started.retryAt = {};
        started.state = JobState::downloading;
        started.status = JobDetail::analysing;
        started.progress = 0;
        if (!again)
            started.log.clear();
    });
    // The cover path is the one the job had when it started.
    connect(
        run, &JobRun::ended, this,
        [this, id, cover = job.cover](JobRun::Outcome outcome, const JobStatus &status,
                                      const QString &errors) { finish(id, outcome, status, errors, cover); });
    run->start();
}

JobRun *DownloadScheduler::track(const QUuid &id, std::unique_ptr<JobRun> run)
{
    auto *started = run.get();
    m_runs[id] = std::move(run);
    connect(started, &JobRun::lineRead, this, [this, id](const OutputLine &read) { line(id, read); });
    return started;
}

void DownloadScheduler::untrack(const QUuid &id)
{
    const auto it = m_runs.find(id);
    if (it == m_runs.end())
        return;
    it->second->disconnect(this);
    // Its `ended` signal may still be on its way out of the run.
    it->second.release()->deleteLater();
    m_runs.erase(it);
    if (m_runs.empty())
        removePins(appToolsFolder());
}

namespace {

// yt-dlp re-encodes a file sold as playing everywhere exactly when the file it wrote is not in the
// container asked for; the file then changes its extension.
bool recodedByDownloader(const VideoJob &job, const QString &destination)
{
    return job.compatibility == Compatibility::playsEverywhere && !destination.isEmpty() &&
           !job.file.isEmpty() && fileExtension(destination) != fileExtension(job.file);
}

} // namespace

void DownloadScheduler::line(const QUuid &id, const OutputLine &given)
{
    auto *run = runOf(id);
    if (!run)
        return;
    // The proxy's password stays out of the log, and so out of the queue file and problem reports, even
    // where the downloader names the proxy whole.
    auto read = given;
    read.text = m_tools.connection().hidePassword(std::move(read.text));
    if (!read.destination.isEmpty() && deferToWriter(id, run, read.destination))
        return;
    // yt-dlp's converter also starts for a file already in the container, which it leaves as it is.
    if (const auto row = m_queue.indexOf(id);
        read.status == JobDetail::converting && row >= 0 &&
        fileExtension(m_destinations.value(id)) == m_queue.jobs().at(row).format.toLower())
        read.status = JobDetail::postProcessing;
    m_queue.edit(
        id,
        [&](VideoJob &job) {
            run->reader().apply(job, read);
            // A downloader that goes on printing progress while it stops must not hide that it stops.
            if (run->stopping() && !m_deferred.contains(id))
                job.status = JobDetail::stopping;
        },
        JobChange::log);
}

bool DownloadScheduler::deferToWriter(const QUuid &id, JobRun *run, const QString &destination)
{
    const auto writer = m_writers.value(destination);
    if (writer.isNull() || writer == id || !runOf(writer)) {
        if (const auto previous = m_destinations.take(id); !previous.isEmpty())
            m_writers.remove(previous);
        m_destinations.insert(id, destination);
        m_writers.insert(destination, id);
        return false;
    }
    // Two links to one video (spelt apart beyond what videoIdentity knows) would otherwise both write
    // the same file, and one of them fail renaming its part file.
    m_deferred.insert(id, writer);
    run->stop();
    return true;
}

void DownloadScheduler::settleDeferred(const QUuid &writer)
{
    // Every run's end comes here; almost always nobody waits.
    if (m_deferred.isEmpty())
        return;
    const auto row = m_queue.indexOf(writer);
    // Gone from the queue, the writer leaves no file to share: those waiting for it download anew.
    const auto written = row >= 0 ? m_queue.jobs().at(row) : VideoJob();
    for (auto it = m_deferred.begin(); it != m_deferred.end();) {
        const auto id = it.key();
        const auto waitingRow = m_queue.indexOf(id);
        // Still waiting: its own run is over and nothing else has ended it (a cancel, say).
        const auto waiting = waitingRow >= 0 && m_queue.jobs().at(waitingRow).isRunning() && !runOf(id);
        if (it.value() != writer || !waiting) {
            ++it;
            continue;
        }
        it = m_deferred.erase(it);
        m_queue.edit(id, [&](VideoJob &job) {
            if (written.isFinished() && !written.file.isEmpty()) {
                job.state = JobState::finished;
                job.progress = 1.0;
                job.file = written.file;
                job.status = JobDetail::sameFileAsAnotherJob;
            } else {
                job.state = JobState::waiting;
                job.progress = 0;
                job.status = {};
            }
        });
    }
}

void DownloadScheduler::finish(const QUuid &id, JobRun::Outcome outcome, const JobStatus &status,
                               const QString &errors, const QString &cover)
{
    if (m_deferred.contains(id)) {
        // Stopped to wait for the job that writes its file: nothing of this run is removed, since the
        // file it named is the other job's. It waits without a slot, unless it was cancelled meanwhile.
        const auto writer = m_deferred.value(id);
        untrack(id);
        if (writer.isNull()) {
            m_deferred.remove(id);
            m_queue.edit(id, [](VideoJob &job) {
                job.state = JobState::cancelled;
                job.status = JobDetail::stopped;
            });
        } else if (!runOf(writer)) {
            settleDeferred(writer);
        }
        saveAndPump();
        return;
    }
    const auto destination = m_destinations.take(id);
    if (!destination.isEmpty())
        m_writers.remove(destination);
    if (retryWithoutSponsorBlock(id, outcome))
        return;
    const bool withoutSponsorBlock = m_withoutSponsorBlock.remove(id);
    const auto created = outcome == JobRun::Outcome::finished ? QStringList() : runOf(id)->createdFiles();
    untrack(id);
    if (const auto row = m_queue.indexOf(id);
        outcome == JobRun::Outcome::finished && row >= 0 && subtitlesOnly(m_queue.jobs().at(row))) {
        finishSubtitles(id, destination, errors);
        return;
    }
    // The file is read before the job says it is done: the row then tells what it holds, and a file sold
    // as playing everywhere is converted first when it does not.
    const auto ffprobe = m_tools.program(QStringLiteral("ffprobe"));
    const auto row = m_queue.indexOf(id);
    const bool inspected = outcome == JobRun::Outcome::finished && cover.isEmpty() && ffprobe && row >= 0 &&
                           !m_queue.jobs().at(row).file.isEmpty();
    m_queue.edit(id, [&](VideoJob &job) {
        job.status = status == JobDetail::saved && recodedByDownloader(job, destination)
                         ? JobDetail::savedConverted
                     : status == JobDetail::saved && withoutSponsorBlock ? JobDetail::savedWithoutSponsorBlock
                                                                         : status;
        job.log += m_tools.connection().hidePassword(errors);
        switch (outcome) {
        case JobRun::Outcome::finished:
            if (!inspected) {
                job.state = JobState::finished;
                job.progress = 1.0;
            }
            break;
        case JobRun::Outcome::failed:
            job.state = JobState::failed;
            break;
        case JobRun::Outcome::cancelled:
            job.state = JobState::cancelled;
            break;
        }
    });

    if (inspected) {
        inspect(id, *ffprobe);
        return;
    }
    settleDeferred(id);
    if (outcome == JobRun::Outcome::finished && !cover.isEmpty()) {
        applyCover(id, cover);
        return;
    }
    removeUnplayable(id, created);
    saveAndPump();
}

bool DownloadScheduler::retryWithoutSponsorBlock(const QUuid &id, JobRun::Outcome outcome)
{
    const auto row = m_queue.indexOf(id);
    if (outcome != JobRun::Outcome::failed || row < 0 || m_withoutSponsorBlock.contains(id) ||
        !m_queue.jobs().at(row).log.contains(QLatin1String("Unable to communicate with SponsorBlock API")))
        return false;
    untrack(id);
    m_withoutSponsorBlock.insert(id);
    m_queue.edit(id, [](VideoJob &job) {
        job.log += L("SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.") +
                   QLatin1Char('\n');
    });
    const VideoJob job = m_queue.jobs().at(row);
    launch(job);
    return true;
}

void DownloadScheduler::finishSubtitles(const QUuid &id, const QString &destination, const QString &errors)
{
    // No video was written: the subtitles lie where it would have been.
    const auto languages = destination.isEmpty() ? QStringList() : subtitlesBeside(destination);
    m_queue.edit(id, [&](VideoJob &job) {
        job.log += m_tools.connection().hidePassword(errors);
        job.media = {};
        job.media.subtitles = languages;
        job.progress = 1.0;
        if (languages.isEmpty()) {
            job.state = JobState::failed;
            job.status = JobDetail::noSubtitles;
            return;
        }
        job.state = JobState::finished;
        job.status = JobDetail::subtitlesSaved;
        job.file = subtitleFile(destination, languages.first());
    });
    settleDeferred(id);
    saveAndPump();
}

void DownloadScheduler::probe(const QString &ffprobe, const QString &path,
                              const std::function<void(std::optional<ProbedFile>)> &read)
{
    auto *child =
        m_probes
            .emplace_back(std::make_unique<ChildProcess>(ffprobe, probeArguments(path), m_tools.environment(),
                                                         ChildProcess::Channels::outputOnly))
            .get();
    auto answer = std::make_shared<QByteArray>();
    connect(child, &ChildProcess::output, this, [answer](const QByteArray &bytes) { *answer += bytes; });
    connect(child, &ChildProcess::finished, this,
            [this, child, answer, read](const ChildProcess::Exit &exit) {
                const auto it = std::find_if(m_probes.begin(), m_probes.end(),
                                             [child](const auto &owned) { return owned.get() == child; });
                it->release()->deleteLater();
                m_probes.erase(it);
                // ffprobe says nothing it can be read for a file in which it finds nothing: no stream.
                read(exit.how == ChildProcess::Exit::How::exited ? readProbe(*answer).value_or(ProbedFile())
                                                                 : std::optional<ProbedFile>());
            });
    child->start();
}

void DownloadScheduler::removeUnplayable(const QUuid &id, const QStringList &created)
{
    const auto ffprobe = m_tools.program(QStringLiteral("ffprobe"));
    if (created.isEmpty() || !ffprobe)
        return;
    m_checking.insert(id);
    auto remaining = std::make_shared<qsizetype>(created.size());
    for (const auto &path : created) {
        probe(*ffprobe, path, [this, id, path, remaining](const std::optional<ProbedFile> &probed) {
            // No stream at all: nothing in it can be played, so it only stands in the way of a retry.
            if (probed && probed->streams == 0)
                QFile::remove(path);
            if (--*remaining > 0)
                return;
            m_checking.remove(id);
            pump();
        });
    }
}

void DownloadScheduler::inspect(const QUuid &id, const QString &ffprobe)
{
    const auto file = m_queue.jobs().at(m_queue.indexOf(id)).file;
    m_inspecting.insert(id);
    probe(ffprobe, file, [this, id](const std::optional<ProbedFile> &probed) {
        m_inspecting.remove(id);
        const auto row = m_queue.indexOf(id);
        // Cancelled or removed meanwhile: that is what the job says now.
        if (row < 0 || !m_queue.jobs().at(row).isRunning() || runOf(id)) {
            settleDeferred(id);
            pump();
            return;
        }
        auto facts = probed ? probed->facts : MediaFacts();
        // What lies beside the file counts as well as what it holds.
        if (const auto wanted = fetchedSubtitles(m_queue.jobs().at(row));
            !wanted.isEmpty() && wanted.mode == SubtitleMode::beside) {
            for (const auto &language : subtitlesBeside(m_queue.jobs().at(row).file)) {
                if (!facts.subtitles.contains(language))
                    facts.subtitles << language;
            }
        }
        const auto ffmpeg = m_tools.program(QStringLiteral("ffmpeg"));
        const auto cut = probed ? preciseCut(m_queue.jobs().at(row), *probed) : std::nullopt;
        if (ffmpeg && (cut || needsConversion(m_queue.jobs().at(row), facts))) {
            m_queue.edit(id, [&](VideoJob &job) {
                job.media = facts;
                job.status = JobDetail::converting;
            });
            auto *run = track(id, m_runFactory->convert(*ffmpeg, m_queue.jobs().at(row), cut));
            connect(run, &JobRun::ended, this,
                    [this, id](JobRun::Outcome outcome, const JobStatus &status, const QString &errors) {
                        finish(id, outcome, status, errors, {});
                    });
            run->start();
            return;
        }
        m_queue.edit(id, [&](VideoJob &job) {
            job.media = facts;
            // Sold as playing everywhere, and still not H.264 with AAC: no ffmpeg to convert it.
            if (needsConversion(job, facts)) {
                job.state = JobState::failed;
                job.status = JobDetail::conversionFailed;
                return;
            }
            job.state = JobState::finished;
            job.progress = 1.0;
        });
        settleDeferred(id);
        saveAndPump();
    });
}

void DownloadScheduler::applyCover(const QUuid &id, const QString &cover)
{
    const auto row = m_queue.indexOf(id);
    const auto ffmpeg = m_tools.program(QStringLiteral("ffmpeg"));
    if (row < 0 || m_queue.jobs().at(row).file.isEmpty() || !ffmpeg) {
        saveAndPump();
        return;
    }
    auto *run = track(id, m_runFactory->cover(*ffmpeg, m_queue.jobs().at(row), cover));
    m_queue.edit(id, [](VideoJob &started) {
        started.state = JobState::downloading;
        started.status = JobDetail::addingCover;
    });
    connect(run, &JobRun::ended, this,
            [this, id](JobRun::Outcome outcome, const JobStatus &status, const QString &errors) {
                finish(id, outcome, status, errors, {});
            });
    run->start();
}
