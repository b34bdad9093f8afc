// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class DownloadStore;

class QAction;
class QMainWindow;
class QMenu;
class QSessionManager;
class QTranslator;
class QWidget;

// Applies an interface language to the whole application: the language of L() and LF(), layout
// direction (right to left for "ar"), default locale, and Qt's own dialog texts. Installing the translator
// sends QEvent::LanguageChange to every widget, which is how each one re-translates itself.
void applyInterfaceLanguage(const QString &code);

// The application around the main window: its menus, and the one confirmation that every request to quit
// goes through (window closed, Ctrl+Q, the desktop session ending). Signals that cannot ask take the
// "Fermer" path without the question.
class AppShell : public QObject
{
    Q_OBJECT

public:
    struct HelpActions
    {
        std::function<void()> report;
        std::function<void()> checkUpdates;
        // File menu, "Préférences…"
        std::function<void()> preferences;
        // File menu, "Importer des liens…"
        std::function<void()> importLinks;
    };
    // Answers true for "Fermer", false for "Continuer" or a dismissed question; `downloading` when a
    // download would be cut short.
    using QuitQuestion = std::function<bool(QWidget *parent, bool downloading)>;

    // `downloads` is the queue whose downloads stop when the application ends (none in a window
    // without one).
    AppShell(QMainWindow *window, DownloadStore *downloads, HelpActions help,
             QuitQuestion askToQuit = defaultQuitQuestion, QObject *parent = nullptr);

    static bool defaultQuitQuestion(QWidget *parent, bool downloading);

    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }

    // Asks, and on "Fermer" stops every download and writes the queue. True when the application may end.
    bool confirmQuit();
    // The Quit command, from the menu, Ctrl+Q or the tray: asks, then ends. Unlike closing the window,
    // it never leaves the downloads running in the background.
    void requestQuit();
    // The application is on its way out: its window closes without another question.
    bool quitting() const { return m_quitting; }
    // Stops and ends without asking (termination signals).
    void quitWithoutAsking();
    // Stops every download and writes the queue without asking, as "Fermer" does, so that the window's
    // close now under way ends the application.
    void prepareQuit();
    void commitData(QSessionManager &manager);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    QMainWindow *m_window;
    DownloadStore *m_downloads;
    HelpActions m_help;
    QuitQuestion m_askToQuit;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_importAction = nullptr;
    QAction *m_preferencesAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_reportAction = nullptr;
    QAction *m_updateAction = nullptr;
    bool m_quitting = false;
    bool m_asking = false;
};
