// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/Subscription.h"
#include "search/PlaylistReader.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <chrono>

class Library;
class ToolContext;

// Checks followed channels for new videos: reads each list with yt-dlp, at most two at a time, stops a
// channel at the first video it has seen, and hands the new videos that pass the filters to whoever
// queues them before they are stored as seen, so that a check cut short by a crash finds them again.
// Used on the main thread.
class SubscriptionChecker : public QObject
{
    Q_OBJECT

public:
    static constexpr int atOnce = 2;

    SubscriptionChecker(Library &library, const ToolContext &tools,
                        std::chrono::milliseconds timeLimit = PlaylistReader::defaultTimeLimit,
                        QObject *parent = nullptr);

    // Checks every subscription not checked within `interval`.
    void checkDue(std::chrono::minutes interval);
    void check(qint64 id);
    // Waiting for its turn or being read.
    bool isChecking(qint64 id) const { return m_waiting.contains(id) || m_running.contains(id); }
    bool busy() const { return !m_waiting.isEmpty() || !m_running.isEmpty(); }

signals:
    void checkingChanged();
    // The new videos of one check that pass its filters, oldest first, to be queued now: they are stored
    // as seen once the handlers return, so a handler makes them last first (the queue file written).
    void found(const Subscription &subscription, const QList<FoundVideo> &videos);
    // A check that could not read the list: nothing is stored as seen.
    void failed(const Subscription &subscription, const QString &message);

private:
    struct Check
    {
        Subscription subscription;
        PlaylistReader *reader = nullptr;
        QSet<QString> known;
        QList<FoundVideo> listed;
    };
    void startNext();
    void begin(Check &check);
    void finish(qint64 id);

    Library &m_library;
    const ToolContext &m_tools;
    const std::chrono::milliseconds m_timeLimit;
    QList<qint64> m_waiting;
    QHash<qint64, Check> m_running;
};
