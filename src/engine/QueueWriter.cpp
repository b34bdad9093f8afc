// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QueueWriter.h"

#include "core/QueueFile.h"

QueueWriter::QueueWriter(const QString &path, std::function<void()> failed)
    : m_path(path)
    , m_failed(std::move(failed))
{}

// Sets the stop flag under the lock and wakes the thread. run() still writes a list that is
// waiting before it returns, so the join also waits for that last write.
QueueWriter::~QueueWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool QueueWriter::idle() const
{
    const std::lock_guard lock(m_mutex);
    return !m_waiting && !m_writing;
}

void QueueWriter::write(const QList<VideoJob> &jobs)
{
    {
        const std::lock_guard lock(m_mutex);
        // A list the thread has not yet taken is replaced, so only the newest snapshot gets
        // written. The thread is created under the lock, so two concurrent first writes cannot
        // start two threads.
        m_waiting = jobs;
        if (!m_thread.joinable())
            m_thread = std::thread(&QueueWriter::run, this);
    }
    m_changed.notify_all();
}

void QueueWriter::wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_writing; });
}

QStringList QueueWriter::takeFailures()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_failures, {});
}

void QueueWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_waiting || m_stopping; });
        // Stopping still writes the last list handed over: the store goes at quit, right after its save.
        if (!m_waiting)
            return;
        // The list is taken, cleared and marked as being written in one locked step. idle() and
        // wait() therefore never see a moment where neither flag is set while a write is still
        // pending.
        auto jobs = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        lock.unlock();

        const auto error = writeQueueFile(m_path, encodeQueue(jobs));
        // The snapshot's last reference may be here; let it go outside the lock.
        jobs = {};

        lock.lock();
        m_writing = false;
        if (!error.isEmpty())
            m_failures << error;
        m_changed.notify_all();
        // The callback runs without the lock, so it may call takeFailures() or idle() without
        // deadlocking. The lock is taken again before the loop goes back to wait.
        if (!error.isEmpty() && m_failed) {
            lock.unlock();
            m_failed();
            lock.lock();
        }
    }
}
