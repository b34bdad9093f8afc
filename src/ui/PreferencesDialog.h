// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/YtDlpInstaller.h"

#include <QDialog>

#include <optional>

class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class ToolStatusChecker;

// The application's settings, one tab per section. The tools section shows what the last check found
// of yt-dlp, the JavaScript runtime and FFmpeg, checks again on request, and installs or updates the
// application's own yt-dlp. The dialog only shows and asks: the checker and the installer belong to the
// main window and go on while the dialog is closed.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Section { tools };

    PreferencesDialog(ToolStatusChecker &checker, YtDlpInstaller &installer, QWidget *parent = nullptr);

    // Brings the section forward; the dialog is shown by the caller.
    void showSection(Section section);
    Section currentSection() const;
    // The install or update of yt-dlp, as its button starts it.
    void startUpdate();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildToolsSection();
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
    QPushButton *m_close = nullptr;
    // The last install's outcome, kept to be said again in another language.
    std::optional<std::pair<YtDlpInstaller::Outcome, QString>> m_lastOutcome;
};
