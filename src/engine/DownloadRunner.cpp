// SPDX-License-Identifier: GPL-3.0-or-later
// Scheduling and running of the downloader processes. Everything happens on the main event loop:
// QProcess reads the merged output pipe as data arrives, so no reader thread is needed.
#include "engine/DownloadStore.h"

#include "core/Files.h"
#include "engine/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <memory>

void DownloadStore::start()
{
    if (!executable(QStringLiteral("yt-dlp"), m_toolFolders) ||
        !executable(QStringLiteral("ffmpeg"), m_toolFolders)) {
        setNotice(QString::fromUtf8(QT_TRID_NOOP("yt-dlp et FFmpeg doivent être installés sur ce Mac.")));
        return;
    }
    setRunning(true);
    pump();
}

void DownloadStore::pump()
{
    const auto isWaiting = [](const VideoJob &job) { return job.state == JobState::waiting; };
    while (m_running && m_processes.size() < m_parallel) {
        const auto next = std::find_if(m_jobs.cbegin(), m_jobs.cend(), isWaiting);
        if (next == m_jobs.cend())
            break;
        // A copy: launching changes the job in the list.
        const VideoJob job = *next;
        launch(job);
    }
    if (m_running && m_processes.isEmpty() && std::none_of(m_jobs.cbegin(), m_jobs.cend(), isWaiting))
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
            failed.detail = error;
        });
        return;
    }

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       QStringLiteral("/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin"));
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    auto *process = new QProcess(this);
    process->setProgram(*program);
    process->setArguments(arguments(job, m_toolFolders));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);

    m_processes.insert(id, process);
    m_logLength.insert(id, 0);
    change(id, [](VideoJob &started) {
        started.state = JobState::downloading;
        started.detail = JobDetail::analysing;
        started.progress = 0;
        started.log.clear();
    });

    // Bytes after the last line feed, kept until the rest of their line arrives.
    auto buffer = std::make_shared<QByteArray>();
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this, id, process, buffer] { readOutput(id, process, *buffer); });
    connect(process, &QProcess::finished, this, [this, id, job, process, buffer] {
        readOutput(id, process, *buffer);
        if (!buffer->isEmpty())
            line(QString::fromUtf8(*buffer), id);
        finish(id, job, process);
    });
    // Queued, because a failed fork reports from inside start(), in the middle of the pump loop.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, id, process](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            m_processes.remove(id);
            m_cancelled.remove(id);
            m_logLength.remove(id);
            change(id, [&](VideoJob &failed) {
                failed.state = JobState::failed;
                failed.detail = process->errorString();
            });
            process->deleteLater();
            save();
            pump();
        },
        Qt::QueuedConnection);
    process->start();
}

void DownloadStore::readOutput(const QUuid &id, QProcess *process, QByteArray &buffer)
{
    buffer += process->readAllStandardOutput();
    // Cut at the line feed byte only: a character split across two reads is decoded whole, and a
    // carriage return stays part of its line.
    qsizetype start = 0;
    for (qsizetype end; (end = buffer.indexOf('\n', start)) >= 0; start = end + 1)
        line(QString::fromUtf8(buffer.constData() + start, end - start), id);
    buffer.remove(0, start);
}

void DownloadStore::finish(const QUuid &id, const VideoJob &copy, QProcess *process)
{
    m_processes.remove(id);
    m_logLength.remove(id);
    const bool wasCancelled = m_cancelled.remove(id);
    // A process ended by a signal has no exit status of its own; it counts as a failure.
    const bool succeeded = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    process->deleteLater();

    change(id, [&](VideoJob &job) {
        if (wasCancelled) {
            job.state = JobState::cancelled;
            job.detail = JobDetail::stopped;
        } else if (succeeded) {
            job.state = JobState::finished;
            job.progress = 1.0;
            job.detail = JobDetail::saved;
        } else {
            job.state = JobState::failed;
            job.detail = JobDetail::failedSeeDetails;
        }
    });

    if (!wasCancelled && succeeded && !copy.cover.isEmpty()) {
        applyCover(id, copy.cover);
        return;
    }
    save();
    pump();
}
