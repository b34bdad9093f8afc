// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ThemeFollower.h"

#include "ui/Style.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const auto service = QStringLiteral("org.freedesktop.portal.Desktop");
const auto path = QStringLiteral("/org/freedesktop/portal/desktop");
const auto interface = QStringLiteral("org.freedesktop.portal.Settings");
const auto appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const auto colorSchemeKey = QStringLiteral("color-scheme");

// The value inside however many variants it comes in: "Read" wraps it in one more than "ReadOne".
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

ThemeFollower::ThemeFollower(Preferences &preferences, const QDBusConnection &sessionBus, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_bus(sessionBus)
{
    connect(&m_preferences, &Preferences::appearanceChanged, this, &ThemeFollower::follow);
    // The chosen look at once; the desktop's, once the portal has answered.
    applyLook(m_look);
    follow();
    if (!m_bus.isConnected())
        return;
    // The bus only has string-based connections for its signals.
    m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));
    read(QStringLiteral("ReadOne"));
}

void ThemeFollower::read(const QString &method)
{
    auto message = QDBusMessage::createMethodCall(service, path, interface, method);
    message << appearanceGroup << colorSchemeKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            // A portal older than "ReadOne" (before version 2) still has "Read"; with no portal at all,
            // or none that knows the key, the look stays as it is.
            if (method == QLatin1String("ReadOne") && reply.error().type() == QDBusError::UnknownMethod)
                read(QStringLiteral("Read"));
            return;
        }
        if (!m_changeSeen)
            setDesktopScheme(reply.value().variant());
    });
}

void ThemeFollower::settingChanged(const QDBusMessage &change)
{
    // Taken whole: a slot with a variant among its arguments is not found before Qt has registered that
    // type, which it may not have done yet.
    const auto arguments = change.arguments();
    if (arguments.size() != 3 || arguments.at(0).toString() != appearanceGroup ||
        arguments.at(1).toString() != colorSchemeKey)
        return;
    m_changeSeen = true;
    setDesktopScheme(arguments.at(2));
}

void ThemeFollower::setDesktopScheme(const QVariant &value)
{
    bool number = false;
    const auto scheme = unwrapped(value).toUInt(&number);
    // Values a later portal may add are no preference of ours.
    m_desktop = number && scheme <= uint(DesktopScheme::light) ? DesktopScheme(scheme) : DesktopScheme::none;
    follow();
}

void ThemeFollower::follow()
{
    Theme::Look look = Theme::Look::dark;
    switch (m_preferences.appearance()) {
    case Preferences::Appearance::light:
        look = Theme::Look::light;
        break;
    case Preferences::Appearance::dark:
        break;
    case Preferences::Appearance::system:
        if (m_desktop == DesktopScheme::light)
            look = Theme::Look::light;
        break;
    }
    if (look == m_look)
        return;
    m_look = look;
    applyLook(look);
    emit lookChanged(look);
}
