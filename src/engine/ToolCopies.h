// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The application's own copies of its tools, in appToolsFolder(): the copy in use, the one it replaced
// ("<name>.previous"), and the names that keep a running copy's file alive.

QString previousCopy(const QString &program);

// Before `program` is replaced by a new copy: its file becomes the previous copy, as a second name made
// beside it and renamed into place, so that the previous copy is whole at every moment. True when there
// is nothing to keep or it was kept.
bool keepAsPrevious(const QString &program);

// Swaps `program` and its previous copy in one step where the file system can (renameat2 with
// RENAME_EXCHANGE), else in three renames. Returns why it failed, or an empty text.
QString swapWithPrevious(const QString &program);

// A name for the very file that `program` is now, for a run that must go on reading it whatever replaces
// `program` meanwhile: yt-dlp is a zip application that Python reads by its path while it runs. Only the
// application's own copies are pinned (a second link beside them); any other program, or one that cannot
// be pinned, is returned as it is.
QString pinnedCopy(const QString &program);

// Removes the pins of `folder`: for when no run uses any.
void removePins(const QString &folder);
