// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QAbstractListModel>

class JobQueue;

// The queue's jobs as a list, one row per job in queue order. It follows the queue's fine-grained
// signals: a changed job is one dataChanged for its row, never a reset.
class JobListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1, // QUuid
        UrlRole,
        TitleRole,
        ArtistRole,
        TagsLineRole, // artist, album, year and genre joined with " · "
        StateRole,    // JobState
        StateTextRole,
        ProgressRole, // 0 to 1
        StatusTextRole,
        FormatRole, // formatText
        QualityRole,
        FileRole,
        FolderRole,
        MediaRole,         // what the finished file holds (mediaText), or empty
        ChosenFormatsRole, // the formats picked from the video's list, as they were shown, or empty
        ClipRole,          // clipText, or empty
    };

    explicit JobListModel(const JobQueue *queue, QObject *parent = nullptr);

    // What a state and a status say, in the interface language: the one place that words them.
    static QString stateText(JobState state);
    static QString statusText(const JobStatus &status);
    // What a job asks for beyond its quality: its format, with the codecs or the MP3 bitrate when they
    // are not the format's plain best ("MP4 H.264", "MP3 192 kbit/s").
    static QString formatText(const VideoJob &job);
    // What a file holds, in words: "1080p · H.264 + AAC · 56,3 Mo · Sous-titres : anglais et allemand";
    // empty when nothing was read of it.
    static QString mediaText(const MediaFacts &facts);
    // "Extrait 1:02:10 – 1:02:30" for a job that keeps a part of its video, the range left to right
    // whatever the language; empty for the whole video.
    static QString clipText(const VideoJob &job);
    // The names of languages in the interface language, as a list in words ("anglais et allemand").
    static QString languageList(const QStringList &codes);
    // The sentence that names the subtitle languages a finished job asked for and its video lacks;
    // empty when none.
    static QString missingSubtitlesText(const VideoJob &job);
    // The same, with what only the job knows (the time of a retry the site asked to wait for).
    static QString statusText(const VideoJob &job);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const JobQueue *m_queue;
};
