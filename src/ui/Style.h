// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QApplication;

// Fusion with a dark palette and a few rules for buttons, pickers and fields: the application looks the
// same whatever the desktop's theme.
void applyLumatrekStyle(QApplication &app);

// Text styles, sized in device-independent pixels so that they keep their proportion to the layout's
// fixed sizes.
namespace Fonts {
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
