// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BackgroundDownloads.h"

#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/DownloadActivity.h"
#include "engine/DownloadStore.h"
#include "ui/AppShell.h"
#include "ui/Icons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>

// The menu has no parent, so the unique_ptr owns it. It serves as the tray's context menu. Its
// actions start with empty texts, which refreshTray fills in.
BackgroundDownloads::BackgroundDownloads(AppShell &shell, QMainWindow *window, DownloadStore &store,
                                         const DownloadActivity &activity, Preferences &preferences,
                                         TrayCheck trayAvailable, Question ask, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_window(window)
    , m_store(store)
    , m_activity(activity)
    , m_preferences(preferences)
    , m_trayAvailable(std::move(trayAvailable))
    , m_ask(std::move(ask))
    , m_menu(std::make_unique<QMenu>())
{
    m_showAction = m_menu->addAction(QString());
    m_queueAction = m_menu->addAction(QString());
    m_menu->addSeparator();
    m_quitAction = m_menu->addAction(QString());
    connect(m_showAction, &QAction::triggered, this, &BackgroundDownloads::showWindow);
    // The same item either pauses a running queue or starts it.
    connect(m_queueAction, &QAction::triggered, this, [this] {
        if (m_store.scheduler().running())
            m_store.scheduler().setRunning(false);
        else
            m_store.start();
    });
    // Quitting from the tray goes through the shell, so it asks the same question as every other
    // way to quit.
    connect(m_quitAction, &QAction::triggered, &m_shell, &AppShell::requestQuit);
    // Named as it is opened, in the language of the moment.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &BackgroundDownloads::refreshTray);
    // Keeps the tray's texts and tooltip current while the icon is shown.
    connect(&m_activity, &DownloadActivity::changed, this, &BackgroundDownloads::refreshTray);
    connect(&m_store.scheduler(), &DownloadScheduler::runningChanged, this,
            &BackgroundDownloads::refreshTray);
    // On the application, as the shell's own filter is: installed later, it hears of the window's close
    // before the shell does.
    qApp->installEventFilter(this);
}

BackgroundDownloads::~BackgroundDownloads() = default;

bool BackgroundDownloads::systemTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// The Escape key, or a box closed without a choice, counts as cancel.
BackgroundDownloads::Reply BackgroundDownloads::defaultQuestion(QWidget *parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(L("Lumatrek"));
    box.setText(L("Continuer les téléchargements en arrière-plan ?"));
    box.setInformativeText(
        L("Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée."));
    auto *background = box.addButton(L("Continuer en arrière-plan"), QMessageBox::AcceptRole);
    auto *quit = box.addButton(L("Quitter"), QMessageBox::DestructiveRole);
    auto *cancel = box.addButton(L("Annuler"), QMessageBox::RejectRole);
    for (auto *button : {background, quit, cancel})
        button->setAccessibleName(button->text());
    box.setDefaultButton(background);
    box.setEscapeButton(cancel);
    auto *remember = new QCheckBox(L("Retenir ce choix"), &box);
    remember->setAccessibleName(remember->text());
    box.setCheckBox(remember);
    box.exec();
    const auto *clicked = box.clickedButton();
    const auto answer = clicked == background ? Answer::background
                        : clicked == quit     ? Answer::quit
                                              : Answer::cancel;
    // "Retenir ce choix" is kept only with background or quit. A cancel is never remembered.
    return {answer, answer != Answer::cancel && remember->isChecked()};
}

bool BackgroundDownloads::inBackground() const
{
    // True only while the tray icon exists and is visible.
    return m_tray && m_tray->isVisible();
}

bool BackgroundDownloads::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // Returning true swallows the close before the shell's filter sees it.
        if (event->type() == QEvent::Close)
            return handleClose(event);
        // Once the window is back on screen, the tray icon goes away.
        if (event->type() == QEvent::Show && m_tray)
            m_tray->hide();
    }
    return QObject::eventFilter(watched, event);
}

bool BackgroundDownloads::handleClose(QEvent *event)
{
    // Waiting downloads count too, since the queue would still go on to them.
    const bool pending = m_activity.running() + m_activity.waiting() > 0;
    // Each case here hands the close on to the shell's own confirmation: the application is
    // already ending, nothing is left to download, or no tray can hold the application.
    if (m_shell.quitting() || !pending || !m_trayAvailable())
        return false;
    auto answer = Answer::cancel;
    switch (m_preferences.closeWithDownloads()) {
    case Preferences::CloseWithDownloads::background:
        answer = Answer::background;
        break;
    case Preferences::CloseWithDownloads::quit:
        answer = Answer::quit;
        break;
    case Preferences::CloseWithDownloads::ask: {
        const auto reply = m_ask(m_window);
        answer = reply.answer;
        // A remembered answer other than background is stored as quit.
        if (reply.remember)
            m_preferences.setCloseWithDownloads(answer == Answer::background
                                                    ? Preferences::CloseWithDownloads::background
                                                    : Preferences::CloseWithDownloads::quit);
        break;
    }
    }
    switch (answer) {
    case Answer::background:
        goToBackground();
        break;
    case Answer::quit:
        // Answered already: the close goes on as the end of the application.
        m_shell.prepareQuit();
        return false;
    case Answer::cancel:
        break;
    }
    // Both background and cancel keep the application open. For background, the window is already
    // hidden.
    event->ignore();
    return true;
}

void BackgroundDownloads::goToBackground()
{
    // The icon is built on the first trip to the background and then reused. Being a child of this
    // object, it lives as long as this object does.
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(logoIcon(), this);
        m_tray->setContextMenu(m_menu.get());
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // A single or double click brings the window back. A context click opens the menu
            // instead.
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                showWindow();
        });
    }
    // Refreshed before it is shown, so the icon never appears with a stale tooltip.
    refreshTray();
    m_tray->show();
    m_window->hide();
}

void BackgroundDownloads::showWindow()
{
    // showNormal also restores a hidden or minimised window. Its Show event then hides the tray
    // icon through eventFilter.
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

// Every text is set again on each call, which is how the menu follows a change of interface
// language.
void BackgroundDownloads::refreshTray()
{
    m_showAction->setText(L("Afficher Lumatrek"));
    const bool running = m_store.scheduler().running();
    m_queueAction->setText(running ? L("Mettre en pause") : L("Tout télécharger"));
    // The action is enabled while the queue runs, so it can pause it, or while something waits, so
    // it can start it. With neither, there is nothing to do.
    m_queueAction->setEnabled(running || m_activity.waiting() > 0);
    m_quitAction->setText(L("Quitter"));
    if (m_tray)
        m_tray->setToolTip(m_activity.summary());
}
