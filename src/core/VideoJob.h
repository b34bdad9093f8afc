// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JobStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtGlobal>

#include <optional>

struct Tags
{
    QString artist;
    QString year;
    QString genre;
    QString album;

    bool isEmpty() const { return artist.isEmpty() && year.isEmpty() && genre.isEmpty() && album.isEmpty(); }
};

// How yt-dlp names a job's file, the pattern of its output template; the path itself is yt-dlp's.
enum class FileNaming {
    titleAndId,    // "Titre [identifiant]"
    title,         // "Titre"
    channelFolder, // "Chaîne / Titre": a folder per channel
    dateAndTitle,  // "Date - Titre"
};

// The word that the queue file and the preferences store for a naming, and back: nothing for a word
// that names none.
QString tokenOfNaming(FileNaming naming);
std::optional<FileNaming> namingOfToken(QStringView token);

struct VideoJob
{
    QUuid id = QUuid::createUuid();
    QString url;
    QString title;
    QString quality;
    QString format;
    QString folder;
    Tags tags;
    QString cover;
    FileNaming naming = FileNaming::titleAndId;
    JobState state = JobState::waiting;
    double progress = 0;
    JobStatus status;
    QString file;
    QString log;
    // A waiting job does not start before this time (a site that limits downloads asked to wait);
    // invalid for at once.
    QDateTime retryAt;

    bool isWaiting() const { return state == JobState::waiting; }
    bool isRunning() const { return state == JobState::downloading; }
    bool isPending() const { return ::isPending(state); }
    bool isFinished() const { return state == JobState::finished; }
    bool hasFailed() const { return state == JobState::failed; }
    bool isCancelled() const { return state == JobState::cancelled; }

    static VideoJob create(const QString &url, const QString &title, const QString &quality,
                           const QString &format, const QString &folder, const Tags &tags = {},
                           const QString &cover = {}, FileNaming naming = FileNaming::titleAndId);
};

// The canonical upper-case 36-character text of an id, as the queue file and temporary names use it.
QString idText(const QUuid &id);
