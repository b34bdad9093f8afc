// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VideoJob.h"

QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

VideoJob VideoJob::create(const QString &url, const QString &title, const QString &quality,
                          const QString &format, const QString &folder, const Tags &tags,
                          const QString &cover)
{
    VideoJob job;
    job.url = url;
    job.title = title;
    job.quality = quality;
    job.format = format;
    job.folder = folder;
    job.tags = tags;
    job.cover = cover;
    return job;
}
