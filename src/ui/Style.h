// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>

class QApplication;

// Fusion with a dark palette and a few rules for buttons, pickers and fields: the application looks the
// same whatever the desktop's theme.
void applyLumatrekStyle(QApplication &app);

// Text styles and the sizes around them. They are given at the usual desktop font (10 points) and
// grow with the desktop's: a user who enlarges it gets larger text, and the room for it, in the same
// proportions.
namespace Fonts {
// Takes the scale from the desktop's font, before the application sets its own.
void followDesktopFont(const QFont &desktop);
// Sets the scale itself (pictures and tests of larger fonts).
void setScale(qreal scale);
qreal scale();
// A length given at the usual font, at the desktop's.
int scaled(int pixels);
QSize scaled(QSize size);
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
