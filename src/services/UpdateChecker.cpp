// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/UpdateChecker.h"

#include "core/Languages.h"
#include "services/LumatrekServices.h"
#include "services/ServiceDialogs.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace {

// The reply never buffers much more than this beyond what has been read and counted.
constexpr qint64 readBufferSize = 64 * 1024;
// A whole exchange may last this many times the silence allowed.
constexpr int deadlineFactor = 4;

} // namespace

UpdateChecker::UpdateChecker(ServiceDialogs &dialogs, const JobQueue *downloads,
                             std::optional<QString> feedUrl, std::chrono::milliseconds timeout,
                             const QList<QSslCertificate> &extraCertificates, QObject *parent)
    : QObject(parent)
    , m_downloads(downloads)
    , m_dialogs(dialogs)
    , m_feedUrl(std::move(feedUrl))
    , m_timeout(timeout)
    , m_extraCertificates(extraCertificates)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_reply)
            m_reply->abort();
    });
}

void UpdateChecker::check()
{
    if (checking())
        return;
    const QUrl feed(m_feedUrl.value_or(LumatrekServices::configuredFeedUrl()), QUrl::StrictMode);
    if (!LumatrekServices::secure(feed)) {
        m_dialogs.notice(LumatrekServices::noticeTitle,
                         L("Le service de mises à jour n’est pas encore configuré dans cette version."));
        return;
    }

    // A manager of its own per check: nothing (cookies, credentials, connections) outlives it.
    auto *manager = new QNetworkAccessManager(this);
    manager->setProxy(m_proxy);
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    connect(manager, &QNetworkAccessManager::authenticationRequired, this,
            [](QNetworkReply *reply, QAuthenticator *) { reply->abort(); });

    auto request =
        LumatrekServices::statelessRequest(feed, static_cast<int>(m_timeout.count()), m_extraCertificates);

    m_feed = feed;
    m_body.clear();
    m_received = 0;
    m_reply = manager->get(request);
    m_reply->setReadBufferSize(readBufferSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateChecker::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateChecker::finish);
    m_deadline.start(m_timeout * deadlineFactor);
}

void UpdateChecker::readBody()
{
    const auto chunk = m_reply->readAll();
    m_received += chunk.size();
    if (m_body.size() + chunk.size() > LumatrekServices::manifestLimit) {
        // Keep one byte too many, so the evaluation sees the overflow whatever else happened.
        m_body.append(chunk.left(LumatrekServices::manifestLimit + 1 - m_body.size()));
        m_reply->abort();
        return;
    }
    m_body.append(chunk);
}

void UpdateChecker::finish()
{
    m_deadline.stop();
    QNetworkReply *reply = m_reply;
    if (!reply->error())
        readBody();
    LumatrekServices::FinishedRequest request;
    request.transportError = reply->error() != QNetworkReply::NoError;
    request.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    request.body = std::exchange(m_body, {});
    // From here on the check is over: a new one may start even while the outcome is being shown.
    m_reply = nullptr;
    reply->manager()->deleteLater();
    reply->deleteLater();

    const auto outcome = LumatrekServices::evaluate(
        request, m_feed, m_downloads && LumatrekServices::anyDownloading(m_downloads->jobs()));
    LumatrekServices::present(outcome, m_dialogs);
}
