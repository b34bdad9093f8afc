// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobListAccessible.h"

#include "ui/ItemListAccessible.h"
#include "ui/JobDelegate.h"
#include "ui/JobListModel.h"
#include "ui/JobListView.h"

namespace {

// A job: its actions are the buttons its row paints, by the names they show as help tips and in the
// context menu.
class RowAccessible : public ListRowAccessible
{
public:
    RowAccessible(JobListView *view, const QModelIndex &index)
        : ListRowAccessible(view, index, JobListModel::UrlRole)
    {}

    // A row is reported as selected when it is the view's current row, whatever the selection
    // model holds.
    QAccessible::State state() const override
    {
        auto state = ListRowAccessible::state();
        state.selectable = true;
        state.selected = isValid() && isCurrent();
        return state;
    }

    QStringList actionNames() const override
    {
        // A row whose index is no longer valid offers no actions and ignores requests, since its
        // job may have left the list.
        QStringList names;
        if (!isValid())
            return names;
        // The names come from the same list that builds the context menu for this state, so a
        // screen reader is offered exactly the menu's actions.
        for (const auto action : actions())
            names << JobDelegate::menuText(action);
        return names;
    }

    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        for (const auto action : actions()) {
            // Actions are matched by their menu text in the current language; a name that matches
            // none does nothing.
            if (JobDelegate::menuText(action) == name) {
                static_cast<JobListView *>(view())->jobDelegate()->trigger(action, index());
                return;
            }
        }
    }

private:
    QList<JobDelegate::Action> actions() const
    {
        return JobDelegate::menuActionsFor(index().data(JobListModel::StateRole).value<JobState>());
    }
};

} // namespace

// Any other class, or an object that is not a JobListView, gets null so that other factories or
// the defaults can answer.
QAccessibleInterface *jobListAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("JobListView")) {
        if (auto *view = qobject_cast<JobListView *>(object)) {
            // Each child row is built on demand through this lambda, and IdRole is handed to the
            // list interface along with the view.
            return new ItemListAccessible(view, JobListModel::IdRole, [view](const QModelIndex &index) {
                return new RowAccessible(view, index);
            });
        }
    }
    return nullptr;
}
