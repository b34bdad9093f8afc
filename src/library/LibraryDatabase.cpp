// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryDatabase.h"

#include "core/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// Each step brings a database from the version before it to its own; a step is never edited once
// released, since databases made by it exist. A later feature adds its tables as a step of its own.
const QList<QStringList> migrations = {
    // 1: the history of finished downloads.
    {QStringLiteral(
        "CREATE TABLE history (id INTEGER PRIMARY KEY, identity TEXT NOT NULL, link TEXT NOT NULL,"
        " title TEXT NOT NULL, site TEXT NOT NULL, file TEXT NOT NULL, size INTEGER NOT NULL,"
        " quality TEXT NOT NULL, format TEXT NOT NULL, finished INTEGER NOT NULL)")},
    // 2: the channel, searched with the title; the archive looks videos up by their identity.
    {QStringLiteral("ALTER TABLE history ADD COLUMN channel TEXT NOT NULL DEFAULT ''"),
     QStringLiteral("CREATE INDEX history_identity ON history (identity)")},
    // 3: followed channels and playlists, and the videos of each already seen by a check.
    {QStringLiteral("CREATE TABLE subscriptions (id INTEGER PRIMARY KEY, link TEXT NOT NULL UNIQUE,"
                    " title TEXT NOT NULL, quality TEXT NOT NULL, format TEXT NOT NULL, folder TEXT NOT NULL,"
                    " filters TEXT NOT NULL, last_check INTEGER, last_new INTEGER NOT NULL DEFAULT 0)"),
     QStringLiteral("CREATE TABLE subscription_known (subscription INTEGER NOT NULL, identity TEXT NOT NULL,"
                    " PRIMARY KEY (subscription, identity)) WITHOUT ROWID")},
};

// SQLite's primary result codes that say the file is no database of ours to read.
bool unreadable(const QSqlError &error)
{
    constexpr int corrupt = 11, cannotOpen = 14, notADatabase = 26;
    // SQLite extended result codes carry their primary code in the low byte, so masking with 0xff
    // lets one comparison cover every extended variant of corrupt, cannotOpen and notADatabase.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == corrupt || code == cannotOpen || code == notADatabase;
}

// Qt binds a null text as NULL; every text column holds a text, empty or not.
QVariant text(const QString &value)
{
    // isNull is true only for a default-constructed QString, so an empty but non-null text passes
    // through unchanged; either way the bound value satisfies the NOT NULL text columns.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QString describe(const QSqlError &error)
{
    // The driver's own message is preferred, and Qt's text is used only when the driver supplied
    // none.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

} // namespace

int LibraryDatabase::schemaVersion()
{
    // The version is the count of steps, so a database at user_version 3 has run all three steps.
    return int(migrations.size());
}

LibraryDatabase::LibraryDatabase(QString path)
    : m_path(std::move(path))
    , m_connection(QStringLiteral("library-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{}

LibraryDatabase::~LibraryDatabase()
{
    close();
}

void LibraryDatabase::close()
{
    // close may run more than once, from openOrReplace and then from the destructor; once the name
    // is removed it returns here.
    if (!QSqlDatabase::contains(m_connection))
        return;
    // The handle is fetched without opening it and is only a temporary, so it is gone before
    // removeDatabase, which warns while a handle to the connection is still alive.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool LibraryDatabase::isOpen() const
{
    // This is false before open and after a failed open has closed the connection; every query
    // method checks it first and then returns empty or m_openError.
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

LibraryDatabase::Opened LibraryDatabase::open()
{
    const auto opened = openOrReplace();
    // It is kept so that later writes report why there is no database; it stays empty when the
    // open succeeded.
    m_openError = opened.error;
    return opened;
}

LibraryDatabase::Opened LibraryDatabase::openOrReplace()
{
    Opened opened;
    // The folder is made first, so a missing folder is never taken for an unreadable file and set
    // aside.
    opened.error = createFolder(QFileInfo(m_path).absolutePath());
    if (!opened.error.isEmpty())
        return opened;
    // Success and any failure other than unreadable end here with their error; only a file SQLite
    // rejects as corrupt, unopenable or not a database goes on to be replaced.
    if (tryOpen(opened.error) != Failure::unreadable)
        return opened;
    // The connection is dropped before the file is moved, so SQLite holds no handle on it.
    close();
    // The journal of a file that is no database holds nothing to keep.
    for (const auto *suffix : {"-wal", "-shm"})
        QFile::remove(m_path + QLatin1String(suffix));
    opened.keptCopy = keepUnreadableCopy(m_path);
    // An empty keptCopy while the file still exists means the file could not be moved aside, so
    // the first error is returned and the file is left untouched rather than overwritten.
    if (opened.keptCopy.isEmpty() && QFileInfo::exists(m_path)) {
        close();
        return opened;
    }
    // The first error is dropped, and the retry on a fresh file decides what is reported.
    opened.error.clear();
    // Any failure of the retry leaves the connection closed, so isOpen stays false and writes
    // answer with this error.
    if (tryOpen(opened.error) != Failure::none)
        close();
    return opened;
}

LibraryDatabase::Failure LibraryDatabase::tryOpen(QString &error)
{
    // The named connection is reused while it exists and registered otherwise; after close it is
    // registered anew.
    auto database = QSqlDatabase::contains(m_connection)
                        ? QSqlDatabase::database(m_connection, false)
                        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(m_path);
    if (!database.open()) {
        error = describe(database.lastError());
        return unreadable(database.lastError()) ? Failure::unreadable : Failure::other;
    }
    QSqlQuery query(database);
    // SQLite reads the file only now: a file that is no database fails here.
    for (const auto &pragma :
         {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = NORMAL"),
          QStringLiteral("PRAGMA quick_check")}) {
        // WAL lets readers go on while a write is in progress, and NORMAL syncs less often in that
        // mode. quick_check runs last so that its result rows are still on the query for the test
        // below.
        if (!query.exec(pragma)) {
            error = describe(query.lastError());
            return unreadable(query.lastError()) ? Failure::unreadable : Failure::other;
        }
    }
    // quick_check answers a single row reading ok when the file is sound; anything else counts as
    // unreadable, so the file is replaced.
    if (!query.next() || query.value(0).toString() != QLatin1String("ok")) {
        error = query.value(0).toString();
        return Failure::unreadable;
    }
    // Migration runs only on a file that passed the check, and its own failures may count as
    // unreadable too.
    return migrate(error);
}

LibraryDatabase::Failure LibraryDatabase::migrate(QString &error)
{
    auto database = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(database);
    // user_version is 0 on a newly made file, so every step runs, starting from the first.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        error = describe(query.lastError());
        return Failure::other;
    }
    // A newer version's database is used as it is: its steps only ever add.
    for (auto version = query.value(0).toInt(); version < schemaVersion(); ++version) {
        database.transaction();
        // Index version holds the step that lifts the database to version+1: a file at 1 runs
        // migrations[1] and then migrations[2], and ends at 3.
        auto statements = migrations.at(version);
        // The version number is set in the same transaction as its step, so the two commit
        // together; a step that fails leaves the old number, and the whole step runs again next
        // time.
        statements << QStringLiteral("PRAGMA user_version = %1").arg(version + 1);
        for (const auto &statement : std::as_const(statements)) {
            if (!query.exec(statement)) {
                error = describe(query.lastError());
                // Rollback undoes only this step; earlier steps have committed, so the file stays
                // at the last version that completed.
                database.rollback();
                return unreadable(query.lastError()) ? Failure::unreadable : Failure::other;
            }
        }
        if (!database.commit()) {
            error = describe(database.lastError());
            return Failure::other;
        }
    }
    return Failure::none;
}

QList<HistoryEntry> LibraryDatabase::entries(QString *error) const
{
    QList<HistoryEntry> entries;
    // With no database the list is simply empty, and *error is left untouched.
    if (!isOpen())
        return entries;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // With forward-only set, rows can be streamed instead of being cached for moving backwards.
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT id, identity, link, title, channel, site, file, size, quality, format,"
                           " finished FROM history ORDER BY finished, id"))) {
        if (error)
            *error = describe(query.lastError());
        return entries;
    }
    while (query.next()) {
        HistoryEntry entry;
        entry.id = query.value(0).toLongLong();
        entry.identity = query.value(1).toString();
        entry.link = query.value(2).toString();
        entry.title = query.value(3).toString();
        entry.channel = query.value(4).toString();
        entry.site = query.value(5).toString();
        entry.file = query.value(6).toString();
        entry.size = query.value(7).toLongLong();
        entry.quality = query.value(8).toString();
        entry.format = query.value(9).toString();
        // finished is stored as UTC milliseconds since the epoch, the same form insert writes.
        entry.finished = QDateTime::fromMSecsSinceEpoch(query.value(10).toLongLong(), Qt::UTC);
        entries.append(std::move(entry));
    }
    return entries;
}

QString LibraryDatabase::insert(HistoryEntry &entry)
{
    if (!isOpen())
        return m_openError;
    const QFileInfo file(entry.file);
    // The size is measured now; -1 is stored for an empty path, or for a path that is not a
    // regular file, such as a missing file or a folder.
    entry.size = !entry.file.isEmpty() && file.isFile() ? file.size() : -1;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        QStringLiteral("INSERT INTO history (identity, link, title, channel, site, file, size, quality,"
                       " format, finished) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The bind order must follow the column list above, ten values in all, with every text passed
    // through text() so none is NULL.
    for (const auto &value : {text(entry.identity), text(entry.link), text(entry.title), text(entry.channel),
                              text(entry.site), text(entry.file), QVariant(entry.size), text(entry.quality),
                              text(entry.format), QVariant(entry.finished.toMSecsSinceEpoch())})
        query.addBindValue(value);
    if (!query.exec())
        return describe(query.lastError());
    // lastInsertId is the rowid, which the INTEGER PRIMARY KEY id column aliases in SQLite.
    entry.id = query.lastInsertId().toLongLong();
    return {};
}

QString LibraryDatabase::remove(const QList<qint64> &ids)
{
    if (!isOpen())
        return m_openError;
    auto database = QSqlDatabase::database(m_connection, false);
    // All deletions share one transaction, so one failure rolls back the earlier ones: the history
    // loses either every id or none. An id that matches no row deletes nothing and is no failure.
    database.transaction();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("DELETE FROM history WHERE id = ?"));
    for (const auto id : ids) {
        query.addBindValue(id);
        if (!query.exec()) {
            const auto error = describe(query.lastError());
            database.rollback();
            return error;
        }
    }
    if (!database.commit())
        return describe(database.lastError());
    return {};
}

QList<Subscription> LibraryDatabase::subscriptions(QString *error) const
{
    QList<Subscription> subscriptions;
    if (!isOpen())
        return subscriptions;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, link, title, quality, format, folder, filters, last_check,"
                                   " last_new FROM subscriptions ORDER BY id"))) {
        if (error)
            *error = describe(query.lastError());
        return subscriptions;
    }
    while (query.next()) {
        Subscription subscription;
        subscription.id = query.value(0).toLongLong();
        subscription.link = query.value(1).toString();
        subscription.title = query.value(2).toString();
        subscription.quality = query.value(3).toString();
        subscription.format = query.value(4).toString();
        subscription.folder = query.value(5).toString();
        // filters is stored as JSON text, and fromJson gives defaults for anything missing or
        // unreadable.
        subscription.filters = SubscriptionFilters::fromJson(query.value(6).toByteArray());
        // last_check is NULL until the first check, which leaves lastCheck invalid; checkDue
        // treats that as due at once.
        if (!query.value(7).isNull())
            subscription.lastCheck = QDateTime::fromMSecsSinceEpoch(query.value(7).toLongLong(), Qt::UTC);
        subscription.lastNew = query.value(8).toInt();
        subscriptions.append(std::move(subscription));
    }
    return subscriptions;
}

QString LibraryDatabase::addSubscription(Subscription &subscription, const QStringList &known)
{
    if (!isOpen())
        return m_openError;
    auto database = QSqlDatabase::database(m_connection, false);
    // The subscription row and its known videos are stored together, and a failure in either rolls
    // back both, so a subscription is never kept without its starting known list.
    database.transaction();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT INTO subscriptions (link, title, quality, format, folder, filters)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
    for (const auto &value : {text(subscription.link), text(subscription.title), text(subscription.quality),
                              text(subscription.format), text(subscription.folder),
                              QVariant(QString::fromUtf8(subscription.filters.toJson()))})
        query.addBindValue(value);
    // The UNIQUE link column makes a second follow of the same link fail here.
    if (!query.exec()) {
        const auto error = describe(query.lastError());
        database.rollback();
        return error;
    }
    // The new id is needed before the known rows are written, since they are keyed by it.
    subscription.id = query.lastInsertId().toLongLong();
    if (auto error = insertKnown(subscription.id, known); !error.isEmpty()) {
        database.rollback();
        return error;
    }
    if (!database.commit())
        return describe(database.lastError());
    return {};
}

QString LibraryDatabase::insertKnown(qint64 subscription, const QStringList &identities)
{
    // This runs inside the caller's transaction, and the caller rolls back on an error.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        QStringLiteral("INSERT OR IGNORE INTO subscription_known (subscription, identity) VALUES (?, ?)"));
    for (const auto &identity : identities) {
        query.addBindValue(subscription);
        query.addBindValue(identity);
        if (!query.exec())
            return describe(query.lastError());
    }
    return {};
}

QString LibraryDatabase::updateSubscription(const Subscription &subscription)
{
    if (!isOpen())
        return m_openError;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // link, last_check and last_new are left as they are; only the user's choices change.
    query.prepare(QStringLiteral("UPDATE subscriptions SET title = ?, quality = ?, format = ?, folder = ?,"
                                 " filters = ? WHERE id = ?"));
    for (const auto &value :
         {text(subscription.title), text(subscription.quality), text(subscription.format),
          text(subscription.folder), QVariant(QString::fromUtf8(subscription.filters.toJson())),
          QVariant(subscription.id)})
        query.addBindValue(value);
    return query.exec() ? QString() : describe(query.lastError());
}

QString LibraryDatabase::removeSubscription(qint64 id)
{
    if (!isOpen())
        return m_openError;
    auto database = QSqlDatabase::database(m_connection, false);
    database.transaction();
    QSqlQuery query(database);
    // The known rows are deleted before the subscription row, both in one transaction, so no known
    // videos outlive their subscription.
    for (const auto &statement : {QStringLiteral("DELETE FROM subscription_known WHERE subscription = ?"),
                                  QStringLiteral("DELETE FROM subscriptions WHERE id = ?")}) {
        query.prepare(statement);
        query.addBindValue(id);
        if (!query.exec()) {
            const auto error = describe(query.lastError());
            database.rollback();
            return error;
        }
    }
    return database.commit() ? QString() : describe(database.lastError());
}

QSet<QString> LibraryDatabase::knownVideos(qint64 subscription, QString *error) const
{
    QSet<QString> known;
    if (!isOpen())
        return known;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT identity FROM subscription_known WHERE subscription = ?"));
    query.addBindValue(subscription);
    if (!query.exec()) {
        if (error)
            *error = describe(query.lastError());
        return known;
    }
    // A set is returned because the checker tests each listed video against it.
    while (query.next())
        known.insert(query.value(0).toString());
    return known;
}

QString LibraryDatabase::recordCheck(qint64 subscription, const QStringList &newlyKnown,
                                     const QDateTime &when, int queued)
{
    if (!isOpen())
        return m_openError;
    auto database = QSqlDatabase::database(m_connection, false);
    database.transaction();
    // The new identities and the check's time and count commit together, so if the update fails
    // the new videos stay unseen and the next check finds them again.
    auto error = insertKnown(subscription, newlyKnown);
    if (error.isEmpty()) {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("UPDATE subscriptions SET last_check = ?, last_new = ? WHERE id = ?"));
        query.addBindValue(when.toMSecsSinceEpoch());
        // queued is how many videos the check queued, and it is read back as lastNew.
        query.addBindValue(queued);
        query.addBindValue(subscription);
        if (!query.exec())
            error = describe(query.lastError());
    }
    if (!error.isEmpty()) {
        database.rollback();
        return error;
    }
    return database.commit() ? QString() : describe(database.lastError());
}
