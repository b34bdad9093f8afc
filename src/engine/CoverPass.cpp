// SPDX-License-Identifier: GPL-3.0-or-later
// The cover pass: ffmpeg writes a copy of a finished download with the job's cover picture beside it,
// and the copy takes the download's place only once ffmpeg has succeeded.
#include "engine/CoverArguments.h"
#include "engine/DownloadStore.h"

#include "core/Files.h"
#include "engine/CommandLine.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

// Only the file name is searched, so a dot in a folder does not count: "/a.b/clip" gives "",
// "/x/clip.tar.gz" gives "gz" and ".hidden" gives "hidden".
QString fileExtension(const QString &path)
{
    const auto name = QFileInfo(path).fileName();
    const auto dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.sliced(dot + 1);
}

QStringList coverArguments(const QString &format, const QString &download, const QString &cover,
                           const QString &temporary)
{
    // Any cover extension other than png is labelled image/jpeg, and the attachment is named
    // "cover." plus the cover's own extension.
    if (format == QLatin1String("MKV")) {
        const auto extension = fileExtension(cover);
        const auto mimetype = extension.toLower() == QLatin1String("png") ? QStringLiteral("image/png")
                                                                          : QStringLiteral("image/jpeg");
        // "0:V?" takes the download's video streams except attached pictures, so an old cover is
        // not carried over; "?" lets a file without video or sound pass; every stream is copied
        // unchanged, and -y overwrites a copy left at the temporary path.
        return {QStringLiteral("-nostdin"),
                QStringLiteral("-y"),
                QStringLiteral("-i"),
                download,
                QStringLiteral("-map"),
                QStringLiteral("0:V?"),
                QStringLiteral("-map"),
                QStringLiteral("0:a?"),
                QStringLiteral("-map_metadata"),
                QStringLiteral("0"),
                QStringLiteral("-c"),
                QStringLiteral("copy"),
                QStringLiteral("-attach"),
                cover,
                QStringLiteral("-metadata:s:t"),
                QStringLiteral("mimetype=") + mimetype,
                QStringLiteral("-metadata:s:t"),
                QStringLiteral("filename=cover.") + extension,
                temporary};
    }
    // The picture comes after the one video stream of a video file, and first in an audio file.
    const auto picture = format == QLatin1String("MP3") ? QStringLiteral("0") : QStringLiteral("1");
    // The cover is the second input; its first video stream is re-encoded to mjpeg and marked
    // attached_pic, while the rest is copied. An MP4 with one video stream ends with the picture
    // at video index 1.
    return {QStringLiteral("-nostdin"),
            QStringLiteral("-y"),
            QStringLiteral("-i"),
            download,
            QStringLiteral("-i"),
            cover,
            QStringLiteral("-map"),
            QStringLiteral("0:V?"),
            QStringLiteral("-map"),
            QStringLiteral("0:a?"),
            QStringLiteral("-map"),
            QStringLiteral("1:v:0"),
            QStringLiteral("-map_metadata"),
            QStringLiteral("0"),
            QStringLiteral("-c"),
            QStringLiteral("copy"),
            QStringLiteral("-c:v:") + picture,
            QStringLiteral("mjpeg"),
            QStringLiteral("-disposition:v:") + picture,
            QStringLiteral("attached_pic"),
            temporary};
}

// Without the job, its file or ffmpeg, the job keeps the state finish gave it; the store is only
// saved and pumped.
void DownloadStore::applyCover(const QUuid &id, const QString &cover)
{
    const auto row = indexOf(id);
    const auto ffmpeg = executable(QStringLiteral("ffmpeg"), m_toolFolders);
    if (row < 0 || m_jobs.at(row).file.isEmpty() || !ffmpeg) {
        save();
        pump();
        return;
    }
    const auto &job = m_jobs.at(row);
    const auto download = job.file;
    // The copy sits beside the download, hidden by its leading dot and named after the job, and
    // keeps the download's extension so that ffmpeg chooses the same container.
    const auto temporary = QFileInfo(download).path() + QStringLiteral("/.sorvane-") + idText(id) +
                           QLatin1Char('.') + fileExtension(download);

    auto *process = new QProcess(this);
    process->setProgram(*ffmpeg);
    process->setArguments(coverArguments(job.format, download, cover, temporary));
    process->setProcessEnvironment(toolEnvironment(m_toolFolders));
    // Standard output is discarded; standard error stays readable for finishCover's log.
    process->setStandardOutputFile(QProcess::nullDevice());

    // These entries, keyed by job id, are taken back by finishCover or by the start-failure
    // handler.
    m_processes.insert(id, process);
    m_temporaries.insert(id, temporary);
    change(id, [](VideoJob &started) {
        started.state = JobState::downloading;
        started.detail = JobDetail::addingCover;
    });

    // The path is captured now, so the file replaced is the one the cover was made from.
    connect(process, &QProcess::finished, this,
            [this, id, download, process] { finishCover(id, download, process); });
    // Queued, like the downloader's: a failed fork reports from inside start().
    connect(
        process, &QProcess::errorOccurred, this,
        [this, id, process](QProcess::ProcessError error) {
            // Only a failure to start is handled here; a process that ran reports its end through
            // finished.
            if (error != QProcess::FailedToStart)
                return;
            m_processes.remove(id);
            m_cancelled.remove(id);
            QFile::remove(m_temporaries.take(id));
            change(id, [](VideoJob &failed) {
                failed.state = JobState::failed;
                failed.detail = JobDetail::coverNotStarted;
            });
            // Deleted later, as this runs inside a signal of the process.
            process->deleteLater();
            save();
            pump();
        },
        Qt::QueuedConnection);
    process->start();
}

void DownloadStore::finishCover(const QUuid &id, const QString &download, QProcess *process)
{
    // The job's entries are cleared first, whatever the outcome.
    m_processes.remove(id);
    const auto temporary = m_temporaries.take(id);
    const bool wasCancelled = m_cancelled.remove(id);
    // Success needs both a normal exit and exit code 0.
    const bool succeeded = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // Standard error is read before the process is released.
    const auto errors = process->readAllStandardError();
    process->deleteLater();

    // A cancel outweighs success: the copy is dropped even if ffmpeg finished. replaceFile
    // returning empty text is taken as success.
    if (!wasCancelled && succeeded && replaceFile(temporary, download).isEmpty()) {
        change(id, [](VideoJob &job) {
            job.state = JobState::finished;
            job.detail = JobDetail::savedWithCover;
        });
    } else {
        // On every other path the download itself stays as it was and only the copy goes.
        QFile::remove(temporary);
        // The log no longer ends with a line of the downloader, so its character count is recounted.
        m_logLength.remove(id);
        change(id, [&](VideoJob &job) {
            job.state = wasCancelled ? JobState::cancelled : JobState::failed;
            job.detail = JobDetail::coverFailed;
            job.log += QString::fromUtf8(errors);
        });
    }
    save();
    pump();
}
