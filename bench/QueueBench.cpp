// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading the queue file through the store, against writing and reading the same bytes.
#include "Bench.h"
#include "Jobs.h"

#include "core/QueueFile.h"
#include "engine/DownloadStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Nanoseconds to milliseconds, e.g. 2500000 ns gives 2.5.
double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int queueBench(const Options &options)
{
    const int count = options.integer(QStringLiteral("jobs"), 1000);
    const bool fullLogs =
        options.text(QStringLiteral("log"), QStringLiteral("full")) == QLatin1String("full");
    const int runs = options.integer(QStringLiteral("runs"), 5);
    // Any log value other than "full" means jobs without logs.
    const qsizetype logCharacters = fullLogs ? 16000 : 0;

    QTemporaryDir dir;
    const auto path = dir.filePath(QStringLiteral("state/queue.json"));
    const auto plainPath = dir.filePath(QStringLiteral("state/plain.bin"));
    const auto bytes = encodeQueue(sampleJobs(count, logCharacters));
    if (!writeQueueFile(path, bytes).isEmpty())
        return 1;

    Figure save{QStringLiteral("save (until written)"), QStringLiteral("ms")};
    Figure load{QStringLiteral("load with normalisation (new store)"), QStringLiteral("ms")};
    Figure stall{QStringLiteral("longest main-thread stall, a job ends (idle)"), QStringLiteral("ms")};
    // Targets apply to two settings only: 1,000 jobs with full logs get 250 ms, and 10,000 jobs
    // without logs get 150 ms.
    const bool targeted = (count == 1000 && fullLogs) || (count == 10000 && !fullLogs);
    if (targeted)
        save.target = load.target = fullLogs ? 250.0 : 150.0;
    // The issue asks that the end of a job in a queue of 1,000 full jobs never hold the window a frame.
    if (count == 1000 && fullLogs)
        stall.target = 16.0;

    const ToolContext tools{QStringList()};
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // A new store each run, so every run times a full load from the file.
        auto store = std::make_unique<DownloadStore>(path, tools);
        load.product << elapsedMs(timer);
        // A store that did not load every job fails the benchmark.
        if (store->queue().jobs().size() != count)
            return 1;

        timer.start();
        // Waiting for the write makes the save time run until the file is written, not just until
        // the save is requested.
        store->persistence().save();
        store->persistence().waitForSaved();
        save.product << elapsedMs(timer);

        // Twice the last save time plus 100 ms, e.g. a 40 ms save gives a 180 ms window.
        const auto window = int(save.product.last() * 2) + 100;
        // A job ends: it changes, then the queue is saved; the next change copies the list that the
        // writer still holds.
        const auto id = store->queue().jobs().first().id;
        stall.product << longestStall(
            [&] {
                store->queue().edit(id, [](VideoJob &job) { job.progress = 1.0; });
                store->persistence().save();
                store->queue().edit(id, [](VideoJob &job) { job.status = JobDetail::saved; });
            },
            window);
        // The pending write ends first, so the idle baseline over the same window is not disturbed
        // by it.
        store->persistence().waitForSaved();
        stall.baseline << longestStall(nullptr, window);
        if (!store->queue().notice().isEmpty())
            return 1;
        // The store is gone before the plain file work starts, so the two do not overlap.
        store.reset();

        timer.start();
        QSaveFile plain(plainPath);
        if (!plain.open(QIODevice::WriteOnly) || plain.write(bytes) != bytes.size() || !plain.commit())
            return 1;
        save.baseline << elapsedMs(timer);

        timer.start();
        QFile read(plainPath);
        if (!read.open(QIODevice::ReadOnly) || read.readAll().size() != bytes.size())
            return 1;
        load.baseline << elapsedMs(timer);
    }

    // The file size is printed in MiB with one decimal, e.g. 16777216 bytes gives "16.0".
    printFigures(QStringLiteral("queue --jobs %1: %2 jobs, logs of %3 characters, file of %4 MiB, %5 runs; "
                                "baseline: the same bytes written with QSaveFile and read with QFile")
                     .arg(count)
                     .arg(count)
                     .arg(logCharacters)
                     .arg(double(bytes.size()) / (1024 * 1024), 0, 'f', 1)
                     .arg(runs),
                 {save, load, stall});
    return 0;
}
