// SPDX-License-Identifier: GPL-3.0-or-later
// A stream cut in fragments (HLS) served on 127.0.0.1 at a limited rate per connection, as a CDN paces
// each one: the real yt-dlp fetches it with 1, 2, 4, 8 and 16 fragments at once. The baseline is one at
// a time, what every download did before the setting.
#include "Bench.h"

#include "common/TestSupport.h"
#include "engine/CommandLine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// 40 s of 640x360 video at about 2 Mbit/s with sound, cut in 2 s fragments: some 10 MB in 20 pieces.
bool makeStream(const QString &folder)
{
    int status = -1;
    runProgram(QStringLiteral("/usr/bin/ffmpeg"),
               {QStringLiteral("-nostdin"),
                QStringLiteral("-y"),
                QStringLiteral("-loglevel"),
                QStringLiteral("error"),
                QStringLiteral("-f"),
                QStringLiteral("lavfi"),
                QStringLiteral("-i"),
                QStringLiteral("testsrc=size=640x360:rate=25:duration=40,noise=alls=20:allf=t"),
                QStringLiteral("-f"),
                QStringLiteral("lavfi"),
                QStringLiteral("-i"),
                QStringLiteral("sine=frequency=330:duration=40"),
                QStringLiteral("-b:v"),
                QStringLiteral("2000k"),
                QStringLiteral("-preset"),
                QStringLiteral("ultrafast"),
                QStringLiteral("-g"),
                QStringLiteral("50"),
                QStringLiteral("-f"),
                QStringLiteral("hls"),
                QStringLiteral("-hls_time"),
                QStringLiteral("2"),
                QStringLiteral("-hls_playlist_type"),
                QStringLiteral("vod"),
                folder + QStringLiteral("/index.m3u8")},
               &status);
    return status == 0;
}

// One download of the stream with `fragments` at once; its wall time in milliseconds, or -1.
double download(const QString &ytdlp, const QString &url, const QString &folder, int fragments)
{
    QDir(folder).removeRecursively();
    QProcess process;
    process.setProcessEnvironment(toolEnvironment(defaultToolFolders()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("--no-part"), QStringLiteral("-P"), folder, QStringLiteral("-o"),
                          QStringLiteral("stream.%(ext)s")};
    if (fragments > 1)
        arguments << QStringLiteral("--concurrent-fragments") << QString::number(fragments);
    QElapsedTimer clock;
    clock.start();
    process.start(ytdlp, arguments << url);
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", process.readAll().constData());
        return -1;
    }
    return double(clock.elapsed());
}

} // namespace

int fragmentsBench(const Options &options)
{
    const int runs = options.integer(QStringLiteral("runs"), 3);
    // Bytes per second per connection.
    const int rate = options.integer(QStringLiteral("rate"), 400000);
    const auto ytdlp = executable(QStringLiteral("yt-dlp"));
    QTemporaryDir dir;
    const auto served = dir.filePath(QStringLiteral("served"));
    if (!ytdlp || !QDir().mkpath(served) || !makeStream(served)) {
        std::fputs("fragments: yt-dlp, ffmpeg or the stream is missing\n", stderr);
        return 1;
    }
    LocalServer server(served, {QStringLiteral("--rate"), QString::number(rate)});
    if (!server.isRunning())
        return 1;
    const auto url = server.url(QStringLiteral("index.m3u8"));
    QList<Figure> figures;
    for (const int fragments : {1, 2, 4, 8, 16})
        figures.append(Figure(QStringLiteral("%1 fragment(s) at once").arg(fragments), QStringLiteral("ms")));
    for (int run = 0; run < runs; ++run) {
        const double alone = download(*ytdlp, url, dir.filePath(QStringLiteral("out")), 1);
        for (auto &figure : figures) {
            const int fragments = figure.name.section(QLatin1Char(' '), 0, 0).toInt();
            const double time = fragments == 1
                                    ? alone
                                    : download(*ytdlp, url, dir.filePath(QStringLiteral("out")), fragments);
            if (time < 0 || alone < 0)
                return 1;
            figure.product << time;
            figure.baseline << alone;
        }
    }
    printFigures(QStringLiteral("fragments: a 40 s HLS stream (20 fragments), %1 B/s per connection, %2 runs")
                     .arg(rate)
                     .arg(runs),
                 figures);
    return 0;
}
