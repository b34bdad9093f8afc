// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/FoundVideo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace SearchHosts {
inline constexpr QLatin1String youTube{"www.youtube.com"};
inline constexpr QLatin1String dailymotion{"www.dailymotion.com"};
} // namespace SearchHosts

// Why a search answer could not be read: either {"Lumatrek", 1, "Réponse de recherche non reconnue."}
// or the JSON parser's own error (domain "QJsonParseError").
struct SearchError
{
    QString domain;
    int code = 0;
    QString description;

    bool operator==(const SearchError &) const = default;
};

// The last argument of the search command line: "ytsearch20:" and the terms for "YouTube", the
// Dailymotion search page for every other platform. `query` is already trimmed.
QString searchTarget(const QString &query, const QString &source);

// How many results a search keeps: the 20 the YouTube search asks for; for a search page, its own
// count, but never more than 200.
qsizetype searchResultLimit(const QString &source);

// The results in yt-dlp's single-JSON answer, in order, at most searchResultLimit(source) of them;
// unusable entries are skipped, only a document that is not the expected shape fails.
std::variant<QList<FoundVideo>, SearchError> decodeSearch(const QByteArray &data, const QString &source);

// One entry of the playlist `playlist` as yt-dlp prints it, one JSON object a line (--flat-playlist
// --dump-json). Its link is the video's page where the entry gives one, else the media itself (a page
// read by the generic extractor); `id` is the link's videoIdentity, so that one video listed twice is
// one row. Title, author, duration and thumbnail follow the rules of a search result. Nothing for a
// line that is no JSON object, an entry without an http(s) link, or one that is itself a list.
std::optional<FoundVideo> decodePlaylistEntry(QByteArrayView line, const QString &playlist);
