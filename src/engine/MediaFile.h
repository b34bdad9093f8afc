// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JobRun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// ffprobe's arguments for reading what `path` holds, as JSON.
QStringList probeArguments(const QString &path);

// What ffprobe said of a file: how many streams it has (none for a file that holds nothing playable) and
// what they are; nothing when its answer cannot be read.
struct ProbedFile
{
    qsizetype streams = 0;
    MediaFacts facts;
    // In seconds, as the container says; 0 when unknown.
    double duration = 0;
};
std::optional<ProbedFile> readProbe(const QByteArray &json);

// The languages of the SRT files that lie beside `path` as yt-dlp names them ("<name>.<language>.srt"
// for "<name>.<extension>"), whether `path` itself exists or not (subtitles fetched alone).
QStringList subtitlesBeside(const QString &path);
// The SRT file of `language` beside `path`.
QString subtitleFile(const QString &path, const QString &language);

// The languages a job asked for that its finished file lacks, once the file has been read; none for a
// job that asked for none, is not over or was never read.
QStringList missingSubtitles(const VideoJob &job);

// Whether a finished job's file, holding `facts`, must still be converted for what it was sold as: a
// video sold as playing everywhere that is not H.264 with AAC. Never for a file converted already.
bool needsConversion(const VideoJob &job, const MediaFacts &facts);

// The cut still to make for a job with a precise clip whose file, read as `probed`, has a picture (a
// sound is cut closely enough at its frames by the download itself); nothing for any other job, nor
// once the file has been through the conversion.
std::optional<PreciseCut> preciseCut(const VideoJob &job, const ProbedFile &probed);

// ffmpeg's arguments for a copy of `download` in `temporary` where the video is H.264 and the sound AAC:
// a stream that already is one is copied, the other one encoded. Cover pictures and tags are kept. With
// a cut, both are encoded, so that the copy starts and ends at the very times.
QStringList conversionArguments(const MediaFacts &facts, const QString &download, const QString &temporary,
                                const std::optional<PreciseCut> &cut = {});

// ffmpeg writes the converted copy beside the download, which it replaces only once ffmpeg has
// succeeded. The copy never outlives the run.
class ConvertRun : public ChildRun
{
    Q_OBJECT

public:
    // `job` has its download in `file` and what it holds in `media`.
    ConvertRun(const QString &program, const VideoJob &job, const std::optional<PreciseCut> &cut,
               const QProcessEnvironment &environment, StopDelays delays);
    ~ConvertRun() override;

private:
    void received(const QByteArray &bytes) override;
    void conclude(const ChildProcess::Exit &exit) override;

    QString m_download;
    QString m_temporary;
    QByteArray m_errors;
};
