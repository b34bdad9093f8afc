// SPDX-License-Identifier: GPL-3.0-or-later
// Many videos added at once: the entries ticked in a long playlist, each with its title, beside the same
// number of links pasted, with the queue shown in its list.
#include "Bench.h"

#include "engine/DownloadStore.h"
#include "ui/JobFilterProxy.h"
#include "ui/JobListModel.h"
#include "ui/JobListView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// The longest gap between two beats of a 1 ms timer on the main thread while `action` runs, started
// 20 ms into the window, and the time the action itself took.
std::pair<double, double> stallAndDuration(const std::function<void()> &action, int windowMs)
{
    QElapsedTimer clock;
    double last = 0;
    double longest = 0;
    double duration = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const auto now = double(clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    });
    QEventLoop loop;
    QTimer::singleShot(20, [&] {
        QElapsedTimer timer;
        timer.start();
        action();
        duration = double(timer.nsecsElapsed()) / 1e6;
    });
    QTimer::singleShot(windowMs, &loop, &QEventLoop::quit);
    clock.start();
    beat.start();
    loop.exec();
    return {longest, duration};
}

} // namespace

int addBench(const Options &options)
{
    const int count = options.integer(QStringLiteral("entries"), 20000);
    const int runs = options.integer(QStringLiteral("runs"), 3);

    QList<DownloadStore::Link> picked;
    QStringList pasted;
    for (int i = 0; i < count; ++i) {
        const auto url =
            QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i, 11, 10, QLatin1Char('0'));
        picked.append({url, QStringLiteral("Entrée %1 de la playlist").arg(i)});
        pasted << url;
    }

    Figure stall{QStringLiteral("longest main-thread stall"), QStringLiteral("ms"), 100.0};
    Figure duration{QStringLiteral("time to add"), QStringLiteral("ms")};
    for (int run = 0; run < runs; ++run) {
        for (const bool titled : {true, false}) {
            QTemporaryDir dir;
            DownloadStore store(dir.filePath(QStringLiteral("queue.json")), {});
            JobListModel model(&store);
            JobFilterProxy proxy;
            proxy.setSourceModel(&model);
            JobListView view;
            view.setModel(&proxy);
            view.resize(900, 700);
            view.show();
            const auto [longest, took] = stallAndDuration(
                [&] {
                    if (titled)
                        store.add(picked, QStringLiteral("best"), QStringLiteral("MP4"), dir.path(), {}, {});
                    else
                        store.add(pasted.join(QLatin1Char('\n')), QStringLiteral("best"),
                                  QStringLiteral("MP4"), dir.path(), {}, {});
                },
                3000);
            store.waitForSaved();
            if (store.jobs().size() != count || (titled && store.jobs().last().title != picked.last().title))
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
