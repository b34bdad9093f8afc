// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LinkFile.h"

#include <QFile>
#include <QStringDecoder>

LinkFile readLinkFile(const QString &path)
{
    LinkFile read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = LinkFile::Problem::unreadable;
        read.error = file.errorString();
        return read;
    }
    // One byte more than allowed tells a file too large apart, also one whose size the system does not
    // know in advance (a pipe, a device).
    const auto bytes = file.read(LinkFile::largestLinkFile + 1);
    if (file.error() != QFileDevice::NoError) {
        read.problem = LinkFile::Problem::unreadable;
        read.error = file.errorString();
        return read;
    }
    if (bytes.size() > LinkFile::largestLinkFile) {
        read.problem = LinkFile::Problem::tooLarge;
        return read;
    }
    // The decoder leaves out a byte-order mark at the start.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (bytes.contains('\0') || utf8.hasError()) {
        read.problem = LinkFile::Problem::notText;
        return read;
    }
    for (const auto line : QStringView(text).split(u'\n')) {
        const auto link = line.trimmed();
        if (!link.isEmpty() && !link.startsWith(u'#'))
            read.links << link.toString();
    }
    return read;
}
