// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JobRun.h"

#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "engine/OutputProtocol.h"

#include <QDir>
#include <QFileInfo>

#include <QProcessEnvironment>
#include <QSocketNotifier>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Names in a folder, to tell the files a run creates from those that were there before it.
QSet<QString> fileNames(const QString &folder)
{
    const auto names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return {names.cbegin(), names.cend()};
}

QString signalName(int signal)
{
    if (const char *abbreviation = ::sigabbrev_np(signal))
        return QStringLiteral("SIG") + QString::fromLatin1(abbreviation);
    return QString::number(signal);
}

} // namespace

ProcessRunFactory::ProcessRunFactory(const ToolContext &tools, StopDelays delays)
    : m_tools(tools)
    , m_delays(delays)
{}

std::unique_ptr<JobRun> ProcessRunFactory::download(const QString &program, const QStringList &arguments,
                                                    const QString &folder)
{
    return std::make_unique<DownloadRun>(program, arguments, folder, m_tools.environment(), m_delays);
}

std::unique_ptr<JobRun> ProcessRunFactory::cover(const QString &program, const VideoJob &job,
                                                 const QString &cover)
{
    return std::make_unique<CoverRun>(program, job, cover, m_tools.environment(), m_delays);
}

ChildRun::ChildRun(const QString &program, const QStringList &arguments, bool mergeOutput, StopDelays delays)
    : m_process(this)
    , m_mergeOutput(mergeOutput)
    , m_stop(delays, this)
{
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    // What the program writes goes into the run's own pipe (set up in the child); QProcess keeps no
    // pipe of its own that would end with the program rather than with the output.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());

    connect(&m_process, &QProcess::finished, this, [this] {
        m_exited = true;
        concludeIfDone();
    });
    // Queued: a failed fork reports from inside start(), and a run never ends there.
    connect(
        &m_process, &QProcess::errorOccurred, this,
        [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart || m_done)
                return;
            m_done = true;
            closePipe();
            m_stop.finish();
            failedToStart(m_process.errorString());
        },
        Qt::QueuedConnection);
}

ChildRun::~ChildRun()
{
    closePipe();
}

void ChildRun::start()
{
    // Close-on-exec, so that no other child inherits this pipe; only the copies the child makes of its
    // write end onto its standard output and error stay open in the program.
    if (::pipe2(m_pipe, O_CLOEXEC) != 0) {
        m_pipe[0] = m_pipe[1] = -1;
    } else {
        ::fcntl(m_pipe[0], F_SETFL, ::fcntl(m_pipe[0], F_GETFL) | O_NONBLOCK);
        m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { readPipe(1024 * 1024); });
    }
    const int writeEnd = m_pipe[1];
    const bool merge = m_mergeOutput;
    startInOwnGroup(m_process, [writeEnd, merge] {
        if (writeEnd < 0)
            return;
        if (merge)
            ::dup2(writeEnd, STDOUT_FILENO);
        ::dup2(writeEnd, STDERR_FILENO);
    });
    m_leader = m_process.processId();
    // The application keeps no copy of the write end: end of file then means every program is done.
    if (m_pipe[1] >= 0) {
        ::close(m_pipe[1]);
        m_pipe[1] = -1;
    }
    if (m_pipe[0] < 0)
        outputEnded();
}

void ChildRun::readPipe(qsizetype bound)
{
    if (m_pipe[0] < 0)
        return;
    char chunk[65536];
    for (qsizetype total = 0; total < bound;) {
        const auto count = ::read(m_pipe[0], chunk, sizeof chunk);
        if (count > 0) {
            total += count;
            received(QByteArray(chunk, count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
            return;
        // End of file (or a pipe that cannot be read any more).
        closePipe();
        outputEnded();
        concludeIfDone();
        return;
    }
}

void ChildRun::closePipe()
{
    delete m_notifier;
    m_notifier = nullptr;
    for (auto &end : m_pipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void ChildRun::concludeIfDone()
{
    if (m_done || !m_exited || m_pipe[0] >= 0)
        return;
    m_done = true;
    m_stop.finish();
    conclude(m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0);
}

void ChildRun::stop()
{
    if (m_done)
        return;
    m_stop.begin(m_leader);
}

void ChildRun::stopAndWait()
{
    if (m_done)
        return;
    m_done = true;
    disconnect(&m_process, nullptr, this, nullptr);
    m_stop.wait(m_leader, [this](std::chrono::milliseconds slice) {
        if (m_process.state() != QProcess::NotRunning)
            m_process.waitForFinished(int(slice.count()));
        else if (m_pipe[0] >= 0)
            ::usleep(useconds_t(std::chrono::microseconds(slice).count()));
        // Drained, so that a program writing as it stops never blocks on a full pipe.
        char chunk[65536];
        while (m_pipe[0] >= 0) {
            const auto count = ::read(m_pipe[0], chunk, sizeof chunk);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
                closePipe();
            else if (count < 0)
                break;
        }
        return m_process.state() == QProcess::NotRunning && m_pipe[0] < 0;
    });
    closePipe();
}

DownloadRun::DownloadRun(const QString &program, const QStringList &arguments, const QString &folder,
                         const QProcessEnvironment &environment, StopDelays delays)
    : ChildRun(program, arguments, true, delays)
    , m_folder(QDir(folder).absolutePath())
{
    process().setProcessEnvironment(environment);
}

void DownloadRun::start()
{
    m_existing = fileNames(m_folder);
    ChildRun::start();
}

void DownloadRun::received(const QByteArray &bytes)
{
    m_partial += bytes;
    qsizetype start = 0;
    for (qsizetype end; (end = m_partial.indexOf('\n', start)) >= 0; start = end + 1)
        emitLine(QByteArrayView(m_partial.constData() + start, end - start));
    m_partial.remove(0, start);
}

void DownloadRun::outputEnded()
{
    if (!m_partial.isEmpty())
        emitLine(m_partial);
    m_partial.clear();
}

void DownloadRun::emitLine(QByteArrayView bytes)
{
    auto line = readOutputLine(decodeOutputLine(bytes));
    if (const auto &named = line.destination; !named.isEmpty())
        m_named << QDir(m_folder).absoluteFilePath(named);
    emit lineRead(line);
}

QStringList DownloadRun::createdFiles() const
{
    const auto now = fileNames(m_folder);
    QStringList created;
    for (const auto &path : m_named) {
        const QFileInfo info(path);
        if (info.absolutePath() != m_folder)
            continue;
        const auto formatPrefix = info.completeBaseName() + QStringLiteral(".f");
        for (const auto &name : now) {
            const bool isFormat = name.startsWith(formatPrefix) &&
                                  name.indexOf(QLatin1Char('.'), formatPrefix.size()) > 0 &&
                                  !name.endsWith(QLatin1String(".part"));
            if ((name == info.fileName() || isFormat) && !m_existing.contains(name))
                created << QDir(m_folder).filePath(name);
        }
    }
    return created;
}

void DownloadRun::conclude(bool succeeded)
{
    // A signal that Lumatrek did not send (the system out of memory, another program) says nothing in
    // the output itself; the log says it. For QProcess, the exit code of such a run is the signal.
    if (process().exitStatus() == QProcess::CrashExit && !stopping()) {
        emit lineRead(readOutputLine(LF(
            QT_TRID_NOOP("Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek."),
            signalName(process().exitCode()))));
    }
    // A stopped run is cancelled whatever its exit status.
    if (stopping())
        emit ended(Outcome::cancelled, JobDetail::stopped, {});
    else if (succeeded)
        emit ended(Outcome::finished, JobDetail::saved, {});
    else
        emit ended(Outcome::failed, JobDetail::failedSeeDetails, {});
}

void DownloadRun::failedToStart(const QString &error)
{
    emit ended(Outcome::failed, JobStatus::systemText(error), {});
}
