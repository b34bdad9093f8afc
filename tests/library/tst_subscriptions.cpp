// SPDX-License-Identifier: GPL-3.0-or-later
// Followed channels: which videos of a list are new and wanted, and checks end to end with the real
// yt-dlp reading a local page, across a restart.
#include "common/TestSupport.h"
#include "engine/CommandLine.h"
#include "engine/ToolContext.h"
#include "library/Library.h"
#include "library/SubscriptionChecker.h"
#include "search/SearchTarget.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

FoundVideo video(const QString &id, int seconds = 600, const QString &title = u"Vidéo"_s)
{
    FoundVideo found;
    found.id = id;
    found.url = u"https://www.youtube.com/watch?v="_s + id;
    found.title = title;
    found.seconds = seconds;
    return found;
}

QStringList idsOf(const QList<FoundVideo> &videos)
{
    QStringList ids;
    for (const auto &found : videos)
        ids << found.id;
    return ids;
}

const auto channel = u"https://www.youtube.com/@chaine/videos"_s;

} // namespace

class SubscriptionsTest : public QObject
{
    Q_OBJECT

    // Follows `link` in `library` with `known` seen already, and waits until it is stored.
    static Subscription follow(Library &library, const QString &link, const QStringList &known)
    {
        Subscription subscription;
        subscription.link = link;
        subscription.title = u"Ma liste"_s;
        library.subscribe(subscription, known);
        if (!QTest::qWaitFor([&] { return library.subscriptions().size() == 1; }, 10000))
            return {};
        return library.subscriptions().first();
    }

    // One check of `id`, and the videos it found.
    static std::optional<QStringList> checked(SubscriptionChecker &checker, qint64 id)
    {
        QSignalSpy found(&checker, &SubscriptionChecker::found);
        QSignalSpy failed(&checker, &SubscriptionChecker::failed);
        checker.check(id);
        if (!QTest::qWaitFor([&] { return !checker.busy(); }, 60000) || !failed.isEmpty() ||
            found.size() != 1)
            return std::nullopt;
        QStringList links;
        for (const auto &video : found.first().at(1).value<QList<FoundVideo>>())
            links << video.url.section(u'/', -1);
        return links;
    }

private slots:
    void newVideos_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QList<FoundVideo>>("listed");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<SubscriptionFilters>("filters");
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QStringList>("newlyKnown");
        QTest::addColumn<bool>("reachedKnown");

        const QList<FoundVideo> newestFirst{video(u"e"_s), video(u"d"_s), video(u"c"_s), video(u"b"_s)};
        QTest::newRow("a channel stops at the first video seen, and queues the oldest first")
            << channel << newestFirst << QStringList{u"c"_s} << SubscriptionFilters{}
            << QStringList{u"d"_s, u"e"_s} << QStringList{u"e"_s, u"d"_s} << true;
        QTest::newRow("a playlist grows at its end and is read whole")
            << u"https://www.youtube.com/playlist?list=PL1"_s
            << QList<FoundVideo>{video(u"a"_s), video(u"b"_s), video(u"c"_s), video(u"d"_s)}
            << QStringList{u"a"_s, u"c"_s} << SubscriptionFilters{} << QStringList{u"b"_s, u"d"_s}
            << QStringList{u"b"_s, u"d"_s} << false;

        auto shortVideo = video(u"short"_s, 40);
        shortVideo.url = u"https://www.youtube.com/shorts/short"_s;
        auto live = video(u"live"_s);
        live.live = true;
        auto old = video(u"old"_s);
        old.published = QDate(2026, 1, 1);
        auto recent = video(u"recent"_s, 600, u"Épisode 12 — Été"_s);
        recent.published = QDate(2026, 6, 1);
        SubscriptionFilters strict;
        strict.noShorts = true;
        strict.noLives = true;
        strict.minimumSeconds = 300;
        strict.titleContains = u"episode"_s;
        strict.publishedAfter = QDate(2026, 3, 1);
        // Filtered out videos are seen all the same: they are not new at the next check.
        QTest::newRow("filters") << channel
                                 << QList<FoundVideo>{recent,
                                                      shortVideo,
                                                      live,
                                                      video(u"brief"_s, 120, u"Episode court"_s),
                                                      video(u"other"_s, 900, u"Autre chose"_s),
                                                      old,
                                                      video(u"unknown length"_s, -1, u"EPISODE 11"_s)}
                                 << QStringList{} << strict << QStringList{u"unknown length"_s, u"recent"_s}
                                 << QStringList{u"recent"_s, u"short"_s, u"live"_s,          u"brief"_s,
                                                u"other"_s,  u"old"_s,   u"unknown length"_s}
                                 << false;
    }

    void newVideos()
    {
        QFETCH(QString, link);
        QFETCH(QList<FoundVideo>, listed);
        QFETCH(QStringList, known);
        QFETCH(SubscriptionFilters, filters);
        const auto reading =
            readSubscription(link, listed, QSet<QString>(known.begin(), known.end()), filters);
        QTEST(idsOf(reading.wanted), "wanted");
        QTEST(reading.newlyKnown, "newlyKnown");
        QTEST(reading.reachedKnown, "reachedKnown");
    }

    // What a flat list entry gives the filters: its length, whether it is a stream, its day.
    void entryReadForFilters_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QDate>("published");
        // Single quotes stand for JSON's double quotes.
        const auto entry = [](const QByteArray &members) {
            return QByteArray("{'_type': 'url', " + members + "}").replace('\'', '"');
        };
        QTest::newRow("a past stream, by its upload day")
            << entry("'url': 'https://www.youtube.com/watch?v=abcdefghijk', 'duration': 61.5, "
                     "'live_status': 'was_live', 'upload_date': '20260301'")
            << 61 << true << QDate(2026, 3, 1);
        QTest::newRow("a video, by its timestamp")
            << entry("'url': 'https://www.youtube.com/watch?v=abcdefghijk', 'live_status': 'not_live', "
                     "'timestamp': 1767225600")
            << -1 << false << QDate(2026, 1, 1);
        QTest::newRow("nothing known")
            << entry("'url': 'https://www.youtube.com/shorts/abcdefghijk'") << -1 << false << QDate();
    }

    void entryReadForFilters()
    {
        QFETCH(QByteArray, entry);
        const auto video = decodePlaylistEntry(entry, channel);
        QVERIFY(video);
        QTEST(video->seconds, "seconds");
        QTEST(video->live, "live");
        QTEST(video->published, "published");
    }

    // Filters stored and read back, and what an older or newer version left is read with defaults.
    void filtersKept()
    {
        SubscriptionFilters filters;
        filters.noLives = true;
        filters.minimumSeconds = 90;
        filters.titleContains = u"Été"_s;
        filters.publishedAfter = QDate(2026, 2, 28);
        QCOMPARE(SubscriptionFilters::fromJson(filters.toJson()), filters);
        SubscriptionFilters noShorts;
        noShorts.noShorts = true;
        QCOMPARE(SubscriptionFilters::fromJson("{\"noShorts\": true, \"later\": [1]}"), noShorts);
        QCOMPARE(SubscriptionFilters::fromJson("not json"), SubscriptionFilters{});
    }

    // A local page of clips followed: the first check queues all of them, a clip added to the page is
    // the only one the next check queues, and after a restart nothing is new.
    void checksWithTheRealYtDlp()
    {
        if (!executable(u"yt-dlp"_s) || !executable(u"ffmpeg"_s))
            QSKIP("yt-dlp or ffmpeg is not installed");
        QTemporaryDir site;
        QTemporaryDir data;
        for (int i = 1; i <= 4; ++i)
            QVERIFY(makeClip(site.filePath(u"clip%1.mp4"_s.arg(i)), 1));
        const auto writePage = [&](int clips) {
            QFile page(site.filePath(u"index.html"_s));
            if (!page.open(QIODevice::WriteOnly))
                return false;
            page.write("<html><head><title>Ma liste</title></head><body>\n");
            for (int i = 1; i <= clips; ++i)
                page.write(u"<video src=\"clip%1.mp4\"></video>\n"_s.arg(i).toUtf8());
            return page.write("</body></html>\n") > 0;
        };
        QVERIFY(writePage(3));
        LocalServer server(site.path());
        QVERIFY(server.isRunning());
        ToolContext system;
        // The checks run yt-dlp at a low priority: on a machine busy with other tests it may stay silent
        // for longer than a check would wait.
        constexpr std::chrono::minutes patient{2};
        const auto path = data.filePath(u"library.sqlite"_s);
        qint64 id = 0;
        {
            Library library(path);
            QTRY_VERIFY(library.isLoaded());
            id = follow(library, server.url(u"index.html"_s), {}).id;
            QVERIFY(id > 0);
            SubscriptionChecker checker(library, system, patient);
            QCOMPARE(checked(checker, id), (QStringList{u"clip1.mp4"_s, u"clip2.mp4"_s, u"clip3.mp4"_s}));
            QVERIFY(writePage(4));
            QCOMPARE(checked(checker, id), QStringList{u"clip4.mp4"_s});
            QTRY_COMPARE(library.subscriptions().first().lastNew, 1);
            QVERIFY(library.subscriptions().first().lastCheck.isValid());
        }
        Library library(path);
        QTRY_VERIFY(library.isLoaded());
        SubscriptionChecker checker(library, system, patient);
        QCOMPARE(checked(checker, id), QStringList{});
    }

    // A check reads at a lower priority than the window's own work: yt-dlp runs at nice 10 more.
    void checksAtLowPriority()
    {
        ToolFolder tools;
        QFile fake(tools.path() + u"/yt-dlp"_s);
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // Its one video is titled with the niceness it runs at.
        fake.write("#!/usr/bin/python3\nimport json, os\nprint(json.dumps({'_type': 'url', "
                   "'url': 'https://www.youtube.com/watch?v=abcdefghijk', 'title': str(os.nice(0))}))\n");
        fake.close();
        QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QTemporaryDir data;
        Library library(data.filePath(u"library.sqlite"_s));
        QTRY_VERIFY(library.isLoaded());
        const auto id = follow(library, channel, {}).id;
        SubscriptionChecker checker(library, tools.context());
        QSignalSpy found(&checker, &SubscriptionChecker::found);
        checker.check(id);
        QTRY_COMPARE(found.size(), 1);
        const auto videos = found.first().at(1).value<QList<FoundVideo>>();
        QCOMPARE(videos.size(), 1);
        QCOMPARE(videos.first().title.toInt(), ::getpriority(PRIO_PROCESS, 0) + 10);
    }

    // What is listed when the user follows counts as seen: only later videos are new.
    void followingKnowsWhatIsListed()
    {
        QTemporaryDir data;
        Library library(data.filePath(u"library.sqlite"_s));
        QTRY_VERIFY(library.isLoaded());
        const auto subscription = follow(library, channel, {u"a"_s, u"b"_s});
        QVERIFY(subscription.id > 0);
        QSet<QString> known;
        bool read = false;
        library.readKnownVideos(subscription.id, this, [&](const QSet<QString> &videos) {
            known = videos;
            read = true;
        });
        QTRY_VERIFY(read);
        QCOMPARE(known, (QSet<QString>{u"a"_s, u"b"_s}));
        // Following the same link again is refused, and says so.
        QSignalSpy notices(&library, &Library::noticeRaised);
        library.subscribe(subscription, {});
        QTRY_COMPARE(notices.size(), 1);
        QCOMPARE(library.subscriptions().size(), 1);
        library.unsubscribe(subscription.id);
        QTRY_VERIFY(library.subscriptions().isEmpty());
    }
};

QTEST_GUILESS_MAIN(SubscriptionsTest)
#include "tst_subscriptions.moc"
