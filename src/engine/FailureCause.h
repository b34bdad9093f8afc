// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QList>
#include <QString>
#include <QStringView>

// Why a download or a search failed, in the few kinds a person can act on.
enum class FailureCause {
    unknown,
    signIn,
    outdated,
    noJavaScriptRuntime,
    formatUnavailable,
    // The formats the user picked from the video's list are no longer offered.
    chosenFormatsGone,
    unavailable,
    removed,
    unsupportedUrl,
    geoBlocked,
    notYetLive,
    drm,
    ffmpegMissing,
    diskFull,
    notWritable,
    rateLimited,
    offline,
    certificate,
    cookiesUnreadable,
    cannotStart,
};

// What the details sheet offers to mend a cause.
enum class FailureFix {
    useBrowserCookies,
    updateYtDlp,
    retryInBestQuality,
    chooseFolder,
    installYtDlp,
    installDeno,
    chooseOtherBrowser,
    stopUsingCookies,
    retryLater,
    retryWithUsualChoices,
};

// The cause told by the downloader's own error lines ("ERROR: …", "yt-dlp: error: …"); the last line
// that tells a known one wins. What its warnings say before the failure counts where the error line
// alone says too little: that no JavaScript runtime could solve YouTube's challenge, or that the site
// could not be reached.
FailureCause failureCauseOfOutput(QStringView output);
// The cause of a failed job: its log, or for a run that never started, its detail.
FailureCause failureCause(const VideoJob &job);

// The plain-language sentence of a cause (a translation key), or nullptr for an unknown cause.
const char *failureSentence(FailureCause cause);
// That sentence in the interface language, filled with what `output` names (the browser whose cookies
// could not be read); empty for an unknown cause.
QString failureText(FailureCause cause, QStringView output);
// The buttons that mend a cause, in the order they are offered.
QList<FailureFix> failureFixes(FailureCause cause);
// The button text of a fix (a translation key).
const char *fixLabel(FailureFix fix);
