// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobListView.h"

#include "ui/Icons.h"
#include "ui/JobDelegate.h"
#include "ui/JobListModel.h"
#include "ui/Theme.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

JobListView::JobListView(QWidget *parent)
    : QListView(parent)
    , m_delegate(new JobDelegate(this))
{
    setItemDelegate(m_delegate);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

void JobListView::keyPressEvent(QKeyEvent *event)
{
    const auto current = currentIndex();
    if (event->key() == Qt::Key_Delete && current.isValid()) {
        const auto actions = JobDelegate::actionsFor(current.data(JobListModel::StateRole).toString());
        if (actions.contains(JobDelegate::Action::Cancel))
            m_delegate->trigger(JobDelegate::Action::Cancel, current);
        return;
    }
    QListView::keyPressEvent(event);
}

void JobListView::contextMenuEvent(QContextMenuEvent *event)
{
    auto index = event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid())
        return;
    const QPersistentModelIndex target(index);
    QMenu menu(this);
    for (const auto action : JobDelegate::actionsFor(index.data(JobListModel::StateRole).toString())) {
        const auto icon = lumatrekIcon(JobDelegate::iconName(action), Theme::accent());
        menu.addAction(icon, JobDelegate::menuText(action), this, [this, action, target] {
            if (target.isValid())
                m_delegate->trigger(action, target);
        });
    }
    const auto position = event->reason() == QContextMenuEvent::Keyboard
                              ? viewport()->mapToGlobal(visualRect(index).center())
                              : event->globalPos();
    menu.exec(position);
}
