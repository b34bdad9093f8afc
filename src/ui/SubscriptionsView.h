// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class Library;
class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class SubscriptionChecker;

// The page of followed channels and playlists: each one with its last check and how many videos that
// check queued, and "Vérifier maintenant", "Modifier…" and "Ne plus suivre". Keys in the list: Return
// checks, Ctrl+E edits, Delete unfollows; the context menu (menu key, Shift+F10) holds them all, and Tab
// reaches the buttons. It only asks: the window carries the actions out.
class SubscriptionsView : public QWidget
{
    Q_OBJECT

public:
    SubscriptionsView(const Library &library, const SubscriptionChecker &checker, QWidget *parent = nullptr);

    QTreeWidget *list() const { return m_list; }
    void retranslate();

signals:
    void checkRequested(qint64 id);
    void editRequested(qint64 id);
    void unfollowRequested(qint64 id);

private:
    void refresh();
    void refreshActions();
    qint64 chosen() const;

    const Library &m_library;
    const SubscriptionChecker &m_checker;
    QLabel *m_title = nullptr;
    QStackedWidget *m_stack = nullptr;
    QTreeWidget *m_list = nullptr;
    QLabel *m_empty = nullptr;
    QAction *m_checkAction = nullptr;
    QAction *m_editAction = nullptr;
    QAction *m_unfollowAction = nullptr;
    QList<std::pair<QAction *, QPushButton *>> m_buttons;
};
