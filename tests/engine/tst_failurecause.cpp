// SPDX-License-Identifier: GPL-3.0-or-later
// yt-dlp's own error lines read as a cause a person can act on.
#include "common/TestSupport.h"
#include "engine/FailureCause.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FailureCause)

class FailureCauseTest : public QObject
{
    Q_OBJECT

private slots:
    void output_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<FailureCause>("cause");
        const auto row = [](const char *name, const char *output, FailureCause cause) {
            QTest::newRow(name) << QString::fromUtf8(output) << cause;
        };
        using enum FailureCause;
        row("bot check",
            "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you're not a bot. Use --cookies-from-browser "
            "or --cookies for the authentication.",
            signIn);
        row("age check, no site prefix",
            "ERROR: Sign in to confirm your age. This video may be inappropriate for some users.", signIn);
        row("members only",
            "ERROR: [youtube] abc: Join this channel to get access to members-only content like this video",
            signIn);
        row("private video",
            "ERROR: [youtube] abc: Private video. Sign in if you've been granted access to this video",
            signIn);
        row("private playlist", "ERROR: [youtube:tab] PLabc: This playlist is private", signIn);
        row("registered users", "ERROR: [vimeo] 123: This video is only available for registered users",
            signIn);
        row("upper and lower case", "error: [youtube] abc: SIGN IN TO CONFIRM YOU'RE NOT A BOT", signIn);
        row("unknown option of an old yt-dlp",
            "Usage: yt-dlp [OPTIONS] URL [URL...]\n\nyt-dlp: error: no such option: --progress-delta",
            outdated);
        row("no JavaScript runtime", "ERROR: [youtube] abc: No supported JavaScript runtime could be found",
            outdated);
        row("signature", "ERROR: [youtube] abc: Signature extraction failed: Some formats may be missing",
            outdated);
        row("nsig", "ERROR: [youtube] abc: nsig extraction failed: You may experience throttling", outdated);
        row("unable to extract", "ERROR: [dailymotion] x8abc: Unable to extract player config", outdated);
        row("403", "ERROR: unable to download video data: HTTP Error 403: Forbidden", outdated);
        row("format",
            "ERROR: [youtube] abc: Requested format is not available. Use --list-formats for a list of "
            "available formats",
            formatUnavailable);
        row("unavailable", "ERROR: [youtube] abc: Video unavailable", unavailable);
        row("removed", "ERROR: [youtube] abc: This video has been removed by the uploader", unavailable);
        row("404",
            "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError "
            "404: Not Found>)",
            unavailable);
        row("unsupported", "ERROR: Unsupported URL: https://example.org/page", unavailable);
        row("DRM", "ERROR: [someSite] 42: This video is DRM protected", drm);
        row("ffmpeg",
            "ERROR: Postprocessing: ffprobe and ffmpeg not found. Please install or provide the path using "
            "--ffmpeg-location",
            ffmpegMissing);
        row("disk full", "ERROR: unable to write data: [Errno 28] No space left on device", diskFull);
        row("disk full, errno only", "ERROR: Postprocessing: [Errno 28] Errno 28", diskFull);
        row("permission",
            "ERROR: unable to open for writing: [Errno 13] Permission denied: '/srv/x.mp4.part'",
            notWritable);
        row("429", "ERROR: [youtube] abc: HTTP Error 429: Too Many Requests", rateLimited);
        row("too many requests", "ERROR: [instagram] abc: Too Many Requests", rateLimited);
        row("no DNS",
            "ERROR: [generic] Unable to download webpage: <urlopen error [Errno -2] Name or service not "
            "known> (caused by URLError(gaierror(-2, 'Name or service not known')))",
            offline);
        row("no DNS answer while offline",
            "ERROR: [youtube:tab] Unable to download webpage: <urlopen error [Errno -3] Temporary failure in "
            "name resolution> (caused by URLError(gaierror(-3, 'Temporary failure in name resolution')))",
            offline);
        row("playlist gone", "ERROR: [youtube:tab] PLabc: YouTube said: The playlist does not exist.",
            unavailable);
        row("timed out", "ERROR: [youtube] abc: Unable to download webpage: The read operation timed out",
            offline);
        row("refused",
            "ERROR: [generic] Unable to download webpage: <urlopen error [Errno 111] Connection refused>",
            offline);
        row("no route",
            "ERROR: [generic] Unable to download webpage: <urlopen error [Errno 101] Network is unreachable>",
            offline);
        row("the last cause wins",
            "ERROR: [youtube] abc: Video unavailable\nERROR: [youtube] abc: HTTP Error 429: Too Many "
            "Requests",
            rateLimited);
        row("an unknown error after a known one keeps it",
            "ERROR: Requested format is not available\nERROR: something new", formatUnavailable);
        // Lines that must not match.
        row("a warning", "WARNING: [youtube] Sign in to confirm you're not a bot", unknown);
        row("a title that says it", "CLIP_TITLE:ERROR: Sign in to confirm your age", unknown);
        row("ordinary output", "[download] Destination: /srv/Video unavailable [x].mp4", unknown);
        row("timed out without the page", "ERROR: [youtube] abc: The read operation timed out", unknown);
        row("DRM inside a word", "ERROR: [site] 1: the hydrmatic encoder failed", unknown);
        row("unknown error", "ERROR: [generic] abc: something nobody has seen before", unknown);
        row("nothing", "", unknown);
    }

    void output()
    {
        QFETCH(QString, output);
        QFETCH(FailureCause, cause);
        QCOMPARE(failureCauseOfOutput(output), cause);
    }

    // A run that never started has no log; its detail is the system's text.
    void jobWithoutOutput_data()
    {
        QTest::addColumn<JobState>("state");
        QTest::addColumn<JobStatus>("detail");
        QTest::addColumn<FailureCause>("cause");
        QTest::newRow("program missing")
            << JobState::failed << JobStatus::systemText(u"execvp: No such file or directory"_s)
            << FailureCause::cannotStart;
        QTest::newRow("program not executable")
            << JobState::failed << JobStatus::systemText(u"execvp: Permission denied"_s)
            << FailureCause::cannotStart;
        QTest::newRow("folder not writable")
            << JobState::failed << JobStatus::systemText(u"Permission denied"_s) << FailureCause::notWritable;
        QTest::newRow("folder on a full disk")
            << JobState::failed << JobStatus::systemText(u"No space left on device"_s)
            << FailureCause::diskFull;
        QTest::newRow("folder below a file")
            << JobState::failed << JobStatus::systemText(u"Not a directory"_s) << FailureCause::unknown;
        QTest::newRow("plain failure")
            << JobState::failed << JobDetail::failedSeeDetails << FailureCause::unknown;
        QTest::newRow("not failed") << JobState::cancelled
                                    << JobStatus::systemText(u"execvp: No such file or directory"_s)
                                    << FailureCause::unknown;
    }

    void jobWithoutOutput()
    {
        QFETCH(JobState, state);
        QFETCH(JobStatus, detail);
        QFETCH(FailureCause, cause);
        auto job = VideoJob::create(u"https://example.org/v"_s, u"v"_s, u"best"_s, u"MP4"_s, u"/tmp"_s);
        job.state = state;
        job.status = detail;
        QCOMPARE(failureCause(job), cause);
    }

    void everyCauseHasASentence()
    {
        for (int i = int(FailureCause::signIn); i <= int(FailureCause::cannotStart); ++i)
            QVERIFY(failureSentence(FailureCause(i)) != nullptr);
        QCOMPARE(failureSentence(FailureCause::unknown), nullptr);
        QCOMPARE(failureFix(FailureCause::signIn), FailureFix::useBrowserCookies);
        QCOMPARE(failureFix(FailureCause::drm), FailureFix::none);
    }
};

QTEST_GUILESS_MAIN(FailureCauseTest)
#include "tst_failurecause.moc"
