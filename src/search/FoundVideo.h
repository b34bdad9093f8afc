// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

// One search result, identified by `id`: the platform text followed by the platform's identifier, so
// that the same identifier on two platforms stays two results.
struct FoundVideo
{
    QString id;
    QString title;
    QString author;   // the channel, else the uploader, else empty
    QString url;      // the video's page, accepted by the queue as it is
    QUrl thumbnail;   // https only; empty when the entry has none
    QString duration; // "m:ss", or empty
    // What a followed channel's filters look at, each unknown unless the site gives it.
    int seconds = -1;
    bool live = false; // a stream, live, to come or past
    QDate published{};

    bool operator==(const FoundVideo &) const = default;
};
