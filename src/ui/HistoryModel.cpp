// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HistoryModel.h"

#include "core/Languages.h"
#include "library/HistorySearch.h"
#include "library/Library.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

// Connects to the library's three changes. When the library is already loaded at this point, its
// loaded signal has already passed, so the first search (of an empty text) is started here
// instead.
HistoryModel::HistoryModel(const Library &library, QObject *parent)
    : QAbstractListModel(parent)
    , m_library(library)
{
    // With a single thread, queued searches run one after another, and each one that typing has
    // outrun returns at once on its generation check.
    m_searcher.setMaxThreadCount(1);
    connect(&library, &Library::loaded, this, &HistoryModel::libraryLoaded);
    connect(&library, &Library::recorded, this, &HistoryModel::entryRecorded);
    connect(&library, &Library::removed, this, &HistoryModel::entriesRemoved);
    if (library.isLoaded())
        libraryLoaded();
}

void HistoryModel::libraryLoaded()
{
    // Runs the current search again, so the rows come from the entries just loaded.
    setSearch(m_search);
}

void HistoryModel::setSearch(const QString &text)
{
    m_search = text;
    // Each search gets a new generation. The worker compares it with m_latest, and takeMatches
    // compares it with m_generation. For example, if "ab" (generation 1) is still queued when
    // "abc" (generation 2) is typed, task 1 finds *latest == 2 and returns without searching.
    const auto generation = ++m_generation;
    *m_latest = generation;
    // The keys are shared, not copied: the library's next change detaches its own list.
    m_searcher.start([model = QPointer<HistoryModel>(this), generation, latest = m_latest, text,
                      keys = m_library.searchKeys()] {
        if (*latest != generation)
            return;
        // Lowers the worker thread's own priority (nice 5) through the Linux thread id, so that a
        // long search yields to the window's thread.
        setpriority(PRIO_PROCESS, id_t(gettid()), 5);
        auto matching = matchingKeys(keys, text);
        // The answer goes back to the main thread as a queued call on qApp. The QPointer makes it
        // do nothing if the model was destroyed meanwhile, and `searched` tells how many keys the
        // worker saw.
        QMetaObject::invokeMethod(
            qApp,
            [model, generation, matching = std::move(matching), searched = keys.size()]() mutable {
                if (model)
                    model->takeMatches(generation, std::move(matching), searched);
            },
            Qt::QueuedConnection);
    });
}

void HistoryModel::takeMatches(quint64 generation, QList<qsizetype> matching, qsizetype searched)
{
    // An answer to a search older than the last one asked for is dropped.
    if (generation != m_generation)
        return;
    // What was recorded while the worker searched is not in its answer.
    const auto &keys = m_library.searchKeys();
    // Keys appended since the worker's snapshot are tested here one by one. For example, with
    // searched = 100 and 102 keys now, indexes 100 and 101 are checked against the same text.
    for (auto i = searched; i < keys.size(); ++i) {
        if (!matchingKeys({keys.at(i)}, m_search).isEmpty())
            matching.append(i);
    }
    // The library appends new entries last, so reversing ascending indexes gives the newest-first
    // order that m_shown keeps.
    std::reverse(matching.begin(), matching.end());
    beginResetModel();
    m_shown = std::move(matching);
    endResetModel();
    // Marked settled only once the rows are in, so anything reacting to searchSettled sees the new
    // rows.
    m_settledGeneration = generation;
    emit searchSettled();
}

void HistoryModel::entryRecorded()
{
    // The entry just recorded is the last one in the library's list.
    const auto index = m_library.entries().size() - 1;
    // A search still running takes it in with its answer.
    if (!isSettled() || matchingKeys({m_library.searchKeys().at(index)}, m_search).isEmpty())
        return;
    // Newest first, so it becomes row 0.
    beginInsertRows({}, 0, 0);
    m_shown.prepend(index);
    endInsertRows();
}

void HistoryModel::entriesRemoved(const QList<qsizetype> &rows)
{
    // One reset instead of row removals, because every remaining index may shift.
    beginResetModel();
    QList<qsizetype> shown;
    shown.reserve(m_shown.size());
    for (const auto index : std::as_const(m_shown)) {
        // `rows` must be sorted ascending for lower_bound. The number of removed rows below an
        // index is how far that index moves down. With rows {2, 5}, index 5 is dropped, and index
        // 7 has two removed rows before it, so it becomes 5.
        const auto before = std::lower_bound(rows.begin(), rows.end(), index);
        if (before != rows.end() && *before == index)
            continue;
        shown.append(index - (before - rows.begin()));
    }
    m_shown = std::move(shown);
    endResetModel();
}

const HistoryEntry &HistoryModel::entryAt(int row) const
{
    // Maps a view row through m_shown to the library's entry; `row` must be below rowCount().
    return m_library.entries().at(m_shown.at(row));
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QString HistoryModel::details(const HistoryEntry &entry) const
{
    const QLocale locale(currentLanguage());
    QStringList parts{entry.site, locale.toString(entry.finished.toLocalTime(), QLocale::ShortFormat)};
    // A negative size means unknown, so the size is left out.
    if (entry.size >= 0)
        parts << locale.formattedDataSize(entry.size);
    // The quality is "best" or a height: "1080" reads "1080p max".
    parts << entry.format
          << (entry.quality == QLatin1String("best") ? L("Meilleure")
                                                     : entry.quality + QStringLiteral("p max"));
    // Drops empty parts, such as a missing site or format, so no separator appears twice.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" · "));
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // Titles may hold line breaks; the one-line row shows them as spaces.
        return QString(entry.title).replace(QLatin1Char('\n'), QLatin1Char(' '));
    case Qt::AccessibleTextRole:
        return QString(entry.title).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QStringLiteral(", ") +
               details(entry);
    case Qt::ToolTipRole:
        // The tooltip shows the file's path, or the link when no file was recorded.
        return entry.file.isEmpty() ? entry.link : entry.file;
    case IdRole:
        return entry.id;
    case LinkRole:
        return entry.link;
    case FileRole:
        return entry.file;
    case DetailsRole:
        return details(entry);
    default:
        return {};
    }
}
