// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadActivity.h"

#include "core/Languages.h"
#include "engine/JobQueue.h"

DownloadActivity::DownloadActivity(const JobQueue &queue, QObject *parent)
    : QObject(parent)
    , m_queue(queue)
{
    // Only a change of state, an insertion or a removal moves a job between the counts; the many lines
    // of progress do not.
    connect(&queue, &JobQueue::jobChanged, this, [this](qsizetype, JobChanges changes) {
        if (changes.testFlag(JobChange::state))
            count();
    });
    connect(&queue, &JobQueue::jobsInserted, this, &DownloadActivity::count);
    connect(&queue, &JobQueue::jobsRemoved, this, &DownloadActivity::count);
    count();
}

QString DownloadActivity::summary() const
{
    return LF(QT_TRID_NOOP("%d en cours · %d en attente"), m_running, m_waiting);
}

void DownloadActivity::count()
{
    int running = 0;
    int waiting = 0;
    for (const auto &job : m_queue.jobs()) {
        running += job.isRunning();
        waiting += job.isWaiting();
    }
    if (running == m_running && waiting == m_waiting)
        return;
    m_running = running;
    m_waiting = waiting;
    emit changed();
}
