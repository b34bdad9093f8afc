// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobDelegate.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "core/VideoJob.h"
#include "ui/Icons.h"
#include "ui/JobListModel.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>

namespace {

// The row's lengths at the application's font.
struct Metrics
{
    // Each length goes through Fonts::scaled every time a Metrics is built. Painting, hit-testing
    // and sizeHint each build their own Metrics, so all three agree on the lengths.
    int rowGap = Fonts::scaled(10);
    int padding = Fonts::scaled(12);
    int spacing = Fonts::scaled(14);
    int badgeWidth = Fonts::scaled(48);
    int badgeHeight = Fonts::scaled(54);
    int badgeIcon = Fonts::scaled(24);
    int buttonSize = Fonts::scaled(28);
    int buttonIcon = Fonts::scaled(17);
    // Icons 17 wide in 28-wide hit areas: 2 more points between the areas puts 14 between the icons.
    int buttonGap = Fonts::scaled(2);
    int lineGap = Fonts::scaled(5);
    int barHeight = Fonts::scaled(5);
    // On the status line: after the state, and before the detail.
    int stateGap = Fonts::scaled(5);
    int detailGap = Fonts::scaled(10);
    // The radii use the floating variant because they feed QPainter's rounded rectangles directly.
    qreal cardRadius = Fonts::scaledF(10);
    qreal badgeRadius = Fonts::scaledF(9);
    qreal buttonRadius = Fonts::scaledF(6);
};

QFont titleFont()
{
    return Fonts::headline();
}

QFont smallFont()
{
    return Fonts::caption2();
}

// The block holds the title, the tags line and the status line, with a gap after each of the first
// two. When asked, it adds one more gap and the progress bar, which makes it the tallest block.
int textBlockHeight(const Metrics &sizes, bool withBar)
{
    const QFontMetrics title(titleFont());
    const QFontMetrics small(smallFont());
    return title.height() + sizes.lineGap + small.height() + sizes.lineGap + small.height() +
           (withBar ? sizes.lineGap + sizes.barHeight : 0);
}

// Rounded up: a text measured a fraction short would be elided.
int advance(const QFont &font, const QString &text)
{
    // The float advance is rounded up before it becomes a width. For example, 57.2 gives 58, so
    // elidedText gets enough room to keep the whole text.
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

// For example, a quality of "720" reads "720p max".
QString qualityLabel(const QString &quality)
{
    // Line counts read the same in every language; only "best" has a name.
    return quality == QLatin1String("best") ? L("Meilleure") : quality + QStringLiteral("p max");
}

// A row laid out left to right inside `bounds`; painting and hit-testing mirror it for right-to-left.
struct RowLayout
{
    QRect card;
    QRect badge;
    QRect text;
    QList<JobDelegate::Button> buttons;
};

RowLayout layoutRow(const Metrics &sizes, const QRect &bounds, JobState state)
{
    RowLayout row;
    // The card stops rowGap short of the row's bottom, which leaves visible space between cards.
    row.card = bounds.adjusted(0, 0, 0, -sizes.rowGap);
    const auto content = row.card.adjusted(sizes.padding, sizes.padding, -sizes.padding, -sizes.padding);
    // The +1 moves a centred item down one pixel, because QRect::center() rounds toward the
    // top-left.
    row.badge = QRect(content.left(), content.center().y() - sizes.badgeHeight / 2 + 1, sizes.badgeWidth,
                      sizes.badgeHeight);
    const auto actions = JobDelegate::actionsFor(state);
    const int button = sizes.buttonSize;
    // The buttons are packed against the content's right edge, with no gap after the last one.
    // With 2 actions, size 28, gap 2 and content right at 999, x = 1000 - 60 + 2 = 942. The
    // buttons then sit at 942 and 972, and the last one ends at 999.
    int x = content.right() + 1 - int(actions.size()) * (button + sizes.buttonGap) + sizes.buttonGap;
    const int buttonsLeft = x;
    for (const auto action : actions) {
        row.buttons.append({action, QRect(x, content.center().y() - button / 2 + 1, button, button)});
        x += button + sizes.buttonGap;
    }
    // The height depends on whether the bar is drawn, so the text block stays vertically centred
    // in both cases.
    const int height = textBlockHeight(sizes, state == JobState::downloading);
    const int left = row.badge.right() + 1 + sizes.spacing;
    // The text spans from the badge plus spacing to spacing before the first button.
    row.text = QRect(left, content.center().y() - height / 2 + 1, buttonsLeft - sizes.spacing - left, height);
    return row;
}

} // namespace

// The view is kept so that hover and focus changes can ask it to repaint the affected rows.
JobDelegate::JobDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{}

QList<JobDelegate::Action> JobDelegate::actionsFor(JobState state)
{
    // Waiting and downloading jobs offer Cancel, finished jobs offer ShowFile, and failed or
    // cancelled jobs fall through to Retry. Details is always the last button.
    switch (state) {
    case JobState::waiting:
    case JobState::downloading:
        return {Action::Cancel, Action::Details};
    case JobState::finished:
        return {Action::ShowFile, Action::Details};
    case JobState::failed:
    case JobState::cancelled:
        break;
    }
    return {Action::Retry, Action::Details};
}

QList<JobDelegate::Action> JobDelegate::menuActionsFor(JobState state)
{
    // The menu starts with the row's buttons, so every button's action is also reachable from the
    // menu.
    auto actions = actionsFor(state);
    // Formats are chosen before a run, or for the next one after a failure.
    if (state == JobState::waiting || state == JobState::failed)
        actions << Action::ChooseFormats;
    if (state == JobState::waiting)
        actions << Action::Clip;
    return actions;
}

QString JobDelegate::tip(Action action)
{
    // The empty tip for ShowFile makes helpEvent skip that button, so the row's own tooltip shows
    // there instead.
    return action == Action::ShowFile ? QString() : menuText(action);
}

QString JobDelegate::menuText(Action action)
{
    switch (action) {
    case Action::Cancel:
        return L("Annuler");
    case Action::Retry:
        return L("Réessayer");
    case Action::ShowFile:
        return L("Afficher le fichier");
    case Action::Details:
        return L("Voir les détails");
    case Action::ChooseFormats:
        return L("Choisir les formats…");
    case Action::Clip:
        return L("Extrait…");
    }
    return {};
}

QString JobDelegate::iconName(Action action)
{
    switch (action) {
    case Action::Cancel:
        return QStringLiteral("xmark");
    case Action::Retry:
        return QStringLiteral("arrow.clockwise");
    case Action::ShowFile:
        return QStringLiteral("folder");
    case Action::Details:
        return QStringLiteral("info.circle");
    case Action::ChooseFormats:
        return QStringLiteral("film.stack");
    case Action::Clip:
        return QStringLiteral("play.rectangle");
    }
    return {};
}

QList<JobDelegate::Button> JobDelegate::buttons(const QStyleOptionViewItem &option,
                                                const QModelIndex &index) const
{
    // The layout is computed with default Metrics, as in paint. Each rectangle is then mirrored
    // inside the row, so in right-to-left mode hit-testing finds the same places that paint drew.
    auto result = layoutRow({}, option.rect, index.data(JobListModel::StateRole).value<JobState>()).buttons;
    for (auto &button : result)
        button.second = QStyle::visualRect(option.direction, option.rect, button.second);
    return result;
}

std::optional<JobDelegate::Action> JobDelegate::actionAt(const QStyleOptionViewItem &option,
                                                         const QModelIndex &index,
                                                         const QPoint &position) const
{
    for (const auto &[action, rect] : buttons(option, index)) {
        if (rect.contains(position))
            return action;
    }
    return std::nullopt;
}

void JobDelegate::trigger(Action action, const QModelIndex &index)
{
    // The signals carry the job's id rather than its row, so the receiver finds the right job even
    // if rows shift in the meantime.
    const auto id = index.data(JobListModel::IdRole).toUuid();
    switch (action) {
    case Action::Cancel:
        emit cancelRequested(id);
        break;
    case Action::Retry:
        emit retryRequested(id);
        break;
    case Action::ShowFile:
        emit showFileRequested(id);
        break;
    case Action::Details:
        emit detailsRequested(id);
        break;
    case Action::ChooseFormats:
        emit formatsRequested(id);
        break;
    case Action::Clip:
        emit clipRequested(id);
        break;
    }
}

QSize JobDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // One height for every row (the tallest, with a progress bar) keeps a list of thousands cheap to lay out.
    const Metrics sizes;
    // Width 1 leaves the width to the view. The height is padding, then the taller of the badge
    // and the text block with a bar, then padding, then rowGap.
    return {1, sizes.padding + qMax(sizes.badgeHeight, textBlockHeight(sizes, true)) + sizes.padding +
                   sizes.rowGap};
}

void JobDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Metrics sizes;
    const auto &palette = option.palette;
    const auto state = index.data(JobListModel::StateRole).value<JobState>();
    const auto row = layoutRow(sizes, option.rect, state);
    const auto direction = option.direction;
    // All geometry is laid out left to right; this helper flips a rectangle within option.rect
    // when the direction is right to left.
    const auto mirrored = [&](const QRect &rect) { return QStyle::visualRect(direction, option.rect, rect); };
    const auto leading = QStyle::visualAlignment(direction, Qt::AlignLeft);
    const auto trailing = QStyle::visualAlignment(direction, Qt::AlignRight);
    const qreal ratio = painter->device()->devicePixelRatioF();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const bool hoveredRow = option.state & QStyle::State_MouseOver;
    const bool focusedRow = option.state & QStyle::State_HasFocus;
    // A focused card gets a 2-pixel accent ring inset by 1, so the stroke stays inside the card.
    // Without focus there is no pen, and the 0.5 inset keeps the fill's antialiased edge within
    // the row.
    painter->setPen(focusedRow ? QPen(Theme::accent(palette), 2) : QPen(Qt::NoPen));
    painter->setBrush(hoveredRow ? Theme::hoveredSurface(palette) : Theme::surface(palette));
    const qreal inset = focusedRow ? 1 : 0.5;
    painter->drawRoundedRect(QRectF(row.card).adjusted(inset, inset, -inset, -inset), sizes.cardRadius,
                             sizes.cardRadius);

    const auto badge = mirrored(row.badge);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::accent(palette, 0.09));
    painter->drawRoundedRect(QRectF(badge), sizes.badgeRadius, sizes.badgeRadius);
    // A finished job swaps the film badge for a check mark in the success colour.
    const bool finished = state == JobState::finished;
    const int badgeIcon = sizes.badgeIcon;
    const QRect badgeIconRect(badge.center().x() - badgeIcon / 2 + 1, badge.center().y() - badgeIcon / 2 + 1,
                              badgeIcon, badgeIcon);
    painter->drawPixmap(badgeIconRect, iconPixmap(finished ? QStringLiteral("checkmark.circle.fill")
                                                           : QStringLiteral("film.stack"),
                                                  finished ? Theme::success(palette) : Theme::accent(palette),
                                                  {badgeIcon, badgeIcon}, ratio));

    const QFont title = titleFont();
    const QFont small = smallFont();
    const QFontMetrics titleMetrics(title);
    const QFontMetrics smallMetrics(small);
    const auto &text = row.text;
    int y = text.top();

    // Titles, tags and details are data: each reads in its own direction, placed at the leading edge.
    painter->setLayoutDirection(Qt::LayoutDirectionAuto);
    painter->setFont(title);
    painter->setPen(Theme::primaryText(palette));
    const QRect titleRect(text.left(), y, text.width(), titleMetrics.height());
    // Isolated: whatever direction the title takes, it ends where it is drawn.
    painter->drawText(mirrored(titleRect), int(leading | Qt::AlignVCenter),
                      isolated(titleMetrics.elidedText(index.data(JobListModel::TitleRole).toString(),
                                                       Qt::ElideRight, text.width())));
    // Each line advances y by its own font height plus lineGap, matching the sum in
    // textBlockHeight.
    y += titleMetrics.height() + sizes.lineGap;

    painter->setFont(small);
    painter->setPen(Theme::secondaryText(palette));
    const QRect tagsRect(text.left(), y, text.width(), smallMetrics.height());
    painter->drawText(mirrored(tagsRect), int(leading | Qt::AlignVCenter),
                      smallMetrics.elidedText(index.data(JobListModel::TagsLineRole).toString(),
                                              Qt::ElideRight, text.width()));
    y += smallMetrics.height() + sizes.lineGap;

    // Status line: state, "· format · quality", then the detail pushed to the far end.
    painter->setLayoutDirection(direction);
    const auto stateText = index.data(JobListModel::StateTextRole).toString();
    // Once the file is read, what it holds; before, the formats picked from the video's list, or what
    // was asked.
    auto shown = index.data(JobListModel::MediaRole).toString();
    // The shown text falls back through three sources: MediaRole, then ChosenFormatsRole, then the
    // requested format and quality. For example, "mp4" and "1080" give "mp4 · 1080p max".
    if (shown.isEmpty())
        shown = index.data(JobListModel::ChosenFormatsRole).toString();
    if (shown.isEmpty())
        shown = index.data(JobListModel::FormatRole).toString() + QStringLiteral(" · ") +
                qualityLabel(index.data(JobListModel::QualityRole).toString());
    auto meta = QStringLiteral("· ") + shown;
    if (const auto clip = index.data(JobListModel::ClipRole).toString(); !clip.isEmpty())
        meta += QStringLiteral(" · ") + clip;
    int x = text.left();
    // The state takes its natural width, but never more than the whole text width.
    const int stateWidth = qMin(advance(small, stateText), text.width());
    painter->setPen(state == JobState::failed ? Theme::warning(palette) : Theme::secondaryText(palette));
    painter->drawText(mirrored(QRect(x, y, stateWidth, smallMetrics.height())),
                      int(leading | Qt::AlignVCenter),
                      smallMetrics.elidedText(stateText, Qt::ElideRight, stateWidth));
    x += stateWidth + sizes.stateGap;
    // Meta gets its natural width up to whatever remains, and clamps at zero when the state
    // already filled the line.
    const int metaWidth = qMax(0, qMin(advance(small, meta), text.right() + 1 - x));
    painter->setPen(Theme::tertiaryText(palette));
    painter->drawText(mirrored(QRect(x, y, metaWidth, smallMetrics.height())),
                      int(leading | Qt::AlignVCenter),
                      smallMetrics.elidedText(meta, Qt::ElideRight, metaWidth));
    x += metaWidth + sizes.detailGap;
    // The detail gets what is left after detailGap and is aligned to the trailing edge. With text
    // from 100 to 499, a state 60 wide and meta 120 wide: x = 165, then x = 295, so the detail is
    // 205 wide.
    const int detailWidth = text.right() + 1 - x;
    // When no room is left, the detail is not drawn at all.
    if (detailWidth > 0) {
        painter->setLayoutDirection(Qt::LayoutDirectionAuto);
        painter->setPen(Theme::secondaryText(palette));
        painter->drawText(mirrored(QRect(x, y, detailWidth, smallMetrics.height())),
                          int(trailing | Qt::AlignVCenter),
                          smallMetrics.elidedText(index.data(JobListModel::StatusTextRole).toString(),
                                                  Qt::ElideRight, detailWidth));
    }
    y += smallMetrics.height() + sizes.lineGap;

    if (state == JobState::downloading) {
        const int barHeight = sizes.barHeight;
        const QRect track(text.left(), y, text.width(), barHeight);
        // Progress is clamped to 0..1, so an out-of-range value never overflows the track.
        const double progress = qBound(0.0, index.data(JobListModel::ProgressRole).toDouble(), 1.0);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::wash(palette, 0.12));
        painter->drawRoundedRect(QRectF(mirrored(track)), barHeight / 2.0, barHeight / 2.0);
        if (progress > 0) {
            // The filled part is at least one bar height wide, so a small nonzero progress still
            // shows as a round dot. For example, a track 300 wide at 0.01 would give 3, which
            // becomes 5.
            const QRect filled(track.left(), track.top(), qMax(barHeight, int(track.width() * progress)),
                               barHeight);
            painter->setBrush(Theme::accent(palette));
            painter->drawRoundedRect(QRectF(mirrored(filled)), barHeight / 2.0, barHeight / 2.0);
        }
    }

    const int buttonIcon = sizes.buttonIcon;
    const qreal radius = sizes.buttonRadius;
    for (const auto &[action, rect] : row.buttons) {
        const auto area = mirrored(rect);
        // The hover highlight needs three things at once: the row is under the mouse, and both the
        // stored action and the stored row match this button.
        if (hoveredRow && m_hovered == action && m_hoveredIndex == index) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Theme::accent(palette, 0.16));
            painter->drawRoundedRect(QRectF(area), radius, radius);
        }
        // The keyboard ring is drawn only while this row has the focus and the stored focus names
        // this button on this row.
        if ((option.state & QStyle::State_HasFocus) && m_focused == action && m_focusedIndex == index) {
            painter->setPen(QPen(Theme::accent(palette), 2));
            painter->setBrush(Theme::accent(palette, 0.16));
            painter->drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), radius, radius);
        }
        const QRect icon(area.center().x() - buttonIcon / 2 + 1, area.center().y() - buttonIcon / 2 + 1,
                         buttonIcon, buttonIcon);
        painter->drawPixmap(
            icon, iconPixmap(iconName(action), Theme::accent(palette), {buttonIcon, buttonIcon}, ratio));
    }
    painter->restore();
}

void JobDelegate::setFocusedButton(const QModelIndex &index, std::optional<Action> action)
{
    // The previously focused row is repainted to erase its ring before the new row is repainted
    // with one.
    if (m_focusedIndex.isValid())
        m_view->update(m_focusedIndex);
    m_focusedIndex = index;
    m_focused = action;
    m_view->update(index);
}

std::optional<JobDelegate::Action> JobDelegate::focusedButton(const QModelIndex &index) const
{
    // A stored focus is reported only for its own row, and only while the job's current state
    // still shows that button. For example, focus left on Cancel after the job has finished
    // reports nothing.
    if (index != m_focusedIndex || !m_focused ||
        !actionsFor(index.data(JobListModel::StateRole).value<JobState>()).contains(*m_focused))
        return std::nullopt;
    return m_focused;
}

void JobDelegate::setHovered(const QModelIndex &index, std::optional<Action> action)
{
    // Returning early avoids two repaints on every mouse move within the same button.
    if (index == m_hoveredIndex && action == m_hovered)
        return;
    if (m_hoveredIndex.isValid())
        m_view->update(m_hoveredIndex);
    m_hoveredIndex = index;
    m_hovered = action;
    m_view->update(index);
}

bool JobDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                              const QModelIndex &index)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // Hover is updated on every move, including to no action when the pointer leaves the
        // buttons.
        setHovered(index, actionAt(option, index, static_cast<QMouseEvent *>(event)->position().toPoint()));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto action = actionAt(option, index, mouse->position().toPoint());
        // Presses with other buttons, or presses outside a button, go on to the base class.
        if (mouse->button() != Qt::LeftButton || !action)
            break;
        m_pressedIndex = index;
        m_pressed = action;
        // Returning true tells the view the press is handled, so it does not act on it.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto action = actionAt(option, index, mouse->position().toPoint());
        // A click needs the release to land on the same button of the same row as the press.
        // Releasing elsewhere cancels the click.
        const bool clicked = action && action == m_pressed && index == m_pressedIndex;
        const bool wasPressed = m_pressed.has_value();
        m_pressed.reset();
        m_pressedIndex = QPersistentModelIndex();
        if (clicked)
            trigger(*action, index);
        // The release that ends a press the delegate took is taken as well, even when it is not a
        // click.
        if (wasPressed)
            return true;
        break;
    }
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool JobDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                            const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A button's non-empty tip wins, limited to that button's rectangle. Otherwise the row's
    // tooltip covers the whole row.
    for (const auto &[action, rect] : buttons(option, index)) {
        if (rect.contains(event->pos()) && !tip(action).isEmpty()) {
            QToolTip::showText(event->globalPos(), tip(action), view->viewport(), rect);
            return true;
        }
    }
    if (const auto rowTip = index.data(Qt::ToolTipRole).toString(); !rowTip.isEmpty()) {
        QToolTip::showText(event->globalPos(), rowTip, view->viewport(), option.rect);
        return true;
    }
    // With no tip to show, any visible tip is hidden and the event still counts as handled.
    QToolTip::hideText();
    return true;
}
