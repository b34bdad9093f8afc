// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

class DownloadStore;

// The store's jobs as a list, one row per job in queue order. It follows the store's fine-grained
// signals: a changed job is one dataChanged for its row, never a reset.
class JobListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1, // QUuid
        UrlRole,
        TitleRole,
        ArtistRole,
        TagsLineRole, // artist, album, year and genre joined with " · "
        StateRole,    // the stored French state
        ProgressRole, // 0 to 1
        DetailRole,   // the stored French detail
        FormatRole,
        QualityRole,
        FileRole,
        FolderRole,
    };

    explicit JobListModel(DownloadStore *store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    DownloadStore *m_store;
};
