// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <future>
#include <memory>
#include <optional>

// ~/.local/share/Lumatrek/queue.json, beside the application's own tools folder.
QString defaultQueuePath();

// The words that the file stores for states and statuses, French whatever the interface language. A
// status that is not one of the engine's own words is the system's text.
std::optional<JobState> stateOfToken(QStringView token);
QString tokenOfState(JobState state);
JobStatus statusOfToken(QString token);
QString tokenOfStatus(const JobStatus &status);

// The jobs as the queue file's JSON array, and back: every member required with its type (but those
// added later, which may be missing), members not known ignored, a state only one of the five stored
// words. QJsonDocument over these is what the file means; the encoder and the reader below are fast
// forms of the same.
QJsonArray jobsToJson(const QList<VideoJob> &jobs);
std::optional<QList<VideoJob>> jobsFromJson(const QJsonValue &value);

// Compact JSON with every solidus escaped, ids in upper case.
QByteArray encodeQueue(const QList<VideoJob> &jobs);
// Whether the logs are decoded into the jobs or left empty. Left out, they are still read and checked
// exactly as when kept, so that both ways accept the same files; they only take no memory.
enum class QueueLogs { kept, left };

// The jobs as stored, or nothing when anything about the document is wrong.
std::optional<QList<VideoJob>> decodeQueue(const QByteArray &bytes, QueueLogs logs = QueueLogs::kept);
// Jobs that were downloading when the file was written wait again, marked as interrupted.
void normaliseLoadedJobs(QList<VideoJob> &jobs);

// The normalised queue, or an empty one when the file is missing or not a valid queue.
QList<VideoJob> readQueueFile(const QString &path, QueueLogs logs = QueueLogs::kept);

struct LoadedQueue
{
    QList<VideoJob> jobs;
    // Where a queue file that could not be read was moved before the queue started empty, so that the
    // next save does not destroy it; empty when there was nothing to keep (or it could not be moved).
    QString keptCopy;
    // The bytes the jobs were decoded from. They stay as they were read even once the file is replaced
    // or removed, so they can be decoded again later, for example for the logs left out at first.
    std::shared_ptr<const QByteArray> bytes;
};
// What the store starts from: readQueueFile, with an unreadable file moved aside rather than left to
// be overwritten. At most the five newest such copies are kept.
LoadedQueue loadQueueFile(const QString &path, QueueLogs logs = QueueLogs::kept);

// loadQueueFile without the logs, run on a worker from the moment this is made: a long queue takes about
// as long to read as the window to build, and the application starts it as soon as it owns the file.
class QueueLoad
{
public:
    explicit QueueLoad(QString path);
    const QString &path() const { return m_path; }
    // Waits for the read if it still runs. Once only.
    LoadedQueue take();

private:
    QString m_path;
    std::future<LoadedQueue> m_result;
};
// Writes atomically; returns the description of a failure, or an empty text. The old file stays on failure.
QString writeQueueFile(const QString &path, const QByteArray &encoded);
