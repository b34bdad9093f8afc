// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QSortFilterProxyModel>

// The sidebar filters; each value is also the entry's (French) title.
namespace QueueFilter {
inline const QString all = QString::fromUtf8(QT_TRID_NOOP("Tous"));
inline const QString active = QString::fromUtf8(QT_TRID_NOOP("En cours"));
inline const QString finished = QString::fromUtf8(QT_TRID_NOOP("Terminés"));
inline const QString failed = QString::fromUtf8(QT_TRID_NOOP("Erreurs"));
} // namespace QueueFilter

// The jobs that the sidebar filter and the search text let through, in queue order.
class JobFilterProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setFilter(const QString &filter);
    // Matched as typed (a blank is a search for a blank), without regard to case under `locale`.
    void setSearch(const QString &search, const QLocale &locale);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_filter = QueueFilter::all;
    QString m_search;
    QLocale m_locale;
};
