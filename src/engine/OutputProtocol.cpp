// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadStore.h"

void DownloadStore::line(const QString &text, const QUuid &id)
{
    // In progress: markers, progress and the capped log.
    change(id, [&](VideoJob &job) { job.log += text + QLatin1Char('\n'); });
}
