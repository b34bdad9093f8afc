// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"
#include "engine/ChildProcess.h"
#include "engine/OutputProtocol.h"
#include "engine/ProcessGroup.h"
#include "engine/ToolContext.h"

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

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
    // The conversion to H.264 and AAC of `job`, whose download is done and read, cut where it is a
    // precise clip: `program` is ffmpeg.
    virtual std::unique_ptr<JobRun> convert(const QString &program, const VideoJob &job,
                                            const std::optional<PreciseCut> &cut) = 0;
};

// Runs that start real child processes.
class ProcessRunFactory : public RunFactory
{
public:
    explicit ProcessRunFactory(const ToolContext &tools, StopDelays delays = {});
    std::unique_ptr<JobRun> download(const QString &program, const QStringList &arguments,
                                     const QString &folder) override;
    std::unique_ptr<JobRun> cover(const QString &program, const VideoJob &job, const QString &cover) override;
    std::unique_ptr<JobRun> convert(const QString &program, const VideoJob &job,
                                    const std::optional<PreciseCut> &cut) override;

private:
    const ToolContext &m_tools;
    StopDelays m_delays;
};

// A run that is one child process: what it reads of the program and how it ends is the subclass's.
class ChildRun : public JobRun
{
    Q_OBJECT

public:
    void start() override { m_child.start(); }
    void stop() override { m_child.stop(); }
    void stopAndWait() override { m_child.stopAndWait(); }
    bool stopping() const override { return m_child.stopping(); }
    qint64 processId() const { return m_child.processId(); }

protected:
    ChildRun(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
             ChildProcess::Channels channels, StopDelays delays);

    // What the program wrote to the channels the run reads.
    virtual void received(const QByteArray &bytes) = 0;
    // Called once, when the program and its pipes are done; emits `ended`.
    virtual void conclude(const ChildProcess::Exit &exit) = 0;

private:
    ChildProcess m_child;
};
