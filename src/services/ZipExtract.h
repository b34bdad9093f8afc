// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>

enum class ZipExtraction { extracted, refused, writeFailure };

// Copies the one entry of the zip archive at `archive` into the new file `destination`, when that entry
// is a plain file called `name` of at most `limit` bytes unpacked. Refused: an archive that does not
// read as one, holds any other entry (a second file, a folder, a name that climbs out of the folder or
// starts at the root), a link, an encrypted entry, an entry that unpacks to more than `limit` bytes
// whatever its header says, or to other data than its checksum. Once `abandoned` is set it stops.
// Whatever the result, `destination` is left only when extracted. Blocks; for worker threads.
ZipExtraction extractSoleEntry(const QString &archive, const QString &name, const QString &destination,
                               qint64 limit, const std::atomic<bool> &abandoned);
