// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The one dark look of the application, whatever the desktop's theme.
namespace Theme {
inline QColor accent()
{
    return QColor::fromRgbF(0.64f, 0.53f, 1.0f);
}
inline QColor accent(double opacity)
{
    auto c = accent();
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}
inline QColor background()
{
    return QColor::fromRgbF(0.055f, 0.06f, 0.09f);
}
inline QColor sidebar()
{
    return QColor::fromRgbF(0.075f, 0.08f, 0.12f);
}
inline QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}
inline QColor black(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity));
}
inline QColor primaryText()
{
    return QColor::fromRgbF(1, 1, 1, 0.92f);
}
inline QColor secondaryText()
{
    return QColor::fromRgbF(0.92f, 0.92f, 0.96f, 0.6f);
}
inline QColor tertiaryText()
{
    return QColor::fromRgbF(0.92f, 0.92f, 0.96f, 0.38f);
}
inline QColor green()
{
    return QColor(0x30, 0xd1, 0x58);
}
inline QColor orange()
{
    return QColor(0xff, 0x9f, 0x0a);
}
} // namespace Theme
