// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

class JobDelegate;

// The job list: one painted row per job, uniform heights so that thousands of jobs scroll smoothly, the
// row's actions also reachable from the keyboard (Delete cancels) and from a context menu.
class JobListView : public QListView
{
    Q_OBJECT

public:
    explicit JobListView(QWidget *parent = nullptr);
    JobDelegate *jobDelegate() const { return m_delegate; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    JobDelegate *m_delegate;
};
