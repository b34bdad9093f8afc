// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JobQueue.h"
#include "engine/JobRun.h"
#include "engine/MediaFile.h"
#include "engine/QueuePersistence.h"
#include "engine/ToolContext.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ChildProcess;

// The rules of scheduling: which job starts when, in how many slots, and what each run's end does to its
// job (the cover pass after a download, the check of a failed run's leftovers). Each run is an object of
// its own, made by the RunFactory and owned here; its lines reach its job through the queue.
class DownloadScheduler : public QObject
{
    Q_OBJECT

public:
    DownloadScheduler(JobQueue &queue, QueuePersistence &persistence, const ToolContext &tools,
                      std::unique_ptr<RunFactory> runs, QObject *parent = nullptr);
    // Every run is stopped for good here and waited for, so that no child outlives the application; the
    // jobs stay as they are, so the next start finds them interrupted.
    ~DownloadScheduler() override;

    bool running() const { return m_running; }
    void setRunning(bool running);
    int parallel() const { return m_parallel; }
    void setParallel(int parallel);
    // The busy slots, and the run of a job if it has one.
    qsizetype runCount() const { return qsizetype(m_runs.size()); }
    JobRun *runOf(const QUuid &id) const;

    // Starts the queue when yt-dlp and FFmpeg are there, else says they are missing.
    void start();
    // Fills the free slots with the first jobs that wait.
    void pump();
    // Asks the run of `id` to stop; returns whether the job had one. Its end marks the job and saves.
    bool stop(const QUuid &id);
    // Stops every run and the queue.
    void stopAll();

signals:
    void runningChanged(bool running);
    void parallelChanged(int parallel);

private:
    void launch(const VideoJob &job);
    // A run failed because SponsorBlock could not be reached (yt-dlp fails the whole download then): the
    // job downloads again at once without it, keeping the log that says why. Returns whether it does.
    bool retryWithoutSponsorBlock(const QUuid &id, JobRun::Outcome outcome);
    // Registers a run that is about to start (it takes a slot) and routes its lines to its job.
    JobRun *track(const QUuid &id, std::unique_ptr<JobRun> run);
    // The run of `id` has ended: frees its slot; the run goes once control is back in the event loop.
    void untrack(const QUuid &id);
    void line(const QUuid &id, const OutputLine &line);
    // A run's end: the job's final state, then the cover pass when `cover` names one after a finished
    // download, else save and pump. `errors` goes to the end of the log as it is.
    void finish(const QUuid &id, JobRun::Outcome outcome, const JobStatus &status, const QString &errors,
                const QString &cover);
    void applyCover(const QUuid &id, const QString &cover);
    // A run that fetched subtitles alone is done: it found some beside `destination`, the video's name, or
    // none of those asked for.
    void finishSubtitles(const QUuid &id, const QString &destination, const QString &errors);
    // Removes the files a failed or cancelled run made that hold nothing playable (a retry would skip
    // them and fail again); the job waits until they are checked.
    void removeUnplayable(const QUuid &id, const QStringList &created);
    // Runs ffprobe on `path` and hands `read` what it said (no stream when its answer cannot be read), or
    // nothing when ffprobe did not run to its end.
    void probe(const QString &ffprobe, const QString &path,
               const std::function<void(std::optional<ProbedFile>)> &read);
    // The finished download of `id` is read; the job is done once it holds what it was sold as, after a
    // conversion when it must be converted.
    void inspect(const QUuid &id, const QString &ffprobe);
    // A download announced the file it is about to write: when another job already writes it, this one
    // stops before it downloads anything and waits for that job. Returns whether it stops.
    bool deferToWriter(const QUuid &id, JobRun *run, const QString &destination);
    // The jobs that waited for `writer` take its outcome: its file once it has one, else they wait in
    // the queue again.
    void settleDeferred(const QUuid &writer);
    void saveAndPump();
    // The jobs that wait for the check of the tools no longer say so: the queue has stopped.
    void releaseHeld();

    JobQueue &m_queue;
    QueuePersistence &m_persistence;
    const ToolContext &m_tools;
    std::unique_ptr<RunFactory> m_runFactory;
    bool m_running = false;
    int m_parallel = 3;
    std::map<QUuid, std::unique_ptr<JobRun>> m_runs;
    // Jobs whose failed run's files are being probed, and the probes.
    QSet<QUuid> m_checking;
    // Jobs whose finished file is being read; the queue runs until they are done.
    QSet<QUuid> m_inspecting;
    // Jobs downloading again without SponsorBlock, whose service could not be reached.
    QSet<QUuid> m_withoutSponsorBlock;
    std::vector<std::unique_ptr<ChildProcess>> m_probes;
    // The file each running download said it writes, and which job writes each file; the jobs that
    // stopped to wait for the writer of their file, with that writer.
    QHash<QUuid, QString> m_destinations;
    QHash<QString, QUuid> m_writers;
    QHash<QUuid, QUuid> m_deferred;
    // Brings pump() back when the first job told to wait may start.
    QTimer m_retryTimer;
};
