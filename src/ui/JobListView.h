// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

class JobDelegate;

// The job list: one painted row per job, uniform heights so that thousands of jobs scroll smoothly, the
// row's actions also reachable from the keyboard and from a context menu. Return and a double click
// open the details; the arrows across a row reach its buttons, which Return or Space then press; Delete
// cancels; Ctrl+Shift+F and Ctrl+E open a job's formats and clip.
class JobListView : public QListView
{
    Q_OBJECT

public:
    explicit JobListView(QWidget *parent = nullptr);
    JobDelegate *jobDelegate() const { return m_delegate; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void moveButtonFocus(int step);

    JobDelegate *m_delegate;
};
