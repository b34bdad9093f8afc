// SPDX-License-Identifier: GPL-3.0-or-later
// A 20-second clip from the middle of a long video (by default three hours) served on 127.0.0.1 by a
// server that answers byte ranges at a steady rate and counts the bytes it sends. The real yt-dlp gets a
// job's very arguments, on the video's information (--load-info-json) naming its media in two layouts:
// YouTube's, a video file and a sound file cut in fragments with their index (sidx) up front, and a
// site's single MP4 with the whole sample index (moov) up front. Figures: the bytes fetched for the clip
// against the clip's share of the media's bytes, beside the whole media that a download without a clip
// fetches; and how far the clip's length is from 20 s.
#include "Bench.h"

#include "common/TestSupport.h"
#include "engine/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool ffmpeg(const QStringList &arguments)
{
    int status = -1;
    runProgram(QStringLiteral("/usr/bin/ffmpeg"),
               QStringList{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"),
                           QStringLiteral("error")} +
                   arguments,
               &status);
    return status == 0;
}

// `minutes` of 320x180 video at about `kbps` kbit/s (noise keeps the encoder from spending less) with sound,
// a keyframe every 2 s, the index at the start (as a site's single-file MP4): ten minutes encoded once, then
// joined end to end.
bool makeSource(const QString &folder, int minutes, int kbps)
{
    const auto piece = folder + QStringLiteral("/piece.mp4");
    if (!ffmpeg({QStringLiteral("-f"),
                 QStringLiteral("lavfi"),
                 QStringLiteral("-i"),
                 QStringLiteral("testsrc=size=320x180:rate=25:duration=600,noise=alls=12:allf=t"),
                 QStringLiteral("-f"),
                 QStringLiteral("lavfi"),
                 QStringLiteral("-i"),
                 QStringLiteral("sine=frequency=330:duration=600"),
                 QStringLiteral("-c:v"),
                 QStringLiteral("libx264"),
                 QStringLiteral("-preset"),
                 QStringLiteral("ultrafast"),
                 QStringLiteral("-b:v"),
                 QString::number(kbps) + QLatin1Char('k'),
                 QStringLiteral("-g"),
                 QStringLiteral("50"),
                 QStringLiteral("-keyint_min"),
                 QStringLiteral("50"),
                 QStringLiteral("-sc_threshold"),
                 QStringLiteral("0"),
                 QStringLiteral("-c:a"),
                 QStringLiteral("aac"),
                 QStringLiteral("-b:a"),
                 QStringLiteral("96k"),
                 piece}))
        return false;
    QFile list(folder + QStringLiteral("/pieces.txt"));
    if (!list.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < (minutes + 9) / 10; ++i)
        list.write("file 'piece.mp4'\n");
    list.close();
    const auto single = folder + QStringLiteral("/served/single.mp4");
    if (!ffmpeg({QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"), QStringLiteral("0"),
                 QStringLiteral("-i"), list.fileName(), QStringLiteral("-c"), QStringLiteral("copy"),
                 QStringLiteral("-movflags"), QStringLiteral("+faststart"), single}))
        return false;
    // YouTube's layout: each stream alone, in fragments of about 5 s listed by one index up front.
    for (const auto &[stream, name] : {std::pair{"0:v", "video.mp4"}, std::pair{"0:a", "audio.mp4"}}) {
        if (!ffmpeg({QStringLiteral("-i"), single, QStringLiteral("-map"), QLatin1String(stream),
                     QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-movflags"),
                     QStringLiteral("+dash+global_sidx"), QStringLiteral("-frag_duration"),
                     QStringLiteral("5000000"), folder + QStringLiteral("/served/") + QLatin1String(name)}))
            return false;
    }
    return true;
}

QJsonObject format(const LocalServer &server, const QString &file, const QString &id, bool video, bool audio)
{
    return {{QStringLiteral("url"), server.url(file)},
            {QStringLiteral("ext"), QStringLiteral("mp4")},
            {QStringLiteral("format_id"), id},
            {QStringLiteral("protocol"), QStringLiteral("https")},
            {QStringLiteral("vcodec"), video ? QStringLiteral("avc1.42c00d") : QStringLiteral("none")},
            {QStringLiteral("acodec"), audio ? QStringLiteral("mp4a.40.2") : QStringLiteral("none")}};
}

// The video's information with `formats`, written to `path`.
bool writeInformation(const QString &path, const LocalServer &server, double seconds,
                      const QJsonArray &formats)
{
    QFile info(path);
    if (!info.open(QIODevice::WriteOnly))
        return false;
    info.write(QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("long")},
                                         {QStringLiteral("title"), QStringLiteral("Long")},
                                         {QStringLiteral("duration"), seconds},
                                         {QStringLiteral("extractor"), QStringLiteral("generic")},
                                         {QStringLiteral("extractor_key"), QStringLiteral("Generic")},
                                         {QStringLiteral("webpage_url"), server.url(QStringLiteral("page"))},
                                         {QStringLiteral("formats"), formats}})
                   .toJson());
    return true;
}

double servedBytes(const LocalServer &server)
{
    return runProgram(QStringLiteral("/usr/bin/curl"),
                      {QStringLiteral("-s"), server.url(QStringLiteral("served-bytes"))})
        .toDouble();
}

double duration(const QString &path)
{
    return runProgram(QStringLiteral("/usr/bin/ffprobe"),
                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                       QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                       path})
        .trimmed()
        .toDouble();
}

struct Outcome
{
    double bytes = -1;
    double duration = -1;
};

// One clip downloaded with the job's arguments: the bytes the server sent for it, and its length.
Outcome download(const LocalServer &server, const QString &information, const QString &folder,
                 const Clip &clip)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    auto job = VideoJob::create(QStringLiteral("https://example.org/long"), QStringLiteral("long"),
                                QStringLiteral("best"), QStringLiteral("MP4"), folder);
    job.clip = clip;
    auto list = arguments(job);
    list.resize(list.size() - 2);
    list << QStringLiteral("--load-info-json") << information;
    const double before = servedBytes(server);
    QProcess ytdlp;
    ytdlp.setProcessChannelMode(QProcess::MergedChannels);
    ytdlp.start(QStringLiteral("/usr/bin/yt-dlp"), list);
    if (!ytdlp.waitForFinished(600000) || ytdlp.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", ytdlp.readAll().constData());
        return {};
    }
    const auto files = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    if (files.size() != 1)
        return {};
    const auto bytes = servedBytes(server) - before;
    // A precise clip is cut on this computer once its range is here, as the scheduler does.
    if (const auto failure = cutAsTheSchedulerDoes(job, QDir(folder).filePath(files.first()));
        !failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return {};
    }
    return {bytes, duration(QDir(folder).filePath(files.first()))};
}

} // namespace

int clipsBench(const Options &options)
{
    const int runs = options.integer(QStringLiteral("runs"), 3);
    const int minutes = options.integer(QStringLiteral("minutes"), 180);
    const int kbps = options.integer(QStringLiteral("kbps"), 600);
    // Bytes per second, a fast home connection: paced, the count is what yt-dlp took rather than what
    // the system's buffers swallowed before it hung up.
    const int rate = options.integer(QStringLiteral("rate"), 8000000);
    QTemporaryDir dir;
    if (!QDir().mkpath(dir.filePath(QStringLiteral("served"))) || !makeSource(dir.path(), minutes, kbps)) {
        std::fputs("clips: ffmpeg could not make the source\n", stderr);
        return 1;
    }
    const auto served = [&](const QString &name) {
        return double(QFileInfo(dir.filePath(QStringLiteral("served/") + name)).size());
    };
    const double seconds = duration(dir.filePath(QStringLiteral("served/single.mp4")));
    LocalServer server(dir.filePath(QStringLiteral("served")),
                       {QStringLiteral("--ranges"), QStringLiteral("--rate"), QString::number(rate)});
    if (!server.isRunning())
        return 1;
    struct Layout
    {
        QString name;
        QString information;
        double bytes;
    };
    const QList<Layout> layouts{{QStringLiteral("YouTube's layout"),
                                 dir.filePath(QStringLiteral("dash.json")),
                                 served(QStringLiteral("video.mp4")) + served(QStringLiteral("audio.mp4"))},
                                {QStringLiteral("single MP4"), dir.filePath(QStringLiteral("single.json")),
                                 served(QStringLiteral("single.mp4"))}};
    if (!writeInformation(
            layouts.at(0).information, server, seconds,
            {format(server, QStringLiteral("video.mp4"), QStringLiteral("137"), true, false),
             format(server, QStringLiteral("audio.mp4"), QStringLiteral("140"), false, true)}) ||
        !writeInformation(layouts.at(1).information, server, seconds,
                          {format(server, QStringLiteral("single.mp4"), QStringLiteral("18"), true, true)}))
        return 1;

    // From the middle, off the keyframes (every 2 s): the cut that differs most between the modes.
    const qint64 start = qint64(seconds / 2) * 1000 + 1000;
    QList<Figure> figures;
    for (const auto &layout : layouts) {
        const double share = layout.bytes * 20 / seconds;
        Figure fastBytes(layout.name +
                             QStringLiteral(", fast: bytes fetched ÷ clip's share (baseline: whole)"),
                         QStringLiteral("×"), 3.0);
        Figure preciseBytes(layout.name +
                                QStringLiteral(", precise: bytes fetched ÷ clip's share (baseline: whole)"),
                            QStringLiteral("×"), 3.0);
        Figure preciseError(layout.name + QStringLiteral(", precise: |length − 20 s| (baseline: fast)"),
                            QStringLiteral("s"), 0.05);
        Figure fastError(layout.name + QStringLiteral(", fast: length − 20 s (baseline: precise)"),
                         QStringLiteral("s"), 2.0);
        for (int run = 0; run < runs; ++run) {
            const auto fast = download(server, layout.information, dir.filePath(QStringLiteral("out")),
                                       {start, start + 20000, false});
            const auto precise = download(server, layout.information, dir.filePath(QStringLiteral("out")),
                                          {start, start + 20000, true});
            if (fast.bytes < 0 || precise.bytes < 0)
                return 1;
            fastBytes.product << fast.bytes / share;
            fastBytes.baseline << layout.bytes / share;
            preciseBytes.product << precise.bytes / share;
            preciseBytes.baseline << layout.bytes / share;
            preciseError.product << qAbs(precise.duration - 20);
            preciseError.baseline << qAbs(fast.duration - 20);
            fastError.product << fast.duration - 20;
            fastError.baseline << precise.duration - 20;
        }
        figures << fastBytes << preciseBytes << preciseError << fastError;
    }
    printFigures(
        QStringLiteral("clips: 20 s from the middle of %1 min of media (%2 MB; a clip's share %3 kB), "
                       "%4 B/s, %5 runs")
            .arg(minutes)
            .arg(layouts.at(1).bytes / 1e6, 0, 'f', 1)
            .arg(layouts.at(1).bytes * 20 / seconds / 1e3, 0, 'f', 0)
            .arg(rate)
            .arg(runs),
        figures);
    return 0;
}
