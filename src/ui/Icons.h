// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Theme.h"

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>

// Icons are named after the symbols the interface uses ("magnifyingglass", "film.stack", ...) and
// drawn from the vendored SVG set in the given tint, sharp at any device pixel ratio.
QPixmap iconPixmap(const QString &name, const QColor &color, const QSize &size, qreal devicePixelRatio);
QIcon lumatrekIcon(const QString &name, const QColor &color);
// Tinted from the application's palette when drawn, so that it follows a change of look.
QIcon lumatrekIcon(const QString &name, Theme::ColorOf tint);

// The application's logo, or a null pixmap when the resource is missing.
QPixmap logoPixmap(const QSize &size, qreal devicePixelRatio);
// The logo as the windows' icon.
QIcon logoIcon();
