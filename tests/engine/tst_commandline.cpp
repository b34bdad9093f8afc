// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "engine/CommandLine.h"
#include "engine/ToolStatus.h"
#include "engine/VideoInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registers std::optional<Clip> with Qt's meta-type system so that the clipAndChapters data table
// can declare a column of that type and QFETCH can read it back.
Q_DECLARE_METATYPE(std::optional<Clip>)

class CommandLineTest : public QObject
{
    Q_OBJECT

    static VideoJob job(const QString &quality, const QString &format, const Tags &tags = {},
                        const QString &cover = {})
    {
        // Every job made here shares one link, one title and one download folder, and only
        // quality, format, tags and cover vary. The folder name contains a non-ASCII letter, and
        // typicalJobs expects it back unchanged after "-P".
        return VideoJob::create(QStringLiteral("https://www.example.org/watch?v=1"), QStringLiteral("t"),
                                quality, format, QStringLiteral("/home/u/Vidéos/Lumatrek"), tags, cover);
    }

    // Returns the element that follows the first occurrence of option, or an empty string when the
    // option is missing or is the last element. For example, {"-f", "bv*", "-S"} with "-S" gives
    // at = 2 and at + 1 = 3, which is not below the size 3, so the result is empty. The tests
    // therefore read an empty result as "option not given".
    static QString valueAfter(const QStringList &list, const QString &option)
    {
        // indexOf returns -1 for a missing option, and the at >= 0 check relies on that.
        const auto at = list.indexOf(option);
        return at >= 0 && at + 1 < list.size() ? list.at(at + 1) : QString();
    }

private slots:
    // In test mode QStandardPaths gives test-only writable locations. appToolsFolder, which is
    // built from GenericDataLocation (see defaultLookupOrder), therefore points into those
    // locations and not into the user's real data folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // executable() walks the folders in the given order and returns the first file that may be
    // run. The first folder's copy has no execute bit, so the second folder wins even though the
    // third also holds a runnable copy.
    void executableSearchesTheFoldersInOrder()
    {
        QTemporaryDir first, second, third;
        // Writes a one-line shell script stub and sets owner-only permissions on it, adding the
        // execute bits only when asked.
        auto makeTool = [](const QString &path, bool executable) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            // Without ExeOwner the stub can be read but not run, which is the case the first
            // folder is meant to exercise.
            auto permissions = QFile::ReadOwner | QFile::WriteOwner;
            if (executable)
                permissions |= QFile::ExeOwner | QFile::ExeUser;
            QVERIFY(file.setPermissions(permissions));
        };
        makeTool(first.filePath(QStringLiteral("yt-dlp")), false);
        makeTool(second.filePath(QStringLiteral("yt-dlp")), true);
        makeTool(third.filePath(QStringLiteral("yt-dlp")), true);
        QDir(first.path()).mkdir(QStringLiteral("ffmpeg"));
        const QStringList folders{first.path(), second.path(), third.path()};

        // The expected path is the second folder's: the first copy is skipped as not runnable, and
        // the third copy is never reached.
        QCOMPARE(executable(QStringLiteral("yt-dlp"), folders), second.filePath(QStringLiteral("yt-dlp")));
        QCOMPARE(executable(QStringLiteral("ffmpeg"), folders), std::nullopt);
        // With an empty folder list there is nothing to search, so the result is empty rather than
        // a guess.
        QCOMPARE(executable(QStringLiteral("yt-dlp"), {}), std::nullopt);
    }

    // The default folders, with the user's two in a test home: the first that holds an executable
    // yt-dlp wins, and the system's copy is found when neither does.
    void defaultLookupOrder_data()
    {
        QTest::addColumn<QStringList>("placed"); // "tools", "local"; a "-" prefix: not executable
        QTest::addColumn<QString>("found");      // "tools", "local" or "system"
        QTest::newRow("tools folder first") << QStringList{u"tools"_s, u"local"_s} << u"tools"_s;
        QTest::newRow("then ~/.local/bin") << QStringList{u"local"_s} << u"local"_s;
        QTest::newRow("non-executable copy skipped") << QStringList{u"-tools"_s, u"local"_s} << u"local"_s;
        QTest::newRow("then the system's folders") << QStringList{} << u"system"_s;
    }

    // Checks the fixed shape of the default folder list, then places stubs as the row says and
    // asks executable() without explicit folders.
    void defaultLookupOrder()
    {
        QFETCH(QStringList, placed);
        QFETCH(QString, found);
        // The two folders the user controls, keyed by the names used in the "placed" and "found"
        // columns.
        const QHash<QString, QString> folders{
            {u"tools"_s, appToolsFolder()},
            {u"local"_s, QDir::homePath() + u"/.local/bin"_s},
        };
        // The first two default folders are the application's tools folder and then ~/.local/bin,
        // in that order.
        QCOMPARE(defaultToolFolders().mid(0, 2), (QStringList{folders[u"tools"_s], folders[u"local"_s]}));
        QCOMPARE(defaultToolFolders().mid(2), (QStringList{u"/usr/local/bin"_s, u"/usr/bin"_s}));
        QVERIFY(appToolsFolder().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
        // Both user folders are emptied before placing, so a stub left by an earlier row cannot
        // decide this row's result.
        for (const auto &folder : folders)
            QDir(folder).removeRecursively();
        for (auto name : placed) {
            // A leading dash marks a copy that must not be runnable.
            const bool runnable = !name.startsWith(u'-');
            name.remove(u'-');
            QVERIFY(QDir().mkpath(folders[name]));
            QFile tool(folders[name] + u"/yt-dlp"_s);
            QVERIFY(tool.open(QIODevice::WriteOnly));
            tool.write("#!/bin/sh\n");
            tool.close();
            // A runnable stub gets only ReadOwner and ExeOwner; the non-runnable one gets
            // ReadOwner alone, so the lookup must check the execute permission and not just that
            // the file exists.
            QVERIFY(tool.setPermissions(runnable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner));
        }
        const auto path = executable(u"yt-dlp"_s);
        QVERIFY(path);
        // For the system row the exact folder is not known, so the check only proves that neither
        // user folder supplied the result.
        if (found == u"system"_s)
            QVERIFY2(!path->startsWith(QDir::homePath()), qPrintable(*path));
        else
            QCOMPARE(*path, folders[found] + u"/yt-dlp"_s);
        // Removes the stubs again so that later tests searching the default folders find the
        // installed yt-dlp.
        for (const auto &folder : folders)
            QDir(folder).removeRecursively();
    }

    void childSearchPath_data()
    {
        // These four entries follow the tool folders in every expected result, whatever is
        // inherited.
        const auto home = QDir::homePath();
        // /usr/bin is not among the fixed entries. In the "no tool folders" row the result is
        // therefore the fixed list alone, without /usr/bin.
        const QStringList fixed{home + u"/.deno/bin"_s, u"/bin"_s, u"/usr/sbin"_s, u"/sbin"_s};
        const QStringList tools{u"/t/tools"_s, u"/t/local"_s, u"/usr/bin"_s};
        QTest::addColumn<QStringList>("toolFolders");
        QTest::addColumn<QString>("inherited");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing inherited") << tools << QString() << tools + fixed;
        QTest::newRow("inherited entries follow, in their order")
            << tools << u"/opt/node/bin:/home/u/bin"_s
            << tools + fixed + QStringList{u"/opt/node/bin"_s, u"/home/u/bin"_s};
        // Traced: /usr/bin is already a tool folder, /sbin is already fixed, the first /x is new,
        // /t/tools is already present and the second /x repeats. Only one /x is appended.
        QTest::newRow("entries already listed are left out")
            << tools << u"/usr/bin:/sbin:/x:/t/tools:/x"_s << tools + fixed + QStringList{u"/x"_s};
        // Splitting ":/x::" on colons gives "", "/x", "" and "". Each empty entry is dropped,
        // because an empty search-path entry would make the child look in its working folder.
        QTest::newRow("empty entries (the working folder) are left out")
            << tools << u":/x::"_s << tools + fixed + QStringList{u"/x"_s};
        // Without tool folders the fixed list still comes first, and the inherited /bin is dropped
        // as a repeat of a fixed entry.
        QTest::newRow("no tool folders") << QStringList{} << u"/bin"_s << fixed;
    }

    void childSearchPath()
    {
        QFETCH(QStringList, toolFolders);
        QFETCH(QString, inherited);
        QFETCH(QStringList, expected);
        // The leading :: reaches the free function, which this member slot of the same name would
        // otherwise hide. The same applies to the other ::-qualified calls in this class.
        QCOMPARE(::childSearchPath(toolFolders, inherited), expected);
    }

    // Checks that the tool environment sets PATH and PYTHONUNBUFFERED while keeping every other
    // inherited variable.
    void toolEnvironmentKeepsTheRest()
    {
        // The variable is set in this process before the call, so toolEnvironment must start from
        // the live process environment for the value to come through.
        qputenv("LUMATREK_TEST_INHERITED", "kept");
        const auto environment = toolEnvironment({u"/t/tools"_s});
        // PATH is the childSearchPath result over this process's own PATH, joined with colons.
        QCOMPARE(environment.value(u"PATH"_s),
                 ::childSearchPath({u"/t/tools"_s}, qEnvironmentVariable("PATH")).join(u':'));
        // PYTHONUNBUFFERED=1 is set for the child whatever the parent had.
        QCOMPARE(environment.value(u"PYTHONUNBUFFERED"_s), u"1"_s);
        QCOMPARE(environment.value(u"LUMATREK_TEST_INHERITED"_s), u"kept"_s);
    }

    // Which runtime option reaches yt-dlp, for each runtime and a yt-dlp that knows the option or not;
    // whatever it is, it comes just before "--" and the rest of the list is unchanged.
    void runtimeArguments_data()
    {
        using Kind = JavaScriptRuntime::Kind;
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        // Named although yt-dlp looks for Deno by itself: it would find the application's own first.
        QTest::newRow("deno, option known")
            << int(Kind::deno) << true << QStringList{u"--js-runtimes"_s, u"deno:/rt/deno"_s};
        // When the installed yt-dlp does not know the option, nothing is passed, even though a
        // runtime was found.
        QTest::newRow("deno, option unknown") << int(Kind::deno) << false << none;
        QTest::newRow("node, option known")
            << int(Kind::node) << true << QStringList{u"--js-runtimes"_s, u"node:/rt/node"_s};
        QTest::newRow("node, option unknown") << int(Kind::node) << false << none;
        QTest::newRow("qjs, option known")
            << int(Kind::quickjs) << true << QStringList{u"--js-runtimes"_s, u"quickjs:/rt/qjs"_s};
        QTest::newRow("qjs, option unknown") << int(Kind::quickjs) << false << none;
        // Without a runtime nothing is passed, whether or not the option is known.
        QTest::newRow("no runtime, option known") << int(Kind::none) << true << none;
        QTest::newRow("no runtime, option unknown") << int(Kind::none) << false << none;
    }

    // Checks the option words themselves, then checks that arguments() places them just before
    // "--" and changes nothing else.
    void runtimeArguments()
    {
        using Kind = JavaScriptRuntime::Kind;
        QFETCH(int, kind);
        QFETCH(bool, known);
        QFETCH(QStringList, expected);
        // Indexed by the int value of the kind. This relies on none, deno, node and quickjs having
        // the values 0 to 3 in that order, and the expected paths in the data rows rely on it too.
        const QString paths[] = {{}, u"/rt/deno"_s, u"/rt/node"_s, u"/rt/qjs"_s};
        // The version string "1" does not appear in any expected option, so it plays no part in
        // the result.
        const JavaScriptRuntime runtime{Kind(kind), paths[kind], u"1"_s};
        const auto option = ::runtimeArguments(runtime, known);
        QCOMPARE(option, expected);

        const auto j = job(u"1080"_s, u"MP4"_s);
        // The list without a runtime option is the base from which the expected list is built.
        auto plain = arguments(j, {});
        const auto list = arguments(j, {}, option);
        plain.insert(plain.size() - 2, option.value(0));
        // size() has grown by one after the first insert, so size() - 2 again points just before
        // "--". For option {a, b}, the end [..., "--", url] becomes [..., a, "--", url] and then
        // [..., a, b, "--", url].
        plain.insert(plain.size() - 2, option.value(1));
        // For the rows without an option, the two empty strings inserted above are removed here,
        // leaving the plain list unchanged.
        plain.removeAll(QString());
        QCOMPARE(list, plain);
    }

    // The option is only given to the yt-dlp that was checked, as it was when it was checked.
    void runtimeFollowsTheCheckedFile()
    {
        // ToolStatus records the path and modification time of the yt-dlp it checked;
        // runtimeArgumentsFor gives the option only while both still match.
        QTemporaryDir dir;
        const auto path = dir.filePath(u"yt-dlp"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        ToolStatus status;
        status.ytdlpPath = path;
        status.ytdlpModified = QFileInfo(path).lastModified();
        status.runtimeOption = true;
        status.runtime = {JavaScriptRuntime::Kind::node, u"/rt/node"_s, u"22.1.0"_s};
        const QStringList option{u"--js-runtimes"_s, u"node:/rt/node"_s};
        // Same path and same modification time, so the recorded node option comes back.
        QCOMPARE(status.runtimeArgumentsFor(path), option);
        // A different path gets nothing, even in the same folder.
        QCOMPARE(status.runtimeArgumentsFor(dir.filePath(u"other"_s)), QStringList());
        // setFileTime acts on an open file, hence the reopen just to change the time.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is moved back by 60 seconds, not forward, which shows that any difference from
        // the recorded time withdraws the option.
        QVERIFY(file.setFileTime(status.ytdlpModified.addSecs(-60), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(status.runtimeArgumentsFor(path), QStringList());
    }

    void validURL_data()
    {
        // The rows accept only http and https links with a host and without user information,
        // matching the scheme regardless of case.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("http") << QStringLiteral("http://vimeo.com/123") << true;
        QTest::newRow("https in capitals") << QStringLiteral("HTTPS://www.youtube.com/watch?v=x") << true;
        QTest::newRow("port, query and fragment") << QStringLiteral("https://a.b:8443/p?q=1#t=3") << true;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/v.mp4") << false;
        QTest::newRow("no host") << QStringLiteral("https:///path") << false;
        // A user name alone is enough for refusal, as is a user name with a password in the next
        // row.
        QTest::newRow("user name") << QStringLiteral("https://user@example.org/v") << false;
        QTest::newRow("password") << QStringLiteral("https://user:pw@example.org/v") << false;
        QTest::newRow("no scheme") << QStringLiteral("www.youtube.com/watch?v=x") << false;
        // Text that starts like a yt-dlp option has no scheme and is refused.
        QTest::newRow("option") << QStringLiteral("--exec=rm") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        // An empty string is not a link.
        QTest::newRow("empty") << QString() << false;
    }

    void validURL()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(::validURL(text), valid);
    }

    // A command-line argument is one link: what a link cannot hold as it is gets percent-encoded, and
    // what is still no link stays as typed, to be refused and shown.
    void wholeLink_data()
    {
        // "link" is what wholeLink makes of the typed text; "valid" is whether validURL accepts
        // that result.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a link stays as it is") << u"https://www.youtube.com/watch?v=x&list=y"_s
                                               << u"https://www.youtube.com/watch?v=x&list=y"_s << true;
        // Non-ASCII letters in the path are not percent-encoded.
        QTest::newRow("accents stay as typed")
            << u"https://fr.wikipedia.org/wiki/Été"_s << u"https://fr.wikipedia.org/wiki/Été"_s << true;
        // A blank in the path becomes %20, which turns the text into an accepted link.
        QTest::newRow("a blank") << u"http://127.0.0.1:8000/a b.mp4"_s << u"http://127.0.0.1:8000/a%20b.mp4"_s
                                 << true;
        QTest::newRow("quotes") << u"http://127.0.0.1/say \"hi\".mp4?q=\"x\""_s
                                << u"http://127.0.0.1/say%20%22hi%22.mp4?q=%22x%22"_s << true;
        // The line break becomes %0A, so the second address stays inside the first link's path
        // instead of being read as another link.
        QTest::newRow("a line break is no second link")
            << u"http://127.0.0.1/a\nhttps://b.example/"_s << u"http://127.0.0.1/a%0Ahttps://b.example/"_s
            << true;
        QTest::newRow("words stay words") << u"not a link"_s << u"not a link"_s << false;
        // A blank in the host is not encoded; the text comes back as typed and is then refused.
        QTest::newRow("a blank in the host")
            << u"https://you tube.com/x"_s << u"https://you tube.com/x"_s << false;
        QTest::newRow("ftp with a blank") << u"ftp://a.b/c d"_s << u"ftp://a.b/c d"_s << false;
        // Blanks inside user information are left alone too, and the result is refused anyway
        // because it carries a password.
        QTest::newRow("a password with a blank")
            << u"https://u:p w@a.b/"_s << u"https://u:p w@a.b/"_s << false;
    }

    void wholeLink()
    {
        QFETCH(QString, text);
        QFETCH(QString, link);
        QFETCH(bool, valid);
        // Both checks run on every row, so a conversion that produced a valid-looking link from
        // refused text would fail here.
        QCOMPARE(::wholeLink(text), link);
        QCOMPARE(::validURL(link), valid);
    }

    // Pairs of links that do and do not name one video, for the duplicate rule of the queue.
    void videoIdentity_data()
    {
        // Two links name one video when their identities compare equal.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // The left side of most YouTube rows, so each row compares one form against the usual
        // watch link.
        const auto watch = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
        const QList<std::tuple<const char *, QString, QString, bool>> rows{
            {"YouTube short host", watch, QStringLiteral("https://youtu.be/dQw4w9WgXcQ"), true},
            {"YouTube short host with a time", watch, QStringLiteral("http://youtu.be/dQw4w9WgXcQ?t=42"),
             true},
            {"YouTube shorts page", watch, QStringLiteral("https://youtube.com/shorts/dQw4w9WgXcQ"), true},
            {"YouTube embed page", watch, QStringLiteral("https://www.youtube.com/embed/dQw4w9WgXcQ?rel=0"),
             true},
            {"YouTube live page", watch, QStringLiteral("https://www.youtube.com/live/dQw4w9WgXcQ"), true},
            {"YouTube mobile host", watch, QStringLiteral("https://m.youtube.com/watch?v=dQw4w9WgXcQ"), true},
            {"YouTube Music host", watch,
             QStringLiteral("https://music.youtube.com/watch?v=dQw4w9WgXcQ&feature=share"), true},
            {"YouTube parameters before and after", watch,
             QStringLiteral("https://www.youtube.com/watch?feature=youtu.be&v=dQw4w9WgXcQ&list=PL1&t=3s"),
             true},
            {"YouTube host in capitals", watch, QStringLiteral("https://WWW.YouTube.com/watch?v=dQw4w9WgXcQ"),
             true},
            {"YouTube identifiers differ in case", watch, QStringLiteral("https://youtu.be/dqw4w9wgxcq"),
             false},
            {"YouTube other video", watch, QStringLiteral("https://www.youtube.com/watch?v=9bZkp7q19f0"),
             false},
            {"YouTube channel page is not a video", QStringLiteral("https://www.youtube.com/@channel"),
             QStringLiteral("https://www.youtube.com/@channel/videos"), false},
            {"Dailymotion short host", QStringLiteral("https://www.dailymotion.com/video/x8abc12"),
             QStringLiteral("https://dai.ly/x8abc12"), true},
            {"Dailymotion title suffix and embed",
             QStringLiteral("https://www.dailymotion.com/video/x8abc12_a-title"),
             QStringLiteral("https://www.dailymotion.com/embed/video/x8abc12?autoplay=1"), true},
            {"Dailymotion other video", QStringLiteral("https://www.dailymotion.com/video/x8abc12"),
             QStringLiteral("https://www.dailymotion.com/video/x8abc13"), false},
            {"Vimeo player host", QStringLiteral("https://vimeo.com/76979871"),
             QStringLiteral("https://player.vimeo.com/video/76979871?h=8272103f6e"), true},
            {"Vimeo channel page", QStringLiteral("https://vimeo.com/76979871"),
             QStringLiteral("https://vimeo.com/channels/staffpicks/76979871"), true},
            {"Vimeo other video", QStringLiteral("https://vimeo.com/76979871"),
             QStringLiteral("https://vimeo.com/1"), false},
            {"YouTube and Vimeo with the same digits", QStringLiteral("https://youtu.be/12345678901"),
             QStringLiteral("https://vimeo.com/12345678901"), false},
            {"other sites: exact link only", QStringLiteral("https://example.org/v?id=1"),
             QStringLiteral("https://example.org/v?id=1&x=2"), false},
            {"other sites: the same link", QStringLiteral("https://example.org/v?id=1"),
             QStringLiteral("https://example.org/v?id=1"), true},
        };
        // Structured bindings unpack each tuple into a row name and its three columns.
        for (const auto &[name, a, b, same] : rows)
            QTest::newRow(name) << a << b << same;
    }

    void videoIdentity()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Only equality of the two identities is tested. The channel-page row expects a
        // difference, which also shows that two distinct non-video links do not collapse to one
        // shared identity.
        QCOMPARE(::videoIdentity(a) == ::videoIdentity(b), same);
    }

    // Links that name a list of videos open the picker instead of becoming a job; the second column is
    // what yt-dlp is given to read the list, empty for a link that stays one job.
    void playlistTarget_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        const auto same = QStringLiteral("=");
        const QList<std::tuple<const char *, QString, QString>> rows{
            {"YouTube playlist", QStringLiteral("https://www.youtube.com/playlist?list=PLabc123"), same},
            {"YouTube Music playlist",
             QStringLiteral("https://music.youtube.com/playlist?list=OLAK5uy_x&si=1"), same},
            {"YouTube playlist page without a list", QStringLiteral("https://www.youtube.com/playlist"), {}},
            {"YouTube video played from a playlist",
             QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLabc123&index=2"),
             {}},
            {"YouTube short link with a list",
             QStringLiteral("https://youtu.be/dQw4w9WgXcQ?list=PLabc123"),
             {}},
            {"YouTube channel videos tab", QStringLiteral("https://www.youtube.com/@someone/videos"), same},
            {"YouTube channel shorts tab", QStringLiteral("https://m.youtube.com/@someone/shorts"), same},
            {"YouTube channel home is read through its videos tab",
             QStringLiteral("https://www.youtube.com/@someone?si=x"),
             QStringLiteral("https://www.youtube.com/@someone/videos")},
            {"YouTube channel home with a slash", QStringLiteral("https://www.youtube.com/@someone/"),
             QStringLiteral("https://www.youtube.com/@someone/videos")},
            {"YouTube channel by identifier", QStringLiteral("https://www.youtube.com/channel/UCabc"),
             QStringLiteral("https://www.youtube.com/channel/UCabc/videos")},
            {"YouTube channel by old name", QStringLiteral("https://www.youtube.com/c/SomeOne/videos"), same},
            {"YouTube channel by user name", QStringLiteral("https://youtube.com/user/someone"),
             QStringLiteral("https://youtube.com/user/someone/videos")},
            {"YouTube channel tab that lists no videos",
             QStringLiteral("https://www.youtube.com/@someone/about"),
             {}},
            {"YouTube channel prefix alone", QStringLiteral("https://www.youtube.com/channel/"), {}},
            {"YouTube lone at sign", QStringLiteral("https://www.youtube.com/@"), {}},
            {"YouTube shorts video", QStringLiteral("https://www.youtube.com/shorts/dQw4w9WgXcQ"), {}},
            {"Dailymotion playlist", QStringLiteral("https://www.dailymotion.com/playlist/x6hynp"), same},
            {"Dailymotion video", QStringLiteral("https://www.dailymotion.com/video/x8abc12"), {}},
            {"Vimeo showcase", QStringLiteral("https://vimeo.com/showcase/9876543"), same},
            {"Vimeo album", QStringLiteral("https://vimeo.com/album/123456"), same},
            {"Vimeo channel", QStringLiteral("https://vimeo.com/channels/staffpicks"), same},
            {"Vimeo channel video list", QStringLiteral("https://vimeo.com/channels/staffpicks/videos"),
             same},
            {"Vimeo video of a channel",
             QStringLiteral("https://vimeo.com/channels/staffpicks/76979871"),
             {}},
            {"Vimeo showcase without a number", QStringLiteral("https://vimeo.com/showcase/about"), {}},
            {"Vimeo video", QStringLiteral("https://vimeo.com/76979871"), {}},
            {"Vimeo player host", QStringLiteral("https://player.vimeo.com/video/76979871"), {}},
            {"another site's playlist path", QStringLiteral("https://example.org/playlist?list=PL1"), {}},
            {"a look-alike host", QStringLiteral("https://notyoutube.com/playlist?list=PL1"), {}},
            {"no link at all", QStringLiteral("youtube.com/playlist?list=PL1"), {}},
        };
        // Each row's target is the link when it holds the marker, and the given target otherwise.
        for (const auto &[name, link, target] : rows)
            QTest::newRow(name) << link << (target == same ? link : target);
    }

    void playlistTarget()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        // value_or(QString()) maps "no playlist" to the empty string, so rows written with {}
        // cover the empty result.
        QCOMPARE(::playlistTarget(link).value_or(QString()), target);
    }

    void formatSelection_data()
    {
        // Each row gives the expected values of "-f", "-S" and "--merge-output-format"; an empty
        // string means the option is absent (see valueAfter).
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("format");
        QTest::addColumn<Compatibility>("compatibility");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("container");
        const auto any = Compatibility::bestQuality;
        const auto everywhere = Compatibility::playsEverywhere;
        const auto lighter = Compatibility::lighter;
        // The sort order used for playsEverywhere, which puts H.264 video and AAC sound first.
        const auto h264 = u"vcodec:h264,lang,quality,res,fps,hdr:12,acodec:aac"_s;
        // The sort order used for lighter, which asks for SDR, AV1 and Opus and prefers the
        // smaller size and bitrate.
        const auto small = u"lang,res,hdr:sdr,vcodec:av01,acodec:opus,+size,+br,fps"_s;
        // "best" adds no height limit to the selector, and the best-quality mode passes no "-S" at
        // all.
        QTest::newRow("best MP4") << u"best"_s << u"MP4"_s << any << u"bv*+ba/b"_s << QString() << u"mp4"_s;
        QTest::newRow("720 MKV") << u"720"_s << u"MKV"_s << any << u"bv*[height<=?720]+ba/b[height<=?720]"_s
                                 << QString() << u"mkv"_s;
        QTest::newRow("everywhere 1080 MP4")
            << u"1080"_s << u"MP4"_s << everywhere << u"bv*[height<=?1080]+ba/b[height<=?1080]"_s << h264
            << u"mp4"_s;
        QTest::newRow("everywhere best MKV")
            << u"best"_s << u"MKV"_s << everywhere << u"bv*+ba/b"_s << h264 << u"mkv"_s;
        QTest::newRow("lighter 2160 MKV") << u"2160"_s << u"MKV"_s << lighter
                                          << u"bv*[height<=?2160]+ba/b[height<=?2160]"_s << small << u"mkv"_s;
        QTest::newRow("lighter 720 MP4") << u"720"_s << u"MP4"_s << lighter
                                         << u"bv*[height<=?720]+ba/b[height<=?720]"_s << small << u"mp4"_s;
        // A quality that is not a number falls back to a limit of 1440.
        QTest::newRow("letters fall back to 1440")
            << u"high"_s << u"MP4"_s << any << u"bv*[height<=?1440]+ba/b[height<=?1440]"_s << QString()
            << u"mp4"_s;
        // "720\n" also falls back to 1440, so the whole quality string must be digits, with
        // nothing trailing.
        QTest::newRow("a line break after the height falls back to 1440")
            << u"720\n"_s << u"MP4"_s << any << u"bv*[height<=?1440]+ba/b[height<=?1440]"_s << QString()
            << u"mp4"_s;
        QTest::newRow("empty falls back to 1440")
            << QString() << u"MP4"_s << any << u"bv*[height<=?1440]+ba/b[height<=?1440]"_s << QString()
            << u"mp4"_s;
        QTest::newRow("lower-case mp3 is a container")
            << u"best"_s << u"mp3"_s << any << u"bv*+ba/b"_s << QString() << u"mp3"_s;
    }

    void formatSelection()
    {
        QFETCH(QString, quality);
        QFETCH(QString, format);
        QFETCH(Compatibility, compatibility);
        QFETCH(QString, selector);
        QFETCH(QString, sort);
        QFETCH(QString, container);
        auto j = job(quality, format);
        j.compatibility = compatibility;
        const auto list = arguments(j, {});
        QCOMPARE(valueAfter(list, QStringLiteral("-f")), selector);
        QCOMPARE(valueAfter(list, QStringLiteral("-S")), sort);
        QCOMPARE(valueAfter(list, QStringLiteral("--merge-output-format")), container);
        // Where the file must play everywhere, another container is re-encoded to H.264 and AAC rather than
        // only remuxed.
        const bool recoded = compatibility == Compatibility::playsEverywhere;
        QCOMPARE(valueAfter(list, QStringLiteral("--recode-video")), recoded ? container : QString());
        QCOMPARE(valueAfter(list, QStringLiteral("--remux-video")), recoded ? QString() : container);
        QCOMPARE(valueAfter(list, QStringLiteral("--postprocessor-args")),
                 recoded ? u"VideoConvertor:-c:v libx264 -pix_fmt yuv420p -crf 20 -c:a aac -b:a 192k"_s
                         : QString());
        // Video formats never ask yt-dlp to extract the sound.
        QVERIFY(!list.contains(QStringLiteral("-x")));
    }

    // The sound alone: a source already in the chosen codec is taken first, so that yt-dlp copies it.
    void audioFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("mp3Bitrate");
        QTest::addColumn<QStringList>("expected");
        // Builds the seven-word list that every sound-only format expects: selector, extraction,
        // audio format and audio quality.
        const auto audio = [](const QString &selector, const QString &codec, const QString &quality) {
            return QStringList{u"-f"_s, selector, u"-x"_s, u"--audio-format"_s, codec, u"--audio-quality"_s,
                               quality};
        };
        // An mp3Bitrate of 0 becomes audio quality "0".
        QTest::newRow("MP3 at its best variable bitrate")
            << u"MP3"_s << 0 << audio(u"ba[acodec^=mp3]/ba/b"_s, u"mp3"_s, u"0"_s);
        // A non-zero bitrate becomes a fixed value with a K suffix: 192 gives "192K".
        QTest::newRow("MP3 at 192") << u"MP3"_s << 192
                                    << audio(u"ba[acodec^=mp3]/ba/b"_s, u"mp3"_s, u"192K"_s);
        // The bitrate only applies to MP3. M4A with 192 still gets quality "0".
        QTest::newRow("M4A") << u"M4A"_s << 192 << audio(u"ba[acodec^=mp4a]/ba/b"_s, u"m4a"_s, u"0"_s);
        // MP3 and M4A select their codec by prefix (^=), while Opus and FLAC need an exact codec
        // name (=).
        QTest::newRow("Opus") << u"OPUS"_s << 0 << audio(u"ba[acodec=opus]/ba/b"_s, u"opus"_s, u"0"_s);
        QTest::newRow("FLAC") << u"FLAC"_s << 0 << audio(u"ba[acodec=flac]/ba/b"_s, u"flac"_s, u"0"_s);
    }

    void audioFormats()
    {
        QFETCH(QString, format);
        QFETCH(int, mp3Bitrate);
        QFETCH(QStringList, expected);
        // The same expected list must come out in both modes tried, and the quality of 720 is
        // ignored, so sound-only arguments depend on neither.
        for (const auto compatibility : {Compatibility::bestQuality, Compatibility::playsEverywhere}) {
            auto j = job(u"720"_s, format);
            j.mp3Bitrate = mp3Bitrate;
            j.compatibility = compatibility;
            QCOMPARE(formatArguments(j), expected);
        }
    }

    // What the installed yt-dlp picks with these arguments from formats described as yt-dlp describes
    // them: a YouTube-like list (H.264, VP9, AV1, HDR, audio in two languages, sizes known or not) and a
    // site with one progressive format. Nothing is fetched.
    void realDownloaderPicks_data()
    {
        // "fixture" is a format list stored with the tests; "picked" is the format id string
        // yt-dlp must choose from it.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<Compatibility>("compatibility");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("picked");
        const auto youTube = u"youtube-like.json"_s;
        const auto any = Compatibility::bestQuality;
        const auto everywhere = Compatibility::playsEverywhere;
        const auto lighter = Compatibility::lighter;
        QTest::newRow("any codec: the HDR 2160p60")
            << youTube << any << u"best"_s << u"MKV"_s << u"337+251"_s;
        QTest::newRow("any codec at 1080: the 60 frames")
            << youTube << any << u"1080"_s << u"MP4"_s << u"303+251"_s;
        QTest::newRow("everywhere at 1080: H.264 and AAC")
            << youTube << everywhere << u"1080"_s << u"MP4"_s << u"137+140"_s;
        QTest::newRow("everywhere at 720") << youTube << everywhere << u"720"_s << u"MKV"_s << u"136+140"_s;
        QTest::newRow("everywhere at 2160: H.264 stops at 1080")
            << youTube << everywhere << u"2160"_s << u"MP4"_s << u"137+140"_s;
        QTest::newRow("lighter at 1080: AV1 and Opus")
            << youTube << lighter << u"1080"_s << u"MP4"_s << u"399+251"_s;
        QTest::newRow("lighter at 720: the smallest AV1")
            << youTube << lighter << u"720"_s << u"MKV"_s << u"398+251"_s;
        QTest::newRow("lighter at best: SDR rather than HDR")
            << youTube << lighter << u"best"_s << u"MKV"_s << u"401+251"_s;
        QTest::newRow("M4A copies the AAC track") << youTube << any << u"best"_s << u"M4A"_s << u"140"_s;
        QTest::newRow("Opus copies the Opus track") << youTube << any << u"best"_s << u"OPUS"_s << u"251"_s;
        QTest::newRow("MP3 without an MP3 source") << youTube << any << u"best"_s << u"MP3"_s << u"251"_s;
        // One row per mode, each named through tokenOfCompatibility. A site with a single
        // progressive format must yield that format in every mode.
        for (const auto compatibility : {any, everywhere, lighter}) {
            QTest::addRow("one progressive format, %s", qPrintable(tokenOfCompatibility(compatibility)))
                << u"one-progressive.json"_s << compatibility << u"720"_s << u"MP4"_s << u"0"_s;
        }
        QTest::newRow("one progressive format as MP3")
            << u"one-progressive.json"_s << any << u"best"_s << u"MP3"_s << u"0"_s;
    }

    void realDownloaderPicks()
    {
        QFETCH(QString, fixture);
        QFETCH(Compatibility, compatibility);
        QFETCH(QString, quality);
        QFETCH(QString, format);
        QFETCH(QString, picked);
        const auto ytdlp = executable(QStringLiteral("yt-dlp"));
        // The test fails with this message when no yt-dlp is found in the default folders.
        QVERIFY2(ytdlp, "yt-dlp is installed by scripts/install-deps");
        auto j = job(quality, format);
        j.compatibility = compatibility;
        // --ignore-config keeps any user configuration out of the choice, --load-info-json reads
        // the fixture instead of fetching, and --simulate with --print format_id makes yt-dlp only
        // print the ids it would take.
        const auto options = QStringList{u"--ignore-config"_s, u"--load-info-json"_s,
                                         testsDir() + u"/engine/formats/"_s + fixture}
                             << formatArguments(j) << u"--simulate"_s << u"--print"_s << u"format_id"_s;
        int exitCode = -1;
        // exitCode starts at -1, so a run that never reports an exit code still fails the check on
        // the next line.
        const auto output = QString::fromUtf8(runProgram(*ytdlp, options, &exitCode)).trimmed();
        QVERIFY2(exitCode == 0, qPrintable(output));
        // Only the last line of the output is compared, so any earlier lines do not disturb the
        // check.
        QCOMPARE(output.section(QLatin1Char('\n'), -1), picked);

        // The formats dialog preselects what the job would take: the same pick, worked out here.
        QFile file(testsDir() + u"/engine/formats/"_s + fixture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The same fixture is parsed by the application's own reader, so its selection can be
        // compared with yt-dlp's on identical data.
        const auto info = readVideoInfo(file.readAll());
        QVERIFY(info);
        // pickFormats must reach the same ids as yt-dlp, in the same joined form, so the
        // application's own selection stays in step with the real downloader.
        QCOMPARE(formatIdsOf(pickFormats(*info, j)), picked);
    }

    // Formats picked from the video's list are exactly what the real yt-dlp takes, for a video and for
    // the sound alone.
    void chosenFormatsAreTaken_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("chosen");
        // chosenFormats holds explicit format ids; for a video two ids are joined by "+", and for
        // the sound alone there is one.
        QTest::newRow("video") << u"MP4"_s << u"248+140-fr"_s;
        QTest::newRow("sound") << u"MP3"_s << u"140-fr"_s;
    }

    void chosenFormatsAreTaken()
    {
        QFETCH(QString, format);
        QFETCH(QString, chosen);
        const auto ytdlp = executable(QStringLiteral("yt-dlp"));
        QVERIFY(ytdlp);
        auto j = job(u"720"_s, format);
        // With explicit ids set, the 720 quality of the job must not change what yt-dlp takes.
        j.chosenFormats = chosen;
        const auto options = QStringList{u"--ignore-config"_s, u"--load-info-json"_s,
                                         testsDir() + u"/engine/formats/youtube-like.json"_s}
                             << formatArguments(j) << u"--simulate"_s << u"--print"_s << u"format_id"_s;
        int exitCode = -1;
        const auto output = QString::fromUtf8(runProgram(*ytdlp, options, &exitCode)).trimmed();
        QVERIFY2(exitCode == 0, qPrintable(output));
        // The printed id must equal the chosen string exactly, so formatArguments passes the ids
        // through unchanged.
        QCOMPARE(output.section(QLatin1Char('\n'), -1), chosen);
    }

    void typicalJobs_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("count");
        // The MP3 list is one element longer than the MP4 list with the same tools.
        QTest::newRow("MP4") << QStringLiteral("MP4") << 49;
        QTest::newRow("MP3") << QStringLiteral("MP3") << 50;
    }

    void typicalJobs()
    {
        QFETCH(QString, format);
        QFETCH(int, count);
        // ToolFolder links an ffmpeg name to /bin/true, so --ffmpeg-location is emitted without a
        // real ffmpeg being installed.
        ToolFolder tools;
        QVERIFY(tools.link(QStringLiteral("ffmpeg"), QStringLiteral("/bin/true")));
        const auto j = job(QStringLiteral("1080"), format);
        const auto list = arguments(j, tools.folders());
        // The exact count pins the whole list, so adding or removing any option changes this
        // number and the positions checked below.
        QCOMPARE(list.size(), count);
        QCOMPARE(list.first(), QStringLiteral("--ignore-config"));
        // The download folder is passed as given, including its non-ASCII letter.
        QCOMPARE(valueAfter(list, QStringLiteral("-P")), j.folder);
        QCOMPARE(valueAfter(list, QStringLiteral("-o")), QStringLiteral("%(title)s [%(id)s].%(ext)s"));
        QCOMPARE(valueAfter(list, QStringLiteral("--progress-template")),
                 QStringLiteral("download:CLIP_PROGRESS:%(progress._percent_str)s|%(progress._speed_str)s|"
                                "%(progress._eta_str)s"));
        // The value is checked at a fixed offset of three after the first --parse-metadata, so the
        // order of the words in that group must not change.
        QCOMPARE(list.at(list.indexOf(QStringLiteral("--parse-metadata")) + 3),
                 QStringLiteral("%(release_year,release_date|)s:(?P<meta_date>\\d{4}|)"));
        QVERIFY(list.contains(QStringLiteral("--write-thumbnail")));
        // A job without tags or cover has no post-processor arguments.
        QVERIFY(!list.contains(QStringLiteral("--postprocessor-args")));
        // The folder passed is the folder holding ffmpeg, not the path of the ffmpeg file itself.
        QCOMPARE(valueAfter(list, QStringLiteral("--ffmpeg-location")), tools.path());
        // The list ends with "--" followed by the link.
        QCOMPARE(list.mid(list.size() - 2), (QStringList{QStringLiteral("--"), j.url}));
        if (format == QLatin1String("MP3")) {
            // For MP3 the seven sound-only words sit at positions 30 to 36, so any option inserted
            // before the format selection shifts them and fails this check.
            QCOMPARE(
                list.mid(30, 7),
                (QStringList{QStringLiteral("-f"), QStringLiteral("ba[acodec^=mp3]/ba/b"),
                             QStringLiteral("-x"), QStringLiteral("--audio-format"), QStringLiteral("mp3"),
                             QStringLiteral("--audio-quality"), QStringLiteral("0")}));
        }
    }

    void withoutFfmpegTheLinkStaysLast()
    {
        auto j = job(QStringLiteral("1080"), QStringLiteral("MP4"));
        // The link is text that looks like a yt-dlp option.
        j.url = QStringLiteral("--exec=touch /tmp/pwned");
        const auto list = arguments(j, {});
        // 47 is the 49 of the MP4 list in typicalJobs minus the two words "--ffmpeg-location" and
        // its folder, which are left out when no ffmpeg is found.
        QCOMPARE(list.size(), 47);
        QVERIFY(!list.contains(QStringLiteral("--ffmpeg-location")));
        // "--" ends yt-dlp's options, so the text after it is read as a link even when it starts
        // with dashes.
        QCOMPARE(list.at(list.size() - 2), QStringLiteral("--"));
        QCOMPARE(list.last(), j.url);
    }

    // The subtitle options of each mode, for a video in either container and for the sound alone: a
    // language stands for its regional forms and its withdrawn code; MP4 and MKV both embed (yt-dlp
    // writes MP4's as mov_text itself); the sound alone embeds nothing; alone, nothing of the video is
    // fetched.
    void subtitles_data()
    {
        // "options" is exactly what subtitleArguments returns; "fetchesMedia" says whether the
        // video itself is still downloaded.
        QTest::addColumn<QString>("format");
        QTest::addColumn<SubtitleChoice>("choice");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("fetchesMedia");
        const QStringList embed{u"--sub-format"_s, u"srt/vtt/best"_s, u"--compat-options"_s,
                                u"no-keep-subs"_s, u"--embed-subs"_s};
        const QStringList srt{u"--sub-format"_s, u"srt/best"_s, u"--convert-subs"_s, u"srt"_s};
        // "en(-.+)?" matches "en" and any regional form such as "en-US".
        const QStringList english{u"--write-subs"_s, u"--sub-langs"_s, u"en(-.+)?"_s};
        const SubtitleChoice embedded{{u"en"_s}, false, SubtitleMode::embed};
        const SubtitleChoice beside{{u"en"_s}, false, SubtitleMode::beside};
        const SubtitleChoice alone{{u"en"_s}, false, SubtitleMode::only};
        QTest::newRow("none") << u"MP4"_s << SubtitleChoice() << QStringList() << true;
        QTest::newRow("MP4 embedded") << u"MP4"_s << embedded << english + embed << true;
        QTest::newRow("MKV embedded") << u"MKV"_s << embedded << english + embed << true;
        // The sound-only formats get no subtitle options in embed mode.
        QTest::newRow("MP3 embedded: none") << u"MP3"_s << embedded << QStringList() << true;
        QTest::newRow("M4A embedded: none") << u"M4A"_s << embedded << QStringList() << true;
        QTest::newRow("MP4 beside") << u"MP4"_s << beside << english + srt << true;
        QTest::newRow("MKV beside") << u"MKV"_s << beside << english + srt << true;
        // Writing subtitles beside the file still works for the sound alone.
        QTest::newRow("MP3 beside") << u"MP3"_s << beside << english + srt << true;
        // In "only" mode nothing of the media is fetched, whatever the format.
        QTest::newRow("MP4 alone") << u"MP4"_s << alone << english + srt << false;
        QTest::newRow("OPUS alone") << u"OPUS"_s << alone << english + srt << false;
        // Automatic subtitles add --write-auto-subs. Hebrew also matches its withdrawn code iw,
        // and the last entry starts with a dash, which excludes tracks in yt-dlp's --sub-langs
        // syntax.
        QTest::newRow("automatic, several, withdrawn codes")
            << u"MKV"_s << SubtitleChoice{{u"fr"_s, u"he"_s, u"pt-BR"_s}, true, SubtitleMode::embed}
            << QStringList{u"--write-subs"_s, u"--write-auto-subs"_s, u"--sub-langs"_s,
                           u"fr(-.+)?,(he|iw)(-.+)?,pt-BR(-.+)?,-.+-orig"_s} +
                   embed
            << true;
    }

    void subtitles()
    {
        QFETCH(QString, format);
        QFETCH(SubtitleChoice, choice);
        QFETCH(QStringList, options);
        QFETCH(bool, fetchesMedia);
        auto j = job(u"1080"_s, format);
        // The list is taken before subtitles are set, so it serves as the base that the subtitle
        // options are added to.
        const auto usual = arguments(j, {});
        j.subtitles = choice;
        QCOMPARE(subtitleArguments(j), options);
        const auto list = arguments(j, {});
        QCOMPARE(list.mid(list.size() - 2), (QStringList{u"--"_s, j.url}));
        if (fetchesMedia) {
            // The usual arguments, the subtitle options after the video's.
            const auto end = usual.indexOf(u"--"_s);
            QCOMPARE(list, usual.mid(0, end) + options + usual.mid(end));
        } else {
            // Without media, the list must skip the download and drop format selection, thumbnails
            // and extraction.
            QVERIFY(list.contains(u"--skip-download"_s));
            for (const auto &option : {u"-f"_s, u"--embed-thumbnail"_s, u"--write-thumbnail"_s, u"-x"_s})
                QVERIFY2(!list.contains(option), qPrintable(option));
        }
    }

    void tagsAndCover_data()
    {
        // The rows imply the Tags field order artist, date, genre, album.
        QTest::addColumn<Tags>("tags");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("postprocessor");
        QTest::newRow("artist and year")
            << Tags{QStringLiteral("Ann"), QStringLiteral("1999"), {}, {}} << QString()
            << QStringLiteral("Metadata+ffmpeg_o:-metadata 'artist=Ann' -metadata 'date=1999'");
        QTest::newRow("only the year") << Tags{{}, QStringLiteral("2001"), {}, {}} << QString()
                                       << QStringLiteral("Metadata+ffmpeg_o:-metadata 'date=2001'");
        // Each single quote inside a value becomes the sequence '\'' within the single-quoted
        // value, so it survives being split into ffmpeg arguments.
        QTest::newRow("quotes in a tag")
            << Tags{{}, {}, QStringLiteral("Rock 'n' Roll"), QStringLiteral("A")} << QString()
            << QStringLiteral("Metadata+ffmpeg_o:-metadata 'genre=Rock '\\''n'\\'' Roll' "
                              "-metadata 'album=A'");
        // A cover without tags adds no post-processor arguments but still removes
        // --write-thumbnail.
        QTest::newRow("cover without tags") << Tags{} << QStringLiteral("/tmp/c.png") << QString();
    }

    void tagsAndCover()
    {
        QFETCH(Tags, tags);
        QFETCH(QString, cover);
        QFETCH(QString, postprocessor);
        const auto plain = arguments(job(QStringLiteral("720"), QStringLiteral("MP4")), {});
        const auto list = arguments(job(QStringLiteral("720"), QStringLiteral("MP4"), tags, cover), {});
        QCOMPARE(valueAfter(list, QStringLiteral("--postprocessor-args")), postprocessor);
        // --write-thumbnail is present exactly when no cover is given.
        QCOMPARE(list.contains(QStringLiteral("--write-thumbnail")), cover.isEmpty());
        auto expected = plain;
        if (!cover.isEmpty())
            expected.removeAll(QStringLiteral("--write-thumbnail"));
        if (!postprocessor.isEmpty()) {
            // As in runtimeArguments, size() - 2 before each insert keeps both words in order just
            // ahead of "--" and the link.
            expected.insert(expected.size() - 2, QStringLiteral("--postprocessor-args"));
            expected.insert(expected.size() - 2, postprocessor);
        }
        QCOMPARE(list, expected);
    }

    // What a clip and the chapter handling add to a job's arguments, and the file name they give.
    void clipAndChapters_data()
    {
        QTest::addColumn<std::optional<Clip>>("clip");
        QTest::addColumn<ChapterHandling>("chapters");
        QTest::addColumn<int>("naming");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("added"); // in order, the output template excepted
        const auto titleAndId = int(FileNaming::titleAndId);
        const auto noChapters = u"--no-embed-chapters"_s;
        // Splitting writes one file per chapter into a folder named after the main template
        // without its extension, numbering sections with two digits.
        const auto chapterFiles = [&](const QString &name) {
            return QStringList{noChapters, u"--split-chapters"_s, u"-o"_s,
                               u"chapter:"_s + name + u"/%(section_number)02d - %(section_title)s.%(ext)s"_s};
        };
        QTest::newRow("whole video") << std::optional<Clip>() << ChapterHandling::embed << titleAndId
                                     << u"%(title)s [%(id)s].%(ext)s"_s << QStringList();
        // The times are in milliseconds. 3730000 ms is 3730 s, which is 1 h, 2 min and 10 s, so
        // the section is "*3730-3750" and the name carries 1h02m10–1h02m30, joined by an en dash.
        QTest::newRow("fast clip") << std::optional(Clip{3730000, 3750000, false}) << ChapterHandling::embed
                                   << titleAndId << u"%(title)s [%(id)s] 1h02m10\u20131h02m30.%(ext)s"_s
                                   << QStringList{u"--download-sections"_s, u"*3730-3750"_s, noChapters};
        // 10500 ms gives "10.5" in both the section and the name, while 30000 ms stays a whole
        // "30" with no decimal.
        QTest::newRow("precise clip") << std::optional(Clip{10500, 30000, true}) << ChapterHandling::embed
                                      << titleAndId << u"%(title)s [%(id)s] 0m10.5\u20130m30.%(ext)s"_s
                                      << QStringList{u"--download-sections"_s, u"*10.5-30"_s, noChapters};
        // Short times keep two-digit seconds: 0 and 5000 ms give 0m00 and 0m05.
        QTest::newRow("clip named by title")
            << std::optional(Clip{0, 5000, false}) << ChapterHandling::embed << int(FileNaming::title)
            << u"%(title)s 0m00\u20130m05.%(ext)s"_s
            << QStringList{u"--download-sections"_s, u"*0-5"_s, noChapters};
        QTest::newRow("clip in a channel folder")
            << std::optional(Clip{0, 5000, false}) << ChapterHandling::embed << int(FileNaming::channelFolder)
            << u"%(channel,uploader)s/%(title)s 0m00\u20130m05.%(ext)s"_s
            << QStringList{u"--download-sections"_s, u"*0-5"_s, noChapters};
        QTest::newRow("clip named by date")
            << std::optional(Clip{0, 5000, false}) << ChapterHandling::embed << int(FileNaming::dateAndTitle)
            << u"%(upload_date>%Y-%m-%d)s - %(title)s 0m00\u20130m05.%(ext)s"_s
            << QStringList{u"--download-sections"_s, u"*0-5"_s, noChapters};
        // Ignoring chapters only adds --no-embed-chapters.
        QTest::newRow("chapters left out") << std::optional<Clip>() << ChapterHandling::ignore << titleAndId
                                           << u"%(title)s [%(id)s].%(ext)s"_s << QStringList{noChapters};
        QTest::newRow("a file per chapter")
            << std::optional<Clip>() << ChapterHandling::split << titleAndId
            << u"%(title)s [%(id)s].%(ext)s"_s << chapterFiles(u"%(title)s [%(id)s]"_s);
        QTest::newRow("a file per chapter in a channel folder")
            << std::optional<Clip>() << ChapterHandling::split << int(FileNaming::channelFolder)
            << u"%(channel,uploader)s/%(title)s.%(ext)s"_s
            << chapterFiles(u"%(channel,uploader)s/%(title)s"_s);
        // With a clip, split handling gives the same options as embed, so a clip is never split
        // into chapters.
        QTest::newRow("a clip is not split") << std::optional(Clip{0, 5000, false}) << ChapterHandling::split
                                             << titleAndId << u"%(title)s [%(id)s] 0m00\u20130m05.%(ext)s"_s
                                             << QStringList{u"--download-sections"_s, u"*0-5"_s, noChapters};
    }

    void clipAndChapters()
    {
        QFETCH(std::optional<Clip>, clip);
        QFETCH(ChapterHandling, chapters);
        QFETCH(int, naming);
        QFETCH(QString, output);
        QFETCH(QStringList, added);
        auto j = job(u"720"_s, u"MP4"_s);
        j.naming = FileNaming(naming);
        const auto plain = arguments(j, {});
        j.clip = clip;
        j.chapters = chapters;
        const auto list = arguments(j, {});
        QCOMPARE(valueAfter(list, u"-o"_s), output);
        // The rest is the plain list with the additions after the format selection.
        auto expected = plain;
        // The expected list is the plain one with its output template replaced and the additions
        // inserted in order at the position --embed-metadata held.
        expected[expected.indexOf(u"-o"_s) + 1] = output;
        const auto after = expected.indexOf(u"--embed-metadata"_s);
        for (qsizetype i = 0; i < added.size(); ++i)
            expected.insert(after + i, added.at(i));
        QCOMPARE(list, expected);
    }

    void sponsorBlock_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<SponsorBlock>("sponsorBlock");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<QStringList>("expected");
        const auto youTube = u"https://youtu.be/abc123def45"_s;
        // The service address given to sponsorBlockArguments is passed on unchanged after
        // --sponsorblock-api.
        const auto service = u"http://127.0.0.1:9"_s;
        const SponsorBlock mark{SponsorBlock::Mode::mark, {u"sponsor"_s, u"selfpromo"_s}};
        // Categories are joined with commas.
        QTest::newRow("marked") << youTube << mark << false
                                << QStringList{u"--sponsorblock-mark"_s, u"sponsor,selfpromo"_s,
                                               u"--sponsorblock-api"_s, service};
        // allSponsorCategories yields the eight categories in this order.
        QTest::newRow("removed") << u"https://www.youtube.com/watch?v=abc123def45"_s
                                 << SponsorBlock{SponsorBlock::Mode::remove, allSponsorCategories()} << false
                                 << QStringList{u"--sponsorblock-remove"_s,
                                                u"sponsor,selfpromo,interaction,intro,outro,preview,"
                                                "music_offtopic,filler"_s,
                                                u"--sponsorblock-api"_s, service};
        QTest::newRow("off") << youTube << SponsorBlock{SponsorBlock::Mode::off, allSponsorCategories()}
                             << false << QStringList();
        // Marking with no category gives no options at all.
        QTest::newRow("no category") << youTube << SponsorBlock{SponsorBlock::Mode::mark, {}} << false
                                     << QStringList();
        // Options are given only for YouTube links; another site gets none.
        QTest::newRow("another site") << u"https://vimeo.com/123"_s << mark << false << QStringList();
        // A clipped job gets no SponsorBlock options.
        QTest::newRow("a clip") << youTube << mark << true << QStringList();
    }

    void sponsorBlock()
    {
        QFETCH(QString, url);
        QFETCH(SponsorBlock, sponsorBlock);
        QFETCH(bool, clipped);
        QFETCH(QStringList, expected);
        auto j = job(u"720"_s, u"MP4"_s);
        j.url = url;
        if (clipped)
            j.clip = Clip{0, 5000, false};
        QCOMPARE(sponsorBlockArguments(j, sponsorBlock, u"http://127.0.0.1:9"_s), expected);
    }

    // The installed yt-dlp must accept our argument list and print the three marker kinds.
    void realDownloaderAcceptsTheArguments_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("MP4") << QStringLiteral("MP4") << QStringLiteral("mp4");
        QTest::newRow("MP3") << QStringLiteral("MP3") << QStringLiteral("mp3");
    }

    void realDownloaderAcceptsTheArguments()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        const auto ytdlp = executable(QStringLiteral("yt-dlp"));
        QVERIFY2(ytdlp, "yt-dlp is installed by scripts/install-deps");
        // One temporary folder is served over a local HTTP server and the other receives the
        // download.
        QTemporaryDir served, target;
        QVERIFY(makeClip(served.filePath(QStringLiteral("clip.mp4")), 2));
        LocalServer server(served.path());
        QVERIFY(server.isRunning());

        auto j = job(QStringLiteral("720"), format);
        j.folder = target.path();
        j.url = server.url(QStringLiteral("clip.mp4"));
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The single-argument form of arguments() is used, so the default tool folders decide
        // whether ffmpeg is found.
        process.start(*ytdlp, arguments(j));
        // Waits at most 120000 ms, that is two minutes.
        QVERIFY(process.waitForFinished(120000));
        const auto output = QString::fromUtf8(process.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
        // The title marker must start a line, either the first line or one after a newline; only
        // the mid-output case also checks the title "clip".
        QVERIFY2(output.contains(QLatin1String("\nCLIP_TITLE:clip")) ||
                     output.startsWith(QLatin1String("CLIP_TITLE:")),
                 qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("CLIP_PROGRESS:")), qPrintable(output));
        const auto fileLine = output.indexOf(QLatin1String("CLIP_FILE:"));
        QVERIFY2(fileLine >= 0, qPrintable(output));
        // 10 is the length of "CLIP_FILE:"; the path runs from there to the end of that line.
        const auto file = output.mid(fileLine + 10).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(file.startsWith(target.path()) && file.endsWith(QLatin1Char('.') + extension),
                 qPrintable(file));
        QVERIFY(QFile::exists(file));
    }
};

// Provides main() with a non-GUI application; the moc output is included because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
