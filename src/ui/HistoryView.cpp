// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HistoryView.h"

#include "core/Languages.h"
#include "library/Library.h"
#include "ui/Controls.h"
#include "ui/HistoryModel.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Two lines a row: the title, then where, when, how large and in what quality.
class HistoryDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every row asks for the same size, whatever its text: room for two lines, scaled through
    // Fonts::scaled.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {Fonts::scaled(400), Fonts::scaled(52)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto &palette = option.palette;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const bool current = option.state.testFlag(QStyle::State_HasFocus);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The card is inset 2 scaled pixels top and bottom, leaving a gap between neighbouring
        // cards.
        const QRectF card = QRectF(option.rect).adjusted(0, Fonts::scaledF(2), 0, -Fonts::scaledF(2));
        // The focused row gets an accent outline; a selected row is filled with the accent at
        // 0.18, any other with the surface colour.
        painter->setPen(current ? QPen(Theme::accent(palette), Fonts::scaledF(1.5)) : Qt::NoPen);
        painter->setBrush(selected ? Theme::accent(palette, 0.18) : Theme::surface(palette));
        painter->drawRoundedRect(card, Fonts::scaledF(8), Fonts::scaledF(8));

        const auto text =
            option.rect.adjusted(Fonts::scaled(14), Fonts::scaled(7), -Fonts::scaled(14), -Fonts::scaled(7));
        // The leading edge is the left in a left-to-right layout and the right in a right-to-left
        // one.
        const auto leading = QStyle::visualAlignment(option.direction, Qt::AlignLeft);
        const auto title = Fonts::body();
        const auto details = Fonts::caption();
        // The title takes the upper half of the padded area, the details the lower half.
        const auto half = text.height() / 2;
        painter->setFont(title);
        painter->setPen(Theme::primaryText(palette));
        painter->drawText(
            QRect(text.left(), text.top(), text.width(), half), leading | Qt::AlignVCenter,
            QFontMetrics(title).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        painter->setFont(details);
        painter->setPen(Theme::secondaryText(palette));
        // Each part isolated, so that in a right-to-left row a size such as "61,04 MiB" or a Latin host
        // keeps its own order and its place among the others.
        const auto separator = QStringLiteral(" · ");
        QStringList parts = index.data(HistoryModel::DetailsRole).toString().split(separator);
        for (auto &part : parts)
            part = QChar(0x2068) + part + QChar(0x2069);
        painter->drawText(
            QRect(text.left(), text.top() + half, text.width(), text.height() - half),
            leading | Qt::AlignVCenter,
            QFontMetrics(details).elidedText(parts.join(separator), Qt::ElideRight, text.width()));
        painter->restore();
    }
};

} // namespace

// Builds the header (title, search field, count), the stack holding the list or the empty message,
// and the row of action buttons. The model is a child of the view.
HistoryView::HistoryView(const Library &library, QWidget *parent)
    : QWidget(parent)
    , m_library(library)
    , m_model(new HistoryModel(library, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Fonts::scaled(12));

    auto *header = new QHBoxLayout;
    header->setSpacing(Fonts::scaled(12));
    m_title = new QLabel(this);
    m_title->setFont(Fonts::headline());
    header->addWidget(m_title);
    m_search = new QLineEdit(this);
    m_search->setFixedWidth(Fonts::scaled(260));
    m_search->setClearButtonEnabled(true);
    m_search->installEventFilter(this);
    // Each keystroke starts a search; the model drops the answers that later keystrokes have
    // outrun.
    connect(m_search, &QLineEdit::textChanged, m_model, &HistoryModel::setSearch);
    header->addWidget(m_search);
    header->addStretch(1);
    m_count = new QLabel(this);
    m_count->setFont(Fonts::caption());
    setTextColor(m_count, &Theme::secondaryText);
    header->addWidget(m_count);
    layout->addLayout(header);

    m_stack = new QStackedWidget(this);
    m_list = new QListView(m_stack);
    m_list->setItemDelegate(new HistoryDelegate(m_list));
    preparePaintedList(m_list);
    // Several entries can be chosen for downloading again or removing; opening and showing take
    // exactly one.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setModel(m_model);
    // The actions added to the list below also make up its context menu.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_stack->addWidget(m_list);
    m_empty = new QLabel(m_stack);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    // A wrapped text asks for the height of its narrowest layout, which would make the window scroll.
    m_empty->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setTextColor(m_empty, &Theme::secondaryText);
    m_stack->addWidget(m_empty);
    // The list takes the room the page is given: its own wish (a QListView asks for 192 pixels) would
    // make the window taller than the queue's page does, and scroll on a small screen. Two rows at least.
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_stack->setMinimumHeight(Fonts::scaled(110));
    layout->addWidget(m_stack, 1);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(Fonts::scaled(10));
    // Used only by open and show, which refreshActions enables only when exactly one entry is
    // chosen, so the list is not empty then.
    const auto file = [this] { return chosen().constFirst().file; };
    const std::pair<QAction **, std::function<void()>> made[] = {
        {&m_openAction, [this, file] { emit openRequested(file()); }},
        {&m_showAction, [this, file] { emit showFileRequested(file()); }},
        {&m_againAction,
         [this] {
             for (const auto &entry : chosen())
                 emit downloadAgainRequested(entry);
         }},
        {&m_removeAction,
         [this] {
             QList<qint64> ids;
             for (const auto &entry : chosen())
                 ids << entry.id;
             emit removeRequested(ids);
         }},
    };
    // With widget-scoped shortcuts, the keys act only while the list has focus, so Delete or
    // Return typed in the search field stays with the field. Each button triggers its action, so
    // keys, menu and buttons share one path. The pairs are kept for refreshActions and
    // retranslate.
    for (const auto &[action, act] : made) {
        *action = new QAction(this);
        (*action)->setShortcutContext(Qt::WidgetShortcut);
        m_list->addAction(*action);
        connect(*action, &QAction::triggered, this, act);
        auto *button = new QPushButton(this);
        connect(button, &QPushButton::clicked, *action, &QAction::trigger);
        actions->addWidget(button);
        m_buttons.append({*action, button});
    }
    // Return on the main keyboard and Enter on the keypad both open.
    m_openAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_showAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_againAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_missing = new QLabel(this);
    m_missing->setFont(Fonts::caption());
    setTextColor(m_missing, &Theme::warning);
    actions->addWidget(m_missing);
    actions->addStretch(1);
    layout->addLayout(actions);

    // The current index matters as well as the selection, because chosen() falls back on it when
    // nothing is selected.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryView::refreshActions);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HistoryView::refreshActions);
    // Removals reach the view as a reset too, since the model handles them that way.
    connect(m_model, &QAbstractItemModel::modelReset, this, &HistoryView::refreshCount);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &HistoryView::refreshCount);
    setTabOrder(m_search, m_list);
    // Sets every text, and through refreshCount the count, the page shown and the enabled actions.
    retranslate();
}

// Rows are sorted into view order, so entries come newest first, whatever order they were selected
// in.
QList<HistoryEntry> HistoryView::chosen() const
{
    QList<HistoryEntry> entries;
    auto rows = m_list->selectionModel()->selectedRows();
    // With nothing selected, the current row stands in, for example after moving through the list
    // by keyboard without selecting.
    if (rows.isEmpty() && m_list->currentIndex().isValid())
        rows << m_list->currentIndex();
    std::sort(rows.begin(), rows.end());
    for (const auto &row : std::as_const(rows))
        entries << m_model->entryAt(row.row());
    return entries;
}

void HistoryView::refreshActions()
{
    const auto entries = chosen();
    // Only the entry in hand is looked for on disk: tens of thousands of files are not.
    const bool one = entries.size() == 1;
    // At most one file is checked on disk per refresh.
    const bool missing = one && !QFileInfo::exists(entries.constFirst().file);
    m_openAction->setEnabled(one && !missing);
    m_showAction->setEnabled(one && !missing);
    m_againAction->setEnabled(!entries.isEmpty());
    m_removeAction->setEnabled(!entries.isEmpty());
    m_missing->setVisible(missing);
    for (const auto &[action, button] : std::as_const(m_buttons)) {
        button->setEnabled(action->isEnabled());
        // Only open and show, when greyed out because the file is missing, explain why in their
        // tooltip.
        const bool greyed = missing && (action == m_openAction || action == m_showAction);
        button->setToolTip(greyed ? m_missing->text() : QString());
        // Screen readers get the same explanation as the tooltip.
        button->setAccessibleDescription(button->toolTip());
    }
}

void HistoryView::refreshCount()
{
    const auto rows = m_model->rowCount();
    m_count->setText(LF(QT_TRID_NOOP("%d téléchargement(s)"), rows));
    m_count->setAccessibleName(m_count->text());
    // The empty message takes the list's place whenever there are no rows.
    m_stack->setCurrentWidget(rows > 0 ? static_cast<QWidget *>(m_list) : m_empty);
    // Three cases: the library is still loading, there is no download at all, or the search
    // matches none.
    m_empty->setText(!m_library.isLoaded() ? L("Lecture de l’historique…")
                     : m_model->search().trimmed().isEmpty()
                         ? L("Aucun téléchargement terminé pour l’instant.")
                         : L("Aucun téléchargement ne correspond à la recherche."));
    // Gives the list a current row without selecting it (NoUpdate), so the keyboard and the
    // actions have an entry in hand from the start.
    if (rows > 0 && !m_list->currentIndex().isValid())
        m_list->selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::NoUpdate);
    refreshActions();
}

void HistoryView::retranslate()
{
    m_title->setText(L("Historique"));
    m_search->setPlaceholderText(L("Rechercher dans l’historique"));
    m_search->setAccessibleName(m_search->placeholderText());
    nameClearButton(m_search);
    m_list->setAccessibleName(L("Historique"));
    m_missing->setText(L("Fichier introuvable"));
    m_openAction->setText(L("Ouvrir"));
    m_showAction->setText(L("Afficher dans le dossier"));
    m_againAction->setText(L("Télécharger de nouveau"));
    m_removeAction->setText(L("Retirer de l’historique"));
    for (const auto &[action, button] : std::as_const(m_buttons)) {
        button->setText(action->text());
        button->setAccessibleName(action->text());
    }
    refreshCount();
    // Repaints the rows, since the delegate draws text that depends on the language.
    m_list->viewport()->update();
}

bool HistoryView::eventFilter(QObject *watched, QEvent *event)
{
    // From the field straight into what it found.
    if (watched == m_search && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && m_model->rowCount() > 0) {
        // Moves focus into the list and makes row 0 current when no row is yet.
        m_list->setFocus(Qt::TabFocusReason);
        if (!m_list->currentIndex().isValid())
            m_list->setCurrentIndex(m_model->index(0));
        // Consumes the Down key so the field does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
