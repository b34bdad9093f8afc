// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CommandLine.h"
#include "search/FoundVideo.h"
#include "search/VideoSearch.h"

#include <QDesktopServices>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class SearchResultModel;
class SearchResultView;

// The modal dialog in which the user searches YouTube or Dailymotion, ticks results and hands them to
// the queue; for Vimeo it opens the platform's own search page in the browser instead. Each showing
// starts afresh: empty field, YouTube, nothing ticked, a new runner.
class VideoSearchSheet : public QDialog
{
    Q_OBJECT

public:
    using AddResults = std::function<void(const QList<FoundVideo> &)>;
    using UrlOpener = std::function<bool(const QUrl &)>;
    // Whether a video was downloaded before: its row says so and is left out when all are ticked.
    using DownloadedCheck = std::function<bool(const QString &link)>;

    static constexpr QLatin1String vimeoHost{"vimeo.com"};

    // `add` receives the ticked results, in the order of the list, just before the sheet closes.
    VideoSearchSheet(AddResults add, const ToolContext &tools, DownloadedCheck downloaded,
                     QWidget *parent = nullptr, UrlOpener openUrl = &QDesktopServices::openUrl,
                     std::chrono::milliseconds timeLimit = VideoSearch::defaultTimeLimit);

    // Searches, or for Vimeo opens the browser. Return in the field and the search button call it.
    void launch();

    // Shows `results` as a finished search on the chosen platform would, without running one: for
    // pictures of the sheet and for tests.
    void showResults(const QList<FoundVideo> &results);

    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildInterface();
    void startFresh();
    void sourceChanged();
    void refresh();
    void retranslate();
    void addTicked();

    const AddResults m_add;
    const UrlOpener m_openUrl;
    const ToolContext &m_tools;
    const std::chrono::milliseconds m_timeLimit;

    VideoSearch *m_model = nullptr;
    SearchResultModel *m_results;
    QString m_source;
    bool m_closed = false;

    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QLineEdit *m_field = nullptr;
    QComboBox *m_platform = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_cancel = nullptr;
    QWidget *m_notice = nullptr;
    QLabel *m_noticeTitle = nullptr;
    QLabel *m_noticeText = nullptr;
    QWidget *m_status = nullptr;
    QWidget *m_spinner = nullptr;
    QLabel *m_busyText = nullptr;
    QLabel *m_message = nullptr;
    QWidget *m_list = nullptr;
    QLabel *m_hint = nullptr;
    SearchResultView *m_view = nullptr;
    QWidget *m_bottom = nullptr;
    QPushButton *m_selectAll = nullptr;
    QPushButton *m_deselectAll = nullptr;
    QPushButton *m_addButton = nullptr;
};
