// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadStore.h"

void DownloadStore::applyCover(const QUuid &id, const QString &cover)
{
    // In progress: the ffmpeg pass.
    Q_UNUSED(id);
    Q_UNUSED(cover);
    save();
    pump();
}

void DownloadStore::finishCover(const QUuid &id, const QString &temporary, QProcess *process)
{
    Q_UNUSED(id);
    Q_UNUSED(temporary);
    Q_UNUSED(process);
}
