// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ItemListAccessible.h"

ListRowAccessible::ListRowAccessible(QAbstractItemView *view, const QModelIndex &index, int descriptionRole)
    : m_view(view)
    , m_index(index)
    , m_descriptionRole(descriptionRole)
{}

bool ListRowAccessible::isValid() const
{
    // A row is valid only while the view still exists, because the QPointer clears itself when the
    // view is destroyed, and while the persistent index still points at a row, because removing
    // that row invalidates it.
    return m_view && m_index.isValid();
}

QWindow *ListRowAccessible::window() const
{
    return m_view->window()->windowHandle();
}

QAccessibleInterface *ListRowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view);
}

QString ListRowAccessible::text(QAccessible::Text kind) const
{
    if (!isValid())
        return {};
    if (kind == QAccessible::Name)
        return m_index.data(Qt::AccessibleTextRole).toString();
    if (kind == QAccessible::Description)
        return m_index.data(m_descriptionRole).toString();
    return {};
}

QRect ListRowAccessible::rect() const
{
    if (!isValid())
        return {};
    const auto area = m_view->visualRect(m_index);
    return {m_view->viewport()->mapToGlobal(area.topLeft()), area.size()};
}

bool ListRowAccessible::isCurrent() const
{
    // The persistent index is converted back to a plain index so that it can be compared with the
    // view's current index.
    return m_view->currentIndex() == QModelIndex(m_index);
}

QAccessible::State ListRowAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    if (isValid()) {
        state.focused = isCurrent() && m_view->hasFocus();
        // A row that is scrolled out of the viewport reports itself as both invisible and
        // offscreen. Both flags come from one test: whether the row's visual rectangle intersects
        // the viewport's rectangle.
        state.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(m_index));
        state.offscreen = state.invisible;
    }
    return state;
}

void *ListRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered, which is how the subclass's actions reach assistive
    // technology. Every other interface type gets null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

ItemListAccessible::ItemListAccessible(QAbstractItemView *view, int idRole, RowFactory makeRow)
    : QAccessibleWidget(view, QAccessible::List)
    , m_idRole(idRole)
    , m_makeRow(std::move(makeRow))
{}

ItemListAccessible::~ItemListAccessible()
{
    // Only ids whose interfaces are still registered are deleted. Entries whose interface is
    // already gone are skipped.
    for (const auto id : std::as_const(m_rows)) {
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    }
}

int ItemListAccessible::childCount() const
{
    const auto *model = view()->model();
    return model ? model->rowCount() : 0;
}

QAccessibleInterface *ItemListAccessible::child(int row) const
{
    const auto *model = view()->model();
    if (!model || row < 0 || row >= model->rowCount())
        return nullptr;
    const auto index = model->index(row, 0);
    const auto key = keyOf(index);
    // Rows are found by their id-role key, not by their position. A cached interface is returned
    // again only if it is still valid and still points at the same index. One whose row moved or
    // vanished is deleted, and a fresh one is registered under the same key.
    if (const auto id = m_rows.value(key)) {
        auto *known = static_cast<ListRowAccessible *>(QAccessible::accessibleInterface(id));
        if (known && known->isValid() && known->index() == index)
            return known;
        if (known)
            QAccessible::deleteAccessibleInterface(id);
    }
    auto *made = m_makeRow(index);
    m_rows.insert(key, QAccessible::registerAccessibleInterface(made));
    // Pruning waits until the cache holds more than twice the row count, with a floor of 64. For a
    // list of 100 rows it runs at 201 entries; for 10 rows it runs at 129. This way a full scan
    // does not run on every lookup.
    if (m_rows.size() > 2 * qMax(64, childCount()))
        prune();
    return made;
}

int ItemListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *row = dynamic_cast<const ListRowAccessible *>(child);
    // The position comes from the persistent index, so it follows the row when the row moves. A
    // row that is no longer valid reports -1.
    return row && row->isValid() ? row->index().row() : -1;
}

QAccessibleInterface *ItemListAccessible::childAt(int x, int y) const
{
    // The assistive technology asks in screen coordinates, so the point is mapped into the
    // viewport before the view's hit test.
    const auto index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *ItemListAccessible::focusChild() const
{
    const auto current = view()->currentIndex();
    // A focus child exists only while the list itself has the focus and has a current row.
    return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

void ItemListAccessible::prune() const
{
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        auto *row = static_cast<ListRowAccessible *>(QAccessible::accessibleInterface(it.value()));
        // An entry is kept only if its interface is still registered and valid, and if the key of
        // its index still matches the entry's key. Otherwise the registered interface, if any, is
        // deleted and the entry is erased.
        if (row && row->isValid() && keyOf(row->index()) == it.key()) {
            ++it;
            continue;
        }
        if (row)
            QAccessible::deleteAccessibleInterface(it.value());
        it = m_rows.erase(it);
    }
}
