// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// One format a site offers for a video, as `yt-dlp -J` lists it. A codec the site does not name is
// empty; a format of no named codec at all counts, as for yt-dlp, as holding both.
struct VideoFormat
{
    QString id;
    QString extension;
    bool video = false;
    bool audio = false;
    QString videoCodec;
    QString audioCodec;
    int height = 0;
    double frameRate = 0;
    bool hdr = false;
    // In kbit/s; 0 when unknown.
    double bitrate = 0;
    // In bytes; -1 when neither the site nor the bitrate and duration tell it.
    qint64 size = -1;
    // Whether `size` is worked out from the bitrate and the duration rather than given.
    bool sizeEstimated = false;
    QString language;
    // Whether the site marks this sound as the video's own language rather than a dub.
    bool original = false;

    bool hasVideo() const { return video; }
    bool hasAudio() const { return audio; }
};

struct SubtitleTrack
{
    QString language;
    // The site's own name for the track, when it gives one.
    QString name;
    // Made by the site's speech recognition or translation.
    bool automatic = false;
};

struct Chapter
{
    double start = 0;
    double end = 0;
    QString title;
};

// What `yt-dlp -J` tells of one video: its formats (those with a picture and those of sound alone, each
// sorted best first), its subtitle tracks, its chapters.
struct VideoInfo
{
    QString id;
    QString title;
    // In seconds; 0 when unknown.
    double duration = 0;
    QList<VideoFormat> videos;
    QList<VideoFormat> audios;
    QList<SubtitleTrack> subtitles;
    QList<Chapter> chapters;
};

// The video described by yt-dlp's JSON, or nothing for a text that does not describe one. Formats
// without a stream (storyboards) and subtitle tracks without a language are left out.
std::optional<VideoInfo> readVideoInfo(const QByteArray &json);

// The codec of a codec text ("avc1.640028", "vp09.00.40.08", "opus") in words: "H.264", "VP9", "AV1",
// "AAC", "Opus"…; the text itself for one without a common name.
QString codecName(const QString &codec);

// The formats a job's choices would take, as yt-dlp's selection and sorting for the job pick them: a
// video format and an audio format, or one format that holds both; nothing when the site offers nothing
// that fits.
struct FormatPick
{
    const VideoFormat *video = nullptr;
    const VideoFormat *audio = nullptr;
};
FormatPick pickFormats(const VideoInfo &info, const VideoJob &job);

// The format ids yt-dlp is given for a pick ("137+140", or "18" for one format holding both).
QString formatIdsOf(const FormatPick &pick);
