// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// How Lumatrek's connections go out: through the user's proxy or not, and what each download may take.
struct Connection
{
    QUrl proxy;         // with its password when it has one; empty for none
    int speedLimit = 0; // kibibytes per second per download; 0 for none
    int fragments = 1;  // fragments of a stream fetched at once

    // The options of a download: the speed limit and the fragments at once.
    QStringList downloadOptions() const;
    // The proxy in the entries that yt-dlp and the Python it runs on read. The password stays off the
    // command line, which every user of the computer can read; the environment only its owner can.
    void addProxyTo(QProcessEnvironment &environment) const;
    // The same proxy for Lumatrek's own transfers (the update checks and the installers).
    QNetworkProxy networkProxy() const;
    // Every occurrence of the proxy's password in `text` hidden, for what is kept or shown.
    QString hidePassword(QString text) const;
};

// The proxy that a text names: an http, https or socks5 URL with a host, and at most a port after it;
// nothing for anything else.
std::optional<QUrl> proxyUrl(const QString &text);
