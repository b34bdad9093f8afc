// SPDX-License-Identifier: GPL-3.0-or-later
// The history page over tens of thousands of finished downloads, offscreen: a search typed into its field
// a character at a time, against a QListView over a QSortFilterProxyModel of the same titles filtering
// on the main thread.
#include "Bench.h"

#include "library/HistorySearch.h"
#include "library/Library.h"
#include "library/LibraryDatabase.h"
#include "ui/HistoryModel.h"
#include "ui/HistoryView.h"
#include "ui/Style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <ctime>

namespace {

// Typed a character at a time: its first letter matches most entries, the whole of it a few.
const auto typed = QStringLiteral("etoilee 12");

// Sixteen words, several of them accented. The typed search has no accents, so "etoilee" does not
// match "étoilée" in the baseline proxy, which ignores case only.
const QStringList words{
    QStringLiteral("Nuit"),     QStringLiteral("étoilée"), QStringLiteral("Été"),
    QStringLiteral("indien"),   QStringLiteral("Concert"), QStringLiteral("piano"),
    QStringLiteral("Sérénade"), QStringLiteral("Live"),    QStringLiteral("Café"),
    QStringLiteral("Montréal"), QStringLiteral("Noël"),    QStringLiteral("Forêt"),
    QStringLiteral("Océan"),    QStringLiteral("Jazz"),    QStringLiteral("Symphonie"),
    QStringLiteral("Chanson"),
};

// Title i reads i's three lowest base-16 digits as words, lowest digit first, then i itself. For
// example, 300 = 1·256 + 2·16 + 12 gives "Océan Été étoilée 300". The word triple repeats every
// 4096 entries, but the trailing number keeps each title distinct.
QString titleOf(int i)
{
    return words.at(i % 16) + QLatin1Char(' ') + words.at((i / 16) % 16) + QLatin1Char(' ') +
           words.at((i / 256) % 16) + QLatin1Char(' ') + QString::number(i);
}

// A library of `count` entries, written in one transaction beside the schema the library makes.
bool fill(const QString &path, int count)
{
    {
        // Opening the library's own database object first creates its schema. Its scope then
        // closes it before a second connection writes.
        LibraryDatabase schema(path);
        if (!schema.open().error.isEmpty())
            return false;
    }
    bool written = false;
    {
        // A named connection keeps the default one untouched. It is removed only after this scope
        // ends, so no QSqlDatabase handle to it is still alive when removeDatabase runs.
        auto database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        database.setDatabaseName(path);
        // If opening or starting the transaction fails, the loop below never runs and false is
        // returned.
        written = database.open() && database.transaction();
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO history (identity, link, title, channel, site, file, size, "
                                     "quality, format, finished) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The loop stops at the first failed insert. Values are bound in the order of the INSERT's
        // columns.
        for (int i = 0; written && i < count; ++i) {
            // Ids are zero-padded to ten digits, so i = 42 gives "v0000000042".
            const auto id = QStringLiteral("v%1").arg(i, 10, 10, QLatin1Char('0'));
            const auto title = titleOf(i);
            for (const auto &value :
                 {QVariant(QStringLiteral("youtube:") + id),
                  QVariant(QStringLiteral("https://www.youtube.com/watch?v=") + id), QVariant(title),
                  QVariant(QStringLiteral("Chaîne %1").arg(i % 97)),
                  QVariant(QStringLiteral("www.youtube.com")),
                  QVariant(QStringLiteral("/home/user/Vidéos/Lumatrek/%1 [%2].mp4").arg(title, id)),
                  QVariant(qint64(40000000 + i)), QVariant(QStringLiteral("1080")),
                  QVariant(QStringLiteral("MP4")), QVariant(1700000000000LL + i * 60000LL)})
                query.addBindValue(value);
            written = query.exec();
        }
        // Because of the short-circuit, the commit is tried only when every insert succeeded.
        written = written && database.commit();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return written;
}

// Returns the CPU time used by the calling thread alone, in milliseconds. Time the thread spends
// waiting or descheduled does not count.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One keystroke: when its answer came; the longest gap between two beats of a 1 ms timer on the main
// thread while it was answered (what the user would see, the machine's other work included); and the
// most main-thread CPU time spent within one such gap (the longest the window's own work held the
// event loop, whatever else the machine was doing).
struct Keystroke
{
    // The answer stays -1 unless `answered` returned true within the window.
    double answer = -1;
    double stall = 0;
    double work = 0;
};

// Runs a 250 ms event loop with a precise 1 ms timer beating throughout. `type` is called 20 ms
// in, and `answered` is checked at once, then on each idle pass of a zero-interval timer until it
// returns true.
Keystroke keystroke(const std::function<void()> &type, const std::function<bool()> &answered)
{
    QElapsedTimer clock;
    Keystroke result;
    double lastBeat = 0;
    double lastCpu = threadCpuMs();
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    // Each beat records the wall-clock gap and the thread CPU time since the previous beat.
    // lastCpu is read again after the maxima, so this handler's own work is not charged to the
    // next gap.
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const auto now = double(clock.nsecsElapsed()) / 1e6;
        const auto cpu = threadCpuMs();
        result.stall = std::max(result.stall, now - lastBeat);
        result.work = std::max(result.work, cpu - lastCpu);
        lastBeat = now;
        lastCpu = threadCpuMs();
    });
    double typedAt = 0;
    QTimer poll;
    poll.setInterval(0);
    const auto check = [&] {
        if (!answered())
            return;
        // The answer is measured from just before `type` was called, so a search that finishes
        // inside `type` still counts its full cost.
        result.answer = double(clock.nsecsElapsed()) / 1e6 - typedAt;
        poll.stop();
    };
    QObject::connect(&poll, &QTimer::timeout, check);
    QEventLoop loop;
    // 20 ms into the window, so that the beats run before it too.
    QTimer::singleShot(20, [&] {
        typedAt = double(clock.nsecsElapsed()) / 1e6;
        type();
        check();
        // Polling starts only when the direct check right after typing did not already see the
        // answer.
        if (result.answer < 0)
            poll.start();
    });
    // The loop always runs the full 250 ms, even once the answer has come, so stalls from work the
    // keystroke left queued are still caught.
    QTimer::singleShot(250, &loop, &QEventLoop::quit);
    clock.start();
    // lastCpu is read again here so that the setup above does not count as the first gap's work.
    lastCpu = threadCpuMs();
    beat.start();
    loop.exec();
    return result;
}

} // namespace

// Each run times the library loading until its loaded signal, then matchingKeys for the first
// letter on this thread. It then types the search into a HistoryView one character at a time and
// keeps the worst keystroke. Finally it builds the plain list over a proxy and types the same
// string into that.
int historyBench(const Options &options)
{
    const int count = options.integer(QStringLiteral("entries"), 50000);
    const int runs = options.integer(QStringLiteral("runs"), 5);
    applyLumatrekStyle();
    QTemporaryDir dir;
    const auto path = dir.filePath(QStringLiteral("library.sqlite"));
    if (!fill(path, count))
        return 1;

    Figure load{QStringLiteral("history read (worker) / titles listed"), QStringLiteral("ms")};
    Figure answer{QStringLiteral("slowest keystroke answered"), QStringLiteral("ms"), 100.0};
    Figure work{QStringLiteral("longest main-thread work, typing"), QStringLiteral("ms"), 16.0};
    Figure search{QStringLiteral("the search alone, first letter, one thread"), QStringLiteral("ms")};
    Figure stall{QStringLiteral("longest gap between beats, typing"), QStringLiteral("ms")};
    qsizetype rows = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        Library library(path);
        QEventLoop loop;
        QObject::connect(&library, &Library::loaded, &loop, &QEventLoop::quit);
        loop.exec();
        load.product << double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        // The first letter matches most titles, so its search is the heaviest.
        const auto found = matchingKeys(library.searchKeys(), typed.left(1));
        search.product << double(timer.nsecsElapsed()) / 1e6;
        if (found.isEmpty())
            return 1;
        HistoryView view(library);
        view.resize(900, 640);
        view.show();
        QObject::connect(&view.model(), &HistoryModel::searchSettled, &loop, &QEventLoop::quit);
        // This waits until any search from opening has settled, so the first keystroke is not
        // measured against leftover work. It runs the loop only when not already settled, since
        // otherwise it would wait for a signal that never comes.
        if (!view.model().isSettled())
            loop.exec();
        Keystroke worst;
        // The lengths run 1 to 10, typing "e", "et", … up to "etoilee 12".
        for (qsizetype length = 1; length <= typed.size(); ++length) {
            const auto result = keystroke([&] { view.searchField()->setText(typed.left(length)); },
                                          [&] { return view.model().isSettled(); });
            // A keystroke that never settled within its 250 ms window fails the benchmark.
            if (result.answer < 0)
                return 1;
            // Each maximum is kept on its own, so one worst entry may combine figures from
            // different keystrokes.
            worst = {std::max(worst.answer, result.answer), std::max(worst.stall, result.stall),
                     std::max(worst.work, result.work)};
        }
        rows = view.model().rowCount();
        answer.product << worst.answer;
        stall.product << worst.stall;
        work.product << worst.work;

        // The baseline's load is timed from building the titles through showing the list.
        timer.restart();
        QStringList titles;
        for (int i = 0; i < count; ++i)
            titles << titleOf(i);
        QStringListModel model(titles);
        QSortFilterProxyModel proxy;
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSourceModel(&model);
        QListView plain;
        plain.setUniformItemSizes(true);
        plain.setModel(&proxy);
        plain.resize(900, 640);
        plain.show();
        load.baseline << double(timer.nsecsElapsed()) / 1e6;
        worst = {};
        for (qsizetype length = 1; length <= typed.size(); ++length) {
            const auto result =
                keystroke([&] { proxy.setFilterFixedString(typed.left(length)); }, [] { return true; });
            worst = {std::max(worst.answer, result.answer), std::max(worst.stall, result.stall),
                     std::max(worst.work, result.work)};
        }
        answer.baseline << worst.answer;
        stall.baseline << worst.stall;
        work.baseline << worst.work;
    }
    printFigures(QStringLiteral("history: %1 entries, \"%2\" typed a character at a time into the history's "
                                "search field, offscreen, 900x640 (%3 rows found), %4 runs; baseline: "
                                "QListView over a QSortFilterProxyModel of the titles, filtered on the "
                                "main thread (it ignores case, not accents)")
                     .arg(count)
                     .arg(typed)
                     .arg(rows)
                     .arg(runs),
                 {load, search, answer, work, stall});
    return 0;
}
