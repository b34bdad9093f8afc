// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ProcessGroup.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <csignal>
#include <unistd.h>

void startInOwnGroup(QProcess &process, const std::function<void()> &childSetup)
{
    process.setChildProcessModifier([childSetup] {
        ::setpgid(0, 0);
        if (childSetup)
            childSetup();
    });
    process.start();
    // Also from this side, so that a signal sent right after the start cannot miss the group. Once the
    // child has replaced itself by the program this fails harmlessly: it did it itself by then.
    if (const auto pid = process.processId(); pid > 0)
        ::setpgid(pid_t(pid), pid_t(pid));
}

namespace {

constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGKILL};

} // namespace

GroupStop::GroupStop(StopDelays delays, QObject *parent)
    : QObject(parent)
    , m_delays(delays)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &GroupStop::escalate);
}

void GroupStop::begin(qint64 leader)
{
    if (begun() || leader <= 0)
        return;
    m_leader = leader;
    escalate();
}

void GroupStop::finish()
{
    m_timer.stop();
}

void GroupStop::escalate()
{
    if (m_sent >= int(std::size(stopSignals)))
        return;
    const auto group = -pid_t(m_leader);
    ::kill(group, stopSignals[m_sent]);
    ::kill(group, SIGCONT);
    ++m_sent;
    if (m_sent == 1)
        m_timer.start(m_delays.terminate);
    else if (m_sent == 2)
        m_timer.start(m_delays.kill);
}

void GroupStop::wait(qint64 leader, const std::function<bool(std::chrono::milliseconds)> &ended)
{
    begin(leader);
    if (!begun())
        return;
    constexpr std::chrono::milliseconds slice{20};
    // A program that left the group can keep the output open after SIGKILL; it is not waited for long.
    QDeadlineTimer afterKill(QDeadlineTimer::Forever);
    while (!ended(slice) && !afterKill.hasExpired()) {
        if (m_timer.isActive() && m_timer.remainingTimeAsDuration() <= std::chrono::milliseconds(0)) {
            m_timer.stop();
            escalate();
        }
        if (m_sent == int(std::size(stopSignals)) && afterKill.isForever())
            afterKill.setRemainingTime(1000);
    }
    m_timer.stop();
}
