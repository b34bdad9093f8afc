// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/ServiceDialogs.h"

#include <QPointer>
#include <QWidget>

// The services' dialogs as modal windows over `window`, and the desktop's URL handlers.
class DesktopDialogs : public ServiceDialogs
{
public:
    explicit DesktopDialogs(QWidget *window = nullptr);

    void notice(const QString &title, const QString &message) override;
    bool askUpdate(const QString &message, const QString &notes, const QString &question) override;
    ReportAnswer askReport() override;
    QString askSaveFile(const QString &proposedName) override;
    bool openUrl(const QUrl &url) override;
    // Asks xdg-mime for the mailto handler; when it cannot be asked, opening the URL will tell.
    bool hasMailHandler() override;

private:
    QPointer<QWidget> m_window;
};
