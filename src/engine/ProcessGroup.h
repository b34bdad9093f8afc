// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QProcess;

// Makes `process` start as the leader of a process group of its own, so that a signal sent to the
// group reaches every program it starts, as a terminal's Ctrl+C does. `childSetup` runs in the child
// just before the program replaces it (it must only make async-signal-safe calls).
void startInOwnGroup(QProcess &process, const std::function<void()> &childSetup = {});

// How long a stopped group gets before the next, harder signal.
struct StopDelays
{
    std::chrono::milliseconds terminate{10000}; // from the interrupt to SIGTERM
    std::chrono::milliseconds kill{5000};       // from SIGTERM to SIGKILL
};

// Stops a process group for good: SIGINT at once, SIGTERM if it still runs `terminate` later, SIGKILL
// `kill` after that. A stopped (SIGSTOP) program is continued along with each signal so that it can
// act on it. The owner calls finish() once the group has ended.
class GroupStop : public QObject
{
    Q_OBJECT

public:
    explicit GroupStop(StopDelays delays, QObject *parent = nullptr);

    // Sends the interrupt to the group led by `leader` and arms the next steps; later calls do nothing.
    void begin(qint64 leader);
    bool begun() const { return m_leader > 0; }
    void finish();
    // Blocks until `ended` answers true, sending the remaining signals as their time comes; begins the
    // stop first if needed. For an owner that must go now, such as the application at its end.
    void wait(qint64 leader, const std::function<bool(std::chrono::milliseconds)> &ended);

private:
    void escalate();

    StopDelays m_delays;
    qint64 m_leader = 0;
    int m_sent = 0; // how many of SIGINT, SIGTERM, SIGKILL have gone
    QTimer m_timer;
};
