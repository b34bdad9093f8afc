// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/HistoryEntry.h"
#include "library/Subscription.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>

#include <functional>
#include <memory>

class JobQueue;
class LibraryDatabase;
struct VideoJob;

// The library of what was downloaded: the archive that tells whether a video was downloaded before, and
// the history of every finished download. Its database lives on a worker thread of its own: every read
// and write is posted there and its outcome comes back as a signal, so the window never waits for the
// disk. What it holds here is the history as last loaded or written, oldest first.
class Library : public QObject
{
    Q_OBJECT

public:
    // ~/.local/share/Lumatrek/library.sqlite for the default queue file: the library lives beside the queue.
    static QString pathBeside(const QString &queuePath);

    explicit Library(const QString &path, QObject *parent = nullptr);
    // Waits for what was posted to the worker: a download that has just ended is stored before the end.
    ~Library() override;

    bool isLoaded() const { return m_loaded; }
    const QList<HistoryEntry> &entries() const { return m_entries; }
    // searchKey of each entry, in the same order.
    const QStringList &searchKeys() const { return m_keys; }
    // Whether a video of this identity (videoIdentity) is in the archive.
    bool isDownloaded(const QString &link) const;

    // Records every job of `queue` that ends finished from now on.
    void follow(const JobQueue &queue);
    void record(const VideoJob &job);
    void remove(const QList<qint64> &ids);

    // Followed channels and playlists, as last loaded or written.
    const QList<Subscription> &subscriptions() const { return m_subscriptions; }
    // Follows a channel; `known` are the videos listed when it was followed, which are never new.
    void subscribe(const Subscription &subscription, const QStringList &known);
    void updateSubscription(const Subscription &subscription);
    void unsubscribe(qint64 id);
    // The videos of a subscription seen so far, handed to `done` on the main thread unless `context` is gone.
    void readKnownVideos(qint64 id, const QObject *context, std::function<void(const QSet<QString> &)> done);
    // What a check found: its new videos are seen from now on.
    void recordCheck(qint64 id, const QStringList &newlyKnown, int queued);

signals:
    void loaded();
    // Appended to entries().
    void recorded(const HistoryEntry &entry);
    // The rows entries() had before, in ascending order, of the entries now gone.
    void removed(const QList<qsizetype> &rows);
    // A key and its arguments, for the window's notice line.
    void noticeRaised(const char *key, const QVariantList &arguments);
    void subscriptionsChanged();

private:
    void post(std::function<void()> work);
    void take(const HistoryEntry &entry, const QString &key);
    // Runs `write` on the worker; on success the subscriptions are read again and announced.
    void writeSubscriptions(std::function<QString(LibraryDatabase &)> write);

    QThread m_thread;
    QObject m_worker;
    // Made, used and dropped on the worker only.
    std::unique_ptr<LibraryDatabase> m_database;

    bool m_loaded = false;
    QList<HistoryEntry> m_entries;
    QStringList m_keys;
    QHash<QString, int> m_identities;
    QList<Subscription> m_subscriptions;
};
