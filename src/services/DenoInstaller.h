// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/ToolInstaller.h"

// Installs Deno, the JavaScript runtime yt-dlp needs for YouTube, from the Linux x86-64 release archive:
// the archive is checked against the SHA-256 the release publishes beside it, and its one entry, the
// `deno` program, is unpacked and must answer with a 2.x version.
class DenoInstaller : public ToolInstaller
{
    Q_OBJECT

public:
    static constexpr qint64 archiveLimit = 128 * 1024 * 1024;
    static constexpr qint64 programLimit = 256 * 1024 * 1024;

    // Without `releaseBase` the address configured at build time is used.
    explicit DenoInstaller(QString toolsFolder, const ToolContext &tools,
                           std::optional<QString> releaseBase = std::nullopt,
                           QList<QSslCertificate> extraCertificates = {},
                           std::chrono::milliseconds versionTimeout = std::chrono::seconds(20),
                           QObject *parent = nullptr);

    QString message(Outcome outcome, const QString &version) const override;
};
