// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class JobQueue;

// How many of a store's downloads run and how many wait, kept up to date from the store's signals: what
// the tray says while the window is hidden, and what keeps the computer awake. The store must outlive it.
class DownloadActivity : public QObject
{
    Q_OBJECT

public:
    explicit DownloadActivity(const JobQueue &queue, QObject *parent = nullptr);

    int running() const { return m_running; }
    int waiting() const { return m_waiting; }
    // "2 en cours · 5 en attente", in the language of the moment.
    QString summary() const;

signals:
    // Either count has changed.
    void changed();

private:
    void count();

    const JobQueue &m_queue;
    int m_running = 0;
    int m_waiting = 0;
};
