// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobListAccessible.h"

#include "ui/JobDelegate.h"
#include "ui/JobListModel.h"
#include "ui/JobListView.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QUuid>

namespace {

class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    RowAccessible(JobListView *view, const QModelIndex &index)
        : m_view(view)
        , m_index(index)
    {}

    QModelIndex index() const { return m_index; }

    bool isValid() const override { return m_view && m_index.isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return m_index.data(Qt::AccessibleTextRole).toString();
        if (kind == QAccessible::Description)
            return m_index.data(JobListModel::UrlRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const auto area = m_view->visualRect(m_index);
        return {m_view->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (isValid()) {
            const bool current = m_view->currentIndex() == QModelIndex(m_index);
            state.focused = current && m_view->hasFocus();
            state.selected = current;
            state.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(m_index));
            state.offscreen = state.invisible;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    // The row's painted buttons, by the names they show as help tips and in the context menu.
    QStringList actionNames() const override
    {
        QStringList names;
        if (!isValid())
            return names;
        for (const auto action : actions())
            names << JobDelegate::menuText(action);
        return names;
    }

    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        for (const auto action : actions()) {
            if (JobDelegate::menuText(action) == name) {
                m_view->jobDelegate()->trigger(action, m_index);
                return;
            }
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QList<JobDelegate::Action> actions() const
    {
        return JobDelegate::actionsFor(m_index.data(JobListModel::StateRole).toString());
    }

    QPointer<JobListView> m_view;
    QPersistentModelIndex m_index;
};

// The list, whose children are its rows. A row's interface lives as long as the row, so that an
// assistive technology holding it keeps talking about the same job.
class ListAccessible : public QAccessibleWidget
{
public:
    explicit ListAccessible(JobListView *view)
        : QAccessibleWidget(view, QAccessible::List)
    {}

    ~ListAccessible() override { forgetRows(); }

    int childCount() const override
    {
        const auto *model = view()->model();
        return model ? model->rowCount() : 0;
    }

    QAccessibleInterface *child(int row) const override
    {
        const auto *model = view()->model();
        if (!model || row < 0 || row >= model->rowCount())
            return nullptr;
        const auto index = model->index(row, 0);
        const auto key = index.data(JobListModel::IdRole).toUuid();
        if (const auto id = m_rows.value(key)) {
            auto *known = static_cast<RowAccessible *>(QAccessible::accessibleInterface(id));
            if (known && known->isValid() && known->index() == index)
                return known;
            if (known)
                QAccessible::deleteAccessibleInterface(id);
        }
        auto *made = new RowAccessible(view(), index);
        m_rows.insert(key, QAccessible::registerAccessibleInterface(made));
        if (m_rows.size() > 2 * qMax(64, childCount()))
            prune();
        return made;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *row = dynamic_cast<const RowAccessible *>(child);
        return row && row->isValid() ? row->index().row() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const auto point = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const auto index = view()->indexAt(point);
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const auto current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    JobListView *view() const { return static_cast<JobListView *>(widget()); }

    // Rows that left the list (or moved in it) give their interfaces back.
    void prune() const
    {
        for (auto it = m_rows.begin(); it != m_rows.end();) {
            auto *row = static_cast<RowAccessible *>(QAccessible::accessibleInterface(it.value()));
            if (row && row->isValid() && row->index().data(JobListModel::IdRole).toUuid() == it.key()) {
                ++it;
                continue;
            }
            if (row)
                QAccessible::deleteAccessibleInterface(it.value());
            it = m_rows.erase(it);
        }
    }

    void forgetRows()
    {
        for (const auto id : std::as_const(m_rows)) {
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        }
        m_rows.clear();
    }

    mutable QHash<QUuid, QAccessible::Id> m_rows;
};

} // namespace

QAccessibleInterface *jobListAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("JobListView")) {
        if (auto *view = qobject_cast<JobListView *>(object))
            return new ListAccessible(view);
    }
    return nullptr;
}
