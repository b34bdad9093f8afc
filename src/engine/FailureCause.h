// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QStringView>

// Why a download or a search failed, in the few kinds a person can act on.
enum class FailureCause {
    unknown,
    signIn,
    outdated,
    formatUnavailable,
    unavailable,
    drm,
    ffmpegMissing,
    diskFull,
    notWritable,
    rateLimited,
    offline,
    cannotStart,
};

// What the details sheet offers to mend a cause.
enum class FailureFix {
    none,
    useBrowserCookies,
    updateYtDlp,
    retryInBestQuality,
    chooseFolder,
    installYtDlp,
};

// The cause told by the downloader's own error lines ("ERROR: …", "yt-dlp: error: …"); the last line
// that tells a known one wins.
FailureCause failureCauseOfOutput(QStringView output);
// The cause of a failed job: its log, or for a run that never started, its detail.
FailureCause failureCause(const VideoJob &job);

// The plain-language sentence of a cause (a translation key), or nullptr for an unknown cause.
const char *failureSentence(FailureCause cause);
FailureFix failureFix(FailureCause cause);
// The button text of a fix (a translation key), or nullptr for none.
const char *fixLabel(FailureFix fix);
