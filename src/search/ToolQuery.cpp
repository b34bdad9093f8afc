// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ToolQuery.h"

#include <QTextBoundaryFinder>

ToolQuery::ToolQuery(const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment, StopDelays stopDelays, QObject *parent)
    : QObject(parent)
    , m_process(new QProcess(this))
    , m_stop(new GroupStop(stopDelays, m_process))
{
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_limit.setSingleShot(true);

    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        const auto bytes = m_process->readAllStandardError();
        if (!bytes.isEmpty())
            m_errors.append(bytes);
    });
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] {
        const auto bytes = m_process->readAllStandardOutput();
        if (m_stopped || bytes.isEmpty())
            return;
        if (m_restartLimitOnOutput)
            m_limit.start();
        emit output(bytes);
    });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        m_stop->finish();
        m_limit.stop();
        m_errors.append(m_process->readAllStandardError());
        deleteLater();
        if (m_stopped)
            return;
        const auto rest = m_process->readAllStandardOutput();
        if (!rest.isEmpty())
            emit output(rest);
        // The output may have been refused just now.
        if (!m_stopped)
            emit finished(status == QProcess::NormalExit ? exitCode : -1, m_errors.text());
    });
    // Queued: a failed fork reports from inside start(). A program that cannot be run reports later,
    // so the window never waits for the start.
    connect(
        m_process, &QProcess::errorOccurred, this,
        [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            m_limit.stop();
            deleteLater();
            if (!m_stopped)
                emit failedToStart(m_process->errorString());
        },
        Qt::QueuedConnection);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        stop();
        emit timedOut();
    });
}

ToolQuery::~ToolQuery()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->disconnect(this);
    m_stop->wait(m_process->processId(), [this](std::chrono::milliseconds slice) {
        return m_process->state() == QProcess::NotRunning || m_process->waitForFinished(int(slice.count()));
    });
}

void ToolQuery::start(std::chrono::milliseconds timeLimit, Limit limit)
{
    m_restartLimitOnOutput = limit == Limit::fromLastOutput;
    m_limit.setInterval(timeLimit);
    startInOwnGroup(*m_process);
    m_limit.start();
}

void ToolQuery::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_limit.stop();
    if (m_process->state() == QProcess::NotRunning)
        return;
    // What it still prints is not wanted.
    m_process->closeReadChannel(QProcess::StandardOutput);
    m_stop->begin(m_process->processId());
}

QString lastCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    for (int i = 0; i < count; ++i) {
        if (finder.toPreviousBoundary() <= 0)
            return text;
    }
    return text.mid(finder.position());
}
