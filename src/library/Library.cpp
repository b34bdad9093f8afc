// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Library.h"

#include "engine/CommandLine.h"
#include "engine/JobQueue.h"
#include "library/HistorySearch.h"
#include "library/LibraryDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

// The database file sits in the folder of the queue's file, under a fixed name.
QString Library::pathBeside(const QString &queuePath)
{
    return QFileInfo(queuePath).dir().filePath(QStringLiteral("library.sqlite"));
}

// Every database call runs on the worker thread through post. The lists the interface reads
// (entries, keys, identity counts, subscriptions) change only on this object's thread, in lambdas
// sent back with invokeMethod.
Library::Library(const QString &path, QObject *parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("library"));
    m_worker.moveToThread(&m_thread);
    m_thread.start();
    // This first task creates and opens the database. Queued calls to one object run in order, so
    // every later task finds m_database set.
    post([this, path] {
        m_database = std::make_unique<LibraryDatabase>(path);
        const auto opened = m_database->open();
        QString error;
        // Both reads report into the one `error` text.
        auto entries = m_database->entries(&error);
        // Folded and counted here: for tens of thousands of entries that is tens of milliseconds.
        QStringList keys;
        keys.reserve(entries.size());
        QHash<QString, int> identities;
        for (const auto &entry : std::as_const(entries)) {
            keys.append(searchKey(entry));
            ++identities[entry.identity];
        }
        auto subscriptions = m_database->subscriptions(&error);
        QMetaObject::invokeMethod(this, [this, opened, error, entries = std::move(entries),
                                         keys = std::move(keys), identities = std::move(identities),
                                         subscriptions = std::move(subscriptions)]() mutable {
            m_entries = std::move(entries);
            m_subscriptions = std::move(subscriptions);
            m_keys = std::move(keys);
            m_identities = std::move(identities);
            m_loaded = true;
            // A kept copy means the file could not be read and was set aside. It is reported in
            // place of any error text, and only one notice is raised.
            if (!opened.keptCopy.isEmpty())
                emit noticeRaised(
                    QT_TRID_NOOP(
                        "L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée."),
                    {});
            else if (!opened.error.isEmpty() || !error.isEmpty())
                emit noticeRaised(QT_TRID_NOOP("Impossible d’ouvrir l’historique des téléchargements : %@"),
                                  {opened.error.isEmpty() ? error : opened.error});
            // loaded is emitted even after an error, so the interface never waits on a failed
            // open.
            emit loaded();
            emit subscriptionsChanged();
        });
    });
}

Library::~Library()
{
    // The database is destroyed on the worker thread that made it, after every task queued before
    // this one. The caller blocks until then, and only afterwards is the thread stopped.
    QMetaObject::invokeMethod(
        &m_worker, [this] { m_database.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void Library::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(&m_worker, std::move(work), Qt::QueuedConnection);
}

bool Library::isDownloaded(const QString &link) const
{
    // The answer comes from the in-memory counts, so it is false until loading ends and while a
    // finished job's insert is still pending.
    return m_identities.contains(videoIdentity(link));
}

void Library::follow(const JobQueue &queue)
{
    connect(&queue, &JobQueue::jobChanged, this, [this, &queue](qsizetype row, JobChanges changes) {
        // Every state change that leaves the job finished records it, reading the row at the
        // moment of the signal.
        if (changes.testFlag(JobChange::state) && queue.jobs().at(row).isFinished())
            record(queue.jobs().at(row));
    });
}

void Library::record(const VideoJob &job)
{
    // The entry and its UTC finish time are built on the calling thread and captured by value, so
    // the task does not depend on the job afterwards.
    post([this, entry = HistoryEntry::ofJob(job, QDateTime::currentDateTimeUtc())]() mutable {
        const auto error = m_database->insert(entry);
        // The search key is folded on the worker, off the interface thread, and only when the
        // insert succeeded.
        const auto key = error.isEmpty() ? searchKey(entry) : QString();
        QMetaObject::invokeMethod(this, [this, error, entry, key] {
            if (!error.isEmpty()) {
                emit noticeRaised(
                    QT_TRID_NOOP("Le téléchargement n’a pas pu être inscrit à l’historique : %@"), {error});
                return;
            }
            take(entry, key);
        });
    });
}

// Keeps the in-memory lists in step: m_keys[i] is the key of m_entries[i], and m_identities counts
// the entries of each identity.
void Library::take(const HistoryEntry &entry, const QString &key)
{
    m_entries.append(entry);
    m_keys.append(key);
    ++m_identities[entry.identity];
    emit recorded(entry);
}

void Library::remove(const QList<qint64> &ids)
{
    post([this, ids] {
        const auto error = m_database->remove(ids);
        QMetaObject::invokeMethod(this, [this, error, ids] {
            if (!error.isEmpty()) {
                emit noticeRaised(QT_TRID_NOOP("Impossible de retirer de l’historique : %@"), {error});
                return;
            }
            // The walk runs from the end, so removing row i leaves lower indexes valid; prepending
            // keeps `rows` ascending.
            const QSet<qint64> gone(ids.begin(), ids.end());
            QList<qsizetype> rows;
            for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
                if (!gone.contains(m_entries.at(i).id))
                    continue;
                const auto &identity = m_entries.at(i).identity;
                // An identity is dropped with its last entry, and only then does isDownloaded turn
                // false.
                if (--m_identities[identity] == 0)
                    m_identities.remove(identity);
                m_entries.remove(i);
                m_keys.remove(i);
                rows.prepend(i);
            }
            if (!rows.isEmpty())
                emit removed(rows);
        });
    });
}

void Library::writeSubscriptions(std::function<QString(LibraryDatabase &)> write)
{
    post([this, write = std::move(write)] {
        auto error = write(*m_database);
        // The list is read back after every write, even a failed one, and replaces the in-memory
        // list. A read error is collected only when the write succeeded, so the write's error is
        // the one reported.
        const auto subscriptions = m_database->subscriptions(error.isEmpty() ? &error : nullptr);
        QMetaObject::invokeMethod(this, [this, error, subscriptions] {
            if (!error.isEmpty())
                emit noticeRaised(QT_TRID_NOOP("Impossible d’enregistrer les abonnements : %@"), {error});
            m_subscriptions = subscriptions;
            emit subscriptionsChanged();
        });
    });
}

void Library::subscribe(const Subscription &subscription, const QStringList &known)
{
    writeSubscriptions([subscription, known](LibraryDatabase &database) {
        auto added = subscription;
        return database.addSubscription(added, known);
    });
}

void Library::updateSubscription(const Subscription &subscription)
{
    writeSubscriptions(
        [subscription](LibraryDatabase &database) { return database.updateSubscription(subscription); });
}

void Library::unsubscribe(qint64 id)
{
    writeSubscriptions([id](LibraryDatabase &database) { return database.removeSubscription(id); });
}

void Library::readKnownVideos(qint64 id, const QObject *context,
                              std::function<void(const QSet<QString> &)> done)
{
    // `context` is held through QPointer: if it is destroyed before the read returns, `done` is
    // not called.
    post([this, id, context = QPointer<const QObject>(context), done = std::move(done)] {
        const auto known = m_database->knownVideos(id);
        QMetaObject::invokeMethod(this, [context, known, done] {
            if (context)
                done(known);
        });
    });
}

void Library::recordCheck(qint64 id, const QStringList &newlyKnown, int queued)
{
    writeSubscriptions(
        [id, newlyKnown, queued, when = QDateTime::currentDateTimeUtc()](LibraryDatabase &database) {
            return database.recordCheck(id, newlyKnown, when, queued);
        });
}
