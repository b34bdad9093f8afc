// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CommandLine.h"
#include "engine/ProcessGroup.h"
#include "engine/ToolContext.h"
#include "search/FoundVideo.h"
#include "search/ToolQuery.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <optional>

// Runs one platform search at a time through yt-dlp (a ToolQuery) and publishes its outcome. Everything
// here is used on the main thread; only the decoding of the answer runs on a worker, so the window
// never waits for it. A search that is cancelled or replaced is stopped and may still finish, but its
// generation token no longer matches and its answer is dropped.
class VideoSearch : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultTimeLimit{50000};
    // Past this much standard output the answer is refused unread: no search page is that large.
    static constexpr qsizetype outputLimit = 32 * 1024 * 1024;

    explicit VideoSearch(const ToolContext &tools, std::chrono::milliseconds timeLimit = defaultTimeLimit,
                         QObject *parent = nullptr);
    VideoSearch(const ToolContext &tools, std::chrono::milliseconds timeLimit, StopDelays stopDelays,
                QObject *parent = nullptr);

    const QList<FoundVideo> &results() const { return m_results; }
    bool busy() const { return m_busy; }
    // A French key to pass through L() when shown, or a text already formatted with LF().
    const QString &message() const { return m_message; }

    void setResults(const QList<FoundVideo> &results);
    void setMessage(const QString &message);

    // `query` as typed; `source` is "YouTube" or "Dailymotion".
    void search(const QString &query, const QString &source);
    // Stops the running search, if any, and voids every answer still to come. Results and message stay.
    void cancel();

signals:
    void resultsChanged(const QList<FoundVideo> &results);
    void busyChanged(bool busy);
    void messageChanged(const QString &message);

private:
    void setBusy(bool busy);
    void complete(const QUuid &token, const std::optional<QList<FoundVideo>> &results, int exitStatus,
                  const QString &errors, const QString &source);
    void timeLimitReached(const QUuid &token);

    const ToolContext &m_tools;
    const std::chrono::milliseconds m_timeLimit;
    const StopDelays m_stopDelays;
    QList<FoundVideo> m_results;
    bool m_busy = false;
    QString m_message;
    QPointer<ToolQuery> m_query;
    QUuid m_generation = QUuid::createUuid();
};
