// SPDX-License-Identifier: GPL-3.0-or-later
// yt-dlp's own error lines read as a cause a person can act on.
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "engine/FailureCause.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers FailureCause with Qt's meta-type system so it can serve as a QTest data column and be
// read back by QFETCH; the other enum columns in this file rely on registrations made elsewhere.
Q_DECLARE_METATYPE(FailureCause)

class FailureCauseTest : public QObject
{
    Q_OBJECT

private slots:
    // Each line as yt-dlp prints it, with where it was seen: "captured" lines were printed by yt-dlp
    // 2025.04.30 (Debian bookworm-backports) against a local server on 127.0.0.1; the others come from
    // the public bug report or the source file named beside them.
    void output_data()
    {
        // The output is the whole text yt-dlp printed, and it may span several lines, so the
        // classifier has to weigh lines against each other, not just read one.
        QTest::addColumn<QString>("output");
        QTest::addColumn<FailureCause>("cause");
        // Each row passes UTF-8 text. The rows built by QByteArray concatenation hand over
        // constData() of a temporary, which lives until the end of the full expression, so the
        // pointer stays valid while fromUtf8 copies it.
        const auto row = [](const char *name, const char *output, FailureCause cause) {
            QTest::newRow(name) << QString::fromUtf8(output) << cause;
        };
        using enum FailureCause;
        // The sentence follows a "[site] id:" prefix, so the match has to find it after that
        // prefix rather than at a fixed position.
        row("bot check",
            "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you're not a bot. Use --cookies-from-browser "
            "or --cookies for the authentication.",
            signIn);
        // The same cause without any site prefix: matching does not depend on the bracketed
        // extractor tag.
        row("age check, no site prefix",
            "ERROR: Sign in to confirm your age. This video may be inappropriate for some users.", signIn);
        // Membership, private media and registered-only pages all share signIn, whose only fix
        // (see everyCauseHasASentence) is to use browser cookies.
        row("members only",
            "ERROR: [youtube] abc: Join this channel to get access to members-only content like this video",
            signIn);
        row("private video",
            "ERROR: [youtube] abc: Private video. Sign in if you've been granted access to this video",
            signIn);
        row("private playlist", "ERROR: [youtube:tab] PLabc: This playlist is private", signIn);
        row("registered users", "ERROR: [vimeo] 123: This video is only available for registered users",
            signIn);
        // Both the "error:" tag and the sentence are in capitals or lower case here, yet the row
        // still gives signIn, so matching ignores case.
        row("upper and lower case", "error: [youtube] abc: SIGN IN TO CONFIRM YOU'RE NOT A BOT", signIn);
        // No "ERROR:" tag appears here: the usage banner and "no such option" span two lines, and
        // a rejected option means the installed copy is too old for the arguments passed.
        row("unknown option of an old yt-dlp",
            "Usage: yt-dlp [OPTIONS] URL [URL...]\n\nyt-dlp: error: no such option: --progress-delta",
            outdated);
        // Signature and nsig extraction failures, a failed "Unable to extract" and an HTTP 403 are
        // all read as a yt-dlp too old for the site.
        row("signature", "ERROR: [youtube] abc: Signature extraction failed: Some formats may be missing",
            outdated);
        row("nsig", "ERROR: [youtube] abc: nsig extraction failed: You may experience throttling", outdated);
        row("unable to extract", "ERROR: [dailymotion] x8abc: Unable to extract player config", outdated);
        // HTTP 403 counts as outdated, not as a sign-in problem.
        row("403", "ERROR: unable to download video data: HTTP Error 403: Forbidden", outdated);

        // No JavaScript runtime: yt-dlp only warns, and fails on what follows.
        const char *noRuntime =
            // netblue30/firejail#6999 (yt-dlp 2025.12)
            "WARNING: [youtube] No supported JavaScript runtime could be found. Only deno is enabled by "
            "default; to use another runtime add  --js-runtimes RUNTIME[:PATH]  to your command/config. "
            "YouTube extraction without a JS runtime has been deprecated, and some formats may be missing. "
            "See  https://github.com/yt-dlp/yt-dlp/wiki/EJS  for details on installing one\n";
        // yt-dlp/yt-dlp#16120
        const char *nUnsolved =
            "WARNING: [youtube] abc: n challenge solving failed: Some formats may be missing. Ensure you "
            "have a supported JavaScript runtime and challenge solver script distribution installed. Review "
            "any warnings presented before this message. For more details, refer to  "
            "https://github.com/yt-dlp/yt-dlp/wiki/EJS\n";
        // yt-dlp/yt-dlp#15763, then #16680
        const char *noFormat =
            "WARNING: Only images are available for download. use --list-formats to see them\n"
            "ERROR: [youtube] abc: Requested format is not available. Use --list-formats "
            "for a list of available formats";
        // On its own, the final "Requested format is not available" would give formatUnavailable
        // (see the "format" row). After the runtime warning and the unsolved challenges, it is
        // read as the missing runtime instead. The next rows show the unsolved challenges alone do
        // the same, while a runtime that was tried and failed gives outdated.
        row("no runtime, so no format",
            (QByteArray(noRuntime) + "[youtube] abc: Downloading android vr player API JSON\n" + nUnsolved +
             noFormat)
                .constData(),
            noJavaScriptRuntime);
        // EllyVR/VRCVideoCacher#43 (yt-dlp 2025.11.12)
        row("no runtime, first wording",
            "WARNING: [youtube] No supported JavaScript runtime could be found. YouTube extraction without a "
            "JS runtime has been deprecated, and some formats may be missing. See  "
            "https://github.com/yt-dlp/yt-dlp/wiki/EJS  for details on installing one. To silence this "
            "warning, you can use  --extractor-args \"youtube:player_client=default\"\n"
            "ERROR: [youtube] abc: Requested format is not available. Use --list-formats for a list of "
            "available formats",
            noJavaScriptRuntime);
        // yt-dlp/yt-dlp#15556, with nothing said of a runtime
        row("challenges unsolved, no runtime tried",
            (QByteArray(
                 "WARNING: [youtube] abc: Signature solving failed: Some formats may be missing. Ensure "
                 "you have a supported JavaScript runtime and challenge solver script distribution "
                 "installed. Review any warnings presented before this message. For more details, "
                 "refer to  https://github.com/yt-dlp/yt-dlp/wiki/EJS\n") +
             nUnsolved + noFormat)
                .constData(),
            noJavaScriptRuntime);
        // quickjs-ng/quickjs#1382: a runtime was there and failed; yt-dlp's solver is to be updated.
        row("challenges unsolved by a runtime",
            (QByteArray(
                 "[youtube] [jsc:quickjs] Solving JS challenges using quickjs\n"
                 "WARNING: [youtube] [jsc] Error solving 2 challenge requests using \"quickjs\" provider: "
                 "Error running QuickJS process (returncode: 1): TypeError: not a function\n") +
             nUnsolved + noFormat)
                .constData(),
            outdated);
        // The runtime warning does not override a sign-in error that follows it; it only changes
        // the reading of a missing format.
        row("no runtime, but a private video",
            (QByteArray(noRuntime) +
             "ERROR: [youtube] abc: Private video. Sign in if you've been granted access to this video")
                .constData(),
            signIn);
        // Warnings alone never produce a cause: a run whose only trouble was the runtime warning
        // stays unknown.
        row("no runtime, and the download went well",
            (QByteArray(noRuntime) + "[download] 100% of    4.21MiB in 00:00:01 at 2.87MiB/s").constData(),
            unknown);

        // The plain case that the rows above override: no warning before it, so the format itself
        // is the cause.
        row("format",
            "ERROR: [youtube] abc: Requested format is not available. Use --list-formats for a list of "
            "available formats",
            formatUnavailable);
        // "Video unavailable" on its own gives unavailable; with the termination subreason that
        // follows it below, it gives removed instead.
        row("unavailable", "ERROR: [youtube] abc: Video unavailable", unavailable);
        row("removed by the uploader", "ERROR: [youtube] abc: This video has been removed by the uploader",
            removed);
        // YouTube's reason and subreason, joined by yt-dlp (extractor/youtube/_video.py)
        row("account terminated",
            "ERROR: [youtube] abc: Video unavailable. This video is no longer available because the YouTube "
            "account associated with this video has been terminated.",
            removed);
        // A 404 for the page counts as unavailable, unlike 403 (outdated) and 429 (rateLimited).
        row("404",
            "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError "
            "404: Not Found>)",
            unavailable);
        // "captured" rows reuse a local port in the URL; the cause depends only on the
        // "Unsupported URL" wording.
        row("unsupported, captured", "ERROR: Unsupported URL: http://127.0.0.1:18081/page", unsupportedUrl);
        // The generic-extractor warning before the error does not change the cause.
        row("unsupported after the generic extractor, captured",
            "WARNING: [generic] Falling back on generic information extractor\n"
            "ERROR: Unsupported URL: http://127.0.0.1:18081/page",
            unsupportedUrl);
        // yt-dlp 2025.04.30, extractor/youtube/_video.py: the subreason raised as a geo restriction
        row("country, YouTube",
            "ERROR: [youtube] abc: The uploader has not made this video available in your country.",
            geoBlocked);
        // ytdl-org/youtube-dl#32978: YouTube's words after "Video unavailable", as older versions join them
        row("country, after Video unavailable",
            "ERROR: [youtube] abc: Video unavailable. The uploader has not made this video available in "
            "your country",
            geoBlocked);
        // yt-dlp 2025.04.30, extractor/common.py raise_geo_restricted; as in ytdl-org/youtube-dl#26635
        row("geo restriction",
            "ERROR: [hotstar] 1000004851: This video is not available from your location due to geo "
            "restriction\nThis video is available in India.\nYou might want to use a VPN or a proxy server "
            "(with --proxy) to workaround.",
            geoBlocked);
        // jmbannon/ytdl-sub#1323
        row("live event later", "ERROR: [youtube+GetPOT] zDDmqpnkPy8: This live event will begin in 2 days.",
            notYetLive);
        // A premiere that has not started is notYetLive, like a scheduled live event, even with a
        // "+GetPOT" suffix inside the site tag.
        row("premiere later", "ERROR: [youtube+GetPOT] CviUGzWvm6w: Premieres in 6 hours", notYetLive);
        // DRM is matched as a whole word, whether in the site's sentence or in the "[DRM]" tag;
        // compare "DRM inside a word" near the end.
        row("DRM", "ERROR: [someSite] 42: This video is DRM protected", drm);
        row("DRM site, captured",
            "ERROR: [DRM] The requested site is known to use DRM protection. It will NOT be supported.", drm);
        // Missing ffmpeg, with or without ffprobe, gives ffmpegMissing; so does refused merging on
        // the next row.
        row("ffmpeg and ffprobe, captured",
            "ERROR: Postprocessing: ffprobe and ffmpeg not found. Please install or provide the path using "
            "--ffmpeg-location",
            ffmpegMissing);
        row("ffmpeg, captured",
            "ERROR: Postprocessing: ffmpeg not found. Please install or provide the path using "
            "--ffmpeg-location",
            ffmpegMissing);
        // yt-dlp 2025.04.30, YoutubeDL.py
        row("merging without ffmpeg",
            "ERROR: You have requested merging of multiple formats but ffmpeg is not installed. Aborting due "
            "to --abort-on-error",
            ffmpegMissing);
        // Errno 28 is enough: the second row has no "No space left" wording at all.
        row("disk full", "ERROR: unable to write data: [Errno 28] No space left on device", diskFull);
        row("disk full, errno only", "ERROR: Postprocessing: [Errno 28] Errno 28", diskFull);
        // Errno 13 while opening the .part file means the output folder cannot be written.
        row("permission",
            "ERROR: unable to open for writing: [Errno 13] Permission denied: '/srv/x.mp4.part'",
            notWritable);
        // HTTP 429, the bare "Too Many Requests" and YouTube's session limit all give rateLimited,
        // even when the session text begins with "Video unavailable".
        row("429", "ERROR: [youtube] abc: HTTP Error 429: Too Many Requests", rateLimited);
        row("429, captured",
            "ERROR: [generic] Unable to download webpage: HTTP Error 429: Too Many Requests (caused by "
            "<HTTPError 429: Too Many Requests>)",
            rateLimited);
        // No HTTP code here: the site's bare phrase is enough.
        row("too many requests", "ERROR: [instagram] abc: Too Many Requests", rateLimited);
        // yt-dlp 2025.04.30, extractor/youtube/_video.py
        row("session rate-limited by YouTube",
            "ERROR: [youtube] abc: Video unavailable. This content isn't available, try again later. The "
            "current session has been rate-limited by YouTube for up to an hour. It is recommended to use "
            "`-t sleep` to add a delay between video requests to avoid exceeding the rate limit. For more "
            "information, refer to  "
            "https://github.com/yt-dlp/yt-dlp/wiki/Extractors#this-content-isnt-available-try-again-later",
            rateLimited);
        // Name resolution failures count as offline both in the newer TransportError form and in
        // the older urlopen/gaierror form, with errno -2 or -3.
        row("no DNS, captured",
            "ERROR: [generic] Unable to download webpage: [Errno -2] Name or service not known (caused by "
            "TransportError('[Errno -2] Name or service not known'))",
            offline);
        row("no DNS",
            "ERROR: [generic] Unable to download webpage: <urlopen error [Errno -2] Name or service not "
            "known> (caused by URLError(gaierror(-2, 'Name or service not known')))",
            offline);
        row("no DNS answer while offline",
            "ERROR: [youtube:tab] Unable to download webpage: <urlopen error [Errno -3] Temporary failure in "
            "name resolution> (caused by URLError(gaierror(-3, 'Temporary failure in name resolution')))",
            offline);
        // A playlist the site says does not exist is unavailable, like a single video.
        row("playlist gone", "ERROR: [youtube:tab] PLabc: YouTube said: The playlist does not exist.",
            unavailable);
        // A timeout counts as offline only when it happens while downloading the webpage; the row
        // "timed out without the page" gives unknown.
        row("timed out, captured",
            "ERROR: [generic] Unable to download webpage: timed out (caused by TransportError('timed out'))",
            offline);
        row("timed out", "ERROR: [youtube] abc: Unable to download webpage: The read operation timed out",
            offline);
        // Connection refused (errno 111) and network unreachable (errno 101) both read as offline.
        row("refused, captured",
            "ERROR: [generic] Unable to download webpage: [Errno 111] Connection refused (caused by "
            "TransportError('[Errno 111] Connection refused'))",
            offline);
        row("no route",
            "ERROR: [generic] Unable to download webpage: <urlopen error [Errno 101] Network is unreachable>",
            offline);
        // Captured with every request sent to a closed port: the warnings say why, the error does not.
        row("YouTube unreachable, captured",
            "WARNING: [youtube] [Errno 111] Connection refused. Retrying (1/3)...\n"
            "WARNING: [youtube] Unable to download webpage: [Errno 111] Connection refused (caused by "
            "TransportError('[Errno 111] Connection refused')). Giving up after 3 retries\n"
            "WARNING: [youtube] Unable to download API page: [Errno 111] Connection refused (caused by "
            "TransportError('[Errno 111] Connection refused'))\n"
            "ERROR: [youtube] dQw4w9WgXcQ: Failed to extract any player response; please report this issue "
            "on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the appropriate issue template. "
            "Confirm you are on the latest version using  yt-dlp -U",
            offline);
        // A certificate failure gives its own cause, even though yt-dlp ends with its "please
        // report" advice, which the row shows does not steer the result.
        row("certificate, captured",
            "ERROR: [generic] Unable to download webpage: [SSL: CERTIFICATE_VERIFY_FAILED] certificate "
            "verify "
            "failed: self-signed certificate (_ssl.c:992) (caused by CertificateVerifyError('[SSL: "
            "CERTIFICATE_VERIFY_FAILED] certificate verify failed: self-signed certificate (_ssl.c:992)')); "
            "please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the "
            "appropriate issue template. Confirm you are on the latest version using  yt-dlp -U",
            certificate);
        // A browser whose cookie database was never created gives cookiesUnreadable; the lines
        // list the paths yt-dlp searched.
        row("Firefox never opened, captured",
            "Extracting cookies from firefox\n"
            "ERROR: could not find firefox cookies database in '/home/u/.mozilla/firefox', "
            "'/home/u/snap/firefox/common/.mozilla/firefox', '/home/u/.var/app/org.mozilla.firefox/.mozilla/"
            "firefox'",
            cookiesUnreadable);
        // Here the path is in double quotes rather than single quotes; the result is the same.
        row("Chrome never opened, captured",
            "Extracting cookies from chrome\n"
            "ERROR: could not find chrome cookies database in \"/home/u/.config/google-chrome\"",
            cookiesUnreadable);
        // yt-dlp/yt-dlp#7271
        row("Chrome's database locked",
            "ERROR: Could not copy Chrome cookie database. See  https://github.com/yt-dlp/yt-dlp/issues/7271 "
            " "
            "for more info",
            cookiesUnreadable);
        // This line starts with a newline and "yt-dlp: error:" rather than "ERROR:", yet it still
        // names a cookie cause.
        row("browser unknown to yt-dlp, captured",
            "\nyt-dlp: error: unsupported browser specified for cookies: \"netscape\". Supported browsers "
            "are: "
            "brave, chrome, chromium, edge, firefox, opera, safari, vivaldi, whale",
            cookiesUnreadable);
        // With two recognized errors, the later one decides: 429 beats the earlier "Video
        // unavailable".
        row("the last cause wins",
            "ERROR: [youtube] abc: Video unavailable\nERROR: [youtube] abc: HTTP Error 429: Too Many "
            "Requests",
            rateLimited);
        // An unrecognized error after a recognized one does not reset the result to unknown.
        row("an unknown error after a known one keeps it",
            "ERROR: Requested format is not available\nERROR: something new", formatUnavailable);
        // Lines that must not match.
        row("a warning", "WARNING: [youtube] Sign in to confirm you're not a bot", unknown);
        // The text matches only after a CLIP_TITLE: tag, and the row requires unknown, so a video
        // title that contains an error sentence is never taken for an error.
        row("a title that says it", "CLIP_TITLE:ERROR: Sign in to confirm your age", unknown);
        // An ordinary progress line that only contains the words, here inside a file name, gives
        // no cause.
        row("ordinary output", "[download] Destination: /srv/Video unavailable [x].mp4", unknown);
        // Without "Unable to download webpage", a read timeout is not enough to call the run
        // offline.
        row("timed out without the page", "ERROR: [youtube] abc: The read operation timed out", unknown);
        // "hydrmatic" contains the letters of DRM when case is ignored; the row requires a word
        // match.
        row("DRM inside a word", "ERROR: [site] 1: the hydrmatic encoder failed", unknown);
        // Connection-refused warnings count only when no error is recognized (compare "YouTube
        // unreachable"); here the known error wins.
        row("a warning of an unreachable site, then a known error",
            "WARNING: [youtube] [Errno 111] Connection refused. Retrying (1/3)...\n"
            "WARNING: [youtube] Unable to download webpage: [Errno 111] Connection refused (caused by "
            "TransportError('[Errno 111] Connection refused')). Giving up after 3 retries\n"
            "ERROR: [youtube] abc: Video unavailable",
            unavailable);
        // An unrecognized error and empty output both leave the cause unknown.
        row("unknown error", "ERROR: [generic] abc: something nobody has seen before", unknown);
        row("nothing", "", unknown);
    }

    // Runs the classifier on the whole text from each row above and compares it with the expected
    // cause.
    void output()
    {
        QFETCH(QString, output);
        QFETCH(FailureCause, cause);
        QCOMPARE(failureCauseOfOutput(output), cause);
    }

    // A run that never started has no log; its detail is the system's text.
    void jobWithoutOutput_data()
    {
        // These rows give a state and a detail but no log, so the cause comes from the system text
        // alone.
        QTest::addColumn<JobState>("state");
        QTest::addColumn<JobStatus>("detail");
        QTest::addColumn<FailureCause>("cause");
        // An "execvp:" prefix marks a program that could not be started, whether it is missing or
        // not executable.
        QTest::newRow("program missing")
            << JobState::failed << JobStatus::systemText(u"execvp: No such file or directory"_s)
            << FailureCause::cannotStart;
        QTest::newRow("program not executable")
            << JobState::failed << JobStatus::systemText(u"execvp: Permission denied"_s)
            << FailureCause::cannotStart;
        // The same "Permission denied" without the execvp prefix refers to the output folder, so
        // the cause is notWritable rather than cannotStart.
        QTest::newRow("folder not writable")
            << JobState::failed << JobStatus::systemText(u"Permission denied"_s) << FailureCause::notWritable;
        QTest::newRow("folder on a full disk")
            << JobState::failed << JobStatus::systemText(u"No space left on device"_s)
            << FailureCause::diskFull;
        // An output path below a regular file has no cause of its own and stays unknown.
        QTest::newRow("folder below a file")
            << JobState::failed << JobStatus::systemText(u"Not a directory"_s) << FailureCause::unknown;
        // A failure with only the generic detail and no log has nothing to classify.
        QTest::newRow("plain failure")
            << JobState::failed << JobDetail::failedSeeDetails << FailureCause::unknown;
        // The same execvp text on a cancelled job gives unknown: only failed jobs are given a
        // cause.
        QTest::newRow("not failed") << JobState::cancelled
                                    << JobStatus::systemText(u"execvp: No such file or directory"_s)
                                    << FailureCause::unknown;
    }

    void jobWithoutOutput()
    {
        QFETCH(JobState, state);
        QFETCH(JobStatus, detail);
        QFETCH(FailureCause, cause);
        // A freshly created job starts with an empty log, so only the state and detail set below
        // can affect the result.
        auto job = VideoJob::create(u"https://example.org/v"_s, u"v"_s, u"best"_s, u"MP4"_s, u"/tmp"_s);
        job.state = state;
        job.status = detail;
        QCOMPARE(failureCause(job), cause);
    }

    // yt-dlp says the same of formats picked from the video's list that it no longer offers; the mend is
    // then to go back to the job's quality and codecs, not to the best quality.
    void chosenFormatsGone()
    {
        // The job asks for quality 1080 in MP4, so the usual choices to fall back on are those,
        // not the best quality.
        auto job = VideoJob::create(u"https://example.org/v"_s, u"v"_s, u"1080"_s, u"MP4"_s, u"/tmp"_s);
        job.state = JobState::failed;
        job.log =
            u"ERROR: [youtube] yt1: Requested format is not available. Use --list-formats for a list of "
            "available formats\n"_s;
        // With no formats chosen from the list, the error is the ordinary formatUnavailable.
        QCOMPARE(failureCause(job), FailureCause::formatUnavailable);
        // Once the job carries explicitly chosen format ids, the same log line is read as those
        // picks having gone.
        job.chosenFormats = u"999+140"_s;
        QCOMPARE(failureCause(job), FailureCause::chosenFormatsGone);
        // The only fix offered is a retry with the job's own quality and codecs.
        QCOMPARE(failureFixes(failureCause(job)), QList<FailureFix>{FailureFix::retryWithUsualChoices});
    }

    void everyCauseHasASentence()
    {
        // Checks every value from signIn to cannotStart inclusive, so each named cause must lie in
        // that range for its sentence to be tested.
        for (int i = int(FailureCause::signIn); i <= int(FailureCause::cannotStart); ++i)
            QVERIFY(failureSentence(FailureCause(i)) != nullptr);
        // unknown has no sentence: failureSentence returns null and the caller has nothing to
        // show.
        QCOMPARE(failureSentence(FailureCause::unknown), nullptr);
        QCOMPARE(failureFixes(FailureCause::signIn), QList<FailureFix>{FailureFix::useBrowserCookies});
        // Some causes, such as DRM, come with an empty list of fixes.
        QCOMPARE(failureFixes(FailureCause::drm), QList<FailureFix>());
    }

    // The sentence names the browser whose cookies yt-dlp could not read, as the browser names itself.
    void unreadableCookiesNameTheBrowser_data()
    {
        // Each row pairs yt-dlp's text with the browser name the sentence must show.
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("browser");
        QTest::newRow("Firefox")
            << u"ERROR: could not find firefox cookies database in '/home/u/.mozilla/firefox'"_s
            << u"Firefox"_s;
        // yt-dlp writes the lowercase key "chrome"; the sentence uses the browser's display name,
        // so this row tests the mapping, not a capitalised copy.
        QTest::newRow("Chrome")
            << u"ERROR: could not find chrome cookies database in \"/home/u/.config/google-chrome\""_s
            << u"Google Chrome"_s;
        // The locked-database message has a capitalized browser name and no path, yet it leads to
        // the same display name.
        QTest::newRow("Chrome, locked")
            << u"ERROR: Could not copy Chrome cookie database. See  https://github.com/yt-dlp/yt-dlp/issues/7271  for more info"_s
            << u"Google Chrome"_s;
        // A browser yt-dlp rejects is named exactly as quoted in the output, since there is no
        // display name for it.
        QTest::newRow("a browser yt-dlp does not know")
            << u"yt-dlp: error: unsupported browser specified for cookies: \"netscape\". Supported browsers are: brave"_s
            << u"netscape"_s;
    }

    void unreadableCookiesNameTheBrowser()
    {
        QFETCH(QString, output);
        QFETCH(QString, browser);
        // The expected sentence is French, so the current language is switched before the check
        // and stays switched for later tests in this object.
        setCurrentLanguage(u"fr"_s);
        QCOMPARE(failureCauseOfOutput(output), FailureCause::cookiesUnreadable);
        // failureText puts the browser found in the output into the translated sentence for the
        // cause.
        QCOMPARE(
            failureText(FailureCause::cookiesUnreadable, output),
            u"Les cookies de "_s + browser +
                u" ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?"_s);
        // Two fixes are offered, in this order: choose another browser, then stop using cookies.
        QCOMPARE(failureFixes(FailureCause::cookiesUnreadable),
                 (QList<FailureFix>{FailureFix::chooseOtherBrowser, FailureFix::stopUsingCookies}));
    }
};

// Builds main around a QCoreApplication, with no GUI, and runs every private slot of
// FailureCauseTest.
QTEST_GUILESS_MAIN(FailureCauseTest)
#include "tst_failurecause.moc"
