// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Theme.h"

namespace Theme {

namespace {

// Components from 0 to 255, always opaque.
QColor rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}

// Opacity from 0 to 1.
QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

// Every colour of a look. Text keeps 4.5:1 against every surface it is drawn on, and the borders of the
// controls and the focus rings 3:1 against theirs; tst_style computes both from these values.
struct Colors
{
    QColor window;
    QColor sidebar;
    QColor text;
    QColor secondaryText;
    QColor tertiaryText;
    QColor accent;
    QColor onAccent;
    QColor surface;
    QColor hoveredSurface;
    QColor recess;
    QColor washShade;
    QColor controlFill;
    QColor hoveredControlFill;
    QColor pressedControlFill;
    QColor disabledControlFill;
    QColor controlBorder;
    QColor disabledText;
    QColor success;
    QColor warning;
};

// White washes over a dark window, and a light violet that dark text stands on.
const Colors dark{
    QColor::fromRgbF(0.055f, 0.06f, 0.09f),
    QColor::fromRgbF(0.075f, 0.08f, 0.12f),
    white(0.92),
    QColor::fromRgbF(0.92f, 0.92f, 0.96f, 0.7f),
    QColor::fromRgbF(0.92f, 0.92f, 0.96f, 0.55f),
    QColor::fromRgbF(0.64f, 0.53f, 1.0f),
    QColor::fromRgbF(0.055f, 0.06f, 0.09f),
    white(0.04),
    white(0.06),
    QColor::fromRgbF(0, 0, 0, 0.22f),
    Qt::white,
    white(0.1),
    white(0.16),
    white(0.06),
    white(0.05),
    white(0.4),
    QColor::fromRgbF(0.92f, 0.92f, 0.96f, 0.38f),
    rgb(0x30, 0xd1, 0x58),
    rgb(0xff, 0x9f, 0x0a),
};

// White panels and rows on a pale grey window, ink text, and the same violet, deeper, that white text
// stands on; green and orange deep enough to read on white.
const Colors light{
    rgb(0xf4, 0xf4, 0xf8),
    rgb(0xea, 0xea, 0xf1),
    rgb(0x1b, 0x1b, 0x26),
    rgb(0x4d, 0x4d, 0x5e),
    rgb(0x67, 0x67, 0x79),
    rgb(0x52, 0x34, 0xd2),
    Qt::white,
    Qt::white,
    rgb(0xf6, 0xf5, 0xfb),
    rgb(0xeb, 0xeb, 0xf1),
    rgb(0x1b, 0x1b, 0x26),
    Qt::white,
    rgb(0xf4, 0xf3, 0xfa),
    rgb(0xe8, 0xe7, 0xf0),
    rgb(0xf1, 0xf1, 0xf5),
    rgb(0x80, 0x80, 0x8f),
    rgb(0x9d, 0x9d, 0xaa),
    rgb(0x1a, 0x7f, 0x37),
    rgb(0xa8, 0x43, 0x00),
};

// Picks the set from the palette's window lightness, so any palette that lookOf classifies works,
// not only one made by palette().
const Colors &colorsOf(const QPalette &palette)
{
    return lookOf(palette) == Look::light ? light : dark;
}

// Opaque colour of `overlay` laid over `under`, for palette roles that must be opaque.
QColor over(const QColor &overlay, const QColor &under)
{
    // Standard alpha blending; the result is opaque whatever under's alpha is. For example, white
    // at 0.06 over a red of 0.055 gives 0.055 × 0.94 + 0.06 ≈ 0.112.
    const auto a = overlay.alphaF();
    return QColor::fromRgbF(under.redF() * (1 - a) + overlay.redF() * a,
                            under.greenF() * (1 - a) + overlay.greenF() * a,
                            under.blueF() * (1 - a) + overlay.blueF() * a);
}

} // namespace

// HSL lightness above 0.5 counts as light. For example, the dark window's lightness is (0.09 +
// 0.055) / 2 ≈ 0.07.
Look lookOf(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() > 0.5 ? Look::light : Look::dark;
}

// The dark look's translucent washes are flattened over the window colour wherever a role needs an
// opaque colour, while the light look uses its opaque surfaces directly. In the disabled group,
// all text roles share disabledText.
QPalette palette(Look look)
{
    const auto &colors = look == Look::light ? light : dark;
    const auto opaque = [&](const QColor &overlay) { return over(overlay, colors.window); };
    const bool isLight = look == Look::light;
    QPalette palette;
    palette.setColor(QPalette::Window, colors.window);
    palette.setColor(QPalette::WindowText, colors.text);
    // In the dark look, Base is a white 0.06 wash over the window, slightly brighter than the 0.04
    // surface.
    palette.setColor(QPalette::Base, isLight ? colors.surface : opaque(white(0.06)));
    palette.setColor(QPalette::AlternateBase, isLight ? colors.hoveredSurface : opaque(white(0.09)));
    palette.setColor(QPalette::ToolTipBase, isLight ? colors.surface : opaque(white(0.16)));
    palette.setColor(QPalette::ToolTipText, colors.text);
    palette.setColor(QPalette::PlaceholderText, colors.tertiaryText);
    palette.setColor(QPalette::Text, colors.text);
    palette.setColor(QPalette::Button, opaque(colors.controlFill));
    palette.setColor(QPalette::ButtonText, colors.text);
    palette.setColor(QPalette::BrightText, Qt::white);
    // What Fusion draws its own frames and bevels from (tabs, progress bars).
    palette.setColor(QPalette::Light, isLight ? Qt::white : opaque(white(0.2)));
    palette.setColor(QPalette::Midlight, isLight ? colors.window : opaque(white(0.14)));
    palette.setColor(QPalette::Mid, isLight ? rgb(0xc9, 0xc9, 0xd4) : opaque(white(0.08)));
    // In the dark look, Dark and Shadow stay translucent black.
    palette.setColor(QPalette::Dark, isLight ? colors.controlBorder : QColor::fromRgbF(0, 0, 0, 0.6f));
    palette.setColor(QPalette::Shadow, QColor::fromRgbF(0, 0, 0, isLight ? 0.3f : 0.8f));
    palette.setColor(QPalette::Highlight, colors.accent);
    palette.setColor(QPalette::HighlightedText, colors.onAccent);
    palette.setColor(QPalette::Link, colors.accent);
    palette.setColor(QPalette::LinkVisited, colors.accent);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colors.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Button, opaque(colors.disabledControlFill));
    return palette;
}

// This accessor and the ones below take the look from the palette they are given, so a widget
// carrying a light palette gets the light colours.
QColor secondaryText(const QPalette &palette)
{
    return colorsOf(palette).secondaryText;
}

QColor sidebar(const QPalette &palette)
{
    return colorsOf(palette).sidebar;
}

QColor surface(const QPalette &palette)
{
    return colorsOf(palette).surface;
}

QColor hoveredSurface(const QPalette &palette)
{
    return colorsOf(palette).hoveredSurface;
}

QColor recess(const QPalette &palette)
{
    return colorsOf(palette).recess;
}

// The wash colour is white in the dark look and ink in the light look, at the opacity asked for.
QColor wash(const QPalette &palette, double opacity)
{
    return withOpacity(colorsOf(palette).washShade, opacity);
}

// Disabled wins over pressed, and pressed over hovered. In the dark look these colours are
// translucent, unlike the flattened Button role of the palette.
QColor controlFill(const QPalette &palette, bool enabled, bool hovered, bool pressed)
{
    const auto &colors = colorsOf(palette);
    if (!enabled)
        return colors.disabledControlFill;
    return pressed ? colors.pressedControlFill : hovered ? colors.hoveredControlFill : colors.controlFill;
}

QColor controlBorder(const QPalette &palette)
{
    return colorsOf(palette).controlBorder;
}

QColor menu(const QPalette &palette)
{
    const auto &colors = colorsOf(palette);
    // The light look uses the white surface; the dark look uses a white 0.08 wash flattened over
    // the window, so the result is opaque.
    return lookOf(palette) == Look::light ? colors.surface : over(white(0.08), colors.window);
}

QColor success(const QPalette &palette)
{
    return colorsOf(palette).success;
}

QColor warning(const QPalette &palette)
{
    return colorsOf(palette).warning;
}

} // namespace Theme
