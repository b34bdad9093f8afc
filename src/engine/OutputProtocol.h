// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// One output line as the downloader wrote it. A leading byte-order mark is kept, so such a line is
// never taken for a marker line.
QString decodeOutputLine(QByteArrayView bytes);

// The file that a "CLIP_DEST:" line says the downloader is about to write, or an empty text.
QString outputFileNamed(const QString &line);
