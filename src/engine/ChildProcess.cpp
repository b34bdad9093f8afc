// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ChildProcess.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

ChildProcess::ChildProcess(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment, Channels channels, StopDelays delays,
                           QObject *parent)
    : QObject(parent)
    , m_process(this)
    , m_channels(channels)
    , m_stop(delays, this)
{
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(environment);
    // The child reads nothing: its standard input is the null device.
    m_process.setStandardInputFile(QProcess::nullDevice());
    // What the program writes goes into the object's own pipes (set up in the child); QProcess keeps no
    // pipe of its own that would end with the program rather than with the output.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // The timer is single-shot, so the limit fires once. Under Limit::fromLastOutput, readPipe
    // restarts it on each output.
    m_limit.setSingleShot(true);

    // An exit alone does not end the object: concludeIfDone also waits for both pipes to reach end
    // of file, because programs the child started may still hold write ends.
    connect(&m_process, &QProcess::finished, this, [this] {
        m_exited = true;
        concludeIfDone();
    });
    // Queued: a failed fork reports from inside start(), and the object never ends there.
    connect(
        &m_process, &QProcess::errorOccurred, this,
        [this](QProcess::ProcessError error) {
            // Only a failed start ends the object here; crashes end through finished. The m_done
            // test keeps a second report from being sent.
            if (error != QProcess::FailedToStart || m_done)
                return;
            m_done = true;
            closePipe(m_output);
            closePipe(m_errors);
            m_stop.finish();
            m_limit.stop();
            emit finished({Exit::How::failedToStart, 0, m_process.errorString(), stopping(), m_timedOut});
        },
        Qt::QueuedConnection);
    // The run is marked as timed out before the stop is asked for, so the later finished report
    // carries that flag.
    connect(&m_limit, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        stop();
        emit timedOut();
    });
}

ChildProcess::~ChildProcess()
{
    stopAndWait();
}

void ChildProcess::setTimeLimit(std::chrono::milliseconds limit, Limit from)
{
    m_limit.setInterval(limit);
    m_limitFromLastOutput = from == Limit::fromLastOutput;
    // m_leader is 0 before start(), so a limit set earlier only starts in start(). A limit set
    // while the process runs restarts from now.
    if (m_leader > 0 && !m_done)
        m_limit.start();
}

void ChildProcess::openPipe(Pipe &pipe, bool errors)
{
    pipe.errors = errors;
    // Close-on-exec, so that no other child inherits this pipe; only the copies the child makes of its
    // write end onto its standard output and error stay open in the program.
    int ends[2];
    // If pipe2 fails, the pipe's ends are left as they were and no notifier is made.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    pipe.read = ends[0];
    pipe.write = ends[1];
    ::fcntl(pipe.read, F_SETFL, ::fcntl(pipe.read, F_GETFL) | O_NONBLOCK);
    pipe.notifier = new QSocketNotifier(pipe.read, QSocketNotifier::Read, this);
    // Each wake reads at most about 1 MiB and then goes back to the event loop; the notifier fires
    // again for whatever is left.
    connect(pipe.notifier, &QSocketNotifier::activated, this, [this, &pipe] { readPipe(pipe, 1024 * 1024); });
}

void ChildProcess::start()
{
    const bool wantsOutput = m_channels != Channels::errorsOnly;
    const bool separateErrors = m_channels == Channels::separate || m_channels == Channels::errorsOnly;
    if (wantsOutput)
        openPipe(m_output, false);
    if (separateErrors)
        openPipe(m_errors, true);
    const int outputEnd = m_output.write;
    // Standard error goes to its own pipe for separate and errorsOnly, and to the output pipe for
    // merged. Otherwise it gets -1, so standard error stays the null device set in the
    // constructor.
    const int errorEnd = separateErrors ? m_errors.write : (m_channels == Channels::merged ? outputEnd : -1);
    // The setup function is copied, so the lambda run in the child holds its own copy along with
    // the two descriptors.
    const auto setup = m_childSetup;
    // In the child, dup2 copies the write ends onto descriptors 1 and 2. These copies lack
    // close-on-exec, so they survive exec while the originals close.
    startInOwnGroup(m_process, [outputEnd, errorEnd, setup] {
        if (outputEnd >= 0)
            ::dup2(outputEnd, STDOUT_FILENO);
        if (errorEnd >= 0)
            ::dup2(errorEnd, STDERR_FILENO);
        if (setup)
            setup();
    });
    // processId is 0 when nothing runs; setTimeLimit tests that value, and m_stop is given it.
    m_leader = m_process.processId();
    // The application keeps no copy of a write end: end of file then means every program is done.
    for (auto *pipe : {&m_output, &m_errors}) {
        if (pipe->write >= 0)
            ::close(pipe->write);
        pipe->write = -1;
    }
    // A zero interval means no limit.
    if (m_limit.interval() > 0)
        m_limit.start();
}

void ChildProcess::readPipe(Pipe &pipe, qsizetype bound)
{
    char chunk[65536];
    // bound caps one call's reading: with 1 MiB, at most 16 reads of 64 KiB happen before
    // returning.
    for (qsizetype total = 0; pipe.read >= 0 && total < bound;) {
        const auto count = ::read(pipe.read, chunk, sizeof chunk);
        if (count > 0) {
            total += count;
            // Only an active timer is restarted, so output arriving after stop() does not bring a
            // stopped limit back.
            if (m_limitFromLastOutput && m_limit.isActive())
                m_limit.start();
            const QByteArray bytes(chunk, count);
            if (pipe.errors)
                emit errors(bytes);
            else
                emit output(bytes);
            continue;
        }
        // EINTR retries the read. EAGAIN means the pipe is empty for now but still open.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
            return;
        // End of file (or a pipe that cannot be read any more).
        closePipe(pipe);
        concludeIfDone();
        return;
    }
}

void ChildProcess::closePipe(Pipe &pipe)
{
    // The notifier is removed before its descriptor is closed, so it never watches a closed
    // descriptor.
    delete pipe.notifier;
    pipe.notifier = nullptr;
    for (auto *end : {&pipe.read, &pipe.write}) {
        if (*end >= 0)
            ::close(*end);
        *end = -1;
    }
}

void ChildProcess::concludeIfDone()
{
    // The object ends only once the exit is known and both read ends are below 0. A pipe that was
    // never opened counts as closed only if its read end is also below 0.
    if (m_done || !m_exited || m_output.read >= 0 || m_errors.read >= 0)
        return;
    m_done = true;
    m_stop.finish();
    m_limit.stop();
    const bool crashed = m_process.exitStatus() == QProcess::CrashExit;
    emit finished(
        {crashed ? Exit::How::crashed : Exit::How::exited, m_process.exitCode(), {}, stopping(), m_timedOut});
}

// This only asks m_stop to stop the process; the object still ends through finished once the
// process and both pipes are done.
void ChildProcess::stop()
{
    if (m_done)
        return;
    m_limit.stop();
    m_stop.begin(m_leader);
}

void ChildProcess::stopAndWait()
{
    if (m_done)
        return;
    // m_done is set first, and the signals from m_process are cut, so no finished is emitted from
    // here on.
    m_done = true;
    m_limit.stop();
    disconnect(&m_process, nullptr, this, nullptr);
    // Each slice waits for the process, or sleeps while only the pipes remain open, then drains
    // both pipes. The lambda reports true once the process and both pipes are done.
    m_stop.wait(m_leader, [this](std::chrono::milliseconds slice) {
        if (m_process.state() != QProcess::NotRunning)
            m_process.waitForFinished(int(slice.count()));
        else if (m_output.read >= 0 || m_errors.read >= 0)
            ::usleep(useconds_t(std::chrono::microseconds(slice).count()));
        // Drained, so that a program writing as it stops never blocks on a full pipe.
        char chunk[65536];
        for (auto *pipe : {&m_output, &m_errors}) {
            while (pipe->read >= 0) {
                const auto count = ::read(pipe->read, chunk, sizeof chunk);
                // Other read errors close the pipe just like end of file. EAGAIN and EINTR both
                // end this slice's draining of that pipe.
                if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
                    closePipe(*pipe);
                else if (count < 0)
                    break;
            }
        }
        return m_process.state() == QProcess::NotRunning && m_output.read < 0 && m_errors.read < 0;
    });
    // Both pipes are closed whatever the wait ended with, so no descriptor or notifier outlives
    // this call.
    closePipe(m_output);
    closePipe(m_errors);
}

ChildProcess::Exit ChildProcess::runToEnd(const std::atomic<bool> *abandoned)
{
    std::optional<Exit> ended;
    // The connection is never removed. ended is set from inside readPipe or waitForFinished below,
    // through concludeIfDone.
    connect(this, &ChildProcess::finished, this, [&ended](const Exit &exit) { ended = exit; });
    // Here the whole run counts against the limit, even under Limit::fromLastOutput: a 30 s limit
    // becomes a 30 s deadline from now. readPipe does not restart the timer once it has been
    // stopped.
    const auto deadline = m_limit.interval() > 0 ? QDeadlineTimer(m_limit.intervalAsDuration())
                                                 : QDeadlineTimer(QDeadlineTimer::Forever);
    start();
    // The deadline stands for the timer here, and no event tells a failed start.
    m_limit.stop();
    // -1 waits without limit until the start either succeeds or fails.
    if (!m_process.waitForStarted(-1)) {
        m_done = true;
        closePipe(m_output);
        closePipe(m_errors);
        return {Exit::How::failedToStart, 0, m_process.errorString(), false, false};
    }
    while (!ended) {
        const bool giveUp = abandoned && abandoned->load();
        if (giveUp || deadline.hasExpired()) {
            // Abandoning is not a timeout. Both give a stopped Exit, with timedOut set only when
            // the deadline passed.
            m_timedOut = !giveUp;
            stopAndWait();
            const bool crashed = m_process.exitStatus() == QProcess::CrashExit;
            return {
                crashed ? Exit::How::crashed : Exit::How::exited, m_process.exitCode(), {}, true, !giveUp};
        }
        pollfd watched[2];
        Pipe *pipes[2];
        nfds_t count = 0;
        for (auto *pipe : {&m_output, &m_errors}) {
            if (pipe->read >= 0) {
                watched[count] = {pipe->read, POLLIN, 0};
                pipes[count++] = pipe;
            }
        }
        // This waits up to 20 ms for output. When no pipe is open, the wait for the process below
        // takes those 20 ms instead.
        if (count > 0 && ::poll(watched, count, 20) > 0) {
            for (nfds_t i = 0; i < count; ++i) {
                if (watched[i].revents != 0)
                    readPipe(*pipes[i], 1024 * 1024);
            }
        }
        // Its end is told by `finished`, from inside this call.
        if (!m_exited)
            m_process.waitForFinished(count > 0 ? 0 : 20);
    }
    return *ended;
}

ChildProcess::Exit runToEnd(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &environment, std::chrono::milliseconds timeLimit,
                            QByteArray *output, qsizetype outputLimit, StopDelays delays,
                            const std::function<void()> &childSetup, const std::atomic<bool> *abandoned)
{
    // Merged: standard error goes into the same pipe, so the output collects both streams.
    ChildProcess child(program, arguments, environment, ChildProcess::Channels::merged, delays);
    child.setTimeLimit(timeLimit);
    child.setChildSetup(childSetup);
    // Output beyond outputLimit is dropped: with a limit of 10 and 8 bytes already kept, a 5-byte
    // chunk adds only its first 2 bytes.
    QObject::connect(&child, &ChildProcess::output, &child, [output, outputLimit](const QByteArray &bytes) {
        if (output && output->size() < outputLimit)
            output->append(bytes.first(std::min(bytes.size(), outputLimit - output->size())));
    });
    return child.runToEnd(abandoned);
}
