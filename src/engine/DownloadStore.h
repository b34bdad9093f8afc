// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/QueueFile.h"
#include "core/VideoJob.h"
#include "engine/JobRun.h"
#include "engine/QueueWriter.h"
#include "engine/ToolStatus.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <future>
#include <memory>

class QProcess;

// The one owner of the queue: the jobs, the flags the views observe, the runs under way and the queue
// file, with the rules of scheduling. Each run is an object of its own (JobRun) that owns its process.
// Everything here runs on the main thread. Observers get one signal per kind of change, fine-grained
// enough for a list model to update a single row.
class DownloadStore : public QObject
{
    Q_OBJECT

public:
    explicit DownloadStore(const QString &saveUrl, const QStringList &toolFolders, QObject *parent = nullptr);
    DownloadStore(const QString &saveUrl, const QStringList &toolFolders, std::unique_ptr<RunFactory> runs,
                  QObject *parent = nullptr);
    // Starts from a queue already read from saveUrl with loadQueueFile(saveUrl, QueueLogs::left), for a
    // caller that had other work to do while it was read.
    DownloadStore(LoadedQueue loaded, const QString &saveUrl, const QStringList &toolFolders,
                  std::unique_ptr<RunFactory> runs, QObject *parent = nullptr);
    ~DownloadStore() override;

    const QList<VideoJob> &jobs() const { return m_jobs; }
    // Row of a job in jobs(), or -1.
    qsizetype indexOf(const QUuid &id) const;
    bool running() const { return m_running; }
    void setRunning(bool running);
    int parallel() const { return m_parallel; }
    void setParallel(int parallel);
    // The notice, in the language of the moment: it is kept as keys and values, so that a change of
    // language rewrites it.
    QString notice() const;
    QString saveUrl() const { return m_saveUrl; }
    QStringList toolFolders() const { return m_toolFolders; }
    // The last check of the tools; its JavaScript runtime reaches the downloads it applies to.
    const ToolStatus &toolStatus() const { return m_toolStatus; }
    void setToolStatus(const ToolStatus &status) { m_toolStatus = status; }
    // The run of each job that has one; its size is the number of busy slots.
    const QHash<QUuid, JobRun *> &runs() const { return m_runs; }
    // The browser whose cookies the downloads started from now on hand to yt-dlp, "" for none.
    void setCookiesBrowser(const QString &browser) { m_cookiesBrowser = browser; }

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

    // Queues every link of `text` not already waiting or running. A link to a list of videos is not
    // queued: it is handed back, for the user to pick its videos.
    Added add(const QString &text, const QString &quality, const QString &format, const QString &folder,
              const Tags &tags, const QString &cover, FileNaming naming = FileNaming::titleAndId);
    // The same for links that may come with titles, all in one insertion and one save, however many. A
    // titled link whose video already waits gives that job its title instead.
    Added add(const QList<Link> &links, const QString &quality, const QString &format, const QString &folder,
              const Tags &tags, const QString &cover, FileNaming naming = FileNaming::titleAndId);
    // The one way the engine edits a job; an edit for a job that is gone is dropped.
    void change(const QUuid &id, const std::function<void(VideoJob &)> &edit);
    void cancel(const QUuid &id);
    void retry(const QUuid &id);
    // A retry that asks for the best quality the site offers, for a job whose quality was not offered.
    void retryInBestQuality(const QUuid &id);
    void stopAll();
    // Writes the queue file: at once for a short queue, on the writer thread from a snapshot for a long
    // one. A failure reaches `notice` on the main thread either way.
    void save();
    // Blocks until every save so far is written or has failed (its failure then already in `notice`).
    void waitForSaved();
    // The logs of the loaded queue are decoded on a worker, so that the first window does not wait for
    // them; they reach the jobs shortly after construction (one jobChanged per row that has one), or at
    // once when anything edits a job or saves. Blocks until they are in.
    void waitForLogs();
    // Removes every finished job (the caller saves afterwards).
    void removeFinished();

    void start();
    void pump();
    // Applies one output line of a job's downloader.
    void line(const QString &text, const QUuid &id) { line(readOutputLine(text), id); }
    void line(const OutputLine &line, const QUuid &id);

signals:
    void jobsAboutToBeInserted(qsizetype first, qsizetype last);
    void jobsInserted();
    void jobsAboutToBeRemoved(qsizetype first, qsizetype last);
    void jobsRemoved();
    void jobChanged(qsizetype row);
    // After jobChanged, when the change moved the job to another state.
    void jobStateChanged(qsizetype row);
    void runningChanged(bool running);
    void parallelChanged(int parallel);
    void noticeChanged(const QString &notice);

private:
    // One part of the notice: a key, and the value it is filled with when it takes one.
    struct NoticePart
    {
        const char *key;
        QVariant value;
        bool operator==(const NoticePart &other) const
        {
            return qstrcmp(key, other.key) == 0 && value == other.value;
        }
    };

    void setNotice(const QList<NoticePart> &notice);
    void reportSaveFailure(const QString &error);
    void reportSaveFailures();
    void launch(const VideoJob &job);
    // Registers a run that is about to start (it takes a slot) and routes its lines to its job.
    void track(const QUuid &id, JobRun *run);
    // The run of `id` has ended: frees its slot and hands the run back for deletion.
    void untrack(const QUuid &id);
    // A run's end: the job's final state, then the cover pass when `cover` names one after a finished
    // download, else save and pump. `errors` goes to the end of the log as it is.
    void finish(const QUuid &id, JobRun::Outcome outcome, const JobStatus &status, const QString &errors,
                const QString &cover);
    void applyCover(const QUuid &id, const QString &cover);
    void stopRun(const QUuid &id, JobRun *run);
    // Removes the files a failed or cancelled run made that hold nothing playable (a retry would skip
    // them and fail again); the job waits until they are checked.
    void removeUnplayable(const QUuid &id, const QStringList &created);
    // A download announced the file it is about to write: when another job already writes it, this one
    // stops before it downloads anything and waits for that job. Returns whether it stops.
    bool deferToWriter(const QUuid &id, JobRun *run, const QString &destination);
    // The jobs that waited for `writer` take its outcome: its file once it has one, else they wait in
    // the queue again.
    void settleDeferred(const QUuid &writer);
    void rebuildIndex();

    QString m_saveUrl;
    QStringList m_toolFolders;
    ToolStatus m_toolStatus;
    QString m_cookiesBrowser;
    QList<VideoJob> m_jobs;
    QHash<QUuid, qsizetype> m_index;
    bool m_running = false;
    int m_parallel = 3;
    QList<NoticePart> m_notice;
    std::unique_ptr<RunFactory> m_runFactory;
    std::future<QList<VideoJob>> m_loadedLogs;
    QHash<QUuid, JobRun *> m_runs;
    // Jobs whose failed run's files are being probed, and the probes.
    QSet<QUuid> m_checking;
    QSet<QProcess *> m_probes;
    // The file each running download said it writes, and which job writes each file; the jobs that
    // stopped to wait for the writer of their file, with that writer.
    QHash<QUuid, QString> m_destinations;
    QHash<QString, QUuid> m_writers;
    QHash<QUuid, QUuid> m_deferred;
    // Last, so that it goes first: the saves still on their way are written before anything else goes.
    QueueWriter m_writer;
};
