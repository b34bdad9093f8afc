// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"
#include "engine/BrowserCookies.h"
#include "services/ToolInstaller.h"

#include <QDialog>
#include <QUrl>

#include <optional>

class QBoxLayout;
class Preferences;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class ToolStatusChecker;

// The application's settings, one tab per section. The tools section shows what the last check found
// of yt-dlp, the JavaScript runtime and FFmpeg, checks again on request, and installs or updates the
// application's own yt-dlp, and its own Deno where no runtime was found or once it has one. The sign-in
// section picks the browser whose cookies yt-dlp reads; the files section, how new downloads are named.
// The general section sets the look, whether the computer stays awake while downloading, and what
// closing the window does while downloads wait or run, straight into `preferences`, and the subtitles
// section the languages, the automatic ones and the form of new jobs' subtitles. The dialog only
// shows and asks: the checker and the installers belong to the main window and go on while the dialog
// is closed, and the window keeps the choices.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Section { tools, signIn, files, general, subtitles };

    // `browsers` are those offered besides none; `cookiesBrowser` is the one chosen, "" for none.
    PreferencesDialog(ToolStatusChecker &checker, ToolInstaller &ytdlp, ToolInstaller &deno,
                      Preferences &preferences, const QList<CookieBrowser> &browsers = {},
                      const QString &cookiesBrowser = {}, QWidget *parent = nullptr);

    // Brings the section forward; the dialog is shown by the caller.
    void showSection(Section section);
    Section currentSection() const;
    // The install or update of yt-dlp, as its button starts it.
    void startUpdate();
    // The install or update of Deno, as its button starts it.
    void startDenoInstall();
    // Shows the browser chosen elsewhere (its yt-dlp value), "" for none.
    void showCookiesBrowser(const QString &browser);
    // The naming shown as chosen.
    void setFileNaming(FileNaming naming);
    // The proxy in use (its password shown masked), empty for none.
    void showProxy(const QUrl &proxy);
    // The latest yt-dlp when it is newer than the one in use, else empty.
    void showNewerYtDlp(const QString &version);

signals:
    // A browser picked for its cookies (its yt-dlp value), "" for none.
    void cookiesBrowserChosen(const QString &browser);
    void fileNamingChosen(FileNaming naming);
    // A proxy checked and applied (with its password, if any); empty for none.
    void proxyChosen(const QUrl &proxy);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the section shows of one installer: its button, the cancel button and the bar shown while it
    // works, and the sentence of its last outcome, kept to be said again in another language.
    struct InstallControls
    {
        InstallControls(ToolInstaller &tool, const char *install, const char *update, const char *busy)
            : installer(tool)
            , installKey(install)
            , updateKey(update)
            , busyKey(busy)
        {}

        ToolInstaller &installer;
        // The button's text for a first install and for an update, and what is said while it works.
        const char *installKey;
        const char *updateKey;
        const char *busyKey;
        QPushButton *start = nullptr;
        QPushButton *cancel = nullptr;
        QProgressBar *progress = nullptr;
        QLabel *outcome = nullptr;
        std::optional<std::pair<ToolInstaller::Outcome, QString>> last;
    };

    QWidget *buildToolsSection();
    QWidget *buildSignInSection(const QList<CookieBrowser> &browsers, const QString &chosen);
    // Makes the controls of `controls`: the two buttons at the end of `buttons`, the bar and the outcome
    // below in `column`.
    void buildInstallControls(InstallControls &controls, QBoxLayout *buttons, QBoxLayout *column);
    void startInstall(InstallControls &controls);
    // The speed limit, the proxy and the fragments at once, below the cookies.
    void buildConnectionControls(QWidget *section, QBoxLayout *layout);
    void applyProxy();
    // The way back to the yt-dlp that the last update replaced.
    void rollBack();
    QWidget *buildFilesSection();
    QWidget *buildGeneralSection();
    // The languages of new jobs' subtitles, searched by name, whether the site's automatic ones are
    // taken, and how they come.
    QWidget *buildSubtitlesSection();
    // Lists every language by its name in the interface language, in its alphabetical order, those
    // chosen checked; the search in progress still applies.
    void fillSubtitleLanguages();
    void filterSubtitleLanguages();
    // Checks the languages chosen and names them below the list.
    void showChosenLanguages();
    void retranslate();
    void refreshTools();
    void refreshInstall(InstallControls &controls);

    ToolStatusChecker &m_checker;
    Preferences &m_preferences;
    InstallControls m_ytdlpInstall;
    InstallControls m_denoInstall;
    QTabWidget *m_sections = nullptr;

    QWidget *m_tools = nullptr;
    QGridLayout *m_toolRows = nullptr;
    QLabel *m_ytdlp = nullptr;
    QLabel *m_runtimeName = nullptr;
    QLabel *m_runtime = nullptr;
    QLabel *m_ffmpeg = nullptr;
    QLabel *m_problem = nullptr;
    QPushButton *m_recheck = nullptr;
    QLabel *m_newerYtDlp = nullptr;
    QString m_newerVersion;
    QPushButton *m_rollback = nullptr;
    QCheckBox *m_autoUpdate = nullptr;
    QLabel *m_channelLabel = nullptr;
    QComboBox *m_channel = nullptr;
    // Deno's part: shown where no runtime was found, or once the application has its own copy.
    QWidget *m_denoPart = nullptr;
    QLabel *m_noRuntime = nullptr;
    QLabel *m_cookiesLabel = nullptr;
    QComboBox *m_cookies = nullptr;
    QLabel *m_cookiesNote = nullptr;
    QLabel *m_speedLimitLabel = nullptr;
    QComboBox *m_speedLimit = nullptr;
    QLabel *m_proxyLabel = nullptr;
    QLineEdit *m_proxy = nullptr;
    QLineEdit *m_proxyPassword = nullptr;
    QPushButton *m_applyProxy = nullptr;
    QLabel *m_proxyNote = nullptr;
    // The key of what the note says of the last proxy applied.
    const char *m_proxyNoteKey = nullptr;
    QLabel *m_fragmentsLabel = nullptr;
    QSpinBox *m_fragments = nullptr;
    QLabel *m_namingLabel = nullptr;
    QComboBox *m_naming = nullptr;
    QLabel *m_namingNote = nullptr;
    QLabel *m_chaptersLabel = nullptr;
    QComboBox *m_chapters = nullptr;
    QLabel *m_sponsorBlockLabel = nullptr;
    QComboBox *m_sponsorBlock = nullptr;
    QLabel *m_sponsorBlockNote = nullptr;
    // One per category, in the order of sponsorCategories.
    QList<QCheckBox *> m_sponsorCategories;
    QLabel *m_appearanceLabel = nullptr;
    QComboBox *m_appearance = nullptr;
    QCheckBox *m_preventSleep = nullptr;
    QLabel *m_closeChoiceLabel = nullptr;
    QComboBox *m_closeChoice = nullptr;
    QLabel *m_subscriptionChecksLabel = nullptr;
    QComboBox *m_subscriptionChecks = nullptr;
    QCheckBox *m_downloadNewVideos = nullptr;
    QLabel *m_subtitleLanguagesLabel = nullptr;
    QLineEdit *m_subtitleSearch = nullptr;
    QListWidget *m_subtitleLanguages = nullptr;
    QLabel *m_chosenLanguages = nullptr;
    QCheckBox *m_automaticSubtitles = nullptr;
    QLabel *m_subtitleModeLabel = nullptr;
    QComboBox *m_subtitleMode = nullptr;
    QPushButton *m_close = nullptr;
};
