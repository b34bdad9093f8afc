// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that held the queue file before it moved beside the application's tools:
// ~/.local/share/Sorvane-Licences-Test.
QString formerQueueFolder();

// Moves the queue file of `oldFolder` into `newFolder`, with the copies the loader kept of unreadable
// ones, when `newFolder` has no queue file yet and `oldFolder` has one; otherwise does nothing. Each file
// is renamed, one atomic step; one that cannot be (a read-only old folder, another file system) is
// copied, and its original stays where it is unless it can be removed. The queue file itself goes
// last, so that a move cut short is taken up again at the next start. The old folder goes once empty.
// Returns the system's description of why something stayed in the old folder, or an empty text.
QString moveQueueFolder(const QString &oldFolder, const QString &newFolder);
