// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CommandLine.h"
#include "search/FoundVideo.h"
#include "search/PlaylistReader.h"

#include <QDesktopServices>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class QLabel;
class QPushButton;
class SearchResultModel;
class SearchResultView;

// The dialog that lists the videos of a pasted playlist or channel, as yt-dlp reads them, for the user
// to tick some and add them to the queue. The rows are those of the search sheet; they come in while
// the list is read, and the ticks and the scroll position stay as they do.
class PlaylistPicker : public QDialog
{
    Q_OBJECT

public:
    using AddResults = std::function<void(const QList<FoundVideo> &)>;
    using UrlOpener = std::function<bool(const QUrl &)>;
    // Whether a video was downloaded before: its row says so and is left out when all are ticked.
    using DownloadedCheck = std::function<bool(const QString &link)>;
    // Follows the list: `listed` are its videos as read, which are never new for it.
    using Follow =
        std::function<void(const QString &link, const QString &title, const QList<FoundVideo> &listed)>;

    // `add` receives the ticked videos, in the order of the list, just before the picker closes;
    // `openUrl` shows a video's page; with `follow`, "Suivre" also follows the list.
    PlaylistPicker(AddResults add, const ToolContext &tools, DownloadedCheck downloaded,
                   QWidget *parent = nullptr, UrlOpener openUrl = &QDesktopServices::openUrl,
                   std::chrono::milliseconds timeLimit = PlaylistReader::defaultTimeLimit,
                   Follow follow = {});

    // Starts reading `link` (what playlistTarget gave); this is playlist `position` of `count` met in
    // one paste.
    void read(const QString &link, int position = 1, int count = 1);

    const SearchResultModel &results() const { return *m_results; }
    SearchResultModel &results() { return *m_results; }

    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildInterface();
    void refresh();
    void retranslate();
    void addTicked();
    void followList();

    const AddResults m_add;
    const UrlOpener m_openUrl;
    const Follow m_follow;
    PlaylistReader *m_reader;
    SearchResultModel *m_results;
    int m_position = 1;
    int m_count = 1;

    QLabel *m_title = nullptr;
    QLabel *m_step = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_link = nullptr;
    QLabel *m_busyText = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_message = nullptr;
    SearchResultView *m_view = nullptr;
    QPushButton *m_selectAll = nullptr;
    QPushButton *m_deselectAll = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_followButton = nullptr;
};
