// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// Everything the two services ask of the user or of the desktop. The services only decide; an
// implementation shows the modal dialogs (or, in tests, answers them).
class ServiceDialogs
{
public:
    enum class ReportChoice { mailDraft, save, cancel };
    struct ReportAnswer
    {
        ReportChoice choice = ReportChoice::cancel;
        QString text;
    };

    virtual ~ServiceDialogs() = default;

    // A modal message whose main text is `title` and whose informative text is `message`.
    virtual void notice(const QString &title, const QString &message) = 0;
    // The update offer: the release notes (as long as the feed made them) and the question under them;
    // true when the user chose to open the download page.
    virtual bool askUpdate(const QString &message, const QString &notes, const QString &question) = 0;
    // The problem description, with the button the user chose.
    virtual ReportAnswer askReport() = 0;
    // The chosen file path, or an empty text when the user cancelled.
    virtual QString askSaveFile(const QString &proposedName) = 0;
    // Hands a URL to the desktop; false when nothing took it.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool hasMailHandler() = 0;
};
