// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One download that ended finished, as the library keeps it: the archive of what was downloaded and the
// history the window lists.
struct HistoryEntry
{
    qint64 id = 0;    // the database's row id; 0 until stored
    QString identity; // videoIdentity of the link: what tells the video apart whatever its spelling
    QString link;
    QString title;
    QString channel; // the artist tag the job had, else the channel folder its file went to, else empty
    QString site;    // the link's host
    QString file;
    qint64 size = -1; // in bytes; -1 when the file was not there to measure
    QString quality;  // the job's tokens, as the queue stores them ("best", "1080", …)
    QString format;
    QDateTime finished;

    bool operator==(const HistoryEntry &) const = default;

    // What the library records of a job that has just finished, at `finished`; its size is measured
    // when it is stored.
    static HistoryEntry ofJob(const VideoJob &job, const QDateTime &finished);
};
