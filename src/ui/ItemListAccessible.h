// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

#include <functional>

// One row of a painted list, for assistive technology: an item named by the model's accessible text
// and described by `descriptionRole`, whose actions the subclass gives.
class ListRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ListRowAccessible(QAbstractItemView *view, const QModelIndex &index, int descriptionRole);

    QModelIndex index() const { return m_index; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // Focusable, focused while current in a focused list, invisible when scrolled away.
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    QAbstractItemView *view() const { return m_view; }
    bool isCurrent() const;

private:
    QPointer<QAbstractItemView> m_view;
    QPersistentModelIndex m_index;
    int m_descriptionRole;
};

// A painted list whose children are its rows. A row's interface lives as long as the row (found again
// by `idRole`), so that an assistive technology holding it keeps talking about the same item.
class ItemListAccessible : public QAccessibleWidget
{
public:
    using RowFactory = std::function<ListRowAccessible *(const QModelIndex &)>;
    ItemListAccessible(QAbstractItemView *view, int idRole, RowFactory makeRow);
    ~ItemListAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int row) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }
    QString keyOf(const QModelIndex &index) const { return index.data(m_idRole).toString(); }
    // Rows that left the list (or moved in it) give their interfaces back.
    void prune() const;

    int m_idRole;
    RowFactory m_makeRow;
    mutable QHash<QString, QAccessible::Id> m_rows;
};
