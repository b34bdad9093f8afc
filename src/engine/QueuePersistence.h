// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JobQueue.h"
#include "engine/QueueWriter.h"

#include <QObject>
#include <QString>

// Keeps the queue file up to date with the queue: a short queue is written at once, a long one on the
// writer thread from a snapshot. A failure either way reaches the queue's notice on the main thread.
class QueuePersistence : public QObject
{
    Q_OBJECT

public:
    QueuePersistence(JobQueue &queue, const QString &path, QObject *parent = nullptr);

    const QString &path() const { return m_path; }
    void save();
    // Blocks until every save so far is written or has failed (its failure then already in the notice).
    void waitForSaved();

private:
    void reportFailure(const QString &error);
    void reportFailures();

    JobQueue &m_queue;
    const QString m_path;
    QueueWriter m_writer;
};
