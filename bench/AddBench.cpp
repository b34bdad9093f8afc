// SPDX-License-Identifier: GPL-3.0-or-later
// Many videos added at once: the entries ticked in a long playlist, each with its title, beside the same
// number of links pasted, with the queue shown in its list.
#include "Bench.h"

#include "engine/DownloadStore.h"
#include "ui/JobFilterProxy.h"
#include "ui/JobListModel.h"
#include "ui/JobListView.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

// Each run makes two passes over the same `count` links in a fresh store, queue file and shown
// list. The titled pass is the product and the pasted pass the baseline. A pass that leaves the
// wrong number of jobs ends the bench with status 1.
int addBench(const Options &options)
{
    const int count = options.integer(QStringLiteral("entries"), 20000);
    const int runs = options.integer(QStringLiteral("runs"), 3);

    QList<DownloadStore::Link> picked;
    QStringList pasted;
    for (int i = 0; i < count; ++i) {
        // The index is zero-padded to 11 digits, so each link is distinct and of one length: i =
        // 42 gives "00000000042".
        const auto url =
            QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i, 11, 10, QLatin1Char('0'));
        picked.append({url, QStringLiteral("Entrée %1 de la playlist").arg(i)});
        pasted << url;
    }

    Figure stall{QStringLiteral("longest main-thread stall"), QStringLiteral("ms"), 100.0};
    Figure duration{QStringLiteral("time to add"), QStringLiteral("ms")};
    for (int run = 0; run < runs; ++run) {
        // The titled pass is recorded as the product and the pasted pass as the baseline, each in
        // its own temporary folder and store, so neither pass starts with the other's jobs.
        for (const bool titled : {true, false}) {
            QTemporaryDir dir;
            ToolContext tools{QStringList()};
            DownloadStore store(dir.filePath(QStringLiteral("queue.json")), tools);
            JobListModel model(&store.queue());
            JobFilterProxy proxy;
            proxy.setSourceModel(&model);
            JobListView view;
            view.setModel(&proxy);
            view.resize(900, 700);
            // The list is shown, so painting the added rows also falls on the main thread during
            // the measured window.
            view.show();
            double took = 0;
            // `took` times the add call alone, while `longest` also covers whatever the event loop
            // runs after it within the 3000 ms window.
            const auto longest = longestStall(
                [&] {
                    QElapsedTimer timer;
                    timer.start();
                    if (titled)
                        store.add(picked,
                                  {QStringLiteral("best"), QStringLiteral("MP4"), dir.path(), {}, {}});
                    else
                        store.add(pasted.join(QLatin1Char('\n')),
                                  {QStringLiteral("best"), QStringLiteral("MP4"), dir.path(), {}, {}});
                    took = double(timer.nsecsElapsed()) / 1e6;
                },
                3000);
            // Blocks until the store's save is done, before the checks and before the store and
            // its folder are destroyed at the end of the pass.
            store.persistence().waitForSaved();
            // Only the count and the last title are checked; a mismatch returns 1 with nothing
            // printed.
            if (store.queue().jobs().size() != count ||
                (titled && store.queue().jobs().last().title != picked.last().title))
                return 1;
            (titled ? stall.product : stall.baseline) << longest;
            (titled ? duration.product : duration.baseline) << took;
        }
    }
    printFigures(
        QStringLiteral("add --entries %1: %1 picked entries with their titles, shown in the queue's list, "
                       "%2 runs; baseline: the same links pasted")
            .arg(count)
            .arg(runs),
        {stall, duration});
    return 0;
}
