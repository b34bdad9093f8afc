// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Preferences.h"
#include "ui/Theme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

// Keeps the application light or dark as the "appearance" preference says: one look whatever the
// desktop says, or the desktop's own choice, read from the desktop portal's settings on `sessionBus` and
// followed while it changes. Where the desktop prefers neither, has no portal, or has not answered yet,
// the look is dark, the application's own.
class ThemeFollower : public QObject
{
    Q_OBJECT

public:
    // What the portal says of "color-scheme".
    enum class DesktopScheme : uint { none = 0, dark = 1, light = 2 };

    explicit ThemeFollower(Preferences &preferences,
                           const QDBusConnection &sessionBus = QDBusConnection::sessionBus(),
                           QObject *parent = nullptr);

    Theme::Look look() const { return m_look; }
    DesktopScheme desktopScheme() const { return m_desktop; }

signals:
    void lookChanged(Theme::Look look);

private slots:
    void settingChanged(const QDBusMessage &change);

private:
    // Asks the portal with `method` ("ReadOne", or "Read" of portals before it).
    void read(const QString &method);
    void setDesktopScheme(const QVariant &value);
    void follow();

    Preferences &m_preferences;
    QDBusConnection m_bus;
    DesktopScheme m_desktop = DesktopScheme::none;
    // A change signalled while the first answer was on its way is newer than that answer.
    bool m_changeSeen = false;
    Theme::Look m_look = Theme::Look::dark;
};
