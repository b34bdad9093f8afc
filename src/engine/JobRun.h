// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"
#include "engine/OutputProtocol.h"
#include "engine/ProcessGroup.h"
#include "engine/ToolContext.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSocketNotifier;

// One run of a job: the downloader, or the cover pass after it. It ends in exactly one `ended` signal,
// never from inside start(), and emits nothing afterwards.
class JobRun : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { finished, failed, cancelled };
    Q_ENUM(Outcome)

    using QObject::QObject;

    virtual void start() = 0;
    // Asks the run to stop; it still ends through `ended`, as cancelled.
    virtual void stop() = 0;
    // Stops the run and returns only once nothing of it runs any more; `ended` is not emitted.
    virtual void stopAndWait() = 0;
    virtual bool stopping() const = 0;
    // Files that this run made and that a retry would stumble on; asked once it has ended.
    virtual QStringList createdFiles() const { return {}; }

    // Applies this run's lines to its job.
    OutputReader &reader() { return m_reader; }

signals:
    void lineRead(const OutputLine &line);
    // `status` is what the job says once the run is over; `errors` is output to add to the log as it is.
    void ended(JobRun::Outcome outcome, const JobStatus &status, const QString &errors);

private:
    OutputReader m_reader;
};

// Makes the runs of a store. Tests hand the store runs that start no process.
class RunFactory
{
public:
    virtual ~RunFactory() = default;
    // The downloader `program` with its `arguments`, for a job that writes into `folder`.
    virtual std::unique_ptr<JobRun> download(const QString &program, const QStringList &arguments,
                                             const QString &folder) = 0;
    // The cover pass of `job`, whose download is done: `program` is ffmpeg.
    virtual std::unique_ptr<JobRun> cover(const QString &program, const VideoJob &job,
                                          const QString &cover) = 0;
};

// Runs that start real child processes.
class ProcessRunFactory : public RunFactory
{
public:
    explicit ProcessRunFactory(const ToolContext &tools, StopDelays delays = {});
    std::unique_ptr<JobRun> download(const QString &program, const QStringList &arguments,
                                     const QString &folder) override;
    std::unique_ptr<JobRun> cover(const QString &program, const VideoJob &job, const QString &cover) override;

private:
    const ToolContext &m_tools;
    StopDelays m_delays;
};

// A run that is one child process in its own process group, whose output comes through a pipe of
// its own: the run ends when the process has exited and every program holding the pipe has closed it,
// so that what a program it started writes last still arrives.
class ChildRun : public JobRun
{
    Q_OBJECT

public:
    ~ChildRun() override;

    void start() override;
    void stop() override;
    void stopAndWait() override;
    bool stopping() const override { return m_stop.begun(); }
    qint64 processId() const { return m_leader; }

protected:
    // `mergeOutput`: both standard output and standard error go into the pipe, else standard error
    // only (standard output then goes nowhere).
    ChildRun(const QString &program, const QStringList &arguments, bool mergeOutput, StopDelays delays);

    QProcess &process() { return m_process; }
    virtual void received(const QByteArray &bytes) = 0;
    virtual void outputEnded() {}
    // Called once, when process and pipe are both done; emits `ended`.
    virtual void conclude(bool succeeded) = 0;
    virtual void failedToStart(const QString &error) = 0;

private:
    // Reads what the pipe holds, up to a bound so that a flood of output cannot hold the event loop.
    void readPipe(qsizetype bound);
    void closePipe();
    void concludeIfDone();

    QProcess m_process;
    // Kept: QProcess forgets it once the program has exited, while the group may live on.
    qint64 m_leader = 0;
    bool m_mergeOutput;
    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    GroupStop m_stop;
    bool m_exited = false;
    bool m_done = false;
};

// The downloader: its merged output is cut into lines at the line feed byte only, so that a character
// whose bytes arrive in two reads is decoded whole and a carriage return stays part of its line.
class DownloadRun : public ChildRun
{
    Q_OBJECT

public:
    // `folder` is the job's destination folder.
    DownloadRun(const QString &program, const QStringList &arguments, const QString &folder,
                const QProcessEnvironment &environment, StopDelays delays);

    void start() override;
    // The files named by its "CLIP_DEST:" lines that were not in the folder when it started, with the
    // formats fetched apart to be merged into them ("<name>.f137.mp4"); partial ".part" files are left
    // for a retry to resume.
    QStringList createdFiles() const override;

private:
    void received(const QByteArray &bytes) override;
    void outputEnded() override;
    void emitLine(QByteArrayView bytes);
    void conclude(bool succeeded) override;
    void failedToStart(const QString &error) override;

    QString m_folder;
    QByteArray m_partial;
    // Names in the folder when the run started, and the paths its output said it was writing: together
    // they tell which files the run itself made.
    QSet<QString> m_existing;
    QSet<QString> m_named;
};

// ffmpeg writes a copy of the download with the cover picture beside it; the copy takes the
// download's place only once ffmpeg has succeeded. The copy never outlives the run.
class CoverRun : public ChildRun
{
    Q_OBJECT

public:
    // `job` has its download in `file`.
    CoverRun(const QString &program, const VideoJob &job, const QString &cover,
             const QProcessEnvironment &environment, StopDelays delays);
    ~CoverRun() override;

private:
    void received(const QByteArray &bytes) override;
    void conclude(bool succeeded) override;
    void failedToStart(const QString &error) override;

    QString m_download;
    QString m_temporary;
    QByteArray m_errors;
};
