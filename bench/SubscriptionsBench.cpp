// SPDX-License-Identifier: GPL-3.0-or-later
// Followed channels: a check of a channel of thousands of videos with one new one against reading the
// first page of the same list, from a fake yt-dlp that prints the channel newest first a page at a time;
// then checks in fresh processes killed at random moments, the channel growing between them: every new
// video must end in the queue file exactly once, and the database must stay whole.
#include "Bench.h"

#include "core/QueueFile.h"
#include "engine/CommandLine.h"
#include "engine/DownloadStore.h"
#include "engine/ToolContext.h"
#include "library/Library.h"
#include "library/SubscriptionChecker.h"
#include "search/PlaylistReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

const auto channelLink = QStringLiteral("https://www.youtube.com/@bench/videos");
constexpr int pageSize = 30;

// yt-dlp reading a channel's flat list: the ids of channel.txt beside it, newest first, 30 a page, each
// page after 100 ms as a site's next page would come.
const char fakeYtDlp[] = R"(#!/usr/bin/python3
import json, os, sys, time
if "--version" in sys.argv:
    print("2025.10.22"); sys.exit(0)
here = os.path.dirname(os.path.realpath(__file__))
ids = open(os.path.join(here, "channel.txt")).read().split()
for start in range(0, len(ids), 30):
    time.sleep(0.1)
    for i in ids[start:start + 30]:
        sys.stdout.write(json.dumps({"_type": "url", "ie_key": "Youtube", "id": i, "title": "Video " + i,
                                     "url": "https://www.youtube.com/watch?v=" + i, "duration": 600}) + "\n")
    sys.stdout.flush()
)";

QString videoId(int n)
{
    return QStringLiteral("v%1").arg(n, 10, 10, QLatin1Char('0'));
}

bool writeChannel(const QString &folder, int newest)
{
    QFile file(folder + QStringLiteral("/channel.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int n = newest; n >= 1; --n)
        file.write(videoId(n).toLatin1() + '\n');
    return true;
}

bool makeTools(const QString &folder)
{
    QFile script(folder + QStringLiteral("/yt-dlp"));
    return script.open(QIODevice::WriteOnly) && script.write(fakeYtDlp) > 0 &&
           script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The ids of the channel's `count` videos, known but the newest.
QStringList knownBut(int newest, int count)
{
    QStringList known;
    for (int n = newest - count + 1; n < newest; ++n)
        known << videoIdentity(QStringLiteral("https://www.youtube.com/watch?v=") + videoId(n));
    return known;
}

QString integrity(const QString &path)
{
    QString result;
    {
        auto database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
                result = query.value(0).toString();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
    return result;
}

} // namespace

// One check in a process of its own, as a window or the timer would run it; `follow` first follows the
// channel with what it lists as seen.
int subscriptionsRun(const QStringList &arguments)
{
    if (arguments.size() < 3)
        return 2;
    const auto &data = arguments.at(0);
    const ToolContext tools({arguments.at(1)});
    Library library(data + QStringLiteral("/library.sqlite"));
    if (!waitFor([&] { return library.isLoaded(); }, 10000))
        return 1;
    if (arguments.at(2) == QLatin1String("follow")) {
        Subscription subscription;
        subscription.link = channelLink;
        subscription.title = QStringLiteral("Bench");
        library.subscribe(subscription, knownBut(arguments.at(3).toInt() + 1, arguments.at(3).toInt() + 1));
        return waitFor([&] { return !library.subscriptions().isEmpty(); }, 10000) ? 0 : 1;
    }
    DownloadStore store(data + QStringLiteral("/queue.json"), tools);
    SubscriptionChecker checker(library, tools);
    QObject::connect(&checker, &SubscriptionChecker::found, &store,
                     [&](const Subscription &, const QList<FoundVideo> &videos) {
                         QList<DownloadStore::Link> links;
                         for (const auto &video : videos)
                             links.append({video.url, video.title});
                         store.add(links, {QStringLiteral("best"), QStringLiteral("MP4"), data, {}, {}, {}});
                         store.persistence().waitForSaved();
                     });
    if (library.subscriptions().isEmpty())
        return 1;
    checker.check(library.subscriptions().first().id);
    return waitFor([&] { return !checker.busy(); }, 60000) ? 0 : 1;
}

int subscriptionsBench(const Options &options)
{
    const int videos = options.integer(QStringLiteral("videos"), 5000);
    const int runs = options.integer(QStringLiteral("runs"), 5);
    const int kills = options.integer(QStringLiteral("checks"), 1000);
    QTemporaryDir tools;
    if (!makeTools(tools.path()) || !writeChannel(tools.path(), videos))
        return 1;

    // A check with one new video beside reading the first page of the same list.
    Figure check{QStringLiteral("check, 1 new video of %1").arg(videos), QStringLiteral("ms")};
    const ToolContext context({tools.path()});
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir data;
        Library library(data.filePath(QStringLiteral("library.sqlite")));
        if (!waitFor([&] { return library.isLoaded(); }, 10000))
            return 1;
        Subscription subscription;
        subscription.link = channelLink;
        library.subscribe(subscription, knownBut(videos, videos));
        if (!waitFor([&] { return !library.subscriptions().isEmpty(); }, 10000))
            return 1;
        SubscriptionChecker checker(library, context);
        int found = -1;
        QObject::connect(
            &checker, &SubscriptionChecker::found,
            [&](const Subscription &, const QList<FoundVideo> &news) { found = int(news.size()); });
        QElapsedTimer timer;
        timer.start();
        checker.check(library.subscriptions().first().id);
        if (!waitFor([&] { return !checker.busy(); }, 120000) || found != 1)
            return 1;
        check.product << double(timer.nsecsElapsed()) / 1e6;

        PlaylistReader reader(context);
        qsizetype read = 0;
        QObject::connect(&reader, &PlaylistReader::entriesArrived,
                         [&](const QList<FoundVideo> &entries) { read += entries.size(); });
        timer.restart();
        reader.read(channelLink);
        if (!waitFor([&] { return read >= pageSize; }, 120000))
            return 1;
        check.baseline << double(timer.nsecsElapsed()) / 1e6;
        reader.cancel();
    }
    check.target = median(check.baseline) * 1.2;
    printFigures(
        QStringLiteral("subscriptions: a check of a channel of %1 videos (a fake yt-dlp, newest first, %2 "
                       "a page every 100 ms) that has 1 new video; baseline: reading its first page, "
                       "%3 runs; target: 1.2 times the baseline")
            .arg(videos)
            .arg(pageSize)
            .arg(runs),
        {check});

    // Checks killed at random moments while the channel grows by a video before each.
    QTemporaryDir data;
    const int start = 40;
    if (!writeChannel(tools.path(), start))
        return 1;
    const auto child = [&](const QStringList &arguments, int killAfterMs) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      QStringList{QStringLiteral("subscriptions-run"), data.path(), tools.path()}
                          << arguments);
        if (killAfterMs >= 0 && !process.waitForFinished(killAfterMs))
            ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(120000);
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    if (!child({QStringLiteral("follow"), QString::number(start)}, -1))
        return 1;
    int damaged = 0;
    int killed = 0;
    auto *random = QRandomGenerator::global();
    for (int round = 1; round <= kills; ++round) {
        if (!writeChannel(tools.path(), start + round))
            return 1;
        // Most checks are killed somewhere between the start and their end (about 0.3 s here).
        const bool kill = random->bounded(4) != 0;
        killed += kill ? 1 : 0;
        child({QStringLiteral("check")}, kill ? int(random->bounded(450)) : -1);
        if (integrity(data.filePath(QStringLiteral("library.sqlite"))) != QLatin1String("ok"))
            ++damaged;
    }
    if (!child({QStringLiteral("check")}, -1))
        return 1;
    QHash<QString, int> queued;
    for (const auto &job : readQueueFile(data.filePath(QStringLiteral("queue.json"))))
        ++queued[job.url.section(QLatin1Char('='), -1)];
    int lost = 0;
    int twice = 0;
    for (int n = start + 1; n <= start + kills; ++n) {
        const auto count = queued.value(videoId(n));
        lost += count == 0 ? 1 : 0;
        twice += count > 1 ? 1 : 0;
    }
    std::printf(
        "\nsubscriptions: %d checks in fresh processes, %d of them killed (SIGKILL) at a random moment, "
        "one new video before each\n  new videos queued: %d of %d; lost: %d; queued twice: %d; "
        "integrity_check not ok: %d\n",
        kills, killed, int(queued.size()), kills, lost, twice, damaged);
    return lost == 0 && twice == 0 && damaged == 0 ? 0 : 1;
}
