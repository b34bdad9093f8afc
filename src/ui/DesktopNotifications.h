// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>

#include <functional>

// Notifications through the desktop's notification service on `bus`. Without a bus or a service they
// are simply not shown. A click on one calls its `clicked`.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifications(const QDBusConnection &bus, QObject *parent = nullptr);

    void notify(const QString &summary, const QString &body, std::function<void()> clicked);

private slots:
    void actionInvoked(uint id, const QString &action);
    void closed(uint id);

private:
    QDBusConnection m_bus;
    QHash<uint, std::function<void()>> m_clicked;
};
