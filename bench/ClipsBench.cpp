// SPDX-License-Identifier: GPL-3.0-or-later
// A 20-second clip from the middle of a long video (by default three hours) served on 127.0.0.1 by a
// server that answers byte ranges at a steady rate and counts the bytes it sends. The real yt-dlp gets a
// job's very arguments, on the video's information (--load-info-json) as for a site that names its media
// file. Figures: the bytes fetched for the clip against the clip's share of the file's bytes, beside the
// whole file that a download without a clip fetches; and how far the clip's length is from 20 s.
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
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
                   QStringLiteral("0"), QStringLiteral("-i"), list.fileName(), QStringLiteral("-c"),
                   QStringLiteral("copy"), QStringLiteral("-movflags"), QStringLiteral("+faststart"),
                   folder + QStringLiteral("/served/source.mp4")});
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
    return {servedBytes(server) - before, duration(QDir(folder).filePath(files.first()))};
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
    const auto source = dir.filePath(QStringLiteral("served/source.mp4"));
    const double sourceBytes = double(QFileInfo(source).size());
    const double sourceSeconds = duration(source);
    LocalServer server(dir.filePath(QStringLiteral("served")),
                       {QStringLiteral("--ranges"), QStringLiteral("--rate"), QString::number(rate)});
    if (!server.isRunning())
        return 1;
    const QJsonObject information{
        {QStringLiteral("id"), QStringLiteral("long")},
        {QStringLiteral("title"), QStringLiteral("Long")},
        {QStringLiteral("duration"), sourceSeconds},
        {QStringLiteral("extractor"), QStringLiteral("generic")},
        {QStringLiteral("extractor_key"), QStringLiteral("Generic")},
        {QStringLiteral("webpage_url"), server.url(QStringLiteral("page"))},
        {QStringLiteral("formats"),
         QJsonArray{QJsonObject{{QStringLiteral("url"), server.url(QStringLiteral("source.mp4"))},
                                {QStringLiteral("ext"), QStringLiteral("mp4")},
                                {QStringLiteral("format_id"), QStringLiteral("18")},
                                {QStringLiteral("protocol"), QStringLiteral("http")},
                                {QStringLiteral("vcodec"), QStringLiteral("avc1.42c00d")},
                                {QStringLiteral("acodec"), QStringLiteral("mp4a.40.2")}}}}};
    QFile info(dir.filePath(QStringLiteral("info.json")));
    if (!info.open(QIODevice::WriteOnly))
        return 1;
    info.write(QJsonDocument(information).toJson());
    info.close();

    // From the middle, off the keyframes (every 2 s): the cut that differs most between the modes.
    const qint64 start = qint64(sourceSeconds / 2) * 1000 + 1000;
    const double share = sourceBytes * 20 / sourceSeconds;
    Figure fastBytes(QStringLiteral("fast: bytes fetched ÷ clip's share (baseline: the whole file)"),
                     QStringLiteral("×"), 3.0);
    Figure preciseBytes(QStringLiteral("precise: bytes fetched ÷ clip's share (baseline: the whole file)"),
                        QStringLiteral("×"), 3.0);
    Figure preciseError(QStringLiteral("precise: |length − 20 s| (baseline: fast)"), QStringLiteral("s"),
                        0.05);
    Figure fastError(QStringLiteral("fast: length − 20 s (baseline: precise)"), QStringLiteral("s"), 2.0);
    for (int run = 0; run < runs; ++run) {
        const auto fast = download(server, info.fileName(), dir.filePath(QStringLiteral("out")),
                                   {start, start + 20000, false});
        const auto precise = download(server, info.fileName(), dir.filePath(QStringLiteral("out")),
                                      {start, start + 20000, true});
        if (fast.bytes < 0 || precise.bytes < 0)
            return 1;
        fastBytes.product << fast.bytes / share;
        fastBytes.baseline << sourceBytes / share;
        preciseBytes.product << precise.bytes / share;
        preciseBytes.baseline << sourceBytes / share;
        preciseError.product << qAbs(precise.duration - 20);
        preciseError.baseline << qAbs(fast.duration - 20);
        fastError.product << fast.duration - 20;
        fastError.baseline << precise.duration - 20;
    }
    printFigures(QStringLiteral("clips: 20 s from the middle of a %1 min MP4 of %2 MB (clip's share %3 kB), "
                                "%4 B/s, %5 runs")
                     .arg(minutes)
                     .arg(sourceBytes / 1e6, 0, 'f', 1)
                     .arg(share / 1e3, 0, 'f', 0)
                     .arg(rate)
                     .arg(runs),
                 {fastBytes, preciseBytes, preciseError, fastError});
    return 0;
}
