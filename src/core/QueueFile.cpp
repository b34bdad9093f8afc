// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QueueFile.h"

#include "core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

QString defaultQueuePath()
{
    auto base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Sorvane-Licences-Test/queue.json");
}

QByteArray encodeQueue(const QList<VideoJob> &jobs)
{
    auto bytes = QJsonDocument(jobsToJson(jobs)).toJson(QJsonDocument::Compact);
    // In compact JSON a solidus can only stand inside a string, and never inside a UTF-8 sequence.
    bytes.replace('/', "\\/");
    return bytes;
}

std::optional<QList<VideoJob>> decodeQueue(const QByteArray &bytes)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return jobsFromJson(document.array());
}

void normaliseLoadedJobs(QList<VideoJob> &jobs)
{
    for (auto &job : jobs) {
        if (job.state == JobState::downloading) {
            job.state = JobState::waiting;
            job.detail = JobDetail::interrupted;
        }
    }
}

QList<VideoJob> readQueueFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto jobs = decodeQueue(file.readAll());
    if (!jobs)
        return {};
    normaliseLoadedJobs(*jobs);
    return *jobs;
}

QString writeQueueFile(const QString &path, const QByteArray &encoded)
{
    const auto folderError = createFolder(QFileInfo(path).absolutePath());
    if (!folderError.isEmpty())
        return folderError;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(encoded) != encoded.size()) {
        const auto error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
