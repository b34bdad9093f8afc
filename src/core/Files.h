// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Creates a folder with all missing parents. Returns the system's description of the failure, or an
// empty text when the folder exists afterwards.
QString createFolder(const QString &path);

// Replaces `target` by `source` in one atomic step (both in the same folder). Returns the system's
// description of the failure, or an empty text.
QString replaceFile(const QString &source, const QString &target);
