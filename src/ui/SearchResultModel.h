// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/FoundVideo.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>

#include <functional>

// The results of a search, one row each in the platform's order, and which of them are ticked. Rows can
// be appended while the list is shown, so that long lists arriving in parts keep their ticks and their
// place on screen.
class SearchResultModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        DetailsRole,    // author, platform and duration joined with " · ", empty parts left out
        UrlRole,        // the video's page
        ThumbnailRole,  // QUrl, empty when the result has none
        DownloadedRole, // whether the video was downloaded before
    };

    // Whether the video of a link was downloaded before.
    using DownloadedCheck = std::function<bool(const QString &link)>;

    explicit SearchResultModel(QObject *parent = nullptr);
    SearchResultModel(DownloadedCheck downloaded, QObject *parent = nullptr);

    // Replaces the rows and unticks everything; `source` is the platform the results come from.
    void setResults(const QList<FoundVideo> &results, const QString &source);
    void appendResults(const QList<FoundVideo> &results);
    // Ticking all leaves out the videos downloaded before; they can still be ticked one by one.
    void setAllTicked(bool ticked);
    void toggle(const QModelIndex &index);
    qsizetype tickedCount() const { return m_ticked.size(); }
    // The ticked results, in the order of the list.
    QList<FoundVideo> tickedResults() const;
    const QList<FoundVideo> &allResults() const { return m_results; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void tickedChanged();

private:
    // Author, source and duration; `drawn`, each kept in its own direction.
    QString details(const FoundVideo &video, bool drawn) const;
    void noteDownloaded(const QList<FoundVideo> &results);

    const DownloadedCheck m_isDownloaded;
    QSet<QString> m_downloaded;

    QList<FoundVideo> m_results;
    QString m_source;
    QSet<QString> m_ticked;
};
