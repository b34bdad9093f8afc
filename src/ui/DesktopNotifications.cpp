// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const auto service = QStringLiteral("org.freedesktop.Notifications");
const auto path = QStringLiteral("/org/freedesktop/Notifications");
const auto interface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    // Without a bus no signal is subscribed, and notify returns at once too, so nothing is shown
    // and no callback is kept.
    if (!m_bus.isConnected())
        return;
    // The bus only has string-based connections for its signals.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    // NotificationClosed also carries a reason, which the one-argument slot ignores.
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(closed(uint)));
}

void DesktopNotifications::notify(const QString &summary, const QString &body, std::function<void()> clicked)
{
    if (!m_bus.isConnected())
        return;
    auto message = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The desktop-entry hint ties the notification to the application's desktop file.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("app.lumatrek.Lumatrek")}};
    // The "default" action is a click on the notification itself; its label is not shown.
    message << QStringLiteral("Lumatrek") << 0u << QStringLiteral("app.lumatrek.Lumatrek") << summary << body
            << QStringList{QStringLiteral("default"), QStringLiteral("Lumatrek")} << hints << -1;
    // The arguments follow Notify: replaces-id 0 asks for a new notification and timeout -1 leaves
    // expiry to the server. The watcher is parented to this object, so a reply still pending is
    // dropped with it.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, clicked = std::move(clicked)](QDBusPendingCallWatcher *call) {
                const QDBusPendingReply<uint> reply = *call;
                // The reply carries the id the server assigned; only then can a later click be
                // matched to its callback, and a failed call stores none.
                if (!reply.isError())
                    m_clicked.insert(reply.value(), clicked);
                call->deleteLater();
            });
}

void DesktopNotifications::actionInvoked(uint id, const QString &action)
{
    if (action != QLatin1String("default"))
        return;
    // take() removes the callback as it runs, so a second invocation for the same id calls
    // nothing; an empty std::function is skipped by the test.
    if (const auto clicked = m_clicked.take(id))
        clicked();
}

void DesktopNotifications::closed(uint id)
{
    // Dropping the callback when a notification closes keeps m_clicked from growing with every
    // notification shown.
    m_clicked.remove(id);
}
