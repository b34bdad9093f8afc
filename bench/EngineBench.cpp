// SPDX-License-Identifier: GPL-3.0-or-later
// Real downloads of clips served on 127.0.0.1 through the store, against the same yt-dlp command lines
// run by `xargs -P`.
#include "Bench.h"

#include "common/TestSupport.h"
#include "engine/CommandLine.h"
#include "engine/DownloadStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Ten minutes, the limit for both the store's event loop and the wait for xargs.
constexpr int runTimeout = 600000;

// Ten seconds of 640x360 video at about 2.5 Mbit/s with sound, some 3 MB: the noise keeps the encoder
// from compressing the test picture far below the asked rate.
bool makeBenchClip(const QString &path, int index)
{
    int status = -1;
    // Each clip's tone is 220 + 20 × index Hz, e.g. 280 Hz for clip 3, so no two clips have the
    // same content.
    runProgram(QStringLiteral("/usr/bin/ffmpeg"),
               {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"),
                QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc=size=640x360:rate=25:duration=10,noise=alls=20:allf=t"),
                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("sine=frequency=%1:duration=10").arg(220 + 20 * index), QStringLiteral("-b:v"),
                QStringLiteral("2500k"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), path},
               &status);
    // Success needs both a zero exit status and the output file on disk.
    return status == 0 && QFile::exists(path);
}

// tests/common/serve.py on 127.0.0.1, as LocalServer starts it, but without its error output: yt-dlp
// closes some connections early, and the server would print each reset.
class QuietServer
{
public:
    // The server's first line must be "PORT n". If it doesn't start, prints nothing within 10 s or
    // prints another line, `m_port` stays 0, which callers test.
    explicit QuietServer(const QString &root)
    {
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {testsDir() + QStringLiteral("/common/serve.py"), QStringLiteral("--root"), root});
        if (m_process.waitForStarted(5000) && m_process.waitForReadyRead(10000)) {
            const auto line = QString::fromUtf8(m_process.readLine()).trimmed();
            // Drops "PORT " (five characters): "PORT 8123" gives 8123, and text that isn't a
            // number gives 0.
            if (line.startsWith(QLatin1String("PORT ")))
                m_port = line.sliced(5).toUShort();
        }
    }
    ~QuietServer()
    {
        // Killed rather than asked to stop, then waited for up to 5 s so the process is reaped.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    quint16 port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

qsizetype filesIn(const QString &folder)
{
    // Counts only the .mp4 files directly in the folder, not its subfolders.
    return QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files).size();
}

// The environment that the store gives the downloader.
QProcessEnvironment downloaderEnvironment()
{
    auto environment = QProcessEnvironment::systemEnvironment();
    // PATH is replaced by a fixed list, and PYTHONUNBUFFERED=1 makes the Python downloader write
    // its output unbuffered.
    environment.insert(QStringLiteral("PATH"),
                       QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin"));
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    return environment;
}

struct Run
{
    double wallMs = -1;
    double cpuMs = 0;
};

// Adds the links as pasted text, starts the store and runs an event loop until the scheduler stops
// running or the timeout hits. Any job not finished is printed with its log and makes wallMs -1.
Run throughStore(const QString &folder, const QStringList &links, int parallel)
{
    ToolContext tools;
    DownloadStore store(folder + QStringLiteral("/queue.json"), tools);
    store.scheduler().setParallel(parallel);
    store.add(links.join(QLatin1Char('\n')),
              {QStringLiteral("best"), QStringLiteral("MP4"), folder + QStringLiteral("/downloads"), {}, {}});
    QEventLoop loop;
    // Connected before start(), so a stop that comes early is not missed.
    QObject::connect(&store.scheduler(), &DownloadScheduler::runningChanged, &loop, [&](bool running) {
        if (!running)
            loop.quit();
    });
    QTimer::singleShot(runTimeout, &loop, &QEventLoop::quit);
    const auto cpu = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    store.start();
    // The loop is skipped if the scheduler isn't running after start(); otherwise it would sit out
    // the full timeout.
    if (store.scheduler().running())
        loop.exec();
    // CPU time is this process's own, measured across the run; the downloader processes it starts
    // are not counted.
    Run run{double(timer.nsecsElapsed()) / 1e6, (cpuSeconds() - cpu) * 1000};
    for (const auto &job : store.queue().jobs()) {
        if (job.state != JobState::finished) {
            std::fprintf(stderr, "store run: %s %s\n%s\n", qPrintable(nameOf(job.state)),
                         qPrintable(nameOf(job.status)), qPrintable(job.log));
            run.wallMs = -1;
        }
    }
    return run;
}

// Writes every job's arguments, NUL-separated, to a file fed to xargs. The result has wallMs -1 on
// uneven argument counts, a missing yt-dlp, a failed write, a timeout, or a non-zero or abnormal
// exit.
Run throughXargs(const QString &folder, const QStringList &links, int parallel)
{
    const auto program = executable(QStringLiteral("yt-dlp"));
    QByteArray list;
    qsizetype perJob = -1;
    for (const auto &link : links) {
        const auto job = VideoJob::create(link, QStringLiteral("127.0.0.1"), QStringLiteral("best"),
                                          QStringLiteral("MP4"), folder + QStringLiteral("/downloads"));
        const auto vector = arguments(job);
        // xargs cuts the list into commands by count, so every job must have as many arguments.
        if (perJob >= 0 && vector.size() != perJob)
            return {};
        perJob = vector.size();
        for (const auto &argument : vector)
            list += argument.toUtf8() + '\0';
    }
    QDir().mkpath(folder + QStringLiteral("/downloads"));
    const auto listPath = folder + QStringLiteral("/arguments");
    QFile file(listPath);
    if (!program || !file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
        return {};
    file.close();

    QProcess xargs;
    xargs.setProcessEnvironment(downloaderEnvironment());
    xargs.setStandardInputFile(listPath);
    xargs.setStandardOutputFile(QProcess::nullDevice());
    xargs.setStandardErrorFile(QProcess::nullDevice());
    const auto cpu = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    xargs.start(QStringLiteral("/usr/bin/xargs"),
                {QStringLiteral("-0"), QStringLiteral("-P"), QString::number(parallel), QStringLiteral("-n"),
                 QString::number(perJob), *program});
    // xargs exits non-zero when any command it ran failed, so one failed download fails the whole
    // side.
    if (!xargs.waitForFinished(runTimeout) || xargs.exitStatus() != QProcess::NormalExit ||
        xargs.exitCode() != 0)
        return {};
    return {double(timer.nsecsElapsed()) / 1e6, (cpuSeconds() - cpu) * 1000};
}

} // namespace

int engineBench(const Options &options)
{
    const int clips = options.integer(QStringLiteral("clips"), 12);
    const int parallel = options.integer(QStringLiteral("parallel"), 3);
    const int runs = options.integer(QStringLiteral("runs"), 3);
    if (!executable(QStringLiteral("yt-dlp")) || !executable(QStringLiteral("ffmpeg"))) {
        std::fputs("engine: yt-dlp and ffmpeg must be installed\n", stderr);
        return 1;
    }

    QTemporaryDir dir;
    const auto served = dir.filePath(QStringLiteral("served"));
    QDir().mkpath(served);
    qint64 bytes = 0;
    for (int i = 1; i <= clips; ++i) {
        // Names are zero-padded to two digits: clip01.mp4 to clip12.mp4 by default.
        const auto path = served + QStringLiteral("/clip%1.mp4").arg(i, 2, 10, QLatin1Char('0'));
        if (!makeBenchClip(path, i))
            return 1;
        bytes += QFileInfo(path).size();
    }
    QuietServer server(served);
    if (server.port() == 0)
        return 1;
    QStringList links;
    for (int i = 1; i <= clips; ++i)
        links << QStringLiteral("http://127.0.0.1:%1/clip%2.mp4")
                     .arg(server.port())
                     .arg(i, 2, 10, QLatin1Char('0'));

    Figure wall{QStringLiteral("wall time"), QStringLiteral("ms")};
    // A ceiling on the median of the per-run ratios: the store may take at most 5% longer than
    // xargs.
    Figure ratio{QStringLiteral("wall-time ratio (store / xargs), per run"), QStringLiteral("x"), 1.05};
    // A ceiling: this process's CPU time must stay at or under 5% of the store's wall time.
    Figure cpu{QStringLiteral("own CPU time, % of the run"), QStringLiteral("%"), 5.0};
    Figure cpuTime{QStringLiteral("own CPU time"), QStringLiteral("ms")};
    for (int run = 0; run < runs; ++run) {
        // Alternate the order, so that neither side always runs on a warmer machine.
        const auto folder = dir.filePath(QStringLiteral("run%1").arg(run));
        Run store;
        Run plain;
        for (int side = 0; side < 2; ++side) {
            // Run 0 starts with the store and run 1 with xargs, since (0 + 1) % 2 is 1, and so on
            // alternately.
            if ((side + run) % 2 == 0)
                store = throughStore(folder + QStringLiteral("/store"), links, parallel);
            else
                plain = throughXargs(folder + QStringLiteral("/xargs"), links, parallel);
        }
        // Both sides must report success and leave exactly `clips` .mp4 files; otherwise the bench
        // stops with status 1.
        if (store.wallMs < 0 || plain.wallMs < 0 ||
            filesIn(folder + QStringLiteral("/store/downloads")) != clips ||
            filesIn(folder + QStringLiteral("/xargs/downloads")) != clips) {
            std::fputs("engine: a run did not download every clip\n", stderr);
            return 1;
        }
        // Each run's files are deleted once counted, so disk use never grows past one run.
        QDir(folder).removeRecursively();
        wall.product << store.wallMs;
        wall.baseline << plain.wallMs;
        // The ratio is taken within each run, so its median is the median of ratios: 10500 ms
        // against 10000 ms gives 1.05.
        ratio.product << store.wallMs / plain.wallMs;
        // CPU as a share of wall time: 300 ms over 12000 ms is 2.5%.
        cpu.product << store.cpuMs / store.wallMs * 100;
        cpu.baseline << plain.cpuMs / plain.wallMs * 100;
        cpuTime.product << store.cpuMs;
        cpuTime.baseline << plain.cpuMs;
    }
    printFigures(
        QStringLiteral("engine --clips %1 --parallel %2: %1 clips (%3 MiB in all) from 127.0.0.1 with the "
                       "real yt-dlp and ffmpeg, %4 runs; baseline: the same command lines run by xargs -P %2 "
                       "(CPU time: this process only, children excluded)")
            .arg(clips)
            .arg(parallel)
            .arg(double(bytes) / (1024 * 1024), 0, 'f', 1)
            .arg(runs),
        {wall, ratio, cpu, cpuTime});
    return 0;
}
