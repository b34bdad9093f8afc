// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Subscription.h"

#include "library/HistorySearch.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

QByteArray SubscriptionFilters::toJson() const
{
    // Every member is written as compact JSON; a null publishedAfter becomes empty text, which
    // fromJson reads back as a null date.
    return QJsonDocument(
               QJsonObject{{QStringLiteral("noShorts"), noShorts},
                           {QStringLiteral("noLives"), noLives},
                           {QStringLiteral("minimumSeconds"), minimumSeconds},
                           {QStringLiteral("titleContains"), titleContains},
                           {QStringLiteral("publishedAfter"), publishedAfter.toString(Qt::ISODate)}})
        .toJson(QJsonDocument::Compact);
}

SubscriptionFilters SubscriptionFilters::fromJson(const QByteArray &json)
{
    // Members a later version adds are left out, and those it drops take their default.
    const auto object = QJsonDocument::fromJson(json).object();
    // Text that is not a JSON object gives an empty object, so every member takes its default.
    SubscriptionFilters filters;
    filters.noShorts = object.value(QLatin1String("noShorts")).toBool();
    filters.noLives = object.value(QLatin1String("noLives")).toBool();
    // A missing or negative minimumSeconds becomes 0, which passesFilters reads as no minimum.
    filters.minimumSeconds = qMax(0, object.value(QLatin1String("minimumSeconds")).toInt());
    filters.titleContains = object.value(QLatin1String("titleContains")).toString();
    filters.publishedAfter =
        QDate::fromString(object.value(QLatin1String("publishedAfter")).toString(), Qt::ISODate);
    return filters;
}

bool passesFilters(const FoundVideo &video, const SubscriptionFilters &filters)
{
    // A short is recognised only by /shorts/ in its URL.
    if (filters.noShorts && video.url.contains(QLatin1String("/shorts/")))
        return false;
    if (filters.noLives && video.live)
        return false;
    // A video of unknown length is kept: a flat list often gives none.
    if (filters.minimumSeconds > 0 && video.seconds >= 0 && video.seconds < filters.minimumSeconds)
        return false;
    // Both sides go through foldedForSearch, so they are compared in the same folded form.
    if (!filters.titleContains.isEmpty() &&
        !foldedForSearch(video.title).contains(foldedForSearch(filters.titleContains)))
        return false;
    // A video published on the filter day itself passes; only strictly earlier dates fail.
    if (filters.publishedAfter.isValid() && video.published.isValid() &&
        video.published < filters.publishedAfter)
        return false;
    return true;
}

bool listsNewestFirst(const QString &link)
{
    const QUrl url(link);
    const auto host = url.host().toLower();
    const auto path = url.path();
    // Only YouTube channel paths count as newest first, so a /playlist link or a link to any other
    // site is read whole.
    return (host == QLatin1String("youtube.com") || host.endsWith(QLatin1String(".youtube.com"))) &&
           (path.startsWith(QLatin1String("/@")) || path.startsWith(QLatin1String("/channel/")) ||
            path.startsWith(QLatin1String("/c/")) || path.startsWith(QLatin1String("/user/")));
}

SubscriptionReading readSubscription(const QString &link, const QList<FoundVideo> &listed,
                                     const QSet<QString> &known, const SubscriptionFilters &filters)
{
    SubscriptionReading reading;
    const bool newestFirst = listsNewestFirst(link);
    for (const auto &video : listed) {
        // In a newest-first list the first known video ends the reading. For example, a list of A,
        // B (known), C gives newlyKnown [A], and C is never looked at.
        if (known.contains(video.id)) {
            if (newestFirst) {
                reading.reachedKnown = true;
                break;
            }
            continue;
        }
        // Every unknown video becomes known, whether it passes the filters or not, so a
        // filtered-out video is not offered again.
        reading.newlyKnown.append(video.id);
        if (passesFilters(video, filters))
            reading.wanted.append(video);
    }
    // Reversal turns a newest-first channel into oldest first, while a playlist keeps its listed
    // order.
    if (newestFirst)
        std::reverse(reading.wanted.begin(), reading.wanted.end());
    return reading;
}
