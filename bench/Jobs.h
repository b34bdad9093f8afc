// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Titles in the scripts that users' queues hold: French, Russian, Japanese, Arabic, Greek, Korean,
// Hindi, emoji with joiners.
const QStringList &sampleTitles();

// A log as yt-dlp leaves it (messages, progress lines, paths with the titles above), cut to its last
// `characters` user-perceived characters like the store's cap.
QString sampleLog(qsizetype characters, int seed);

// `count` jobs in a realistic mix of states (a tenth of them downloading, which loading normalises),
// each with a log of `logCharacters` characters.
QList<VideoJob> sampleJobs(int count, qsizetype logCharacters);

// `count` lines of downloader output, each ending in a line feed: mostly progress lines, messages,
// and one line in ten with non-ASCII text.
QByteArray sampleOutput(int count);
