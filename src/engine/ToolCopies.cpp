// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ToolCopies.h"

#include "engine/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same mark names each pin in pinnedCopy() and forms the pattern removePins() matches.
const QString pinMark = QStringLiteral(".pinned-");

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString previousCopy(const QString &program)
{
    return program + QStringLiteral(".previous");
}

bool keepAsPrevious(const QString &program)
{
    if (!QFileInfo::exists(program))
        return true;
    const auto previous = previousCopy(program);
    // Any stale temporary name is removed first, so link() does not fail on an existing name.
    const auto link = previous + QStringLiteral(".new");
    ::unlink(encoded(link).constData());
    // A hard link shares the program's inode, so the previous copy keeps the file's contents even
    // when the program's name is later given to a new file. rename() then replaces any older
    // previous copy in one step.
    if (::link(encoded(program).constData(), encoded(link).constData()) != 0)
        return false;
    if (std::rename(encoded(link).constData(), encoded(previous).constData()) != 0) {
        ::unlink(encoded(link).constData());
        return false;
    }
    return true;
}

QString swapWithPrevious(const QString &program)
{
    const auto previous = previousCopy(program);
    // RENAME_EXCHANGE swaps both names at once, so neither name is ever missing.
    if (::renameat2(AT_FDCWD, encoded(program).constData(), AT_FDCWD, encoded(previous).constData(),
                    RENAME_EXCHANGE) == 0)
        return {};
    // Only when the kernel or the file system lacks the exchange does the code fall back to three
    // renames. Any other error is returned as it is.
    if (errno != EINVAL && errno != ENOSYS)
        return systemError();
    // Each rename is whole: the program is missing only between the second and the third.
    const auto aside = program + QStringLiteral(".swap");
    if (std::rename(encoded(program).constData(), encoded(aside).constData()) != 0)
        return systemError();
    // If moving the previous copy into place fails, the program is put back from its ".swap" name,
    // so the program's name is left as before.
    if (std::rename(encoded(previous).constData(), encoded(program).constData()) != 0) {
        const auto error = systemError();
        std::rename(encoded(aside).constData(), encoded(program).constData());
        return error;
    }
    // Past this point the program name already holds the former previous copy. If this rename
    // fails, the former program remains under the ".swap" name.
    if (std::rename(encoded(aside).constData(), encoded(previous).constData()) != 0)
        return systemError();
    return {};
}

QString pinnedCopy(const QString &program)
{
    const QFileInfo file(program);
    struct stat status
    {
    };
    // Only a regular file directly in the application's tools folder is pinned. lstat() does not
    // follow links, so a symbolic link is returned unpinned.
    if (file.absolutePath() != appToolsFolder() || ::lstat(encoded(program).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return program;
    // The pin is a hidden name carrying the inode number: a file with inode 1234 named "yt-dlp"
    // gets ".yt-dlp.pinned-1234". The same file always maps to the same pin, so EEXIST reuses a
    // pin made earlier.
    const auto pin = file.absolutePath() + QStringLiteral("/.") + file.fileName() + pinMark +
                     QString::number(quint64(status.st_ino));
    if (::link(encoded(program).constData(), encoded(pin).constData()) != 0 && errno != EEXIST)
        return program;
    return pin;
}

void removePins(const QString &folder)
{
    const QDir dir(folder);
    // The pattern ".*.pinned-*" matches the names that pinnedCopy() builds. QDir::Hidden is needed
    // because those names begin with a dot.
    for (const auto &name :
         dir.entryList({QStringLiteral(".*") + pinMark + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}
