// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/FoundVideo.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Which of a followed channel's new videos are wanted.
struct SubscriptionFilters
{
    bool noShorts = false;
    bool noLives = false;
    int minimumSeconds = 0;
    // Kept when the title holds this text, case and accents aside; empty keeps all.
    QString titleContains;
    // Kept when published on or after this day; a null date keeps all, and so does a video of unknown date.
    QDate publishedAfter;

    QByteArray toJson() const;
    static SubscriptionFilters fromJson(const QByteArray &json);
    bool operator==(const SubscriptionFilters &) const = default;
};

// A channel or playlist the user follows, with the choices its new videos are downloaded with.
struct Subscription
{
    qint64 id = 0;
    QString link;
    QString title;
    QString quality;
    QString format;
    QString folder;
    SubscriptionFilters filters;
    // Invalid until the first check after following.
    QDateTime lastCheck;
    // How many videos the last check queued.
    int lastNew = 0;
};

bool passesFilters(const FoundVideo &video, const SubscriptionFilters &filters);

struct SubscriptionReading
{
    // The new videos that pass the filters, oldest first: the order they are queued in.
    QList<FoundVideo> wanted;
    // Every new video's identity, wanted or not: none of them is new at the next check.
    QStringList newlyKnown;
    // Whether reading may stop: the list is newest first and reached a video already known, past which
    // nothing is new.
    bool reachedKnown = false;
};

// Whether the site lists `link` newest first (a channel's videos), so that a check may stop at the
// first video it knows. A playlist grows at its end and is read whole.
bool listsNewestFirst(const QString &link);

// What a check makes of the list of `link` as read so far: the videos not seen before.
SubscriptionReading readSubscription(const QString &link, const QList<FoundVideo> &listed,
                                     const QSet<QString> &known, const SubscriptionFilters &filters);
