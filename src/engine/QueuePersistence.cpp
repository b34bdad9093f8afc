// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QueuePersistence.h"

#include "core/QueueFile.h"

namespace {

// Below this many UTF-16 units of text (logs take most of it), encoding and writing the queue costs far
// less than a frame, and the file is written at once.
constexpr qsizetype backgroundSaveSize = 256 * 1024;

qsizetype textSize(const QList<VideoJob> &jobs)
{
    qsizetype size = 0;
    for (const auto &job : jobs)
        size += 256 + job.log.size();
    return size;
}

} // namespace

QueuePersistence::QueuePersistence(JobQueue &queue, const QString &path, QObject *parent)
    : QObject(parent)
    , m_queue(queue)
    , m_path(path)
    , m_writer(path, [this] {
        QMetaObject::invokeMethod(
            this, [this] { reportFailures(); }, Qt::QueuedConnection);
    })
{}

void QueuePersistence::save()
{
    const auto &jobs = m_queue.jobsWithLogs();
    // A short save must not overtake longer ones still on their way.
    if (m_writer.idle() && textSize(jobs) < backgroundSaveSize) {
        reportFailure(writeQueueFile(m_path, encodeQueue(jobs)));
        return;
    }
    m_writer.write(jobs);
}

void QueuePersistence::waitForSaved()
{
    m_writer.wait();
    reportFailures();
}

void QueuePersistence::reportFailure(const QString &error)
{
    if (!error.isEmpty())
        m_queue.setNotice({{QT_TRID_NOOP("Impossible de sauvegarder l’historique : %@"), error}});
}

void QueuePersistence::reportFailures()
{
    for (const auto &error : m_writer.takeFailures())
        reportFailure(error);
}
