// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "engine/ToolContext.h"
#include "engine/ToolStatus.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes an executable shell script `name` into `folder`.
bool script(const QString &folder, const QString &name, const QByteArray &body)
{
    // The name is joined to the folder as is, so it must be a bare file name.
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body);
    file.close();
    // Without the owner's execute bit the checks below could not run the script.
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A yt-dlp that answers --version and --help as a real one of that age would.
QByteArray fakeYtDlp(const QByteArray &version, bool progressDelta, bool runtimeOption)
{
    // Every fake help lists --newline; the two later options appear only when asked for, and are
    // what progressDelta and runtimeOption are read from.
    QByteArray help = "  --newline\n";
    if (progressDelta)
        help += "  --progress-delta SECONDS        Time between progress output\n";
    if (runtimeOption)
        help += "  --js-runtimes RUNTIME[:PATH]    Additional JavaScript runtime to enable\n";
    // A shell case on the first argument: --version echoes the version, --help prints the help
    // through printf '%s' so nothing in it is taken as a format, and any other argument prints
    // nothing; the help sits in single quotes, so it may hold none itself.
    return "case \"$1\" in\n--version) echo " + version + " ;;\n--help) printf '%s' '" + help +
           "' ;;\nesac\n";
}

QByteArray printing(const QByteArray &line)
{
    // Prints one line whatever the arguments, so it stands in for a runtime or ffmpeg answering
    // its version query; the line may hold no single quote.
    return "echo '" + line + "'\n";
}

} // namespace

class ToolStatusTest : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the standard locations into a test area, so the application folder used by
    // ownDeno is not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The first deno when it is 2.0 or later, else the first node when it is 20 or later, else qjs;
    // runtimes are looked for along the children's PATH, inherited entries included.
    void runtimeChoice_data()
    {
        QTest::addColumn<QStringList>("tools");     // "name=printed line" in the tools folder
        QTest::addColumn<QStringList>("inherited"); // the same, in a folder of the inherited PATH
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("where"); // "tools" or "inherited"
        QTest::addColumn<QString>("version");
        using Kind = JavaScriptRuntime::Kind;
        // deno 2 outranks node though both qualify; the version is the number after "deno",
        // without the text in brackets.
        QTest::newRow("deno 2 before node")
            << QStringList{u"deno=deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)"_s,
                           u"node=v22.1.0"_s}
            << QStringList{} << int(Kind::deno) << u"tools"_s << u"2.1.4"_s;
        // Exactly 2.0.0 meets the lower bound.
        QTest::newRow("deno 2.0.0 is enough") << QStringList{u"deno=deno 2.0.0 (stable)"_s} << QStringList{}
                                              << int(Kind::deno) << u"tools"_s << u"2.0.0"_s;
        QTest::newRow("deno 1 is passed over for node")
            << QStringList{u"deno=deno 1.46.3 (stable)"_s, u"node=v22.1.0"_s} << QStringList{}
            << int(Kind::node) << u"tools"_s << u"22.1.0"_s;
        // Node 18 is below 20, so qjs is taken, its version being the text after "QuickJS
        // version".
        QTest::newRow("node 18 is passed over for qjs")
            << QStringList{u"node=v18.19.0"_s, u"qjs=QuickJS version 2024-01-13"_s} << QStringList{}
            << int(Kind::quickjs) << u"tools"_s << u"2024-01-13"_s;
        // Kind outranks where a runtime lies: deno in the inherited PATH beats node in the tools
        // folder.
        QTest::newRow("deno on the inherited PATH beats node in the tools folder")
            << QStringList{u"node=v22.1.0"_s} << QStringList{u"deno=deno 2.2.0"_s} << int(Kind::deno)
            << u"inherited"_s << u"2.2.0"_s;
    }

    // Each entry becomes a script named by the text before its first '=', printing all the text
    // after it.
    void runtimeChoice()
    {
        QFETCH(QStringList, tools);
        QFETCH(QStringList, inherited);
        QFETCH(int, kind);
        QFETCH(QString, where);
        QFETCH(QString, version);
        QTemporaryDir toolsDir, inheritedDir;
        for (const auto &[dir, entries] :
             {std::pair{&toolsDir, tools}, std::pair{&inheritedDir, inherited}}) {
            for (const auto &entry : entries)
                QVERIFY(script(dir->path(), entry.section(u'=', 0, 0),
                               printing(entry.section(u'=', 1).toUtf8())));
        }
        YtDlpFacts facts;
        // The inherited PATH here is a single folder, passed apart from the tools folders.
        const auto status = checkTools({toolsDir.path()}, inheritedDir.path(), facts);
        QCOMPARE(int(status.runtime.kind), kind);
        const auto &dir = where == u"tools"_s ? toolsDir : inheritedDir;
        // Only the folder is compared, which tells which of the two directories the runtime came
        // from.
        QCOMPARE(QFileInfo(status.runtime.path).path(), dir.path());
        // The leading v of node's answer is dropped: "v22.1.0" gives "22.1.0".
        QCOMPARE(status.runtime.version, version);
    }

    // The application's own Deno is taken only where the user's is older than 2.0 or missing: one that
    // works is theirs to keep current.
    void ownDeno_data()
    {
        QTest::addColumn<QString>("other");    // the line another deno prints, "" for none
        QTest::addColumn<QString>("expected"); // "own" or "other"
        QTest::newRow("another Deno 2 wins") << u"deno 2.1.4 (stable)"_s << u"other"_s;
        QTest::newRow("another Deno 1 is passed over") << u"deno 1.46.3 (stable)"_s << u"own"_s;
        QTest::newRow("no other Deno") << QString() << u"own"_s;
    }

    void ownDeno()
    {
        QFETCH(QString, other);
        QFETCH(QString, expected);
        // Under test mode this is a test location; the guard removes it after each row, whether
        // the row passes or fails.
        const auto own = appToolsFolder();
        QVERIFY(QDir().mkpath(own));
        const auto cleanUp = qScopeGuard([&] { QDir(own).removeRecursively(); });
        // The own deno is newer than either other one, so the "other" row shows a working deno of
        // the user's wins even when it is older.
        QVERIFY(script(own, u"deno"_s, printing("deno 2.5.6 (stable, release, x86_64-unknown-linux-gnu)")));
        QTemporaryDir others;
        if (!other.isEmpty())
            QVERIFY(script(others.path(), u"deno"_s, printing(other.toUtf8())));
        YtDlpFacts facts;
        // As the application searches: its own folder first.
        const auto status = checkTools({own, others.path()}, {}, facts);
        QCOMPARE(int(status.runtime.kind), int(JavaScriptRuntime::Kind::deno));
        // The whole path is compared, so the deno must come from exactly the expected folder.
        QCOMPARE(status.runtime.path, (expected == u"own"_s ? own : others.path()) + u"/deno"_s);
    }

    // yt-dlp's version and options are read once per file and modification time; ffmpeg's version.
    void programsAreAskedOnce()
    {
        QTemporaryDir dir;
        QVERIFY(script(dir.path(), u"yt-dlp"_s, fakeYtDlp("2025.11.12", true, true)));
        QVERIFY(script(dir.path(), u"ffmpeg"_s,
                       printing("ffmpeg version 5.1.6-0+deb12u1 Copyright (c) 2000-2024")));
        YtDlpFacts facts;
        // asked() is 1 after a check that read yt-dlp's version and both options, so one query
        // covers them all.
        auto status = checkTools({dir.path()}, {}, facts);
        QVERIFY(status.checked);
        QCOMPARE(status.ytdlpPath, dir.filePath(u"yt-dlp"_s));
        QCOMPARE(status.ytdlpVersion, u"2025.11.12"_s);
        QVERIFY(status.progressDelta);
        QVERIFY(status.runtimeOption);
        QCOMPARE(status.ffmpegPath, dir.filePath(u"ffmpeg"_s));
        QCOMPARE(status.ffmpegVersion, u"5.1.6-0+deb12u1"_s);
        QCOMPARE(facts.asked(), 1);

        // Same file and same modification time: the facts are reused and nothing is run.
        checkTools({dir.path()}, {}, facts);
        QCOMPARE(facts.asked(), 1);

        // A new copy in its place (older options, another time) is asked again.
        QVERIFY(QFile::remove(dir.filePath(u"yt-dlp"_s)));
        QVERIFY(script(dir.path(), u"yt-dlp"_s, fakeYtDlp("2023.03.04", false, false)));
        QFile file(dir.filePath(u"yt-dlp"_s));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Setting the time an hour before the first copy's makes the new copy's time differ, even
        // if both were written within the clock's resolution.
        QVERIFY(file.setFileTime(status.ytdlpModified.addSecs(-3600), QFileDevice::FileModificationTime));
        file.close();
        status = checkTools({dir.path()}, {}, facts);
        QCOMPARE(facts.asked(), 2);
        QCOMPARE(status.ytdlpVersion, u"2023.03.04"_s);
        QVERIFY(!status.progressDelta);
        QVERIFY(!status.runtimeOption);
    }

    void problem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("progressDelta");
        QTest::addColumn<bool>("runtime");
        QTest::addColumn<QString>("problem");
        const auto missing = u"yt-dlp est introuvable."_s;
        const auto tooOld = u"Ce yt-dlp est trop ancien pour Lumatrek."_s;
        const auto aged = u"yt-dlp a plus de 90 jours : mettez-le à jour."_s;
        const auto noRuntime = u"Aucun environnement JavaScript : YouTube peut échouer."_s;
        // Today is 2026-03-01 in every row.
        QTest::newRow("all well") << u"/y"_s << u"2026.01.30"_s << true << true << QString();
        // No yt-dlp is named first, even though --progress-delta is also false in this row.
        QTest::newRow("no yt-dlp") << QString() << QString() << false << true << missing;
        // Without --progress-delta the copy is too old, however recent its version.
        QTest::newRow("no --progress-delta") << u"/y"_s << u"2026.02.01"_s << false << true << tooOld;
        // Age is counted back from the day passed to problem(): 91 days is too old, while 90 in
        // the next row is not.
        QTest::newRow("91 days old") << u"/y"_s << u"2025.11.30"_s << true << true << aged;
        QTest::newRow("90 days old") << u"/y"_s << u"2025.12.01"_s << true << true << QString();
        // The time after the date in a nightly version does not change its age.
        QTest::newRow("nightly, 91 days old") << u"/y"_s << u"2025.11.30.232947"_s << true << true << aged;
        // A version with no date in it gets no age problem.
        QTest::newRow("undated version has no age") << u"/y"_s << u"dev"_s << true << true << QString();
        QTest::newRow("no runtime") << u"/y"_s << u"2026.02.01"_s << true << false << noRuntime;
        // An aged copy is named before the missing runtime.
        QTest::newRow("an old copy is told before the runtime")
            << u"/y"_s << u"2025.01.01"_s << true << false << aged;
    }

    void problem()
    {
        QFETCH(QString, path);
        QFETCH(QString, version);
        QFETCH(bool, progressDelta);
        QFETCH(bool, runtime);
        QFETCH(QString, problem);
        ToolStatus status;
        status.checked = true;
        status.ytdlpPath = path;
        status.ytdlpVersion = version;
        status.progressDelta = progressDelta;
        // Rows without a runtime keep the default one, which counts as none.
        if (runtime)
            status.runtime = {JavaScriptRuntime::Kind::deno, u"/d"_s, u"2.1"_s};
        // A fixed day is passed, so the rows' ages do not depend on the clock.
        QCOMPARE(status.problem(QDate(2026, 3, 1)), problem);
    }

    // A yt-dlp that misbehaves when asked its version is named for what it does, within the probe's
    // limit, and nothing it started is left running.
    void misbehavingYtDlpIsNamed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("problem");
        // The background sleep's pid goes into child.pid, and the script waits on it, so only the
        // one-second limit ends the probe.
        QTest::newRow("never answers")
            << QByteArray("sleep 30 &\necho $! > child.pid\nwait\n") << u"yt-dlp ne répond pas."_s;
        // A version is printed, but the background child keeps the output open, so reading never
        // ends and the copy is still named as not answering.
        QTest::newRow("its child keeps the output open")
            << QByteArray("sleep 30 &\necho $! > child.pid\necho 2025.11.12\n") << u"yt-dlp ne répond pas."_s;
        // The traceback goes to stderr with exit 1, and the message quotes its last non-empty
        // line.
        QTest::newRow("a Python traceback")
            << QByteArray("printf 'Traceback (most recent call last):\\n  File \"/usr/bin/yt-dlp\", line 5\\n"
                          "ModuleNotFoundError: No module named yt_dlp\\n\\n' >&2\nexit 1\n")
            << u"yt-dlp ne fonctionne pas : ModuleNotFoundError: No module named yt_dlp"_s;
        // Five million x characters are cut to 159 followed by an ellipsis.
        QTest::newRow("megabytes instead of a version")
            << QByteArray("head -c 5000000 /dev/zero | tr '\\0' x\n")
            << u"yt-dlp ne fonctionne pas : "_s + QString(159, u'x') + QChar(0x2026);
    }

    void misbehavingYtDlpIsNamed()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, problem);
        // The expected texts are French; the guard restores the default language even when the row
        // fails.
        setCurrentLanguage(u"fr"_s);
        const auto restore = qScopeGuard([] { setCurrentLanguage({}); });
        QTemporaryDir dir;
        // The script first moves into the temporary folder, so child.pid lands where the final
        // check looks.
        QVERIFY(script(dir.path(), u"yt-dlp"_s, "cd '" + dir.path().toUtf8() + "'\n" + body));
        YtDlpFacts facts;
        const auto status = checkTools({dir.path()}, {}, facts, {.limit = std::chrono::milliseconds(1000)});
        QCOMPARE(status.problemText(), problem);
        // None of these misbehaving copies leaves a version behind.
        QCOMPARE(status.ytdlpVersion, QString());
        // Whatever the script started in the background must be gone once checkTools returns.
        QVERIFY(!anyRunning(dir.filePath(u"child.pid"_s)));
    }

    // The check runs on a worker: refresh() returns while yt-dlp is still being asked.
    void checkerRunsOffTheMainThread()
    {
        QTemporaryDir dir;
        const auto go = dir.filePath(u"go"_s).toUtf8();
        // The script polls for the go file up to 100 times at a tenth of a second before
        // answering, so it can wait about ten seconds.
        QVERIFY(script(dir.path(), u"yt-dlp"_s,
                       "for i in $(seq 100); do [ -e '" + go + "' ] && break; sleep 0.1; done\n" +
                           fakeYtDlp("2025.11.12", true, false)));
        ToolContext tools({dir.path()});
        ToolStatusChecker checker(tools);
        QSignalSpy changed(&checker, &ToolStatusChecker::statusChanged);
        QSignalSpy checking(&checker, &ToolStatusChecker::checkingChanged);
        // refresh() returns while the script is still polling, so the checker is checking and
        // nothing is yet reported.
        checker.refresh();
        QVERIFY(checker.checking());
        QVERIFY(!checker.status().checked);
        QCOMPARE(changed.size(), 0);
        // Creating the go file lets the script answer, so the worker can finish and report.
        QFile(QString::fromUtf8(go)).open(QIODevice::WriteOnly);
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 30000);
        QCOMPARE(checker.status().ytdlpVersion, u"2025.11.12"_s);
        QVERIFY(checker.status().progressDelta);
        QVERIFY(!checker.checking());
        // Two changes: checking turned on by refresh() and off when the result arrived.
        QCOMPARE(checking.size(), 2);
    }
};

// A console main with an event loop, which QSignalSpy and the QTRY waits rely on.
QTEST_GUILESS_MAIN(ToolStatusTest)
#include "tst_toolstatus.moc"
