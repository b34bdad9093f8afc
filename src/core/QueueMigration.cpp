// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QueueMigration.h"

#include "core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString queueName = QStringLiteral("queue.json");

// Renames `name` from one folder to the other, else copies it. An empty text once the file is in the
// new folder and gone from the old one.
QString moveFile(const QDir &from, const QDir &to, const QString &name)
{
    const auto source = from.filePath(name);
    const auto target = to.filePath(name);
    if (replaceFile(source, target).isEmpty())
        return {};
    QFile original(source);
    if (!original.open(QIODevice::ReadOnly))
        return original.errorString();
    const auto bytes = original.readAll();
    if (original.error() != QFileDevice::NoError)
        return original.errorString();
    if (const auto error = writeFileAtomically(target, bytes); !error.isEmpty())
        return error;
    if (!original.remove())
        return original.errorString();
    return {};
}

} // namespace

QString formerQueueFolder()
{
    auto base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Sorvane-Licences-Test");
}

QString moveQueueFolder(const QString &oldFolder, const QString &newFolder)
{
    const QDir from(oldFolder);
    const QDir to(newFolder);
    if (QFileInfo::exists(to.filePath(queueName)) || !QFileInfo::exists(from.filePath(queueName)))
        return {};
    if (const auto error = createFolder(newFolder); !error.isEmpty())
        return error;
    QString failure;
    auto names = from.entryList({queueName + QStringLiteral(".unreadable-*")}, QDir::Files | QDir::Hidden);
    names << queueName;
    for (const auto &name : std::as_const(names)) {
        // A copy of the same name already in the new folder is another file: both are kept.
        if (name != queueName && QFileInfo::exists(to.filePath(name)))
            continue;
        if (const auto error = moveFile(from, to, name); !error.isEmpty())
            failure = error;
    }
    // Only an empty folder is removed.
    from.rmdir(oldFolder);
    return failure;
}
