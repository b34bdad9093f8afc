// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ChildProcess.h"
#include "engine/ProcessGroup.h"
#include "search/SearchErrorBuffer.h"

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// One run of yt-dlp that answers a question rather than downloading: a search, or the entries of a
// playlist. Both channels are read as they come (of the errors only the end is kept), and a time limit
// guards it. It ends in one of three ways, each told once: finished, failedToStart or timedOut. stop()
// ends it early as a download is ended and silences it: nothing more is told. The object deletes itself
// once its process is gone; deleting it earlier (its owner going away) stops the process and waits for
// it. Used on the main thread.
class ToolQuery : public QObject
{
    Q_OBJECT

public:
    using Limit = ChildProcess::Limit;

    ToolQuery(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
              StopDelays stopDelays, QObject *parent);

    // Before start(): what the child does before it becomes the program (async-signal-safe calls only).
    void setChildSetup(std::function<void()> setup);
    void start(std::chrono::milliseconds timeLimit, Limit limit);
    void stop();

signals:
    // Standard output as it comes.
    void output(const QByteArray &bytes);
    // `exitStatus` is -1 when the process crashed; `errors` is the end of its error output.
    void finished(int exitStatus, const QString &errors);
    void failedToStart(const QString &description);
    // The process has been stopped.
    void timedOut();

private:
    ChildProcess *m_child;
    SearchErrorBuffer m_errors;
    bool m_stopped = false;
};

// The last `count` user-perceived characters of `text`, so that an accent or an emoji is never cut in
// two.
QString lastCharacters(const QString &text, int count);
