// SPDX-License-Identifier: GPL-3.0-or-later
// The playlist picker filling from a fake yt-dlp that prints thousands of flat entries a page at a time,
// offscreen, against a plain QListView over a QStringListModel that reads the same output itself (each
// line parsed on the main thread as it comes, its title appended). Each run is a fresh process.
#include "Bench.h"

#include "common/TestSupport.h"
#include "core/Languages.h"
#include "ui/PlaylistPicker.h"
#include "ui/SearchResultModel.h"
#include "ui/SearchResultView.h"
#include "ui/Style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QProcess>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// CPU time of the calling thread in milliseconds, as tv_sec × 1e3 plus tv_nsec / 1e6.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Watches a list while it fills: the first paint with a row, the first paint with every row, and the
// longest time the event loop went without turning (a 1 ms timer that should fire a thousand times a
// second).
class FillWatch : public QObject
{
public:
    // Watches paints on the viewport through an event filter, while a 1 ms timer measures how late
    // the event loop comes round.
    FillWatch(QAbstractItemView &view, int expected, std::function<bool()> done)
        : m_view(view)
        , m_expected(expected)
        , m_done(std::move(done))
    {
        view.viewport()->installEventFilter(this);
        m_tick.setInterval(1);
        // Each tick records the gap since the previous one, and the largest gap is kept, e.g.
        // ticks at 3 ms and then 48 ms record a 45 ms stall.
        connect(&m_tick, &QTimer::timeout, this, [this] {
            const auto now = m_clock.nsecsElapsed();
            m_stall = std::max(m_stall, double(now - m_lastTick) / 1e6);
            m_lastTick = now;
        });
    }

    // Must be called just before the action that starts the fill; m_lastTick set to 0 matches the
    // fresh clock, so the first gap counts from here.
    void start()
    {
        m_cpu = threadCpuMs();
        m_clock.start();
        m_lastTick = 0;
        m_tick.start();
    }

    // Blocks until eventFilter sees the full list painted or 120 s pass; it returns true only when
    // the full paint was seen.
    bool run()
    {
        QTimer::singleShot(120000, &m_loop, &QEventLoop::quit);
        m_loop.exec();
        return last > 0;
    }

    // Milliseconds since start(), or -1 until seen.
    double first = -1;
    double last = -1;
    double cpu = -1;
    double stall() const { return m_stall; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the fill is complete every event passes straight through, so `first`, `last` and
        // `cpu` stay fixed.
        if (event->type() != QEvent::Paint || last > 0)
            return QObject::eventFilter(watched, event);
        // Rows are counted at paint time, so `first` is the first paint with at least one row in
        // the model.
        const auto rows = m_view.model()->rowCount();
        const auto now = double(m_clock.nsecsElapsed()) / 1e6;
        if (rows > 0 && first < 0)
            first = now;
        // Completion needs the exact expected count and the done predicate; a count that
        // overshoots the expected one never completes and ends in the 120 s timeout.
        if (rows == m_expected && m_done()) {
            last = now;
            cpu = threadCpuMs() - m_cpu;
            m_tick.stop();
            m_loop.quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Held by reference: the view must outlive the watcher.
    QAbstractItemView &m_view;
    const int m_expected;
    const std::function<bool()> m_done;
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_lastTick = 0;
    double m_stall = 0;
    double m_cpu = 0;
    QEventLoop m_loop;
};

// The window's first paint (style, fonts) is behind it before the clock starts.
void settle()
{
    // Keeps the event loop turning for 300 ms, in slices of up to 50 ms.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void print(const FillWatch &watch)
{
    std::printf("first %f\nlast %f\ncpu %f\nstall %f\nrss %f\n", watch.first, watch.last, watch.cpu,
                watch.stall(), residentMiB());
}

// The product run: the picker gets callbacks that do nothing, is shown and settled, and is then
// timed from the call to read until the last row is painted.
int runReal(const QString &tools, const QString &link, int entries)
{
    const ToolContext context({tools});
    PlaylistPicker picker([](const QList<FoundVideo> &) {}, context, [](const QString &) { return false; },
                          nullptr, [](const QUrl &) { return true; });
    picker.resize(930, 620);
    picker.show();
    settle();
    auto *view = picker.findChild<SearchResultView *>();
    // Done once the reading has ended, which the picker shows by hiding its "Annuler".
    QAbstractButton *cancel = nullptr;
    const auto buttons = picker.findChildren<QAbstractButton *>();
    for (auto *button : buttons) {
        // The cancel button is found by its text.
        if (button->text() == L("Annuler"))
            cancel = button;
    }
    // Without that button there is no sign that the read has ended, so the run fails.
    if (!cancel)
        return 1;
    FillWatch watch(*view, entries, [cancel] { return !cancel->isVisible(); });
    watch.start();
    // Called after start(), so the clock covers the whole read, including starting the process.
    picker.read(link);
    if (!watch.run())
        return 1;
    print(watch);
    return 0;
}

// The baseline: it starts yt-dlp itself and parses its output on the main thread, chunk by chunk.
int runPlain(const QString &tools, const QString &link, int entries)
{
    QListView view;
    view.setUniformItemSizes(true);
    QStringListModel model;
    view.setModel(&model);
    view.resize(930, 620);
    view.show();
    settle();
    QProcess process;
    QByteArray pending;
    bool ended = false;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &view, [&] {
        pending += process.readAllStandardOutput();
        // Only whole lines are parsed: for "a\nb\nc" the last newline is at 3, so end is 4,
        // "a\nb\n" is parsed and "c" waits for the next chunk; with no newline, end is 0 and
        // nothing is taken.
        const auto end = pending.lastIndexOf('\n') + 1;
        QStringList titles;
        for (const auto &line : pending.left(end).split('\n')) {
            // A line that is not a JSON object still yields a row, with an empty title.
            if (!line.isEmpty())
                titles << QJsonDocument::fromJson(line).object().value(QLatin1String("title")).toString();
        }
        pending.remove(0, end);
        const auto first = model.rowCount();
        // One insert per chunk, then the titles are set row by row.
        model.insertRows(first, int(titles.size()));
        for (int i = 0; i < titles.size(); ++i)
            model.setData(model.index(first + i), titles.at(i));
    });
    // The repaint request ensures a paint follows `ended` becoming true; otherwise, if the last
    // rows were already painted, no later paint would come and run() would wait for its timeout.
    QObject::connect(&process, &QProcess::finished, &view, [&] {
        ended = true;
        view.viewport()->update();
    });
    FillWatch watch(view, entries, [&] { return ended; });
    watch.start();
    // "--" keeps the link from being read as an option.
    process.start(
        tools + QStringLiteral("/yt-dlp"),
        {QStringLiteral("--flat-playlist"), QStringLiteral("--dump-json"), QStringLiteral("--"), link});
    if (!watch.run())
        return 1;
    print(watch);
    return 0;
}

} // namespace

// Child entry point: variant, tools folder, link, entry count; toInt gives 0 for text that is not
// a number.
int playlistRun(const QStringList &arguments)
{
    if (arguments.size() < 4)
        return 2;
    applyLumatrekStyle();
    const auto entries = arguments.at(3).toInt();
    return arguments.at(0) == QLatin1String("real") ? runReal(arguments.at(1), arguments.at(2), entries)
                                                    : runPlain(arguments.at(1), arguments.at(2), entries);
}

int playlistBench(const Options &options)
{
    const int entries = options.integer(QStringLiteral("entries"), 5000);
    const int runs = options.integer(QStringLiteral("runs"), 5);
    QTemporaryDir dir;
    ToolFolder tools;
    // Puts the fake playlist script into the tool folder under the name yt-dlp; if that fails, the
    // benchmark returns 1.
    if (!tools.link(QStringLiteral("yt-dlp"), testsDir() + QStringLiteral("/ui/fake-yt-dlp-playlist")))
        return 1;
    // The entry count is part of the link that both runs pass to yt-dlp.
    const auto link = QStringLiteral("https://www.youtube.com/playlist?list=many%1").arg(entries);

    Figure first{QStringLiteral("first row painted"), QStringLiteral("ms")};
    Figure last{QStringLiteral("last row in, painted"), QStringLiteral("ms")};
    Figure cpu{QStringLiteral("main-thread CPU until then"), QStringLiteral("ms")};
    Figure stall{QStringLiteral("longest main-thread stall"), QStringLiteral("ms")};
    Figure memory{QStringLiteral("resident memory"), QStringLiteral("MiB")};
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    for (int run = 0; run < runs; ++run) {
        for (const auto &variant : {QStringLiteral("real"), QStringLiteral("plain")}) {
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(
                QCoreApplication::applicationFilePath(),
                {QStringLiteral("playlist-run"), variant, tools.path(), link, QString::number(entries)});
            // Each child gets 3 minutes; a timeout or a non-zero exit ends the benchmark with 1.
            if (!child.waitForFinished(180000) || child.exitCode() != 0)
                return 1;
            const auto values = printedValues(child.readAllStandardOutput());
            const bool real = variant == QLatin1String("real");
            const std::pair<Figure *, const char *> keys[] = {
                {&first, "first"}, {&last, "last"}, {&cpu, "cpu"}, {&stall, "stall"}, {&memory, "rss"}};
            for (const auto &[figure, key] : keys)
                (real ? figure->product : figure->baseline) << values.value(QLatin1String(key));
        }
    }
    printFigures(
        QStringLiteral("playlist: %1 entries from a fake yt-dlp (a page of 100 at a time) into the playlist "
                       "picker, offscreen, 930x620, %2 runs of fresh processes; baseline: QListView over a "
                       "QStringListModel, each line parsed on the main thread as it comes")
            .arg(entries)
            .arg(runs),
        {first, last, cpu, stall, memory});
    return 0;
}
