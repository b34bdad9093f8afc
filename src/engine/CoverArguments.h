// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The text after the last dot of a path's file name, or empty when the name has none.
QString fileExtension(const QString &path);

// ffmpeg's arguments for putting `cover` into a copy of `download` written to `temporary`: a file
// attachment for "MKV", an attached picture stream for every other format.
QStringList coverArguments(const QString &format, const QString &download, const QString &cover,
                           const QString &temporary);
