// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The colours of the one dark look. The application's palette holds every colour it has a role for (the
// accent is Highlight, the window's background Window, text Text, faint text PlaceholderText); these
// read it, so that a widget or a row painted with another palette follows it. The few colours the
// palette has no role for are kept here, beside them.
namespace Theme {
inline QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}
inline QColor accent(const QPalette &palette, double opacity = 1)
{
    return withOpacity(palette.color(QPalette::Highlight), opacity);
}
inline QColor background(const QPalette &palette)
{
    return palette.color(QPalette::Window);
}
inline QColor primaryText(const QPalette &palette)
{
    return palette.color(QPalette::Text);
}
inline QColor tertiaryText(const QPalette &palette)
{
    return palette.color(QPalette::PlaceholderText);
}

// Without a role in the palette.
inline QColor secondaryText()
{
    return QColor::fromRgbF(0.92f, 0.92f, 0.96f, 0.6f);
}
inline QColor sidebar()
{
    return QColor::fromRgbF(0.075f, 0.08f, 0.12f);
}
// Surfaces are light or dark washes over the window.
inline QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}
inline QColor black(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity));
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
