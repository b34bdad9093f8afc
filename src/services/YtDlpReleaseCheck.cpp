// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/YtDlpReleaseCheck.h"

#include "engine/ToolContext.h"
#include "services/LumatrekServices.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {

// A listing of sums names a few dozen files; more is no listing.
constexpr qint64 listingLimit = 1024 * 1024;
// Handed to statelessRequest as the transfer timeout of the listing request.
constexpr int transferTimeout = 30000;

} // namespace

// Returns the first path segment that is a whole dated version. For example,
// ".../download/2025.11.12/SHA2-256SUMS" gives "2025.11.12". A nightly's suffix is accepted only
// with 1 to 6 digits.
std::optional<QString> releaseVersionOf(const QUrl &url)
{
    static const QRegularExpression version(QStringLiteral("^\\d{4}\\.\\d{1,2}\\.\\d{1,2}(\\.\\d{1,6})?$"));
    for (const auto &segment : url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (version.match(segment).hasMatch())
            return segment;
    }
    return std::nullopt;
}

YtDlpReleaseCheck::YtDlpReleaseCheck(const ToolContext &tools, QList<QSslCertificate> extraCertificates,
                                     QObject *parent)
    : QObject(parent)
    , m_tools(tools)
    , m_extraCertificates(std::move(extraCertificates))
{}

void YtDlpReleaseCheck::check(const QString &releaseBase)
{
    // A call while a check is running is dropped, and it emits no `answered` of its own.
    if (busy())
        return;
    auto base = releaseBase;
    // Trailing slashes are removed so that "…/latest/" and "…/latest" both lead to
    // "…/latest/SHA2-256SUMS".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl listing(base + QStringLiteral("/SHA2-256SUMS"), QUrl::StrictMode);
    // A base that is not secure is answered at once with an empty text, without any request.
    if (!LumatrekServices::secure(listing)) {
        emit answered({});
        return;
    }
    m_version.reset();
    // A manager of its own per check: nothing (cookies, credentials, connections) outlives it.
    m_manager = new QNetworkAccessManager(this);
    m_manager->setProxy(m_tools.connection().networkProxy());
    // Each hop waits until the redirected handler below emits redirectAllowed, which lets it check
    // the scheme first.
    m_manager->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
            [](QNetworkReply *reply, QAuthenticator *) { reply->abort(); });
    auto request = LumatrekServices::statelessRequest(listing, transferTimeout, m_extraCertificates);
    request.setMaximumRedirectsAllowed(5);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &to) {
        if (to.scheme() != QLatin1String("https")) {
            m_reply->abort();
            return;
        }
        // The first hop whose address names a version wins, and later hops do not replace it.
        if (!m_version)
            m_version = releaseVersionOf(to);
        emit m_reply->redirectAllowed();
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
        // Aborting makes the reply finish with an error, so the answer is empty.
        if (received > listingLimit)
            m_reply->abort();
    });
    connect(m_reply, &QNetworkReply::finished, this, &YtDlpReleaseCheck::finished);
}

void YtDlpReleaseCheck::finished()
{
    const bool listed = m_reply->error() == QNetworkReply::NoError &&
                        m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    // When no hop named a version, the final address of the reply is tried.
    const auto version = m_version ? m_version : releaseVersionOf(m_reply->url());
    m_reply->deleteLater();
    // Cleared before the signal, so busy() is false in the handlers of `answered`, and they may
    // start a new check. The deleteLater calls wait until control returns from the reply's own
    // signal.
    m_reply = nullptr;
    m_manager->deleteLater();
    m_manager = nullptr;
    // A version is told only where its release's files are there to be installed.
    emit answered(listed && version ? *version : QString());
}
