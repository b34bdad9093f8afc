// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CoverRun.h"

#include "core/Files.h"
#include "engine/CommandLine.h"

#include <QFile>
#include <QFileInfo>

// Only the file name is searched: "/a.b/clip" gives "", "/x/clip.tar.gz" gives "gz".
QString fileExtension(const QString &path)
{
    const auto name = QFileInfo(path).fileName();
    const auto dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.sliced(dot + 1);
}

QStringList coverArguments(const QString &format, const QString &download, const QString &cover,
                           const QString &temporary)
{
    // Subtitle streams are mapped too, optional like video and sound, and every stream is copied
    // unchanged.
    if (format == QLatin1String("MKV")) {
        const auto extension = fileExtension(cover);
        const auto mimetype = extension.toLower() == QLatin1String("png") ? QStringLiteral("image/png")
                                                                          : QStringLiteral("image/jpeg");
        return {QStringLiteral("-nostdin"),
                QStringLiteral("-y"),
                QStringLiteral("-i"),
                download,
                QStringLiteral("-map"),
                QStringLiteral("0:V?"),
                QStringLiteral("-map"),
                QStringLiteral("0:a?"),
                QStringLiteral("-map"),
                QStringLiteral("0:s?"),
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
    const auto picture = isAudioFormat(format) ? QStringLiteral("0") : QStringLiteral("1");
    // For an audio format the picture is video stream 0, as the file has no other; otherwise it
    // follows the one video stream, at index 1.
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
            QStringLiteral("0:s?"),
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

namespace {

// Beside the download, hidden, named after the job: no other run writes it.
QString temporaryCopy(const VideoJob &job)
{
    // The path depends only on the job's file and id, so both calls in the constructor give the
    // same name, for example "<folder>/.lumatrek-<id>.mp4".
    return QFileInfo(job.file).path() + QStringLiteral("/.lumatrek-") + idText(job.id) + QLatin1Char('.') +
           fileExtension(job.file);
}

} // namespace

// Only ffmpeg's standard error is read, and it reaches received.
CoverRun::CoverRun(const QString &program, const VideoJob &job, const QString &cover,
                   const QProcessEnvironment &environment, StopDelays delays)
    : ChildRun(program, coverArguments(job.format, job.file, cover, temporaryCopy(job)), environment,
               ChildProcess::Channels::errorsOnly, delays)
    , m_download(job.file)
    , m_temporary(temporaryCopy(job))
{}

CoverRun::~CoverRun()
{
    // After a successful replace nothing is left at this path, so the removal only matters for a
    // run that ended otherwise or never concluded.
    QFile::remove(m_temporary);
}

void CoverRun::received(const QByteArray &bytes)
{
    // Every error byte is kept, so the whole of ffmpeg's complaint reaches the job's log.
    m_errors += bytes;
}

void CoverRun::conclude(const ChildProcess::Exit &exit)
{
    // A process that never started leaves no error output to report.
    if (exit.how == ChildProcess::Exit::How::failedToStart) {
        QFile::remove(m_temporary);
        emit ended(Outcome::failed, JobDetail::coverNotStarted, {});
        return;
    }
    // A failed replace falls through to the failure path below, with the copy removed.
    if (exit.succeeded() && replaceFile(m_temporary, m_download).isEmpty()) {
        emit ended(Outcome::finished, JobDetail::savedWithCover, {});
        return;
    }
    QFile::remove(m_temporary);
    // A run that was being stopped is reported cancelled; otherwise failed, with ffmpeg's errors
    // as text.
    emit ended(stopping() ? Outcome::cancelled : Outcome::failed, JobDetail::coverFailed,
               QString::fromUtf8(m_errors));
}
