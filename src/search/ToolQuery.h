// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ProcessGroup.h"
#include "search/SearchErrorBuffer.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>

// One run of yt-dlp that answers a question rather than downloading: a search, or the entries of a
// playlist. It runs in a process group of its own with nothing on its standard input, both pipes are
// drained as they fill (of the errors only the end is kept), and a time limit guards it. It ends in
// one of three ways, each told once: finished, failedToStart or timedOut. stop() ends it early as a
// download is ended (SIGINT to the group, then SIGTERM, then SIGKILL) and silences it: nothing more
// is told. The object deletes itself once its process is gone; deleting it earlier (its owner going
// away) stops the process and waits for it. Used on the main thread.
class ToolQuery : public QObject
{
    Q_OBJECT

public:
    // Where the time limit counts from: the start (a search answers all at once), or the last output
    // (a long playlist may take minutes to list, but never goes quiet for long).
    enum class Limit { fromStart, fromLastOutput };

    ToolQuery(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
              StopDelays stopDelays, QObject *parent);
    ~ToolQuery() override;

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
    QProcess *m_process;
    GroupStop *m_stop;
    SearchErrorBuffer m_errors;
    QTimer m_limit;
    bool m_restartLimitOnOutput = false;
    bool m_stopped = false;
};

// The last `count` user-perceived characters of `text`, so that an accent or an emoji is never cut in
// two.
QString lastCharacters(const QString &text, int count);
