// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JobRun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text after the last dot of a path's file name, or empty when the name has none.
QString fileExtension(const QString &path);

// ffmpeg's arguments for putting `cover` into a copy of `download` written to `temporary`, its video, sound
// and subtitles copied as they are: a file attachment for "MKV", an attached picture stream for every
// other format (the first stream of a file that holds the sound alone).
QStringList coverArguments(const QString &format, const QString &download, const QString &cover,
                           const QString &temporary);

// ffmpeg writes a copy of the download with the cover picture beside it; the copy takes the
// download's place only once ffmpeg has succeeded. The copy never outlives the run.
class CoverRun : public ChildRun
{
    Q_OBJECT

public:
    // `job` has its download in `file`.
    CoverRun(const QString &program, const VideoJob &job, const QString &cover,
             const QProcessEnvironment &environment, StopDelays delays);
    ~CoverRun() override;

private:
    void received(const QByteArray &bytes) override;
    void conclude(const ChildProcess::Exit &exit) override;

    QString m_download;
    QString m_temporary;
    QByteArray m_errors;
};
