// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BrowserCookies.h"
#include "services/YtDlpInstaller.h"

#include <QDialog>

#include <optional>

class Preferences;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class ToolStatusChecker;

// The application's settings, one tab per section. The tools section shows what the last check found
// of yt-dlp, the JavaScript runtime and FFmpeg, checks again on request, and installs or updates the
// application's own yt-dlp. The sign-in section picks the browser whose cookies yt-dlp reads. The
// general section sets the look, whether the computer stays awake while downloading, and what closing
// the window does while downloads wait or run, straight into `preferences`. The dialog only shows and
// asks: the checker and the installer belong to the main window and go on while the dialog is closed,
// and the window keeps the chosen browser.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Section { tools, signIn, general };

    // `browsers` are those offered besides none; `cookiesBrowser` is the one chosen, "" for none.
    PreferencesDialog(ToolStatusChecker &checker, YtDlpInstaller &installer, Preferences &preferences,
                      const QList<CookieBrowser> &browsers = {}, const QString &cookiesBrowser = {},
                      QWidget *parent = nullptr);

    // Brings the section forward; the dialog is shown by the caller.
    void showSection(Section section);
    Section currentSection() const;
    // The install or update of yt-dlp, as its button starts it.
    void startUpdate();

signals:
    // A browser picked for its cookies (its yt-dlp value), "" for none.
    void cookiesBrowserChosen(const QString &browser);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildToolsSection();
    QWidget *buildSignInSection(const QList<CookieBrowser> &browsers, const QString &chosen);
    QWidget *buildGeneralSection();
    void retranslate();
    void refreshTools();
    void refreshInstall();

    ToolStatusChecker &m_checker;
    YtDlpInstaller &m_installer;
    Preferences &m_preferences;
    QTabWidget *m_sections = nullptr;

    QWidget *m_tools = nullptr;
    QFormLayout *m_toolRows = nullptr;
    QLabel *m_ytdlp = nullptr;
    QLabel *m_runtimeName = nullptr;
    QLabel *m_runtime = nullptr;
    QLabel *m_ffmpeg = nullptr;
    QLabel *m_problem = nullptr;
    QPushButton *m_recheck = nullptr;
    QPushButton *m_install = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_outcome = nullptr;
    QLabel *m_cookiesLabel = nullptr;
    QComboBox *m_cookies = nullptr;
    QLabel *m_cookiesNote = nullptr;
    QLabel *m_appearanceLabel = nullptr;
    QComboBox *m_appearance = nullptr;
    QCheckBox *m_preventSleep = nullptr;
    QLabel *m_closeChoiceLabel = nullptr;
    QComboBox *m_closeChoice = nullptr;
    QPushButton *m_close = nullptr;
    // The last install's outcome, kept to be said again in another language.
    std::optional<std::pair<YtDlpInstaller::Outcome, QString>> m_lastOutcome;
};
