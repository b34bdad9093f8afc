// SPDX-License-Identifier: GPL-3.0-or-later
// A run's output lines reaching its job (the scheduler's slot) for one running job whose log is at its cap,
// against cutting the same bytes into lines the way the output reader does.
#include "Bench.h"
#include "Jobs.h"

#include "common/TestSupport.h"
#include "engine/DownloadStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Cuts `output` at every line feed and decodes each line, as the run does before it hands a line on.
template<typename Consume> void eachLine(const QByteArray &output, Consume consume)
{
    qsizetype start = 0;
    for (qsizetype end; (end = output.indexOf('\n', start)) >= 0; start = end + 1)
        consume(QString::fromUtf8(output.constData() + start, end - start));
}

} // namespace

int linesBench(const Options &options)
{
    const int count = options.integer(QStringLiteral("lines"), 1000000);
    const int runs = options.integer(QStringLiteral("runs"), 5);
    const auto output = sampleOutput(count);

    // A downloader that prints nothing and waits: the job is running, as it is when lines arrive.
    QTemporaryDir dir;
    const auto script = dir.filePath(QStringLiteral("quiet-yt-dlp"));
    {
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("#!/bin/sh\nexec sleep 600\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ToolFolder tools;
    tools.link(QStringLiteral("yt-dlp"), script);
    tools.link(QStringLiteral("ffmpeg"), QStringLiteral("/usr/bin/ffmpeg"));
    DownloadStore store(dir.filePath(QStringLiteral("queue.json")), tools.context());
    store.add(
        QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"),
        {QStringLiteral("best"), QStringLiteral("MP4"), dir.filePath(QStringLiteral("downloads")), {}, {}});
    store.start();
    if (store.scheduler().runCount() != 1)
        return 1;
    const auto id = store.queue().jobs().first().id;
    auto *jobRun = store.scheduler().runOf(id);
    // What the run's reader does with each line it cut, emitted here instead of the process's output.
    const auto line = [jobRun](const QString &text) { emit jobRun->lineRead(readOutputLine(text)); };
    // Fill the log to its cap first.
    eachLine(output.first(output.indexOf('\n', 40000) + 1), line);

    Figure rate{QStringLiteral("lines per second (a run's lines)"), QStringLiteral("lines/s"), 50000.0, true};
    Figure time{QStringLiteral("time for all lines"), QStringLiteral("ms")};
    qsizetype sink = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        eachLine(output, line);
        const auto product = double(timer.nsecsElapsed()) / 1e6;

        timer.start();
        eachLine(output, [&](const QString &text) { sink += text.size(); });
        const auto baseline = double(timer.nsecsElapsed()) / 1e6;

        time.product << product;
        time.baseline << baseline;
        rate.product << count / product * 1000;
        rate.baseline << count / baseline * 1000;
    }
    const auto logSize = store.queue().jobs().first().log.size();

    store.cancel(id);
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QObject::connect(&store.queue(), &JobQueue::jobChanged, &loop, [&] {
        if (store.scheduler().runCount() == 0)
            loop.quit();
    });
    if (store.scheduler().runCount() != 0)
        loop.exec();

    printFigures(
        QStringLiteral("lines: %1 lines of output (%2 MiB, 10 % non-ASCII) for one running job whose log "
                       "is at its cap (%3 UTF-16 units), %4 runs; baseline: cutting and decoding the "
                       "same bytes (checksum %5)")
            .arg(count)
            .arg(double(output.size()) / (1024 * 1024), 0, 'f', 1)
            .arg(logSize)
            .arg(runs)
            .arg(sink % 1000),
        {rate, time});
    return 0;
}
