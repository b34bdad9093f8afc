// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Creates a folder with all missing parents. Returns the system's description of the failure, or an
// empty text when the folder exists afterwards.
QString createFolder(const QString &path);

// Replaces `target` by `source` in one atomic step (both in the same folder). Returns the system's
// description of the failure, or an empty text.
QString replaceFile(const QString &source, const QString &target);

// Writes `bytes` to a temporary file beside `path`, which replaces `path` only once every byte has
// reached the disk. Returns the system's description of the failure, or an empty text; on failure the
// previous file is left exactly as it was.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

// Whether a new file can be written in `folder`, tried with a real write: the system's description of
// why not (read-only, full, no permission), or an empty text.
QString folderWriteError(const QString &folder);

// Moves a file that could not be read to "<name>.unreadable-<YYYYMMDD-HHMMSS>" beside it, so that what
// replaces it does not destroy it, and keeps only the `kept` newest such copies. Returns the copy's path,
// or an empty text when it could not be moved.
QString keepUnreadableCopy(const QString &path, qsizetype kept = 5);
