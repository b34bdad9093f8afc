// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobListView.h"

#include "ui/Controls.h"
#include "ui/Icons.h"
#include "ui/JobDelegate.h"
#include "ui/JobListAccessible.h"
#include "ui/JobListModel.h"
#include "ui/Theme.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

JobListView::JobListView(QWidget *parent)
    : QListView(parent)
    , m_delegate(new JobDelegate(this))
{
    // The delegate is parented to the view, which owns it; the accessibility and key handling
    // below both reach the row's buttons through it.
    setItemDelegate(m_delegate);
    preparePaintedList(this);
    // The static local runs its lambda once per process, so the accessibility factory is installed
    // only once however many lists are made.
    static const bool accessible = [] {
        QAccessible::installFactory(jobListAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
}

void JobListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const auto position = event->position().toPoint();
    const auto index = indexAt(position);
    // A double click off any row, or with another button, keeps the list's default handling.
    if (!index.isValid() || event->button() != Qt::LeftButton) {
        QListView::mouseDoubleClickEvent(event);
        return;
    }
    // The option is rebuilt as the view paints it, so the delegate computes the same button
    // rectangles the row is drawn with.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const auto buttons = m_delegate->buttons(option, index);
    // A double click on one of the painted buttons is two presses of that button, not the row's.
    if (std::any_of(buttons.cbegin(), buttons.cend(),
                    [&](const JobDelegate::Button &button) { return button.second.contains(position); })) {
        QListView::mouseDoubleClickEvent(event);
        return;
    }
    // Anywhere else on the row opens the job's details.
    m_delegate->trigger(JobDelegate::Action::Details, index);
}

void JobListView::keyPressEvent(QKeyEvent *event)
{
    const auto current = currentIndex();
    // The actions of the context menu alone have keys of their own.
    const std::pair<QKeyCombination, JobDelegate::Action> menuKeys[] = {
        {QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_F), JobDelegate::Action::ChooseFormats},
        {QKeyCombination(Qt::CTRL, Qt::Key_E), JobDelegate::Action::Clip},
    };
    // These keys are checked before the modifier test below, since both combinations carry
    // modifiers. A combination whose action the job's state does not offer is swallowed without
    // effect.
    for (const auto &[keys, action] : menuKeys) {
        if (current.isValid() && event->keyCombination() == keys) {
            if (JobDelegate::menuActionsFor(current.data(JobListModel::StateRole).value<JobState>())
                    .contains(action))
                m_delegate->trigger(action, current);
            return;
        }
    }
    // Other keys pressed with modifiers (the keypad one aside) and keys with no current row go to
    // the list, which handles for example Shift+Down.
    if (!current.isValid() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QListView::keyPressEvent(event);
        return;
    }
    const auto focused = m_delegate->focusedButton(current);
    switch (event->key()) {
    case Qt::Key_Delete:
        // Delete cancels only when the row's buttons include Cancel for the job's state.
        if (JobDelegate::actionsFor(current.data(JobListModel::StateRole).value<JobState>())
                .contains(JobDelegate::Action::Cancel))
            m_delegate->trigger(JobDelegate::Action::Cancel, current);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return presses the focused button, or opens the details when the row itself has focus.
        m_delegate->trigger(focused.value_or(JobDelegate::Action::Details), current);
        return;
    case Qt::Key_Space:
        if (focused)
            m_delegate->trigger(*focused, current);
        return;
    case Qt::Key_Right:
    case Qt::Key_Left:
        // Across the row as it is drawn: the buttons sit at the trailing end.
        moveButtonFocus((event->key() == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight) ? 1 : -1);
        return;
    case Qt::Key_Escape:
        // Escape first takes focus off a button and back to the row; with no button focused it
        // goes to the list.
        if (focused) {
            m_delegate->setFocusedButton(current, std::nullopt);
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void JobListView::moveButtonFocus(int step)
{
    const auto current = currentIndex();
    const auto actions = JobDelegate::actionsFor(current.data(JobListModel::StateRole).value<JobState>());
    const auto focused = m_delegate->focusedButton(current);
    // -1 stands for the row itself, before its first button.
    const auto position = focused ? actions.indexOf(*focused) : -1;
    // Clamped between the row and the last button. With two buttons, a step of +1 from index 1
    // stays at 1, and a step of -1 from the row stays on the row.
    const auto next = qBound<qsizetype>(-1, position + step, actions.size() - 1);
    m_delegate->setFocusedButton(current, next < 0 ? std::nullopt : std::optional(actions.at(next)));
}

void JobListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // A newly current row always starts with no button focused.
    m_delegate->setFocusedButton(current, std::nullopt);
    QListView::currentChanged(current, previous);
}

void JobListView::contextMenuEvent(QContextMenuEvent *event)
{
    // A menu opened from the keyboard is for the current row; one opened with the mouse is for the
    // row under the pointer.
    auto index = event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid())
        return;
    // The persistent index follows the job if rows move while the menu is open, and becomes
    // invalid if the job is removed, so the action then does nothing.
    const QPersistentModelIndex target(index);
    QMenu menu(this);
    for (const auto action :
         JobDelegate::menuActionsFor(index.data(JobListModel::StateRole).value<JobState>())) {
        const auto icon = lumatrekIcon(JobDelegate::iconName(action), &Theme::accent);
        menu.addAction(icon, JobDelegate::menuText(action), this, [this, action, target] {
            if (target.isValid())
                m_delegate->trigger(action, target);
        });
    }
    // From the keyboard, the menu opens at the centre of the row.
    const auto position = event->reason() == QContextMenuEvent::Keyboard
                              ? viewport()->mapToGlobal(visualRect(index).center())
                              : event->globalPos();
    menu.exec(position);
}
