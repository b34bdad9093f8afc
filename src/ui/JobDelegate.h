// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JobStatus.h"

#include <QPersistentModelIndex>
#include <QRect>
#include <QStyledItemDelegate>
#include <QUuid>

#include <optional>
#include <utility>

class QAbstractItemView;

// Draws one job of the list from the model's roles: badge, title, tags, status line, progress bar and the
// row's icon buttons. The buttons are hit-tested with the very rectangles they are painted in; a click
// only signals the view, it never changes the store itself.
class JobDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The row's painted buttons, then what only its context menu and shortcuts offer.
    enum class Action { Cancel, Retry, ShowFile, Details, ChooseFormats, Clip };
    using Button = std::pair<Action, QRect>;

    explicit JobDelegate(QAbstractItemView *view);

    // The row's actions for a job state, left to right.
    static QList<Action> actionsFor(JobState state);
    // The buttons' actions and those of the context menu alone.
    static QList<Action> menuActionsFor(JobState state);
    // The help tip of an action's button (none for showing the file).
    static QString tip(Action action);
    // The action's entry in the row's context menu.
    static QString menuText(Action action);
    static QString iconName(Action action);

    QList<Button> buttons(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void trigger(Action action, const QModelIndex &index);
    // The button that the keyboard has reached in a row, ringed while the list has the focus.
    void setFocusedButton(const QModelIndex &index, std::optional<Action> action);
    std::optional<Action> focusedButton(const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

signals:
    void cancelRequested(const QUuid &id);
    void retryRequested(const QUuid &id);
    void showFileRequested(const QUuid &id);
    void detailsRequested(const QUuid &id);
    void formatsRequested(const QUuid &id);
    void clipRequested(const QUuid &id);

private:
    std::optional<Action> actionAt(const QStyleOptionViewItem &option, const QModelIndex &index,
                                   const QPoint &position) const;
    void setHovered(const QModelIndex &index, std::optional<Action> action);

    QAbstractItemView *m_view;
    QPersistentModelIndex m_hoveredIndex;
    std::optional<Action> m_hovered;
    QPersistentModelIndex m_pressedIndex;
    std::optional<Action> m_pressed;
    QPersistentModelIndex m_focusedIndex;
    std::optional<Action> m_focused;
};
