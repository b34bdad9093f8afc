// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/HistoryEntry.h"

#include <QList>
#include <QListView>
#include <QWidget>

class HistoryModel;
class Library;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The page of the history: every download that ever finished, newest first, with a search field and
// the actions on the chosen entries. Keys: Down from the field into the list; in the list Return opens
// the file, Ctrl+Return shows it in its folder, Ctrl+R downloads it again, Delete removes it; the
// context menu (menu key, Shift+F10) holds them all, and Tab reaches the buttons. It only asks: the window
// carries the actions out.
class HistoryView : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryView(const Library &library, QWidget *parent = nullptr);

    HistoryModel &model() const { return *m_model; }
    QListView *list() const { return m_list; }
    QLineEdit *searchField() const { return m_search; }
    void retranslate();

signals:
    void openRequested(const QString &file);
    void showFileRequested(const QString &file);
    void downloadAgainRequested(const HistoryEntry &entry);
    void removeRequested(const QList<qint64> &ids);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshActions();
    void refreshCount();
    QList<HistoryEntry> chosen() const;

    const Library &m_library;
    HistoryModel *m_model;
    QLabel *m_title = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_count = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_empty = nullptr;
    QLabel *m_missing = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_showAction = nullptr;
    QAction *m_againAction = nullptr;
    QAction *m_removeAction = nullptr;
    QList<std::pair<QAction *, QPushButton *>> m_buttons;
};
