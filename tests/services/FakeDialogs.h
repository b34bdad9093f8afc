// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/ServiceDialogs.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Answers the services' dialogs as told and remembers everything they showed.
class FakeDialogs : public ServiceDialogs
{
public:
    // What the services showed.
    QStringList noticeTitles;
    QStringList notices;
    QStringList offers; // message texts
    QStringList offerNotes;
    QStringList offerQuestions;
    QStringList proposedNames;
    QList<QUrl> opened;
    int reportsAsked = 0;
    int mailHandlerQueries = 0;

    // How the user and the desktop answer.
    ReportAnswer reportAnswer;
    QString savePath;
    bool acceptUpdate = false;
    bool mailHandler = true;
    bool urlAccepted = true;

    qsizetype shown() const { return notices.size() + offers.size(); }

    void notice(const QString &title, const QString &message) override
    {
        noticeTitles << title;
        notices << message;
    }
    bool askUpdate(const QString &message, const QString &notes, const QString &question) override
    {
        offers << message;
        offerNotes << notes;
        offerQuestions << question;
        return acceptUpdate;
    }
    ReportAnswer askReport() override
    {
        ++reportsAsked;
        return reportAnswer;
    }
    QString askSaveFile(const QString &proposedName) override
    {
        proposedNames << proposedName;
        return savePath;
    }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return urlAccepted;
    }
    bool hasMailHandler() override
    {
        ++mailHandlerQueries;
        return mailHandler;
    }
};
