// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString createFolder(const QString &path)
{
    std::error_code error;
    const std::filesystem::path folder(path.toStdString());
    std::filesystem::create_directories(folder, error);
    if (!error && !std::filesystem::is_directory(folder, error))
        error = std::make_error_code(std::errc::not_a_directory);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

QString replaceFile(const QString &source, const QString &target)
{
    // QFile::rename refuses to overwrite; rename(2) replaces the target atomically.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        return systemError(errno);
    return {};
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Written and synced through the descriptor: QSaveFile::commit() neither notices a failure of the
    // last flush of Qt's write buffer (a full disk) nor of the sync, and would rename the truncated file
    // over the good one. The system's own error text also says more than Qt's "Unknown error".
    const auto descriptor = file.handle();
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    int error = 0;
    while (left > 0 && error == 0) {
        const auto written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno != EINTR)
            error = errno;
        if (written > 0) {
            data += written;
            left -= written;
        }
    }
    // A file system that finds out about a lack of space only when the data is written back
    // (delayed allocation, quotas, network file systems) says so here, while the old file is still kept.
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    if (error != 0) {
        file.cancelWriting();
        return systemError(error);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString folderWriteError(const QString &folder)
{
    auto pattern = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".lumatrek-write-XXXXXX")));
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        return systemError(errno);
    // One byte, synced: a full file system still lets a new, empty file be made.
    const char byte = 0;
    int error = 0;
    if (::write(descriptor, &byte, 1) != 1 || ::fsync(descriptor) != 0)
        error = errno;
    ::close(descriptor);
    ::unlink(pattern.constData());
    return error ? systemError(error) : QString();
}

QString keepUnreadableCopy(const QString &path, qsizetype kept)
{
    const QFileInfo info(path);
    const auto prefix = info.fileName() + QStringLiteral(".unreadable-");
    const auto stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    auto copy = info.dir().filePath(prefix + stamp);
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = info.dir().filePath(prefix + stamp + QLatin1Char('-') + QString::number(n));
    if (!replaceFile(path, copy).isEmpty())
        return {};
    // The names sort by the time each copy was made, newest first.
    const auto copies = info.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden,
                                                 QDir::Name | QDir::Reversed);
    for (qsizetype i = kept; i < copies.size(); ++i)
        QFile::remove(copies.at(i).filePath());
    return copy;
}
