// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchTarget.h"

#include "engine/CommandLine.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// Letters, marks and numbers of every script stay readable in the link; everything else, including
// '-' and '/', which Dailymotion would read as part of the path, becomes UTF-8 escapes.
QString encodeSearchTerms(const QString &query)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    QString encoded;
    // toUcs4 pairs the surrogates and turns a lone one into U+FFFD, which is then escaped.
    for (const char32_t codePoint : query.toUcs4()) {
        if (QChar::isLetterOrNumber(codePoint) || QChar::isMark(codePoint)) {
            encoded.append(QString::fromUcs4(&codePoint, 1));
            continue;
        }
        const auto bytes = QString::fromUcs4(&codePoint, 1).toUtf8();
        for (const auto byte : bytes) {
            const auto value = static_cast<unsigned char>(byte);
            encoded.append(QLatin1Char('%'));
            encoded.append(QLatin1Char(hex[value >> 4]));
            encoded.append(QLatin1Char(hex[value & 0xF]));
        }
    }
    return encoded;
}

SearchError unrecognised()
{
    return {QStringLiteral("Lumatrek"), 1, QStringLiteral("Réponse de recherche non reconnue.")};
}

QString thumbnailText(const QJsonObject &entry)
{
    const auto thumbnail = entry.value(QLatin1String("thumbnail"));
    if (thumbnail.isString())
        return thumbnail.toString();
    const auto thumbnails = entry.value(QLatin1String("thumbnails"));
    if (!thumbnails.isArray())
        return {};
    const auto list = thumbnails.toArray();
    for (const auto &element : list) {
        if (!element.isObject())
            return {};
    }
    if (list.isEmpty())
        return {};
    const auto url = list.last().toObject().value(QLatin1String("url"));
    return url.isString() ? url.toString() : QString();
}

QString durationText(const QJsonValue &value)
{
    if (!value.isDouble())
        return {};
    const double seconds = std::trunc(value.toDouble());
    // Past what a 64-bit count holds, the value is no duration anyone can use (and would overflow).
    if (!(seconds > 0) || seconds >= 9.0e18)
        return {};
    const auto whole = static_cast<qint64>(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// What a row shows of an entry, whether it comes from a search or a playlist.
FoundVideo describedVideo(const QJsonObject &entry, const QString &id, const QString &url)
{
    FoundVideo video;
    video.id = id;
    video.url = url;
    const QUrl thumbnail(thumbnailText(entry), QUrl::StrictMode);
    if (thumbnail.isValid() && thumbnail.scheme() == QLatin1String("https"))
        video.thumbnail = thumbnail;
    video.duration = durationText(entry.value(QLatin1String("duration")));
    if (const auto seconds = entry.value(QLatin1String("duration")).toDouble(-1);
        seconds >= 0 && seconds < 1e9)
        video.seconds = int(seconds);
    video.live = QStringList{QStringLiteral("is_live"), QStringLiteral("is_upcoming"),
                             QStringLiteral("was_live"), QStringLiteral("post_live")}
                     .contains(entry.value(QLatin1String("live_status")).toString());
    if (const auto timestamp = entry.value(QLatin1String("timestamp")); timestamp.isDouble())
        video.published = QDateTime::fromSecsSinceEpoch(qint64(timestamp.toDouble()), Qt::UTC).date();
    else
        video.published = QDate::fromString(entry.value(QLatin1String("upload_date")).toString(),
                                            QStringLiteral("yyyyMMdd"));
    const auto title = entry.value(QLatin1String("title"));
    video.title = title.isString() ? title.toString() : QStringLiteral("Vidéo");
    const auto channel = entry.value(QLatin1String("channel"));
    const auto uploader = entry.value(QLatin1String("uploader"));
    video.author = channel.isString()    ? channel.toString()
                   : uploader.isString() ? uploader.toString()
                                         : QString();
    return video;
}

} // namespace

QString searchTarget(const QString &query, const QString &source)
{
    if (source == QLatin1String("YouTube"))
        return QStringLiteral("ytsearch20:") + query;
    return QStringLiteral("https://") + SearchHosts::dailymotion + QStringLiteral("/search/") +
           encodeSearchTerms(query) + QStringLiteral("/videos");
}

qsizetype searchResultLimit(const QString &source)
{
    return source == QLatin1String("YouTube") ? 20 : 200;
}

std::variant<QList<FoundVideo>, SearchError> decodeSearch(const QByteArray &data, const QString &source)
{
    QJsonParseError parseError;
    const auto document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return SearchError{QStringLiteral("QJsonParseError"), parseError.error, parseError.errorString()};
    if (!document.isObject())
        return unrecognised();
    const auto entries = document.object().value(QLatin1String("entries"));
    if (!entries.isArray())
        return unrecognised();
    const auto list = entries.toArray();
    for (const auto &entry : list) {
        if (!entry.isObject())
            return unrecognised();
    }

    // Anchored as a whole: a plain "$" would also accept an identifier ending in a line break.
    static const QRegularExpression identifierPattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    const bool youTube = source == QLatin1String("YouTube");
    QSet<QString> seen;
    QList<FoundVideo> results;
    const auto limit = searchResultLimit(source);
    for (const auto &value : list) {
        if (results.size() == limit)
            break;
        const auto entry = value.toObject();
        const auto idValue = entry.value(QLatin1String("id"));
        const auto identifier = idValue.isString() ? idValue.toString() : QString();
        if (identifier.isEmpty() || !identifierPattern.match(identifier).hasMatch() ||
            seen.contains(identifier))
            continue;
        seen.insert(identifier);

        results.append(describedVideo(entry, source + identifier,
                                      youTube ? QStringLiteral("https://") + SearchHosts::youTube +
                                                    QStringLiteral("/watch?v=") + identifier
                                              : QStringLiteral("https://") + SearchHosts::dailymotion +
                                                    QStringLiteral("/video/") + identifier));
    }
    return results;
}

std::optional<FoundVideo> decodePlaylistEntry(QByteArrayView line, const QString &playlist)
{
    const auto document = QJsonDocument::fromJson(line.toByteArray());
    if (!document.isObject())
        return std::nullopt;
    const auto entry = document.object();
    const auto type = entry.value(QLatin1String("_type")).toString();
    if (type == QLatin1String("playlist"))
        return std::nullopt;
    // A flat entry refers to its video by "url"; a video read in full has its page in "webpage_url"
    // and in "url" the media itself, which is all there is for a page read by the generic extractor
    // (its page being the playlist).
    const bool reference = type == QLatin1String("url") || type == QLatin1String("url_transparent");
    const auto url = entry.value(QLatin1String("url")).toString();
    const auto page = entry.value(QLatin1String("webpage_url")).toString();
    for (const auto &link : reference ? QStringList{url, page} : QStringList{page, url}) {
        // A list inside the list (a channel's playlists tab) is no video.
        if (validURL(link) && link != playlist && !playlistTarget(link))
            return describedVideo(entry, videoIdentity(link), link);
    }
    return std::nullopt;
}
