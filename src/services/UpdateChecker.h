// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JobQueue.h"

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkReply;
class ServiceDialogs;

// One update check at a time: fetches the manifest over HTTPS without redirects, cookies, cache or
// credentials, reads at most the manifest limit, and shows the outcome through `dialogs`.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    // `downloads` is the queue whose running downloads hold an offer back (none: nothing holds it).
    // Without `feedUrl` the configured feed is read at each check. `extraCertificates` are trusted in
    // addition to the system's authorities (tests serve the manifest with their own certificate).
    explicit UpdateChecker(ServiceDialogs &dialogs, const JobQueue *downloads,
                           std::optional<QString> feedUrl = std::nullopt,
                           std::chrono::milliseconds timeout = std::chrono::seconds(15),
                           const QList<QSslCertificate> &extraCertificates = {}, QObject *parent = nullptr);

    bool checking() const { return m_reply != nullptr; }
    // Bytes of the last answer's body that reached us before it ended or was cut off.
    qint64 bytesReceived() const { return m_received; }

public slots:
    void check();
    // The proxy the checks from now on go through.
    void setProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }

private:
    void readBody();
    void finish();

    const JobQueue *m_downloads;
    ServiceDialogs &m_dialogs;
    std::optional<QString> m_feedUrl;
    std::chrono::milliseconds m_timeout;
    QList<QSslCertificate> m_extraCertificates;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    QNetworkReply *m_reply = nullptr;
    QUrl m_feed;
    QByteArray m_body;
    qint64 m_received = 0;
    // The transfer timeout only measures silence; this bounds a server that drips its answer.
    QTimer m_deadline;
};
