// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A file of links that the user imports: UTF-8 text (a byte-order mark allowed), one link a line (line
// feeds or carriage return and line feed), blank lines and lines that start with "#" left out.
struct LinkFile
{
    enum class Problem {
        none,
        unreadable, // `error` says why
        tooLarge,   // more than largestLinkFile bytes
        notText,    // a NUL byte, or no valid UTF-8: not a list of links, whatever its name
    };

    // Past this, a file is not read at all.
    static constexpr qint64 largestLinkFile = 10 * 1024 * 1024;

    Problem problem = Problem::none;
    QString error;
    // The lines kept, each trimmed of its blanks, in the file's order.
    QStringList links;
};

// Reads and decodes `path` whole; blocks for as long as the file takes to read, so not on the main thread.
LinkFile readLinkFile(const QString &path);
