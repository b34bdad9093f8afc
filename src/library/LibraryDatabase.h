// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/HistoryEntry.h"
#include "library/Subscription.h"

#include <QList>
#include <QString>

// The library's SQLite file (WAL journal), its schema and its queries. A connection of its own, made,
// used and dropped on one thread: the library's worker, never the window's.
class LibraryDatabase
{
public:
    // PRAGMA user_version of a database made by this version; each step of the migrations raises it by one.
    static int schemaVersion();

    explicit LibraryDatabase(QString path);
    ~LibraryDatabase();
    LibraryDatabase(const LibraryDatabase &) = delete;
    LibraryDatabase &operator=(const LibraryDatabase &) = delete;

    struct Opened
    {
        // Where a database that could not be read was moved before a new one was made.
        QString keptCopy;
        // Why there is no database at all (the folder cannot be written, …); empty once open.
        QString error;
    };
    // Opens the file, or makes it, and brings its schema up to date. One that is not a database or is
    // damaged is moved aside and replaced by an empty one.
    Opened open();
    bool isOpen() const;

    // The whole history, oldest first.
    QList<HistoryEntry> entries(QString *error = nullptr) const;
    // Stores `entry` in one transaction, with its file's size measured now, and gives it its id. Returns
    // the database's description of a failure (a full disk): nothing of the entry is then kept.
    QString insert(HistoryEntry &entry);
    QString remove(const QList<qint64> &ids);

    // Followed channels, in the order they were followed.
    QList<Subscription> subscriptions(QString *error = nullptr) const;
    // Stores `subscription` with the videos that count as seen already, in one transaction, and gives
    // it its id. A link followed already is refused.
    QString addSubscription(Subscription &subscription, const QStringList &known);
    // Its title, choices and filters.
    QString updateSubscription(const Subscription &subscription);
    QString removeSubscription(qint64 id);
    QSet<QString> knownVideos(qint64 subscription, QString *error = nullptr) const;
    // The videos a check found new, seen from now on, and when it ran, in one transaction.
    QString recordCheck(qint64 subscription, const QStringList &newlyKnown, const QDateTime &when,
                        int queued);

private:
    enum class Failure { none, unreadable, other };
    Opened openOrReplace();
    Failure tryOpen(QString &error);
    Failure migrate(QString &error);
    void close();
    QString insertKnown(qint64 subscription, const QStringList &identities);

    QString m_path;
    QString m_connection;
    // What the writes answer while there is no database.
    QString m_openError;
};
