// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/QueueFile.h"
#include "engine/DownloadScheduler.h"
#include "engine/JobQueue.h"
#include "engine/QueuePersistence.h"
#include "engine/ToolContext.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>

// The queue as the user acts on it: its list, its file and its scheduling together, with the operations
// the window offers. Each operation leaves the three in step (a job added is saved and may start, a job
// cancelled is stopped or marked, …). Observers connect to the queue and the scheduler.
class DownloadStore : public QObject
{
    Q_OBJECT

public:
    using Added = JobQueue::Added;
    using Link = JobQueue::Link;
    using Choices = JobQueue::Choices;

    DownloadStore(const QString &saveUrl, const ToolContext &tools, QObject *parent = nullptr);
    DownloadStore(const QString &saveUrl, const ToolContext &tools, std::unique_ptr<RunFactory> runs,
                  QObject *parent = nullptr);
    // Starts from a queue already read from saveUrl with loadQueueFile(saveUrl, QueueLogs::left), for a
    // caller that had other work to do while it was read.
    DownloadStore(LoadedQueue loaded, const QString &saveUrl, const ToolContext &tools,
                  std::unique_ptr<RunFactory> runs, QObject *parent = nullptr);

    JobQueue &queue() { return m_queue; }
    const JobQueue &queue() const { return m_queue; }
    DownloadScheduler &scheduler() { return m_scheduler; }
    const DownloadScheduler &scheduler() const { return m_scheduler; }
    QueuePersistence &persistence() { return m_persistence; }

    // Queues every link of `text` (separated by white space) not already waiting or running. A link to
    // a list of videos is not queued: it is handed back, for the user to pick its videos.
    Added add(const QString &text, const Choices &choices);
    // The same for links that may come with titles, all in one insertion and one save, however many.
    Added add(const QList<Link> &links, const Choices &choices);
    void start();
    void cancel(const QUuid &id);
    // Only a job whose run is over.
    void retry(const QUuid &id);
    // A retry that asks for the best quality the site offers, for a job whose quality was not offered.
    void retryInBestQuality(const QUuid &id);
    // Has a job that is not running take exactly these formats from the video's list (format ids with
    // how to show them, and the codecs they amount to), or with empty ids its quality and codecs again.
    // A job that failed goes back to the queue, as a retry.
    void chooseFormats(const QUuid &id, const QString &ids, const QString &label,
                       Compatibility compatibility);
    // A retry without the formats picked from the video's list, for a job whose formats are gone.
    void retryWithUsualChoices(const QUuid &id);
    // A retry that waits until `when` (a site that limits downloads asked to wait), the queue running.
    void retryAt(const QUuid &id, const QDateTime &when);
    // The subtitles a job asks for, for a job that waits or failed: a run under way keeps what it
    // started with. False for any other job.
    bool setSubtitles(const QUuid &id, const SubtitleChoice &subtitles);
    void removeFinished();
    // Gives a waiting job parts of its video: the first clip to the job itself, each further one to a
    // copy of it that waits right after it (one file per clip, named after its range); no clip gives it
    // back the whole video. A job that is not waiting is left as it is.
    void setClips(const QUuid &id, const QList<Clip> &clips);
    // What a waiting or failed job does with its video's chapters.
    void setChapters(const QUuid &id, ChapterHandling chapters);
    // Stops every run and waits until the queue file is complete: the application quits next.
    void stopAll();

private:
    JobQueue m_queue;
    QueuePersistence m_persistence;
    DownloadScheduler m_scheduler;
};
