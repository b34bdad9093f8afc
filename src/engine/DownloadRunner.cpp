// SPDX-License-Identifier: GPL-3.0-or-later
// Scheduling and running of the downloader processes. Everything happens on the main event loop:
// QProcess reads the merged output pipe as data arrives, so no reader thread is needed.
#include "engine/DownloadStore.h"

#include "core/Files.h"
#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "engine/OutputProtocol.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstring>
#include <memory>

namespace {

// Names in a folder, to tell the files a run creates from those that were there before it.
QSet<QString> fileNames(const QString &folder)
{
    const auto names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return {names.cbegin(), names.cend()};
}

QString signalName(int signal)
{
    if (const char *abbreviation = ::sigabbrev_np(signal))
        return QStringLiteral("SIG") + QString::fromLatin1(abbreviation);
    return QString::number(signal);
}

} // namespace

void DownloadStore::start()
{
    if (!executable(QStringLiteral("yt-dlp"), m_toolFolders) ||
        !executable(QStringLiteral("ffmpeg"), m_toolFolders)) {
        setNotice({{QT_TRID_NOOP("yt-dlp et FFmpeg doivent être installés sur ce Mac."), {}}});
        return;
    }
    setRunning(true);
    pump();
}

void DownloadStore::pump()
{
    const auto isWaiting = [](const VideoJob &job) { return job.state == JobState::waiting; };
    // A job whose last run's leftovers are still being checked waits until they are gone.
    const auto isReady = [this, isWaiting](const VideoJob &job) {
        return isWaiting(job) && !m_checking.contains(job.id);
    };
    while (m_running && m_processes.size() < m_parallel) {
        const auto next = std::find_if(m_jobs.cbegin(), m_jobs.cend(), isReady);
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
        save();
        return;
    }

    auto *process = new QProcess(this);
    process->setProgram(*program);
    process->setArguments(arguments(job, m_toolFolders, m_toolStatus.runtimeArgumentsFor(*program)));
    process->setProcessEnvironment(toolEnvironment(m_toolFolders));
    process->setProcessChannelMode(QProcess::MergedChannels);

    m_processes.insert(id, process);
    m_logLength.insert(id, 0);
    m_existingFiles.insert(id, fileNames(job.folder));
    m_createdFiles.remove(id);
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
            outputLine(decodeOutputLine(*buffer), id);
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
            m_existingFiles.remove(id);
            m_createdFiles.remove(id);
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
        outputLine(decodeOutputLine(QByteArrayView(buffer.constData() + start, end - start)), id);
    buffer.remove(0, start);
}

void DownloadStore::outputLine(const QString &text, const QUuid &id)
{
    if (auto named = outputFileNamed(text); !named.isEmpty()) {
        if (const auto copy = indexOf(id); copy >= 0)
            m_createdFiles[id] << QDir(m_jobs.at(copy).folder).absoluteFilePath(named);
    }
    line(text, id);
}

void DownloadStore::finish(const QUuid &id, const VideoJob &copy, QProcess *process)
{
    const bool wasCancelled = m_cancelled.remove(id);
    // A process ended by a signal has no exit status of its own; it counts as a failure.
    const bool crashed = process->exitStatus() == QProcess::CrashExit;
    const bool succeeded = !crashed && process->exitCode() == 0;
    if (crashed && !wasCancelled) {
        // For QProcess, the exit code of a process ended by a signal is the signal's number.
        line(LF(QT_TRID_NOOP(
                    "Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek."),
                signalName(process->exitCode())),
             id);
    }
    m_processes.remove(id);
    m_logLength.remove(id);
    const auto existing = m_existingFiles.take(id);
    const auto named = m_createdFiles.take(id);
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
    if (wasCancelled || !succeeded)
        removeUnplayable(id, copy.folder, named, existing);
    save();
    pump();
}

void DownloadStore::removeUnplayable(const QUuid &id, const QString &folder, const QSet<QString> &named,
                                     const QSet<QString> &existing)
{
    // A download cut short by a server that announced no length stays under its final name; with
    // --no-overwrites every retry would skip it and fail again. Only files that this run made (named
    // by it, in its folder, absent when it started) are considered, never one that was there before.
    const auto ffprobe = executable(QStringLiteral("ffprobe"), m_toolFolders);
    if (!ffprobe)
        return;
    const auto base = QDir(folder).absolutePath();
    const auto now = QDir(base).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList created;
    for (const auto &path : named) {
        const QFileInfo info(path);
        if (info.absolutePath() != base)
            continue;
        // The file itself, and the formats fetched apart to be merged into it ("<name>.f137.mp4"),
        // which a retry would skip as well. Partial ".part" files are left for the retry to resume.
        const auto formatPrefix = info.completeBaseName() + QStringLiteral(".f");
        for (const auto &name : now) {
            const bool isFormat = name.startsWith(formatPrefix) &&
                                  name.indexOf(QLatin1Char('.'), formatPrefix.size()) > 0 &&
                                  !name.endsWith(QLatin1String(".part"));
            if ((name == info.fileName() || isFormat) && !existing.contains(name))
                created << QDir(base).filePath(name);
        }
    }
    if (created.isEmpty())
        return;
    m_checking.insert(id);
    auto remaining = std::make_shared<qsizetype>(created.size());
    for (const auto &path : std::as_const(created)) {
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
