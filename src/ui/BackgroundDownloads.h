// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class AppShell;
class DownloadActivity;
class DownloadStore;
class Preferences;
class QAction;
class QMainWindow;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// Downloads that go on once the window is closed, on a desktop with a system tray. Closing the window
// while jobs wait or run asks whether to go on in the background, to quit, or to stay (the first two
// answers can be kept in the preferences). In the background the window is hidden and an icon in the
// tray stands for it: its tip tells how many downloads run and wait, its menu shows the window again,
// pauses or starts the queue, and quits. Showing the window, by any way, takes the icon away.
// Without a tray, or with nothing to download, closing goes on to the shell's own question.
class BackgroundDownloads : public QObject
{
    Q_OBJECT

public:
    enum class Answer { background, quit, cancel };
    struct Reply
    {
        Answer answer = Answer::cancel;
        // Whether to give the same answer from now on without asking.
        bool remember = false;
    };
    using Question = std::function<Reply(QWidget *parent)>;
    // Asked when the window closes: whether the desktop has a tray at that moment.
    using TrayCheck = std::function<bool()>;

    // Made after `shell`, so that it hears of the window's close first; everything given must outlive it.
    BackgroundDownloads(AppShell &shell, QMainWindow *window, DownloadStore &store,
                        const DownloadActivity &activity, Preferences &preferences,
                        TrayCheck trayAvailable = systemTrayAvailable, Question ask = defaultQuestion,
                        QObject *parent = nullptr);
    ~BackgroundDownloads() override;

    static bool systemTrayAvailable();
    static Reply defaultQuestion(QWidget *parent);

    bool inBackground() const;
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    QMenu *trayMenu() const { return m_menu.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a close of the window does; true when it is taken care of here.
    bool handleClose(QEvent *event);
    void goToBackground();
    void showWindow();
    void refreshTray();

    AppShell &m_shell;
    QMainWindow *m_window;
    DownloadStore &m_store;
    const DownloadActivity &m_activity;
    Preferences &m_preferences;
    TrayCheck m_trayAvailable;
    Question m_ask;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_showAction = nullptr;
    QAction *m_queueAction = nullptr;
    QAction *m_quitAction = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
};
