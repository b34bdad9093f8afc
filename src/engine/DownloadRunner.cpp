// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduling rules: which job starts when, and what each run's end does to its job. The runs
// themselves (processes, pipes, signals) are JobRun objects, made by the store's RunFactory.
#include "engine/DownloadStore.h"

#include "core/Files.h"
#include "engine/BrowserCookies.h"
#include "engine/CommandLine.h"
#include "engine/OutputProtocol.h"

#include <QFile>
#include <QProcess>

#include <memory>

void DownloadStore::start()
{
    if (!executable(QStringLiteral("yt-dlp"), m_toolFolders) ||
        !executable(QStringLiteral("ffmpeg"), m_toolFolders)) {
        setNotice({{QT_TRID_NOOP("yt-dlp et FFmpeg doivent être installés sur cet ordinateur."), {}}});
        return;
    }
    setRunning(true);
    pump();
}

void DownloadStore::pump()
{
    const auto isWaiting = [](const VideoJob &job) { return job.isWaiting(); };
    // A job whose last run's leftovers are still being checked waits until they are gone.
    const auto isReady = [this](const VideoJob &job) {
        return job.isWaiting() && !m_checking.contains(job.id);
    };
    while (m_running && m_runs.size() < m_parallel) {
        const auto next = std::find_if(m_jobs.cbegin(), m_jobs.cend(), isReady);
        if (next == m_jobs.cend())
            break;
        // A copy: launching changes the job in the list.
        const VideoJob job = *next;
        launch(job);
    }
    if (m_running && m_runs.isEmpty() && std::none_of(m_jobs.cbegin(), m_jobs.cend(), isWaiting))
        setRunning(false);
}

void DownloadStore::launch(const VideoJob &job)
{
    const auto program = executable(QStringLiteral("yt-dlp"), m_toolFolders);
    if (!program) {
        setRunning(false);
        return;
    }
    const auto id = job.id;
    if (const auto error = createFolder(job.folder); !error.isEmpty()) {
        change(id, [&](VideoJob &failed) {
            failed.state = JobState::failed;
            failed.status = JobStatus::systemText(error);
        });
        save();
        return;
    }

    auto *run = m_runFactory->download(
        *program,
        arguments(job, m_toolFolders,
                  m_toolStatus.runtimeArgumentsFor(*program) + cookieArguments(m_cookiesBrowser)),
        job.folder);
    track(id, run);
    // The log is emptied below: its count is known from the first line on.
    run->reader().restart();
    change(id, [](VideoJob &started) {
        started.state = JobState::downloading;
        started.status = JobDetail::analysing;
        started.progress = 0;
        started.log.clear();
    });
    // The cover path is the one the job had when it started.
    connect(
        run, &JobRun::ended, this,
        [this, id, cover = job.cover](JobRun::Outcome outcome, const JobStatus &status,
                                      const QString &errors) { finish(id, outcome, status, errors, cover); });
    run->start();
}

void DownloadStore::track(const QUuid &id, JobRun *run)
{
    run->setParent(this);
    m_runs.insert(id, run);
    connect(run, &JobRun::lineRead, this, [this, id](const OutputLine &read) { line(read, id); });
}

void DownloadStore::untrack(const QUuid &id)
{
    if (auto *run = m_runs.take(id)) {
        run->disconnect(this);
        run->deleteLater();
    }
}

void DownloadStore::line(const OutputLine &read, const QUuid &id)
{
    auto *run = m_runs.value(id);
    if (run && !read.destination.isEmpty() && deferToWriter(id, run, read.destination))
        return;
    change(id, [&](VideoJob &job) {
        if (!run) {
            applyOutputLine(job, read);
            return;
        }
        run->reader().apply(job, read);
        // A downloader that goes on printing progress while it stops must not hide that it stops.
        if (run->stopping() && !m_deferred.contains(id))
            job.status = JobDetail::stopping;
    });
}

bool DownloadStore::deferToWriter(const QUuid &id, JobRun *run, const QString &destination)
{
    const auto writer = m_writers.value(destination);
    if (writer.isNull() || writer == id || !m_runs.contains(writer)) {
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

void DownloadStore::settleDeferred(const QUuid &writer)
{
    // Every run's end comes here; almost always nobody waits.
    if (m_deferred.isEmpty())
        return;
    const auto row = indexOf(writer);
    // Gone from the queue, the writer leaves no file to share: those waiting for it download anew.
    const auto written = row >= 0 ? m_jobs.at(row) : VideoJob();
    for (auto it = m_deferred.begin(); it != m_deferred.end();) {
        const auto id = it.key();
        const auto waitingRow = indexOf(id);
        // Still waiting: its own run is over and nothing else has ended it (a cancel, say).
        const auto waiting = waitingRow >= 0 && m_jobs.at(waitingRow).isRunning() && !m_runs.contains(id);
        if (it.value() != writer || !waiting) {
            ++it;
            continue;
        }
        it = m_deferred.erase(it);
        change(id, [&](VideoJob &job) {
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

void DownloadStore::finish(const QUuid &id, JobRun::Outcome outcome, const JobStatus &status,
                           const QString &errors, const QString &cover)
{
    if (m_deferred.contains(id)) {
        // Stopped to wait for the job that writes its file: nothing of this run is removed, since the
        // file it named is the other job's. It waits without a slot, unless it was cancelled meanwhile.
        const auto writer = m_deferred.value(id);
        untrack(id);
        if (writer.isNull()) {
            m_deferred.remove(id);
            change(id, [](VideoJob &job) {
                job.state = JobState::cancelled;
                job.status = JobDetail::stopped;
            });
        } else if (!m_runs.contains(writer)) {
            settleDeferred(writer);
        }
        save();
        pump();
        return;
    }
    if (const auto destination = m_destinations.take(id); !destination.isEmpty())
        m_writers.remove(destination);
    const auto created =
        outcome == JobRun::Outcome::finished ? QStringList() : m_runs.value(id)->createdFiles();
    untrack(id);
    change(id, [&](VideoJob &job) {
        job.status = status;
        job.log += errors;
        switch (outcome) {
        case JobRun::Outcome::finished:
            job.state = JobState::finished;
            job.progress = 1.0;
            break;
        case JobRun::Outcome::failed:
            job.state = JobState::failed;
            break;
        case JobRun::Outcome::cancelled:
            job.state = JobState::cancelled;
            break;
        }
    });

    settleDeferred(id);
    if (outcome == JobRun::Outcome::finished && !cover.isEmpty()) {
        applyCover(id, cover);
        return;
    }
    removeUnplayable(id, created);
    save();
    pump();
}

void DownloadStore::removeUnplayable(const QUuid &id, const QStringList &created)
{
    const auto ffprobe = executable(QStringLiteral("ffprobe"), m_toolFolders);
    if (created.isEmpty() || !ffprobe)
        return;
    m_checking.insert(id);
    auto remaining = std::make_shared<qsizetype>(created.size());
    for (const auto &path : created) {
        auto *probe = new QProcess(this);
        m_probes.insert(probe);
        probe->setProgram(*ffprobe);
        probe->setArguments({QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                             QStringLiteral("stream=index"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                             QStringLiteral("-i"), path});
        probe->setStandardErrorFile(QProcess::nullDevice());
        const auto done = [this, id, path, probe, remaining](bool ranToEnd) {
            // No stream at all: nothing in it can be played, so it only stands in the way of a retry.
            if (ranToEnd && probe->readAllStandardOutput().trimmed().isEmpty())
                QFile::remove(path);
            m_probes.remove(probe);
            probe->deleteLater();
            if (--*remaining > 0)
                return;
            m_checking.remove(id);
            pump();
        };
        connect(probe, &QProcess::finished, this,
                [done, probe] { done(probe->exitStatus() == QProcess::NormalExit); });
        connect(probe, &QProcess::errorOccurred, this, [done](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                done(false);
        });
        probe->start();
    }
}

void DownloadStore::applyCover(const QUuid &id, const QString &cover)
{
    const auto row = indexOf(id);
    const auto ffmpeg = executable(QStringLiteral("ffmpeg"), m_toolFolders);
    if (row < 0 || m_jobs.at(row).file.isEmpty() || !ffmpeg) {
        save();
        pump();
        return;
    }
    auto *run = m_runFactory->cover(*ffmpeg, m_jobs.at(row), cover);
    track(id, run);
    change(id, [](VideoJob &started) {
        started.state = JobState::downloading;
        started.status = JobDetail::addingCover;
    });
    connect(run, &JobRun::ended, this,
            [this, id](JobRun::Outcome outcome, const JobStatus &status, const QString &errors) {
                finish(id, outcome, status, errors, {});
            });
    run->start();
}
