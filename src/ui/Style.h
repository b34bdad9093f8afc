// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Theme.h"

#include <QFont>
#include <QMargins>
#include <QSize>

class QPushButton;
class QWidget;

// The application's own look, whatever the desktop's theme: one style, Fusion with flat buttons,
// pickers, fields, scroll bars and menus drawn from the palette, with lengths that follow the font. It
// starts dark.
void applyLumatrekStyle();
// Makes the whole application light or dark at once, windows already shown included.
void applyLook(Theme::Look look);
// The room a push button's style leaves around its contents, border included.
QMargins pushButtonPadding(const QWidget *button);
// The accent-filled button of a window's main action.
void setProminent(QPushButton *button);
// The taller, rounder buttons, fields and pickers of the search and playlist sheets.
void setSheetControl(QWidget *control);

// Text styles and every length of the interface: margins, gaps, radii, icons, rows. They are given at
// the usual desktop font (10 points) and grow with the desktop's: a user who enlarges it gets larger
// text, and the room for it, in the same proportions. Heights that hold text are measured with the
// text's own font metrics.
namespace Fonts {
// Takes the scale from the desktop's font, before the application sets its own.
void followDesktopFont(const QFont &desktop);
// Sets the scale itself (pictures and tests of larger fonts).
void setScale(qreal scale);
qreal scale();
// A length given at the usual font, at the desktop's.
int scaled(int pixels);
qreal scaledF(qreal pixels);
QSize scaled(QSize size);
QMargins scaledMargins(int pixels);
QFont sized(int pixels, QFont::Weight weight = QFont::Normal);
inline QFont body()
{
    return sized(13);
}
inline QFont headline()
{
    return sized(13, QFont::DemiBold);
}
inline QFont caption()
{
    return sized(11);
}
inline QFont caption2()
{
    return sized(10);
}
QFont monospace(int pixels);
} // namespace Fonts
