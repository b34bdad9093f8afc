// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

class ToolContext;

// The version that a release address names in its path ("…/download/2025.11.12/…", a nightly's
// "2025.11.12.232947"), if it names one.
std::optional<QString> releaseVersionOf(const QUrl &url);

// Asks a yt-dlp release location which version its latest release is. The release's files are found by
// their names under a "latest" address that leads to the folder of the version's own tag, so the small
// listing of sums is asked for and the version read from the way there; every step stays HTTPS, through
// the user's proxy. Used on the main thread; nothing here blocks it.
class YtDlpReleaseCheck : public QObject
{
    Q_OBJECT

public:
    // `extraCertificates` are trusted besides the system's authorities (tests).
    explicit YtDlpReleaseCheck(const ToolContext &tools, QList<QSslCertificate> extraCertificates = {},
                               QObject *parent = nullptr);

    bool busy() const { return m_reply; }
    // Asks `releaseBase` (the folder the release's files are found in); one check at a time.
    void check(const QString &releaseBase);

signals:
    // The latest version, or an empty text when the location could not be reached or named none.
    void answered(const QString &version);

private:
    void finished();

    const ToolContext &m_tools;
    const QList<QSslCertificate> m_extraCertificates;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::optional<QString> m_version;
};
