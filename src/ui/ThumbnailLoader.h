// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

// Loads result pictures in the background over HTTPS only and keeps the last ones in memory, so that
// a repeated search shows them at once. A picture that cannot be had is never delivered: its frame
// keeps its placeholder.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    using Ready = std::function<void(const QImage &)>;

    explicit ThumbnailLoader(QObject *parent = nullptr);

    // Calls `ready` on the main thread once the picture is there (at once when it is in memory), and
    // never after `receiver` is gone.
    void load(const QUrl &url, QObject *receiver, Ready ready);

private:
    struct Waiting
    {
        QPointer<QObject> receiver;
        Ready ready;
    };

    QNetworkAccessManager m_network;
    QCache<QUrl, QImage> m_cache;
    QHash<QUrl, QList<Waiting>> m_waiting;
};
