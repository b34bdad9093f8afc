// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ProcessGroup.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <chrono>

class QSocketNotifier;

// The one way Lumatrek runs an outside program. The program runs in a process group of its own with
// nothing on its standard input; what it writes comes through pipes of the object's own, so that the
// output of a program it started still arrives after it has exited. It ends in exactly one `finished`,
// never from inside start(), once the program has exited and every program holding a pipe has closed
// it. A stop sends SIGINT to the whole group, then SIGTERM, then SIGKILL, as their time comes; an
// optional time limit stops it the same way. Destroyed while it runs, it stops the group and waits.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    // Where the program's standard output and error go: `output`, `errors`, or nowhere.
    enum class Channels { merged, separate, outputOnly, errorsOnly };
    // Where a time limit counts from: the start, or the last output (a long list of videos may take
    // minutes to come, but never goes quiet for long).
    enum class Limit { fromStart, fromLastOutput };

    struct Exit
    {
        enum class How { exited, crashed, failedToStart };
        How how = How::exited;
        int code = 0;  // the exit code, or the signal for a crash
        QString error; // why it failed to start
        bool stopped = false;
        bool timedOut = false;

        bool succeeded() const { return how == How::exited && code == 0 && !stopped; }
    };

    ChildProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                 Channels channels, StopDelays delays = {}, QObject *parent = nullptr);
    ~ChildProcess() override;

    // Before start(); the limit may also be changed while it runs.
    void setTimeLimit(std::chrono::milliseconds limit, Limit from = Limit::fromStart);
    // Runs in the child just before the program replaces it: async-signal-safe calls only.
    void setChildSetup(std::function<void()> setup) { m_childSetup = std::move(setup); }

    void start();
    // Starts the program and returns once it has ended, reading its output meanwhile: for a worker
    // thread, which may have no event loop running (the application's end waits for its workers). Once
    // `abandoned` is set, the group is stopped as at its time limit, and the exit says stopped.
    Exit runToEnd(const std::atomic<bool> *abandoned = nullptr);
    // Asks the group to end; it still ends through `finished`, as stopped.
    void stop();
    // Stops the group and returns only once nothing of it runs any more; `finished` is not emitted.
    void stopAndWait();
    bool stopping() const { return m_stop.begun(); }
    bool done() const { return m_done; }
    qint64 processId() const { return m_leader; }

signals:
    void output(const QByteArray &bytes);
    void errors(const QByteArray &bytes);
    // The time limit has passed: the group is being stopped, and `finished` follows once it has ended.
    void timedOut();
    void finished(const ChildProcess::Exit &exit);

private:
    struct Pipe
    {
        int read = -1;
        int write = -1;
        QSocketNotifier *notifier = nullptr;
        bool errors = false;
    };

    void openPipe(Pipe &pipe, bool errors);
    // Reads what the pipe holds, up to a bound so that a flood of output cannot hold the event loop.
    void readPipe(Pipe &pipe, qsizetype bound);
    void closePipe(Pipe &pipe);
    void concludeIfDone();

    QProcess m_process;
    Channels m_channels;
    std::function<void()> m_childSetup;
    // Kept: QProcess forgets it once the program has exited, while the group may live on.
    qint64 m_leader = 0;
    Pipe m_output;
    Pipe m_errors;
    GroupStop m_stop;
    QTimer m_limit;
    bool m_limitFromLastOutput = false;
    bool m_timedOut = false;
    bool m_exited = false;
    bool m_done = false;
};

// Runs a program to its end on the calling thread (a worker's) and returns how it ended; its output
// (merged with its errors) is kept up to `outputLimit` bytes.
ChildProcess::Exit runToEnd(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &environment, std::chrono::milliseconds timeLimit,
                            QByteArray *output, qsizetype outputLimit, StopDelays delays = {},
                            const std::function<void()> &childSetup = {},
                            const std::atomic<bool> *abandoned = nullptr);
