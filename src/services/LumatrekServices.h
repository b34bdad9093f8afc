// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>

class ServiceDialogs;

// The logic of the problem report and of the update check, free of any window.
namespace LumatrekServices {

// The application's version and support address, compiled into the resources at configure time.
const QString &version();
const QString &support();
// The update feed as configured at build time; empty when none is. Read afresh at every call.
QString configuredFeedUrl();
// The address that yt-dlp's release files are fetched from, as configured at build time.
QString configuredYtDlpReleaseUrl();
// The same for the nightly builds.
QString configuredYtDlpNightlyReleaseUrl();
// The address that Deno's release files are fetched from, as configured at build time.
QString configuredDenoReleaseUrl();

inline constexpr qsizetype manifestLimit = 262144; // bytes
inline constexpr qsizetype notesLimit = 10000;     // user-perceived characters
inline constexpr qsizetype descriptionLimit = 1800;

// Every notice of both services carries this title.
inline const QString noticeTitle = QStringLiteral("Lumatrek");

using VersionParts = std::array<int, 4>;
// Two to four groups of one to six digits, padded with zeros to four numbers; nothing otherwise.
std::optional<VersionParts> versionParts(const QString &text);
// True when `announced` comes strictly after `own`.
bool isNewer(const VersionParts &own, const VersionParts &announced);
// HTTPS with a host, and no user name, password or fragment.
bool secure(const QUrl &url);
// A GET that keeps nothing between requests: no cache, no cookies, no stored credentials. Extra
// certificates are trusted beside the system's (tests' local servers).
QNetworkRequest statelessRequest(const QUrl &url, int transferTimeoutMs,
                                 const QList<QSslCertificate> &extraCertificates);
qsizetype userCharacters(const QString &text);

// What a finished manifest request left behind.
struct FinishedRequest
{
    bool transportError = false; // time-out and abort included
    int status = 0;              // 0 when the answer was no HTTP response
    QByteArray body;
};

struct UpdateOutcome
{
    enum class Kind { failed, upToDate, waiting, offer };
    Kind kind = Kind::failed;
    // The announced release, for an offer.
    QString version;
    QString notes;
    QUrl downloadPage;
};

// Judges a finished request for `feed`; `downloading` tells whether a download is running now.
UpdateOutcome evaluate(const FinishedRequest &request, const QUrl &feed, bool downloading);
// Whether one of `jobs` is downloading.
bool anyDownloading(const QList<VideoJob> &jobs);
// Shows the outcome: one notice, or the offer and then the download page if the user wants it.
void present(const UpdateOutcome &outcome, ServiceDialogs &dialogs);

// Trimmed of white space and line breaks, holds 1 to 1,800 user-perceived characters.
bool validDescription(const QString &description);
QString reportText(const QString &description, const QString &languageCode, const QString &systemText);
// A draft to the support address with the report as its body; every reserved character is escaped.
QUrl mailtoUrl(const QString &report);
// The whole problem report, from the description dialog to the draft or the saved file.
void report(ServiceDialogs &dialogs);

} // namespace LumatrekServices
