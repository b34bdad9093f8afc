// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LinkFile.h"
#include "core/QueueFile.h"
#include "engine/DownloadStore.h"
#include "engine/FailureCause.h"
#include "engine/ToolContext.h"
#include "library/Library.h"
#include "search/FoundVideo.h"
#include "services/DenoInstaller.h"
#include "services/YtDlpInstaller.h"
#include "ui/DesktopActions.h"
#include "ui/PlaylistPicker.h"
#include "ui/PreferencesDialog.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QUuid>
#include <QVariantList>

#include <memory>

class CapsuleLabel;

class ElidedLabel;
class HistoryView;
class FormatsDialog;
class ClipDialog;
class JobDetailsDialog;
class JobFilterProxy;
class JobListModel;
class JobListView;
class LinkInput;
class Preferences;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class SidebarEntry;
class SubscriptionChecker;
class SubscriptionsView;
class QTimer;
class ToolStatusChecker;
class KeyringSecret;
class YtDlpReleaseCheck;
class VideoSearchSheet;
class WrappingButton;
struct VideoJob;

// The one window: sidebar (filters, language, saved videos), add panel, the queue with its controls, and
// the footer. It owns the store and only ever calls it; everything it shows follows the store's signals.
// The user's choices are read from and written to `preferences`, which must outlive the window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Makes the Deno installer over the window's tool context; without it, Deno is installed from its
    // configured release into the application's tools folder.
    using DenoMaker = std::function<std::unique_ptr<DenoInstaller>(const ToolContext &tools)>;
    MainWindow(QueueLoad queue, const QStringList &toolFolders, Preferences &preferences,
               DesktopActions desktop = DesktopActions::system(), const DenoMaker &makeDeno = {},
               QWidget *parent = nullptr);
    ~MainWindow() override;

    DownloadStore &store() const { return *m_store; }
    // The archive and history, in library.sqlite beside the queue file.
    Library &library() const { return *m_library; }
    const ToolContext &tools() const { return m_tools; }
    ToolStatusChecker &toolChecker() const { return *m_toolChecker; }
    YtDlpInstaller &installer() const { return *m_installer; }
    DenoInstaller &denoInstaller() const { return *m_denoInstaller; }
    // What the search sheet hands back: one add for all the links, then each result's title given to the
    // waiting job that holds its link.
    void addSearchResults(const QList<FoundVideo> &results);
    // Links from outside the window (the command line), added as if pasted and added by hand: what is no
    // link joins the input. None, nothing.
    void addLinks(const QStringList &links);
    // From now on, after each check of the tools and once a day at most, asks the release location of
    // the chosen channel for its latest yt-dlp. Until then only what the last look found is shown.
    void followYtDlpReleases();
    // Checks the followed channels whose check is due, as the preferences say how often.
    void checkDueSubscriptions();
    // Asks for a text file of links (File ▸ "Importer des liens…"), reads it on a worker, and adds its
    // links as if they had been pasted and added; a file that is no such list adds nothing and says why.
    void importLinks();
    void showDetails(const QUuid &id);
    // "Formats de la vidéo" for a waiting or failed job.
    void chooseFormats(const QUuid &id);
    // "Extrait…" of a waiting job; the clips chosen go to the store.
    void editClip(const QUuid &id);
    // A notice of the window's own, a key and its arguments for LF(), shown in the notice line in the
    // language of the moment until the store has something new to say.
    void showNotice(const char *key, const QVariantList &arguments);
    // The picker of the playlist being shown, if any.
    PlaylistPicker *playlistPicker() const { return m_playlistPicker; }
    // The one preferences dialog, shown at `section`.
    PreferencesDialog *
    openPreferences(PreferencesDialog::Section section = PreferencesDialog::Section::tools);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildSidebar();
    QWidget *buildMainArea();
    QWidget *buildHeader();
    QWidget *buildAddPanel();
    QWidget *buildQueueHeader();
    QWidget *buildJobList();
    QWidget *buildQueuePage();
    QWidget *buildFooter();
    void retranslate();
    // The usual minimum size, or the room on the screen where that is smaller, and the window inside it,
    // frame included.
    void fitToScreen();
    void refreshQueueState();
    // Counts a job that has just changed state, and tells the desktop of a failure and of a queue that
    // has run empty.
    void jobEnded(const VideoJob &job);
    void notifyInBackground(const QString &summary, const QString &body);
    void refreshEmptyState();
    void refreshFolder();
    void refreshNotice();
    void refreshSearch();
    void refreshToolWarning();

    void addToQueue();
    // Adds to the notice of the add that appended the jobs from row `firstAdded` on how many of them
    // were downloaded before: they are queued all the same.
    void countDownloadedBefore(qsizetype firstAdded);
    // What an add of links from outside the input left: its playlists to pick from, and what is no link
    // (`invalid`) after what the input holds, to be mended.
    void addedFromOutside(const QStringList &playlists, const QStringList &invalid);
    void linksRead(const QString &path, const LinkFile &read);
    // Playlists met by an add: one picker after the other, in the order they were met.
    void pickFromPlaylists(const QStringList &links);
    void showNextPlaylist();
    void paste();
    void openSearch();
    void chooseFolder();
    void clearFinished();
    void showFile(const QUuid &id);
    void applyFix(const QUuid &id, FailureFix fix);
    void setCookiesBrowser(const QString &browser);
    // The proxy, the speed limit and the fragments of the preferences (and the proxy's password from the
    // keyring) into the tool context, for what starts from now on.
    void applyConnection();
    // Once a day at most, after a check of the tools: asks the release location of the chosen channel
    // for its latest yt-dlp; what it said last is kept in the preferences.
    void lookForNewerYtDlp();
    void showNewerYtDlp();
    // Installs the newer yt-dlp when the preferences say so and no download runs.
    void updateYtDlpAutomatically();
    QString ytdlpReleaseBase() const;
    void setProxy(const QUrl &proxy);
    // Made when a proxy is first met: joining the session bus for nothing costs every start.
    KeyringSecret *proxyKeyring();
    // What the search sheet and the playlist picker ask of the archive.
    PlaylistPicker::DownloadedCheck downloadedCheck() const;
    // The compatibility and MP3 bitrate pickers as the preferences have them, shown for the format chosen.
    void showFormatChoices();
    // "Suivre" in a playlist picker.
    void followList(const QString &link, const QString &title, const QList<FoundVideo> &listed);
    // What a check of a followed channel found, queued with the channel's own choices.
    void queueNewVideos(const Subscription &subscription, const QList<FoundVideo> &videos);
    void editSubscription(qint64 id);

    // Destroyed in reverse order before the widgets: the view lets go of the proxy, the proxy of the model,
    // and the store goes last, before the tool context that everything starting a tool shares.
    ToolContext m_tools;
    std::unique_ptr<Library> m_library;
    std::unique_ptr<SubscriptionChecker> m_subscriptionChecker;
    std::unique_ptr<DownloadStore> m_store;
    std::unique_ptr<ToolStatusChecker> m_toolChecker;
    std::unique_ptr<YtDlpInstaller> m_installer;
    std::unique_ptr<DenoInstaller> m_denoInstaller;
    std::unique_ptr<JobListModel> m_model;
    std::unique_ptr<JobFilterProxy> m_proxy;
    Preferences &m_preferences;
    DesktopActions m_desktop;
    struct OwnNotice
    {
        const char *key = nullptr;
        QVariantList arguments;
    };
    OwnNotice m_ownNotice;
    QPointer<JobDetailsDialog> m_details;
    QPointer<FormatsDialog> m_formats;
    QPointer<ClipDialog> m_clipDialog;
    QPointer<VideoSearchSheet> m_searchSheet;
    QPointer<PlaylistPicker> m_playlistPicker;
    QStringList m_playlists;
    int m_playlistsShown = 0;
    int m_playlistsMet = 0;
    QPointer<PreferencesDialog> m_preferencesDialog;
    bool m_followsScreen = false;
    // Jobs waiting or downloading, and those that ended since the queue last ran empty.
    int m_pending = 0;
    int m_runFinished = 0;
    int m_runFailed = 0;
    // Jobs that failed for want of a JavaScript runtime, retried once Deno is installed and found.
    QList<QUuid> m_retryAfterDeno;
    // The proxy's password: kept in the keyring, known here once read from it.
    KeyringSecret *m_proxyKeyring = nullptr;
    YtDlpReleaseCheck *m_releaseCheck = nullptr;
    // The latest yt-dlp when it is newer than the one in use, else empty.
    QString m_newerYtDlp;
    bool m_followReleases = false;
    WrappingButton *m_updateYtDlp = nullptr;
    QString m_proxyPassword;

    QLabel *m_brand = nullptr;
    QLabel *m_libraryHeading = nullptr;
    QList<SidebarEntry *> m_filters;
    SidebarEntry *m_historyEntry = nullptr;
    SidebarEntry *m_subscriptionsEntry = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_queuePage = nullptr;
    HistoryView *m_history = nullptr;
    SubscriptionsView *m_subscriptions = nullptr;
    QTimer *m_subscriptionTimer = nullptr;
    QButtonGroup *m_filterGroup = nullptr;
    QLabel *m_languageLabel = nullptr;
    QComboBox *m_language = nullptr;
    QLabel *m_savedTitle = nullptr;
    QLabel *m_savedText = nullptr;
    WrappingButton *m_openFolder = nullptr;
    QLabel *m_toolWarning = nullptr;
    WrappingButton *m_checkTools = nullptr;

    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    CapsuleLabel *m_tally = nullptr;
    QLabel *m_addTitle = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_paste = nullptr;
    LinkInput *m_input = nullptr;
    QLabel *m_qualityLabel = nullptr;
    QComboBox *m_quality = nullptr;
    QLabel *m_formatLabel = nullptr;
    QComboBox *m_format = nullptr;
    QWidget *m_compatibilityPicker = nullptr;
    QLabel *m_compatibilityLabel = nullptr;
    QComboBox *m_compatibility = nullptr;
    QWidget *m_bitratePicker = nullptr;
    QLabel *m_bitrateLabel = nullptr;
    QComboBox *m_bitrate = nullptr;
    QLabel *m_parallelLabel = nullptr;
    QComboBox *m_parallel = nullptr;
    QLabel *m_automatic = nullptr;
    QPushButton *m_add = nullptr;
    QLabel *m_addNote = nullptr;

    QLabel *m_queueTitle = nullptr;
    QLineEdit *m_searchField = nullptr;
    QPushButton *m_pause = nullptr;
    QPushButton *m_start = nullptr;
    QStackedWidget *m_listStack = nullptr;
    JobListView *m_list = nullptr;
    QLabel *m_emptyTitle = nullptr;
    QLabel *m_emptyText = nullptr;

    QPushButton *m_chooseFolder = nullptr;
    ElidedLabel *m_folderPath = nullptr;
    ElidedLabel *m_notice = nullptr;
    QPushButton *m_clearFinished = nullptr;
    QLabel *m_drmNote = nullptr;
};
