// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/FoundVideo.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>

// The results of a search, one row each in the platform's order, and which of them are ticked. Rows can
// be appended while the list is shown, so that long lists arriving in parts keep their ticks and their
// place on screen.
class SearchResultModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        DetailsRole,   // author, platform and duration joined with " · ", empty parts left out
        UrlRole,       // the video's page
        ThumbnailRole, // QUrl, empty when the result has none
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows and unticks everything; `source` is the platform the results come from.
    void setResults(const QList<FoundVideo> &results, const QString &source);
    void appendResults(const QList<FoundVideo> &results);
    void setAllTicked(bool ticked);
    void toggle(const QModelIndex &index);
    qsizetype tickedCount() const { return m_ticked.size(); }
    // The ticked results, in the order of the list.
    QList<FoundVideo> tickedResults() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void tickedChanged();

private:
    // Author, source and duration; `drawn`, each kept in its own direction.
    QString details(const FoundVideo &video, bool drawn) const;

    QList<FoundVideo> m_results;
    QString m_source;
    QSet<QString> m_ticked;
};
