// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/HistoryEntry.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

class Library;

// The library's history as a list, newest first, narrowed by a search. The search runs on a worker over
// the library's folded keys and its rows replace the shown ones in one reset, so that typing stays fluid
// over tens of thousands of entries; a download recorded meanwhile is one inserted row.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        LinkRole,
        FileRole,
        DetailsRole, // site, date, size, format and quality joined with " · "
    };

    explicit HistoryModel(const Library &library, QObject *parent = nullptr);

    // Shows the entries that hold every word of `text` (see matchingKeys) once the worker has answered.
    void setSearch(const QString &text);
    const QString &search() const { return m_search; }
    // Whether the rows shown are those of the last search asked for.
    bool isSettled() const { return m_settledGeneration == m_generation; }
    const HistoryEntry &entryAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    void searchSettled();

private:
    void libraryLoaded();
    void entryRecorded();
    void entriesRemoved(const QList<qsizetype> &rows);
    void takeMatches(quint64 generation, QList<qsizetype> matching, qsizetype searched);
    QString details(const HistoryEntry &entry) const;

    const Library &m_library;
    // Indexes into the library's entries, newest first.
    QList<qsizetype> m_shown;
    QString m_search;
    quint64 m_generation = 0;
    quint64 m_settledGeneration = 0;
    // The newest search asked for, read by the worker to skip those already outrun by typing.
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
    // One thread of its own, behind the window's: a search never takes a core from the main thread.
    QThreadPool m_searcher;
};
