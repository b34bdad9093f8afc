// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SearchResultModel.h"

#include "core/DisplayText.h"
#include "core/Languages.h"

// Built with an empty check, noteDownloaded never marks anything, so DownloadedRole is false for
// every row and ticking all leaves none out.
SearchResultModel::SearchResultModel(QObject *parent)
    : SearchResultModel(DownloadedCheck(), parent)
{}

SearchResultModel::SearchResultModel(DownloadedCheck downloaded, QObject *parent)
    : QAbstractListModel(parent)
    , m_isDownloaded(std::move(downloaded))
{}

void SearchResultModel::noteDownloaded(const QList<FoundVideo> &results)
{
    if (!m_isDownloaded)
        return;
    for (const auto &video : results) {
        // Marks by id but asks by link: a row counts as downloaded when the check accepts its url,
        // and any later row with the same id shows the same mark.
        if (m_isDownloaded(video.url))
            m_downloaded.insert(video.id);
    }
}

void SearchResultModel::setResults(const QList<FoundVideo> &results, const QString &source)
{
    beginResetModel();
    m_results = results;
    m_source = source;
    // Ticks and marks are cleared inside the reset and rebuilt for the new rows before
    // endResetModel, so views never read the old rows' marks against the new ones.
    m_ticked.clear();
    m_downloaded.clear();
    noteDownloaded(results);
    endResetModel();
    // Sent after the reset because the ticked count has dropped to zero.
    emit tickedChanged();
}

void SearchResultModel::appendResults(const QList<FoundVideo> &results)
{
    // Returns early because an empty list would make the last inserted row one before the first.
    if (results.isEmpty())
        return;
    const auto first = int(m_results.size());
    // With 5 rows and 3 appended, rows 5 to 7 are inserted; existing ticks are kept because they
    // are keyed by id, not by row.
    beginInsertRows({}, first, first + int(results.size()) - 1);
    m_results.append(results);
    noteDownloaded(results);
    endInsertRows();
}

void SearchResultModel::setAllTicked(bool ticked)
{
    // Cleared first, so ticking all replaces the ticks rather than adding to them, and unticking
    // all leaves nothing.
    m_ticked.clear();
    if (ticked) {
        for (const auto &video : std::as_const(m_results)) {
            if (!m_downloaded.contains(video.id))
                m_ticked.insert(video.id);
        }
    }
    // Skipped when there are no rows, since index(-1) would be invalid.
    if (!m_results.isEmpty())
        emit dataChanged(index(0), index(int(m_results.size()) - 1), {Qt::CheckStateRole});
    emit tickedChanged();
}

void SearchResultModel::toggle(const QModelIndex &index)
{
    // Reads the current state through data() and writes the opposite through setData, so both
    // signals are sent as for a click.
    const bool ticked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

QList<FoundVideo> SearchResultModel::tickedResults() const
{
    QList<FoundVideo> ticked;
    // Walks the rows rather than the set, so the order is the list's and every row with a ticked
    // id is returned.
    for (const auto &video : m_results) {
        if (m_ticked.contains(video.id))
            ticked.append(video);
    }
    return ticked;
}

int SearchResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

// For an author "A", a source "S" and a duration "3:05", gives "A · S · 3:05"; the downloaded mark
// comes first, and empty parts are left out without leaving a doubled separator.
QString SearchResultModel::details(const FoundVideo &video, bool drawn) const
{
    // The channel's name comes from the web as the title does; "1:02:03" keeps its order in Arabic.
    QStringList parts;
    // First, so that eliding never hides it.
    if (m_downloaded.contains(video.id))
        parts << L("Déjà téléchargée");
    if (const auto author = displayTitle(video.author); !author.isEmpty())
        parts << (drawn ? isolated(author) : author);
    if (!m_source.isEmpty())
        parts << m_source;
    if (!video.duration.isEmpty())
        parts << (drawn ? leftToRight(video.duration) : video.duration);
    return parts.join(QStringLiteral(" · "));
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of other models, rows out of range and child indexes.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &video = m_results.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // One line of text per title: the row lays it out over its own lines.
        return displayTitle(video.title);
    case Qt::AccessibleTextRole:
        // The spoken text uses details without the direction marks that painting adds.
        return displayTitle(video.title) + QStringLiteral(", ") + details(video, false);
    case Qt::CheckStateRole:
        return m_ticked.contains(video.id) ? Qt::Checked : Qt::Unchecked;
    case IdRole:
        return video.id;
    case DetailsRole:
        return details(video, true);
    case UrlRole:
        return video.url;
    case ThumbnailRole:
        return video.thumbnail;
    case DownloadedRole:
        return m_downloaded.contains(video.id);
    default:
        return {};
    }
}

bool SearchResultModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the tick can be written; every other role is refused.
    if (role != Qt::CheckStateRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const auto &id = m_results.at(index.row()).id;
    if (value.value<Qt::CheckState>() == Qt::Checked)
        m_ticked.insert(id);
    else
        m_ticked.remove(id);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickedChanged();
    return true;
}

Qt::ItemFlags SearchResultModel::flags(const QModelIndex &index) const
{
    // No ItemIsSelectable flag, so rows are ticked, not selected.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
