// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SubscriptionsView.h"

#include "core/Languages.h"
#include "library/Library.h"
#include "library/SubscriptionChecker.h"
#include "ui/Controls.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The subscription id is stored in column 0 under this role, and chosen() reads it back from the
// current row.
constexpr int idRole = Qt::UserRole;

} // namespace

// Keeps references to the library and the checker, so both must outlive the view. It builds the
// title, a stack holding either the list or the empty message, and one action plus one button per
// request.
SubscriptionsView::SubscriptionsView(const Library &library, const SubscriptionChecker &checker,
                                     QWidget *parent)
    : QWidget(parent)
    , m_library(library)
    , m_checker(checker)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Fonts::scaled(12));
    m_title = new QLabel(this);
    m_title->setFont(Fonts::headline());
    layout->addWidget(m_title);

    m_stack = new QStackedWidget(this);
    m_list = new QTreeWidget(m_stack);
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_stack->addWidget(m_list);
    m_empty = new QLabel(m_stack);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    // The ignored size policy lets the long empty message wrap to the page's width instead of
    // widening the page.
    m_empty->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setTextColor(m_empty, &Theme::secondaryText);
    m_stack->addWidget(m_empty);
    // As the history's page: the list takes the room the page is given, two rows at least.
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_stack->setMinimumHeight(Fonts::scaled(110));
    layout->addWidget(m_stack, 1);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(Fonts::scaled(10));
    // Pairs the slot each action is stored in with the signal it emits. The loop then creates
    // every action, its list shortcut and its button the same way.
    const std::pair<QAction **, void (SubscriptionsView::*)(qint64)> made[] = {
        {&m_checkAction, &SubscriptionsView::checkRequested},
        {&m_editAction, &SubscriptionsView::editRequested},
        {&m_unfollowAction, &SubscriptionsView::unfollowRequested},
    };
    for (const auto &[action, request] : made) {
        *action = new QAction(this);
        (*action)->setShortcutContext(Qt::WidgetShortcut);
        m_list->addAction(*action);
        // The request is captured by value. A chosen id of 0 means no row is current, so nothing
        // is emitted.
        connect(*action, &QAction::triggered, this, [this, request = request] {
            if (const auto id = chosen())
                emit(this->*request)(id);
        });
        auto *button = new QPushButton(this);
        // The button triggers the action, so a click and a key press follow the same path.
        connect(button, &QPushButton::clicked, *action, &QAction::trigger);
        actions->addWidget(button);
        // The order follows made, so the first entry is the check button; refreshActions relies on
        // this.
        m_buttons.append({*action, button});
    }
    m_checkAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_editAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_unfollowAction->setShortcut(QKeySequence::Delete);
    actions->addStretch(1);
    layout->addLayout(actions);

    // Rebuilds the rows whenever subscriptions change or a check starts or ends, which keeps the
    // "checking" text and the check action's state current.
    connect(&m_library, &Library::subscriptionsChanged, this, &SubscriptionsView::refresh);
    connect(&m_checker, &SubscriptionChecker::checkingChanged, this, &SubscriptionsView::refresh);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &SubscriptionsView::refreshActions);
    // Must come after the actions exist, because it calls refresh(), which fills the list for the
    // first time and enables the actions.
    retranslate();
}

// Returns 0 when no row is current, so an id of 0 can never be acted on.
qint64 SubscriptionsView::chosen() const
{
    const auto *item = m_list->currentItem();
    return item ? item->data(0, idRole).toLongLong() : 0;
}

// Remembers the chosen id, rebuilds every row, then selects the row with that id again.
void SubscriptionsView::refresh()
{
    const auto current = chosen();
    m_list->clear();
    const QLocale locale;
    for (const auto &subscription : m_library.subscriptions()) {
        // The second column shows one of three things: the checking text while a check runs, the
        // last check in local time in the locale's short format, or "never".
        const auto checked = m_checker.isChecking(subscription.id) ? L("Vérification…")
                             : subscription.lastCheck.isValid()
                                 ? locale.toString(subscription.lastCheck.toLocalTime(), QLocale::ShortFormat)
                                 : L("Jamais");
        // The new-video count is shown, in the locale's number format, only once a check has
        // happened; before that, the column is blank.
        const auto found =
            subscription.lastCheck.isValid() ? locale.toString(subscription.lastNew) : QString();
        auto *item = new QTreeWidgetItem(m_list, {subscription.title, checked, found});
        item->setData(0, idRole, subscription.id);
        item->setToolTip(0, subscription.link);
        if (subscription.id == current)
            m_list->setCurrentItem(item);
    }
    // If the remembered row is gone, for example after an unfollow, the first row becomes current.
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_stack->setCurrentWidget(m_list->topLevelItemCount() > 0 ? static_cast<QWidget *>(m_list) : m_empty);
    refreshActions();
}

// All actions and buttons are enabled only while a row is chosen. The check action additionally
// needs that subscription not to be checking already. Its button is the first entry and mirrors
// it.
void SubscriptionsView::refreshActions()
{
    const auto id = chosen();
    for (const auto &[action, button] : m_buttons) {
        action->setEnabled(id != 0);
        button->setEnabled(id != 0);
    }
    m_checkAction->setEnabled(id != 0 && !m_checker.isChecking(id));
    m_buttons.first().second->setEnabled(m_checkAction->isEnabled());
}

void SubscriptionsView::retranslate()
{
    m_title->setText(L("Abonnements"));
    m_list->setHeaderLabels({L("Abonnement"), L("Dernière vérification"), L("Nouvelles vidéos")});
    m_list->setAccessibleName(m_title->text());
    m_empty->setText(
        L("Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre »."));
    m_empty->setAccessibleName(m_empty->text());
    m_checkAction->setText(L("Vérifier maintenant"));
    m_editAction->setText(L("Modifier…"));
    m_unfollowAction->setText(L("Ne plus suivre"));
    for (const auto &[action, button] : m_buttons) {
        button->setText(action->text());
        // The accessible name drops the ellipsis, so "Modifier…" is read as "Modifier".
        button->setAccessibleName(action->text().remove(QStringLiteral("…")));
    }
    // The rows hold translated and locale-formatted texts, so they are rebuilt.
    refresh();
}
