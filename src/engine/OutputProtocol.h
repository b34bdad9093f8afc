// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// One output line as the downloader wrote it. A leading byte-order mark is kept, so such a line is
// never taken for a marker line.
QString decodeOutputLine(QByteArrayView bytes);

// The file that a "CLIP_DEST:" line says the downloader is about to write, or an empty text.
QString outputFileNamed(const QString &line);

// Applies one output line of the downloader to its job: the marker lines that the command line makes
// it print, the stage messages of its post-processing, and the log that keeps every line (its last
// 16,000 user-perceived characters). `logLength` is the log's character count when known. Returns the
// count afterwards.
qsizetype applyOutputLine(VideoJob &job, const QString &text, std::optional<qsizetype> logLength = {});
