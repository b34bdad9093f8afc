// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QList>
#include <QString>

// Queue number `version` of a save loop: a length and content of its own for every version, so that a
// file cut short, or mixing two versions, can never pass for a complete one.
inline QList<VideoJob> queueVersion(quint32 version)
{
    QList<VideoJob> jobs;
    const auto count = 1 + version % 40;
    for (quint32 i = 0; i < count; ++i) {
        VideoJob job =
            VideoJob::create(QStringLiteral("https://example.org/watch?v=%1/%2").arg(version).arg(i),
                             QStringLiteral("version %1 job %2").arg(version).arg(i), QStringLiteral("1080"),
                             QStringLiteral("MKV"), QStringLiteral("/home/u/Vidéos"));
        job.id = QUuid(version, quint16(i), 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 1);
        job.progress = double(i) / count;
        job.log = QStringLiteral("ligne %1 · 日本\n").arg(version).repeated((version * 37 + i) % 60);
        jobs << job;
    }
    return jobs;
}

// The version a queue of queueVersion() was made for, read from its first title.
inline quint32 versionOf(const QList<VideoJob> &jobs)
{
    return jobs.isEmpty() ? 0 : jobs.first().title.section(QLatin1Char(' '), 1, 1).toUInt();
}
