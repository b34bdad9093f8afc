// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ThumbnailLoader.h"

#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>

ThumbnailLoader::ThumbnailLoader(QObject *parent)
    : QObject(parent)
    , m_network(this)
    , m_cache(32 * 1024) // kilobytes of decoded pictures
{}

void ThumbnailLoader::load(const QUrl &url, QObject *receiver, Ready ready)
{
    // Other links are dropped without a call, and their frame keeps its placeholder.
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return;
    if (const auto *image = m_cache.object(url)) {
        ready(*image);
        return;
    }
    auto &waiting = m_waiting[url];
    waiting.append({receiver, std::move(ready)});
    // Later callers for a link already on its way only join its list, so one request serves them
    // all.
    if (waiting.size() > 1)
        return;

    QNetworkRequest request(url);
    request.setTransferTimeout(15000);
    // Redirects may not leave HTTPS (Qt's default policy refuses the downgrade).
    auto *reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError) {
            QImageReader reader(reply);
            image = reader.read();
        }
        // The list is taken out even on failure, so a later load of the same link tries again.
        const auto delivered = m_waiting.take(url);
        if (image.isNull())
            return;
        // A 230,400-byte picture costs 226; the added one keeps no picture at zero cost.
        m_cache.insert(url, new QImage(image), static_cast<qsizetype>(image.sizeInBytes() / 1024) + 1);
        for (const auto &entry : delivered) {
            if (entry.receiver)
                entry.ready(image);
        }
    });
}
