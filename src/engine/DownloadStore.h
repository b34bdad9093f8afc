// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"
#include "engine/QueueWriter.h"
#include "engine/ToolStatus.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <functional>

class QProcess;

// The one owner of the queue: the jobs, the flags the views observe, the running child processes and
// the queue file. Everything here runs on the main thread. Observers get one signal per kind of change,
// fine-grained enough for a list model to update a single row.
class DownloadStore : public QObject
{
    Q_OBJECT

public:
    explicit DownloadStore(const QString &saveUrl, const QStringList &toolFolders, QObject *parent = nullptr);
    ~DownloadStore() override;

    // The most recently created store, empty once it is gone.
    static inline QPointer<DownloadStore> active;

    const QList<VideoJob> &jobs() const { return m_jobs; }
    // Row of a job in jobs(), or -1.
    qsizetype indexOf(const QUuid &id) const;
    bool running() const { return m_running; }
    void setRunning(bool running);
    int parallel() const { return m_parallel; }
    void setParallel(int parallel);
    // The notice, in the language of the moment: it is kept as keys and values, so that a change of
    // language rewrites it.
    QString notice() const;
    QString saveUrl() const { return m_saveUrl; }
    QStringList toolFolders() const { return m_toolFolders; }
    // The last check of the tools; its JavaScript runtime reaches the downloads it applies to.
    const ToolStatus &toolStatus() const { return m_toolStatus; }
    void setToolStatus(const ToolStatus &status) { m_toolStatus = status; }
    const QHash<QUuid, QProcess *> &processes() const { return m_processes; }
    const QSet<QUuid> &cancelled() const { return m_cancelled; }

    // Queues every link of `text` not already waiting or running; returns the parts that are no links.
    QStringList add(const QString &text, const QString &quality, const QString &format, const QString &folder,
                    const Tags &tags, const QString &cover);
    // The one way the engine edits a job; an edit for a job that is gone is dropped.
    void change(const QUuid &id, const std::function<void(VideoJob &)> &edit);
    void cancel(const QUuid &id);
    void retry(const QUuid &id);
    void stopAll();
    // Writes the queue file: at once for a short queue, on the writer thread from a snapshot for a long
    // one. A failure reaches `notice` on the main thread either way.
    void save();
    // Blocks until every save so far is written or has failed (its failure then already in `notice`).
    void waitForSaved();
    // Removes every finished job (the caller saves afterwards).
    void removeFinished();

    void start();
    void pump();
    // Applies one output line of a job's downloader.
    void line(const QString &text, const QUuid &id);

signals:
    void jobsAboutToBeInserted(qsizetype first, qsizetype last);
    void jobsInserted();
    void jobsAboutToBeRemoved(qsizetype first, qsizetype last);
    void jobsRemoved();
    void jobChanged(qsizetype row);
    void runningChanged(bool running);
    void parallelChanged(int parallel);
    void noticeChanged(const QString &notice);

private:
    // One part of the notice: a key, and the value it is filled with when it takes one.
    struct NoticePart
    {
        const char *key;
        QVariant value;
        bool operator==(const NoticePart &other) const
        {
            return qstrcmp(key, other.key) == 0 && value == other.value;
        }
    };

    void setNotice(const QList<NoticePart> &notice);
    void reportSaveFailure(const QString &error);
    void reportSaveFailures();
    void launch(const VideoJob &job);
    void readOutput(const QUuid &id, QProcess *process, QByteArray &buffer);
    void outputLine(const QString &text, const QUuid &id);
    void finish(const QUuid &id, const VideoJob &copy, QProcess *process);
    void applyCover(const QUuid &id, const QString &cover);
    void removeUnplayable(const QUuid &id, const QString &folder, const QSet<QString> &named,
                          const QSet<QString> &existing);
    void finishCover(const QUuid &id, const QString &download, QProcess *process);
    void rebuildIndex();
    static void interrupt(QProcess *process);

    QString m_saveUrl;
    QStringList m_toolFolders;
    ToolStatus m_toolStatus;
    QList<VideoJob> m_jobs;
    QHash<QUuid, qsizetype> m_index;
    bool m_running = false;
    int m_parallel = 3;
    QList<NoticePart> m_notice;
    QHash<QUuid, QProcess *> m_processes;
    QSet<QUuid> m_cancelled;
    // Grapheme count of the log of each job that receives output lines (reset at launch, dropped when
    // its run ends), so the cap does not recount 16,000 characters per line.
    QHash<QUuid, qsizetype> m_logLength;
    // Names of the files in each running job's folder when its run started, and the paths its output
    // said it was writing: together they tell which files the run itself made.
    QHash<QUuid, QSet<QString>> m_existingFiles;
    QHash<QUuid, QSet<QString>> m_createdFiles;
    // Jobs whose failed run's files are being probed, and the probes.
    QSet<QUuid> m_checking;
    QSet<QProcess *> m_probes;
    // Temporary output of each running cover pass, removed if the store goes before the pass ends.
    QHash<QUuid, QString> m_temporaries;
    // Last, so that it goes first: the saves still on their way are written before anything else goes.
    QueueWriter m_writer;
};
