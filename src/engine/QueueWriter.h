// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Encodes and writes the queue file on a thread of its own, so that saving a long queue never holds the
// main thread. Writes happen in the order of the saves; a save that arrives while an earlier one still
// waits replaces it, since only the newest list matters. The thread starts with the first write.
class QueueWriter
{
public:
    // `failed` is called on the writer's thread after a write has failed; takeFailures() has its text.
    QueueWriter(const QString &path, std::function<void()> failed);
    // Writes what is still waiting, then stops.
    ~QueueWriter();

    // Nothing waiting and nothing being written.
    bool idle() const;
    // A snapshot: the list is shared, not copied, until the caller next changes its own.
    void write(const QList<VideoJob> &jobs);
    // Blocks until everything handed over so far is written or has failed.
    void wait();
    // The descriptions of the failed writes since the last call, oldest first.
    QStringList takeFailures();

private:
    void run();

    const QString m_path;
    const std::function<void()> m_failed;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<QList<VideoJob>> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    QStringList m_failures;
    std::thread m_thread;
};
