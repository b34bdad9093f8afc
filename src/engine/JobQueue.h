// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/QueueFile.h"
#include "core/VideoJob.h"

#include <QFlags>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <future>

// What an edit of a job changed, so that an observer redraws or recounts only what it shows.
enum class JobChange {
    state = 0x1,
    progress = 0x2,
    status = 0x4,
    title = 0x8,
    log = 0x10,
    file = 0x20,
    // What the job asks for: quality, format, folder, tags, cover, clip, chapters or subtitles.
    choices = 0x40,
};
Q_DECLARE_FLAGS(JobChanges, JobChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(JobChanges)

// The queue's list: the jobs in order, an id → row index, and the notice the window shows above it.
// Observers get one signal per kind of change, fine-grained enough for a list model to update one row.
// Everything here runs on the main thread; nothing here starts, stops or saves anything.
class JobQueue : public QObject
{
    Q_OBJECT

public:
    // One part of the notice: a key, and the value it is filled with when it takes one. The notice is
    // kept as keys and values, so that a change of language rewrites it.
    struct NoticePart
    {
        const char *key;
        QVariant value;
        bool operator==(const NoticePart &other) const
        {
            return qstrcmp(key, other.key) == 0 && value == other.value;
        }
    };

    // What an add left for the caller.
    struct Added
    {
        QStringList invalid;   // the parts that are no links
        QStringList playlists; // what yt-dlp reads for each list of videos met (playlistTarget), once each
    };

    // A link to queue, with the title it is known by (a search result's or a playlist entry's), or an
    // empty title: the job is then named after the link's host until the downloader names the video.
    struct Link
    {
        QString url;
        QString title;
    };

    // What every job of one add asks for.
    struct Choices
    {
        QString quality;
        QString format;
        QString folder;
        Tags tags;
        QString cover;
        FileNaming naming = FileNaming::titleAndId;
        Compatibility compatibility = Compatibility::bestQuality;
        int mp3Bitrate = 0;
        ChapterHandling chapters = ChapterHandling::embed;
        SubtitleChoice subtitles = {};
    };

    // Starts from a queue read without its logs: they are decoded on a worker, so that the first window
    // does not wait for them, and reach the jobs shortly afterwards (one jobChanged per row that has
    // one), or at once when anything edits a job.
    explicit JobQueue(LoadedQueue loaded, QObject *parent = nullptr);
    ~JobQueue() override;

    const QList<VideoJob> &jobs() const { return m_jobs; }
    // Row of a job in jobs(), or -1.
    qsizetype indexOf(const QUuid &id) const { return m_index.value(id, -1); }

    QString notice() const;
    const QList<NoticePart> &noticeParts() const { return m_notice; }
    void setNotice(const QList<NoticePart> &notice);

    // Every job once its log is in: blocks until the logs of the loaded queue are decoded.
    const QList<VideoJob> &jobsWithLogs();

    // The links that are not already waiting or running, appended in one insertion; a link to a list of
    // videos is handed back instead, for the user to pick its videos. A titled link whose video already
    // waits gives that job its title. The notice counts what happened.
    Added add(const QList<Link> &links, const Choices &choices);
    // The one way a job is edited; an edit for a job that is gone is dropped. What it changed is found
    // by comparing, but for a log edited in place: `certain` names what the caller knows it changes.
    void edit(const QUuid &id, const std::function<void(VideoJob &)> &edit, JobChanges certain = {});
    void removeFinished();
    // Puts `jobs` right after the job `id`, in one insertion; nothing when that job is gone.
    void insertAfter(const QUuid &id, QList<VideoJob> jobs);

signals:
    void jobsAboutToBeInserted(qsizetype first, qsizetype last);
    void jobsInserted();
    void jobsAboutToBeRemoved(qsizetype first, qsizetype last);
    void jobsRemoved();
    void jobChanged(qsizetype row, JobChanges changes);
    void noticeChanged(const QString &notice);

private:
    void takeLogs();
    void rebuildIndex();

    QList<VideoJob> m_jobs;
    QHash<QUuid, qsizetype> m_index;
    QList<NoticePart> m_notice;
    std::future<QList<VideoJob>> m_loadedLogs;
};
