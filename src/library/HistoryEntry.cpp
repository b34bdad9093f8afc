// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/HistoryEntry.h"

#include "engine/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

HistoryEntry HistoryEntry::ofJob(const VideoJob &job, const QDateTime &finished)
{
    HistoryEntry entry;
    entry.identity = videoIdentity(job.url);
    entry.link = job.url;
    entry.title = job.title;
    // The job does not know the channel; the naming "Chaîne / Titre" put its file in the channel's folder.
    entry.channel = job.tags.artist;
    if (entry.channel.isEmpty() && job.naming == FileNaming::channelFolder && !job.file.isEmpty())
        entry.channel = QFileInfo(job.file).dir().dirName();
    entry.site = QUrl(job.url).host();
    entry.file = job.file;
    entry.quality = job.quality;
    entry.format = job.format;
    entry.finished = finished;
    return entry;
}
