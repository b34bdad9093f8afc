// SPDX-License-Identifier: GPL-3.0-or-later
// The job list (store, model, filter proxy, delegate, view) with thousands of jobs, offscreen, against a
// QListView over a QStringListModel with the same titles. Each run is a fresh process, so that first
// paints and resident memory do not inherit anything from earlier runs.
#include "Bench.h"
#include "Jobs.h"

#include "core/QueueFile.h"
#include "engine/DownloadStore.h"
#include "ui/JobFilterProxy.h"
#include "ui/JobListModel.h"
#include "ui/JobListView.h"
#include "ui/Style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

// The character typed into the search field: it matches about two jobs in three (most by their links).
const auto typed = QStringLiteral("y");

// Wraps any view class, keeps its constructors, and calls `painted` after each paint of the base
// view, so that untilPainted can stop at the first paint after an action.
template<typename View> class Timed : public View
{
public:
    using View::View;
    // Set by untilPainted for one measurement and cleared after it; while empty, paints go
    // unobserved.
    std::function<void()> painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The base paint runs before the callback, so the recorded time includes the paint work
        // itself.
        View::paintEvent(event);
        if (painted)
            painted();
    }
};

// CPU time of the calling thread in milliseconds, e.g. tv_sec 2 and tv_nsec 500000000 give 2500.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// From the start of an action to the end of the view's next paint: the wall time, and the main
// thread's CPU time (its work, without the waits in between).
struct Span
{
    // -1 means "no paint seen yet"; untilPainted tests `wall < 0` for that, and a span still at -1
    // on return means no paint came within 10 s.
    double wall = -1;
    double cpu = -1;
};

// Starts both clocks, runs the action and waits in a local loop until the first paint after it; if
// the action led to a paint before returning, the span is already set and the loop is skipped.
template<typename View> Span untilPainted(Timed<View> &view, const std::function<void()> &action)
{
    QEventLoop loop;
    QElapsedTimer timer;
    Span span;
    double cpu = 0;
    // The lambda captures this call's locals by reference, which is why it is cleared again before
    // returning.
    view.painted = [&] {
        // Only the first paint counts; later paints while the loop winds down leave the span as it
        // is.
        if (span.wall < 0) {
            span = {double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpu};
            loop.quit();
        }
    };
    // Guard: with no paint in 10 s the loop quits and the span stays at -1 instead of the process
    // hanging.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    cpu = threadCpuMs();
    timer.start();
    action();
    if (span.wall < 0)
        loop.exec();
    // Must happen before return: the callback refers to loop, timer and span, which go out of
    // scope here.
    view.painted = nullptr;
    return span;
}

// Runs the fixed sequence of measurements and prints "name value" lines on stdout, which listBench
// reads back by these names.
template<typename View>
void printRun(Timed<View> &view, double load, Span firstPaint, const std::function<void()> &filterOn,
              const std::function<void()> &filterOff, const std::function<void(int)> &change,
              const std::function<int()> &rowCount)
{
    QList<double> refilter;
    QList<double> refilterCpu;
    QList<double> changed;
    QList<double> changedCpu;
    int rows = 0;
    // Nine rounds of filter on, then off; only the "on" spans are kept, and the "off" step brings
    // back the full list so every round starts from the same rows.
    for (int i = 0; i < 9; ++i) {
        const auto span = untilPainted(view, filterOn);
        refilter << span.wall;
        refilterCpu << span.cpu;
        // Rows left by the filter, read while it is on; the last round's value is the one printed.
        rows = rowCount();
        untilPainted(view, filterOff);
    }
    // A first change outside the timing, e.g. step -1 gives progress 0.09 and " 9%"; the empty
    // action then waits for the repaint it caused, so the timed loop starts with nothing pending.
    change(-1);
    untilPainted(view, [] {});
    // Each step gives a different value, e.g. step 3 gives progress 0.13 and " 13%" in the real
    // list, so every edit changes what is shown and leads to a repaint.
    for (int i = 0; i < 15; ++i) {
        const auto span = untilPainted(view, [&] { change(i); });
        changed << span.wall;
        changedCpu << span.cpu;
    }
    // Asks glibc to hand free heap memory back to the system before the resident size is read, so
    // freed memory is not counted.
    malloc_trim(0);
    std::printf("load %f\nfirstPaint %f\nfirstPaintCpu %f\nrefilter %f\nrefilterCpu %f\nchange %f\n"
                "changeCpu %f\nrss %f\nrows %d\n",
                load, firstPaint.wall, firstPaint.cpu, median(refilter), median(refilterCpu), median(changed),
                median(changedCpu), residentMiB(), rows);
}

// The product run: the load time covers only building the store from the file, and the first paint
// includes creating the model and wiring the proxy and view.
int runReal(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    ToolContext tools{QStringList()};
    DownloadStore store(path, tools);
    const auto load = double(timer.nsecsElapsed()) / 1e6;
    Timed<JobListView> view;
    std::unique_ptr<JobListModel> model;
    JobFilterProxy proxy;
    const auto firstPaint = untilPainted(view, [&] {
        model = std::make_unique<JobListModel>(&store.queue());
        proxy.setSourceModel(model.get());
        view.setModel(&proxy);
        view.resize(880, 640);
        view.show();
    });
    // Takes the second job, so the queue must hold at least two jobs.
    const auto id = store.queue().jobs().at(1).id;
    printRun(
        view, load, firstPaint, [&] { proxy.setSearch(typed, QLocale()); },
        [&] { proxy.setSearch(QString(), QLocale()); },
        [&](int step) {
            // What a progress line does to a downloading job.
            store.queue().edit(id, [&](VideoJob &job) {
                job.state = JobState::downloading;
                job.progress = 0.1 + step / 100.0;
                job.status = JobStatus::progress({QStringLiteral(" %1%").arg(10 + step),
                                                  QStringLiteral("2.31MiB/s"), QStringLiteral("00:12")});
            });
        },
        [&] { return int(proxy.rowCount()); });
    // The view was declared first, so it is destroyed last; detaching it keeps it from referring
    // to the proxy and model destroyed before it.
    view.setModel(nullptr);
    return 0;
}

// The baseline run over the same file, with Qt's stock list classes.
int runPlain(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    // The text that the real filter searches, so that the same rows stay.
    QStringList titles;
    // Title, link and artist are joined with no separator; the load time covers reading the file
    // and building these strings.
    for (const auto &job : readQueueFile(path))
        titles << job.title + job.url + job.tags.artist;
    const auto load = double(timer.nsecsElapsed()) / 1e6;
    Timed<QListView> view;
    // Lets QListView take one row's size for all rows instead of measuring each.
    view.setUniformItemSizes(true);
    std::unique_ptr<QStringListModel> model;
    QSortFilterProxyModel proxy;
    // Case-insensitive, so the typed "y" also matches "Y".
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    const auto firstPaint = untilPainted(view, [&] {
        model = std::make_unique<QStringListModel>(titles);
        proxy.setSourceModel(model.get());
        view.setModel(&proxy);
        view.resize(880, 640);
        view.show();
    });
    printRun(
        view, load, firstPaint, [&] { proxy.setFilterFixedString(typed); },
        [&] { proxy.setFilterFixedString(QString()); },
        [&](int step) { model->setData(model->index(1), titles.at(1) + QString::number(step)); },
        [&] { return int(proxy.rowCount()); });
    view.setModel(nullptr);
    return 0;
}

} // namespace

// Entry point of a child process: the variant, then the queue file path; with fewer than two
// arguments it returns 2, and any variant other than "real" runs the baseline.
int listRun(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return 2;
    applyLumatrekStyle();
    return arguments.at(0) == QLatin1String("real") ? runReal(arguments.at(1)) : runPlain(arguments.at(1));
}

int listBench(const Options &options)
{
    const int count = options.integer(QStringLiteral("jobs"), 10000);
    const int runs = options.integer(QStringLiteral("runs"), 5);
    const int logCharacters = options.integer(QStringLiteral("log"), 1000);
    QTemporaryDir dir;
    const auto path = dir.filePath(QStringLiteral("queue.json"));
    // A non-empty result from writeQueueFile is taken as a failure.
    if (!writeQueueFile(path, encodeQueue(sampleJobs(count, logCharacters))).isEmpty())
        return 1;

    // The optional third value is the figure's target, e.g. 100 ms for the first paint.
    Figure load{QStringLiteral("load (store / texts only)"), QStringLiteral("ms")};
    Figure firstPaint{QStringLiteral("first paint"), QStringLiteral("ms"), 100.0};
    Figure firstPaintCpu{QStringLiteral("first paint, main-thread CPU"), QStringLiteral("ms")};
    Figure refilter{QStringLiteral("re-filter after typing \"") + typed +
                        QStringLiteral("\", main-thread CPU"),
                    QStringLiteral("ms"), 20.0};
    Figure refilterWall{QStringLiteral("re-filter, until painted"), QStringLiteral("ms")};
    Figure change{QStringLiteral("one job's progress, main-thread CPU"), QStringLiteral("ms"), 2.0};
    Figure changeWall{QStringLiteral("one job's progress, until painted"), QStringLiteral("ms")};
    Figure memory{QStringLiteral("resident memory"), QStringLiteral("MiB"), 200.0};
    int rows = 0;
    // Children render offscreen and keep their configuration and runtime files in the temporary
    // folder.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    for (int run = 0; run < runs; ++run) {
        // The product and the baseline alternate within each run, so both meet much the same load
        // on the machine.
        for (const auto &variant : {QStringLiteral("real"), QStringLiteral("plain")}) {
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("list-run"), variant, path});
            // A child that takes longer than 2 minutes or exits non-zero ends the whole benchmark
            // with 1.
            if (!child.waitForFinished(120000) || child.exitCode() != 0)
                return 1;
            const auto values = printedValues(child.readAllStandardOutput());
            const bool real = variant == QLatin1String("real");
            // Note the pairing: `refilter` and `change` take the printed CPU values, while the
            // `…Wall` figures take the wall values printed under the shorter names.
            const std::pair<Figure *, const char *> keys[] = {{&load, "load"},
                                                              {&firstPaint, "firstPaint"},
                                                              {&firstPaintCpu, "firstPaintCpu"},
                                                              {&refilter, "refilterCpu"},
                                                              {&refilterWall, "refilter"},
                                                              {&change, "changeCpu"},
                                                              {&changeWall, "change"},
                                                              {&memory, "rss"}};
            for (const auto &[figure, key] : keys)
                (real ? figure->product : figure->baseline) << values.value(QLatin1String(key));
            // Rows come only from the product run, and the last run's count is the one kept.
            if (real)
                rows = int(values.value(QStringLiteral("rows")));
        }
    }
    printFigures(
        QStringLiteral("list: %1 jobs with logs of %2 characters in the job list, offscreen, 880x640 "
                       "(%3 rows left by the filter), %4 runs of fresh processes; baseline: QListView "
                       "over a QStringListModel of the searched texts with a QSortFilterProxyModel")
            .arg(count)
            .arg(logCharacters)
            .arg(rows)
            .arg(runs),
        {load, firstPaint, firstPaintCpu, refilter, refilterWall, change, changeWall, memory});
    return 0;
}
