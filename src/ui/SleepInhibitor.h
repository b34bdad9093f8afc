// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class DownloadActivity;
class Preferences;

// Keeps the computer from going to sleep while at least one download runs, as long as the preference
// "preventSleep" asks for it: logind's inhibitor lock on `bus` (the system bus), a file descriptor that
// holds the lock until it is closed. It is closed as soon as no download runs, and when the application
// quits. Where logind cannot be reached nothing else changes: the computer sleeps as it would.
class SleepInhibitor : public QObject
{
    Q_OBJECT

public:
    SleepInhibitor(const DownloadActivity &activity, const Preferences &preferences,
                   const QDBusConnection &bus = QDBusConnection::systemBus(), QObject *parent = nullptr);

    bool held() const { return m_lock.isValid(); }

signals:
    // The lock was taken or let go.
    void heldChanged(bool held);

private:
    void follow();
    void take();
    void release();

    const DownloadActivity &m_activity;
    const Preferences &m_preferences;
    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_lock;
    // Whether the lock is wanted now, whether logind is being asked for it, and whether it refused
    // (or could not be reached) since downloads began to run.
    bool m_wanted = false;
    bool m_asking = false;
    bool m_refused = false;
    bool m_quitting = false;
};
