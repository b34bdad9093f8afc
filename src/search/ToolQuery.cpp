// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ToolQuery.h"

#include <QTextBoundaryFinder>

ToolQuery::ToolQuery(const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment, StopDelays stopDelays, QObject *parent)
    : QObject(parent)
    , m_child(new ChildProcess(program, arguments, environment, ChildProcess::Channels::separate, stopDelays,
                               this))
{
    // Error output is buffered even after stop(); only finished reads it, and finished is not
    // emitted once the query is stopped.
    connect(m_child, &ChildProcess::errors, this,
            [this](const QByteArray &bytes) { m_errors.append(bytes); });
    connect(m_child, &ChildProcess::output, this, [this](const QByteArray &bytes) {
        if (!m_stopped)
            emit output(bytes);
    });
    connect(m_child, &ChildProcess::timedOut, this, [this] {
        // The query is marked stopped before the signal, so the finished that follows is silent
        // and timedOut is the only ending told.
        m_stopped = true;
        emit timedOut();
    });
    connect(m_child, &ChildProcess::finished, this, [this](const ChildProcess::Exit &exit) {
        // Deletion is queued before the stopped check, so a stopped or timed-out query still frees
        // itself once its process is gone.
        deleteLater();
        if (m_stopped)
            return;
        // A crash is reported as exit status -1; any other exit passes the process's own code.
        if (exit.how == ChildProcess::Exit::How::failedToStart)
            emit failedToStart(exit.error);
        else
            emit finished(exit.how == ChildProcess::Exit::How::crashed ? -1 : exit.code, m_errors.text());
    });
}

void ToolQuery::setChildSetup(std::function<void()> setup)
{
    m_child->setChildSetup(std::move(setup));
}

void ToolQuery::start(std::chrono::milliseconds timeLimit, Limit limit)
{
    m_child->setTimeLimit(timeLimit, limit);
    m_child->start();
}

void ToolQuery::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_child->stop();
}

QString lastCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    for (int i = 0; i < count; ++i) {
        // Each step moves back one grapheme. Reaching position 0 (or -1) before `count` steps
        // means the text is no longer than `count`, so all of it is returned: "abc" with count 5
        // gives "abc".
        if (finder.toPreviousBoundary() <= 0)
            return text;
    }
    return text.mid(finder.position());
}
