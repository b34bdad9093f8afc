// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Connection.h"

QStringList Connection::downloadOptions() const
{
    QStringList options;
    // The limit is in kibibytes per second and the option takes bytes per second, so 500 becomes
    // 512000; widening to qint64 first keeps large limits from overflowing int.
    if (speedLimit > 0)
        options << QStringLiteral("--limit-rate") << QString::number(qint64(speedLimit) * 1024);
    // One fragment at a time adds no option.
    if (fragments > 1)
        options << QStringLiteral("--concurrent-fragments") << QString::number(fragments);
    return options;
}

void Connection::addProxyTo(QProcessEnvironment &environment) const
{
    // An inherited proxy would otherwise apply where the user chose none, or apply to some schemes only.
    for (const auto *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                             "ALL_PROXY", "no_proxy", "NO_PROXY"})
        environment.remove(QString::fromLatin1(name));
    // With no proxy the entries stay removed, so the child connects directly.
    if (proxy.isEmpty())
        return;
    // FullyEncoded keeps the user name and password in the text, percent-encoded.
    const auto text = proxy.toString(QUrl::FullyEncoded);
    // Only the lower-case names are set; a socks5 URL goes into the same three entries.
    for (const auto *name : {"http_proxy", "https_proxy", "all_proxy"})
        environment.insert(QString::fromLatin1(name), text);
}

QNetworkProxy Connection::networkProxy() const
{
    if (proxy.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const bool socks = proxy.scheme() == QLatin1String("socks5");
    const int port = proxy.port(socks ? 1080 : proxy.scheme() == QLatin1String("https") ? 443 : 80);
    return QNetworkProxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, proxy.host(),
                         quint16(port), proxy.userName(), proxy.password());
}

QString Connection::hidePassword(QString text) const
{
    // Both the plain and the percent-encoded forms are masked, since a logged URL carries the
    // encoded one: "a@b" appears there as "a%40b".
    for (const auto &password : {proxy.password(), proxy.password(QUrl::FullyEncoded)}) {
        // An empty password is skipped, as there is nothing to hide.
        if (!password.isEmpty())
            text.replace(password, QStringLiteral("••••"));
    }
    return text;
}

std::optional<QUrl> proxyUrl(const QString &text)
{
    // Surrounding spaces are dropped; StrictMode makes malformed text invalid instead of repairing
    // it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const auto scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
         scheme != QLatin1String("socks5")))
        return std::nullopt;
    if ((!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    auto proxy = url;
    // The trailing "/" is cleared, so the result holds only scheme, user info, host and port.
    proxy.setPath({});
    return proxy;
}
