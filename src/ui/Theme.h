// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The colours of the two looks, dark and light. The application's palette holds every colour it has a
// role for (the accent is Highlight, what stands on it HighlightedText, the window's background Window,
// text Text, faint text PlaceholderText); the colours without a role are those of the look the palette
// was made for. Everything here reads a palette, so that what is painted follows the look of the moment
// and a widget painted with another palette follows that one.
namespace Theme {

enum class Look { dark, light };

// A colour of the look, taken from a palette each time it is needed (`&Theme::secondaryText`).
using ColorOf = QColor (*)(const QPalette &palette);

// The look a palette was made for: light where its window is light.
Look lookOf(const QPalette &palette);
// The application's palette of a look.
QPalette palette(Look look);

inline QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}
// `color` moved by `amount` (0 to 1) towards `toward`, opaque.
inline QColor mixed(const QColor &color, const QColor &toward, double amount)
{
    const auto mix = [amount](float from, float to) {
        return static_cast<float>(from + (to - from) * amount);
    };
    return QColor::fromRgbF(mix(color.redF(), toward.redF()), mix(color.greenF(), toward.greenF()),
                            mix(color.blueF(), toward.blueF()));
}
inline QColor accent(const QPalette &palette)
{
    return palette.color(QPalette::Highlight);
}
inline QColor accent(const QPalette &palette, double opacity)
{
    return withOpacity(accent(palette), opacity);
}
// Text and icons on an accent fill.
inline QColor onAccent(const QPalette &palette)
{
    return palette.color(QPalette::HighlightedText);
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
QColor secondaryText(const QPalette &palette);
QColor sidebar(const QPalette &palette);
// The panels, cards and rows that stand on the window, and a row under the pointer.
QColor surface(const QPalette &palette);
QColor hoveredSurface(const QPalette &palette);
// The well that the link input and the log sit in.
QColor recess(const QPalette &palette);
// A neutral wash of the text's own shade (white on dark, ink on light): separators, tracks and
// placeholders, which carry no meaning of their own.
QColor wash(const QPalette &palette, double opacity);
// Push buttons, fields and pickers: their fill by state, and the border that tells where they are.
QColor controlFill(const QPalette &palette, bool enabled = true, bool hovered = false, bool pressed = false);
QColor controlBorder(const QPalette &palette);
// Menus and pop-up lists.
QColor menu(const QPalette &palette);
// A finished job's mark, and the text of a failure or a warning.
QColor success(const QPalette &palette);
QColor warning(const QPalette &palette);

} // namespace Theme
