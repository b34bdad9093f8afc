// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ZipExtract.h"

#include <QFile>
#include <QScopeGuard>

#include <zip.h>

#include <sys/stat.h>

namespace {

// MS-DOS attributes: the folder bit.
constexpr zip_uint32_t dosFolder = 0x10;

bool plainFile(zip_t *zip)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, 0, 0, &system, &attributes) != 0)
        return false;
    if (system == ZIP_OPSYS_UNIX) {
        // The mode sits in the high half; an archiver that wrote no file type means a plain file.
        const auto type = (attributes >> 16) & S_IFMT;
        return type == 0 || type == S_IFREG;
    }
    return (attributes & dosFolder) == 0;
}

ZipExtraction copyEntry(zip_t *zip, qint64 declared, QFile &out, qint64 limit,
                        const std::atomic<bool> &abandoned)
{
    zip_file_t *entry = zip_fopen_index(zip, 0, 0);
    if (!entry)
        return ZipExtraction::refused;
    const auto closeEntry = qScopeGuard([entry] { zip_fclose(entry); });
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (abandoned)
            return ZipExtraction::refused;
        const auto read = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        // A negative count is a damaged stream or a checksum that does not match.
        if (read < 0)
            return ZipExtraction::refused;
        if (read == 0)
            break;
        total += read;
        // Counted as it comes: the sizes in the headers are the archive's word only.
        if (total > limit)
            return ZipExtraction::refused;
        if (out.write(buffer.constData(), read) != read)
            return ZipExtraction::writeFailure;
    }
    if (total != declared)
        return ZipExtraction::refused;
    return out.flush() ? ZipExtraction::extracted : ZipExtraction::writeFailure;
}

} // namespace

ZipExtraction extractSoleEntry(const QString &archive, const QString &name, const QString &destination,
                               qint64 limit, const std::atomic<bool> &abandoned)
{
    int error = 0;
    // ZIP_CHECKCONS compares every local header with the central directory.
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip)
        return ZipExtraction::refused;
    const auto closeArchive = qScopeGuard([zip] { zip_discard(zip); });
    if (zip_get_num_entries(zip, 0) != 1)
        return ZipExtraction::refused;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, 0, 0, &stat) != 0)
        return ZipExtraction::refused;
    const auto known = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_ENCRYPTION_METHOD;
    if ((stat.valid & known) != known || QString::fromUtf8(stat.name) != name ||
        stat.encryption_method != ZIP_EM_NONE || stat.size > zip_uint64_t(limit) || !plainFile(zip))
        return ZipExtraction::refused;

    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return ZipExtraction::writeFailure;
    const auto result = copyEntry(zip, qint64(stat.size), out, limit, abandoned);
    out.close();
    if (result != ZipExtraction::extracted || abandoned)
        out.remove();
    return abandoned ? ZipExtraction::refused : result;
}
