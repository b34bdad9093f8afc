// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobFilterProxy.h"

#include "core/VideoJob.h"
#include "ui/JobListModel.h"

// Setting the filter it already has does nothing; any other value makes every row pass through
// filterAcceptsRow again.
void JobFilterProxy::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateFilter();
}

void JobFilterProxy::setSearch(const QString &search, const QLocale &locale)
{
    // The search is folded to lower case once here, so filterAcceptsRow folds only each row's
    // text. A change of locale alone also refilters, since the same text may fold differently
    // under another locale.
    const auto folded = locale.toLower(search);
    if (folded == m_search && locale == m_locale)
        return;
    m_search = folded;
    m_locale = locale;
    invalidateFilter();
}

bool JobFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto state = index.data(JobListModel::StateRole).value<JobState>();
    // Any filter value other than the finished, failed and all ones keeps only pending jobs.
    if (m_filter == QueueFilter::finished) {
        if (state != JobState::finished)
            return false;
    } else if (m_filter == QueueFilter::failed) {
        if (state != JobState::failed)
            return false;
    } else if (m_filter != QueueFilter::all) {
        if (!isPending(state))
            return false;
    }
    // An empty search lets through every row that passed the state test above.
    if (m_search.isEmpty())
        return true;
    // Joined without a separator, so a search may run from the end of one field into the next.
    const auto text = index.data(JobListModel::TitleRole).toString() +
                      index.data(JobListModel::UrlRole).toString() +
                      index.data(JobListModel::ArtistRole).toString();
    // Example: "Ab" is stored as "ab" and matches a row whose title is "Mix A" and whose link
    // starts with "b", because the joined text holds "ab".
    return m_locale.toLower(text).contains(m_search);
}
