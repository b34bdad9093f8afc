// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"
#include "engine/BrowserCookies.h"
#include "services/YtDlpInstaller.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class ToolStatusChecker;

// The application's settings, one tab per section. The tools section shows what the last check found
// of yt-dlp, the JavaScript runtime and FFmpeg, checks again on request, and installs or updates the
// application's own yt-dlp. The sign-in section picks the browser whose cookies yt-dlp reads; the files
// section, how new downloads are named. The dialog only shows and asks: the checker and the installer
// belong to the main window and go on while the dialog is closed, and the window keeps the choices.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Section { tools, signIn, files };

    // `browsers` are those offered besides none; `cookiesBrowser` is the one chosen, "" for none.
    PreferencesDialog(ToolStatusChecker &checker, YtDlpInstaller &installer,
                      const QList<CookieBrowser> &browsers = {}, const QString &cookiesBrowser = {},
                      QWidget *parent = nullptr);

    // Brings the section forward; the dialog is shown by the caller.
    void showSection(Section section);
    Section currentSection() const;
    // The install or update of yt-dlp, as its button starts it.
    void startUpdate();
    // The naming shown as chosen.
    void setFileNaming(FileNaming naming);

signals:
    // A browser picked for its cookies (its yt-dlp value), "" for none.
    void cookiesBrowserChosen(const QString &browser);
    void fileNamingChosen(FileNaming naming);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildToolsSection();
    QWidget *buildSignInSection(const QList<CookieBrowser> &browsers, const QString &chosen);
    QWidget *buildFilesSection();
    void retranslate();
    void refreshTools();
    void refreshInstall();

    ToolStatusChecker &m_checker;
    YtDlpInstaller &m_installer;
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
    QLabel *m_namingLabel = nullptr;
    QComboBox *m_naming = nullptr;
    QLabel *m_namingNote = nullptr;
    QPushButton *m_close = nullptr;
    // The last install's outcome, kept to be said again in another language.
    std::optional<std::pair<YtDlpInstaller::Outcome, QString>> m_lastOutcome;
};
