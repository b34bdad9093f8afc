// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// ~/.local/share/Sorvane-Licences-Test/queue.json
QString defaultQueuePath();

// Compact JSON with every solidus escaped, ids in upper case.
QByteArray encodeQueue(const QList<VideoJob> &jobs);
// The jobs as stored, or nothing when anything about the document is wrong.
std::optional<QList<VideoJob>> decodeQueue(const QByteArray &bytes);
// Jobs that were downloading when the file was written wait again, marked as interrupted.
void normaliseLoadedJobs(QList<VideoJob> &jobs);

// The normalised queue, or an empty one when the file is missing or not a valid queue.
QList<VideoJob> readQueueFile(const QString &path);

struct LoadedQueue
{
    QList<VideoJob> jobs;
    // Where a queue file that could not be read was moved before the queue started empty, so that the
    // next save does not destroy it; empty when there was nothing to keep (or it could not be moved).
    QString keptCopy;
};
// What the store starts from: readQueueFile, with an unreadable file moved aside rather than left to
// be overwritten. At most the five newest such copies are kept.
LoadedQueue loadQueueFile(const QString &path);
// Writes atomically; returns the description of a failure, or an empty text. The old file stays on failure.
QString writeQueueFile(const QString &path, const QByteArray &encoded);
