// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SleepInhibitor.h"

#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/DownloadActivity.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

SleepInhibitor::SleepInhibitor(const DownloadActivity &activity, const Preferences &preferences,
                               const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_activity(activity)
    , m_preferences(preferences)
    , m_bus(bus)
{
    connect(&activity, &DownloadActivity::changed, this, &SleepInhibitor::follow);
    connect(&preferences, &Preferences::preventSleepChanged, this, &SleepInhibitor::follow);
    // The downloads still stopping when the application quits are no reason to stay awake.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        m_quitting = true;
        follow();
    });
    follow();
}

void SleepInhibitor::follow()
{
    m_wanted = !m_quitting && m_preferences.preventSleep() && m_activity.running() > 0;
    if (!m_wanted) {
        m_refused = false;
        if (held())
            release();
        return;
    }
    if (!held() && !m_asking && !m_refused)
        take();
}

void SleepInhibitor::take()
{
    if (!m_bus.isConnected())
        return;
    auto message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // The reason is shown by the desktop among what keeps it awake, in the user's language.
    message << QStringLiteral("sleep") << QStringLiteral("Lumatrek") << L("Téléchargements en cours")
            << QStringLiteral("block");
    m_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        m_asking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
        // The reply's own copy of the descriptor goes with it.
        call->deleteLater();
        // Refused or unanswered, it is not asked again for these downloads; when the last one ended
        // while logind answered, the lock goes with the reply.
        if (reply.isError()) {
            m_refused = true;
            return;
        }
        if (!m_wanted)
            return;
        m_lock = reply.value();
        emit heldChanged(true);
    });
}

void SleepInhibitor::release()
{
    // Closing the descriptor is what lets logind drop the lock.
    m_lock = QDBusUnixFileDescriptor();
    emit heldChanged(false);
}
