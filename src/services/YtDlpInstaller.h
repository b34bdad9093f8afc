// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/ToolInstaller.h"

// Installs the official platform-independent yt-dlp release (a Python zip application listed in the
// release's SHA2-256SUMS), after checking that the Python the downloads will find can run it.
class YtDlpInstaller : public ToolInstaller
{
    Q_OBJECT

public:
    static constexpr qint64 sizeLimit = 64 * 1024 * 1024;

    // Without `releaseBase` the address configured at build time is used.
    explicit YtDlpInstaller(QString toolsFolder, const ToolContext &tools,
                            std::optional<QString> releaseBase = std::nullopt,
                            QList<QSslCertificate> extraCertificates = {},
                            std::chrono::milliseconds versionTimeout = std::chrono::seconds(20),
                            QObject *parent = nullptr);

    QString message(Outcome outcome, const QString &version) const override;

protected:
    void prepare() override;
};
