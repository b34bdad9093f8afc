// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SearchResultView.h"

#include "ui/ItemListAccessible.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "ui/Controls.h"
#include "ui/Icons.h"
#include "ui/SearchResultModel.h"
#include "ui/Style.h"
#include "ui/Theme.h"
#include "ui/ThumbnailLoader.h"

#include <QAccessibleWidget>
#include <QCache>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>

namespace {

// The row's lengths at the application's font.
struct Metrics
{
    // Each length is given at the unscaled size and scaled with the font; every use builds a new
    // Metrics, so it reads the scale in force at that moment.
    int rowGap = Fonts::scaled(10);
    int padding = Fonts::scaled(10);
    int spacing = Fonts::scaled(14);
    int tickSize = Fonts::scaled(22);
    QSize thumbnailSize = Fonts::scaled(QSize(104, 60));
    int placeholderIcon = Fonts::scaled(26);
    int openSize = Fonts::scaled(30);
    int openIcon = Fonts::scaled(24);
    int lineGap = Fonts::scaled(5);
    qreal cardRadius = Fonts::scaledF(10);
    qreal thumbnailRadius = Fonts::scaledF(6);
    qreal tickRadius = Fonts::scaledF(5);
    qreal openRadius = Fonts::scaledF(8);
};
// Decoded pictures kept for painting; the loader keeps more of them, undecoded rows ask it again.
constexpr int keptPictures = 300;

QString openText()
{
    // The same text is the tooltip of the button and the name of the accessible action, and
    // doAction finds the action by comparing with it.
    return L("Voir la vidéo sur la plateforme");
}

QFont titleFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(Fonts::scaled(14));
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont captionFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(Fonts::scaled(12));
    return font;
}

// A row laid out left to right inside `bounds`; painting and hit-testing mirror it for right-to-left.
struct RowLayout
{
    QRect card;
    QRect tick;
    QRect thumbnail;
    QRect text;
    QRect open;
};

// For bounds 600 px wide at x 0 and scale 1: the content runs from 10 to 589, the tick from 10 to
// 31, the thumbnail from 46 to 149, the button from 560 to 589, and the text from 164, 382 px
// wide; each is centred vertically on the content.
RowLayout layoutRow(const QRect &bounds)
{
    const Metrics sizes;
    RowLayout row;
    // The gap between cards is taken off the bottom of each row's own rectangle, so it stays part
    // of the row but outside the card.
    row.card = bounds.adjusted(0, 0, 0, -sizes.rowGap);
    const auto content = row.card.adjusted(sizes.padding, sizes.padding, -sizes.padding, -sizes.padding);
    const int middle = content.center().y();
    row.tick = QRect(content.left(), middle - sizes.tickSize / 2, sizes.tickSize, sizes.tickSize);
    row.thumbnail =
        QRect(QPoint(row.tick.right() + 1 + sizes.spacing, middle - sizes.thumbnailSize.height() / 2),
              sizes.thumbnailSize);
    row.open = QRect(content.right() + 1 - sizes.openSize, middle - sizes.openSize / 2, sizes.openSize,
                     sizes.openSize);
    const int textLeft = row.thumbnail.right() + 1 + sizes.spacing;
    row.text = QRect(textLeft, content.top(), row.open.left() - sizes.spacing - textLeft, content.height());
    return row;
}

QRect mirrored(const QStyleOptionViewItem &option, const QRect &rect)
{
    // Flips the rectangle inside the row when the direction is right to left and returns it
    // unchanged otherwise; the full-width card needs no flipping.
    return QStyle::visualRect(option.direction, option.rect, rect);
}

} // namespace

// Paints a result from the model's roles and hit-tests its tick and button with the rectangles they
// are painted in.
class SearchResultDelegate : public QStyledItemDelegate
{
public:
    SearchResultDelegate(ThumbnailLoader *thumbnails, SearchResultView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
        , m_thumbnails(thumbnails)
        , m_pictures(keptPictures)
    {}

    // Pictures belong to one set of results.
    void forgetPictures()
    {
        m_pictures.clear();
        // Clearing the waiting set also makes the callbacks of loads still in flight return
        // without storing their picture.
        m_waiting.clear();
    }

    // At most two lines: the first ends where QTextLayout breaks at the text width and is trimmed,
    // and the second takes the whole rest of the title, elided to the width, so a title needing
    // three lines ends cut on its second. The width is at least 1, so a row narrower than its
    // fixed parts still gets a layout.
    QStringList titleLines(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const auto title = index.data().toString();
        const auto font = titleFont(option.font);
        const int width = qMax(1, layoutRow(option.rect).text.width());
        const QFontMetrics metrics(font);
        QTextLayout layout(title, font);
        QStringList lines;
        layout.beginLayout();
        for (int i = 0; i < 2; ++i) {
            auto line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            if (i == 1)
                lines << metrics.elidedText(title.mid(line.textStart()), Qt::ElideRight, width);
            else
                lines << title.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    }

    std::optional<SearchResultView::Part> partAt(const QStyleOptionViewItem &option,
                                                 const QPoint &point) const
    {
        const auto row = layoutRow(option.rect);
        // The button lies inside the card, so it is tested first; anywhere else on the card,
        // thumbnail and text included, counts as the tick, and the gap below the card hits
        // nothing.
        if (mirrored(option, row.open).contains(point))
            return SearchResultView::Part::Open;
        if (row.card.contains(point))
            return SearchResultView::Part::Tick;
        return std::nullopt;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const Metrics sizes;
        // Room for two title lines is always kept, so every row has the same height. With a title
        // line of 17 px and a caption of 15 px at scale 1, the text needs 54 px, the thumbnail's
        // 60 px wins, and the row is 60 + 20 + 10 = 90 px.
        const int text = 2 * QFontMetrics(titleFont(option.font)).height() + sizes.lineGap +
                         QFontMetrics(captionFont(option.font)).height();
        return {option.rect.width(),
                qMax(sizes.thumbnailSize.height(), text) + 2 * sizes.padding + sizes.rowGap};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Metrics sizes;
        const auto &palette = option.palette;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const auto row = layoutRow(option.rect);
        const bool hovered = option.state & QStyle::State_MouseOver;
        // The current row keeps State_HasFocus when the list loses focus, so the list's own focus
        // is checked too, and the ring goes when focus leaves.
        const bool focused = (option.state & QStyle::State_HasFocus) && m_view->hasFocus();
        painter->setPen(Qt::NoPen);
        painter->setBrush(hovered ? Theme::hoveredSurface(palette) : Theme::surface(palette));
        painter->drawRoundedRect(row.card, sizes.cardRadius, sizes.cardRadius);
        if (focused) {
            painter->setPen(QPen(Theme::accent(palette), 2));
            painter->setBrush(Qt::NoBrush);
            // Drawn 1 px inside the card, so that the 2 px pen stays within the card.
            painter->drawRoundedRect(QRectF(row.card).adjusted(1, 1, -1, -1), sizes.cardRadius,
                                     sizes.cardRadius);
        }

        const auto tick = mirrored(option, row.tick);
        paintTick(painter, palette, tick,
                  index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked, hovered);
        paintThumbnail(painter, mirrored(option, row.thumbnail),
                       index.data(SearchResultModel::ThumbnailRole).toUrl(), option);

        // Every text starts at the leading edge of the sheet, Latin titles in Arabic included.
        const auto align = Qt::AlignAbsolute | Qt::AlignVCenter |
                           (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        const auto lines = titleLines(option, index);
        const QFontMetrics title(titleFont(option.font));
        const QFontMetrics caption(captionFont(option.font));
        // Counts only the lines there are, so a one-line title is centred with its caption rather
        // than sitting at the top.
        const int blockHeight = int(lines.size()) * title.height() + sizes.lineGap + caption.height();
        const auto text = mirrored(option, row.text);
        int y = text.center().y() - blockHeight / 2 + 1;
        painter->setPen(Theme::primaryText(palette));
        painter->setFont(titleFont(option.font));
        // A title reads in its own direction, so that a cut Latin title ends in its ellipsis.
        painter->setLayoutDirection(index.data().toString().isRightToLeft() ? Qt::RightToLeft
                                                                            : Qt::LeftToRight);
        for (const auto &line : lines) {
            painter->drawText(QRect(text.left(), y, text.width(), title.height()), align, isolated(line));
            y += title.height();
        }
        y += sizes.lineGap;
        // The caption goes back to the row's direction after the title's own direction was used.
        painter->setLayoutDirection(option.direction);
        painter->setPen(Theme::secondaryText(palette));
        painter->setFont(captionFont(option.font));
        painter->drawText(QRect(text.left(), y, text.width(), caption.height()), align,
                          caption.elidedText(index.data(SearchResultModel::DetailsRole).toString(),
                                             Qt::ElideRight, text.width()));

        const auto open = mirrored(option, row.open);
        // The button is outlined only while its row has focus and the keyboard is on it rather
        // than on the tick.
        if (focused && m_view->focusedPart() == SearchResultView::Part::Open) {
            painter->setPen(QPen(Theme::accent(palette), 1.5));
            painter->setBrush(Theme::wash(palette, 0.08));
            painter->drawRoundedRect(QRectF(open).adjusted(0.75, 0.75, -0.75, -0.75), sizes.openRadius,
                                     sizes.openRadius);
        }
        const QSize icon(sizes.openIcon, sizes.openIcon);
        painter->drawPixmap(
            QRect(open.center() - QPoint(icon.width() / 2, icon.height() / 2) + QPoint(1, 1), icon),
            iconPixmap(QStringLiteral("play.circle"), Theme::accent(palette), icon,
                       m_view->devicePixelRatioF()));
        painter->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        switch (event->type()) {
        // A double-click is taken as a press too; returning true keeps the list from handling the
        // press itself.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            m_pressedIndex = index;
            m_pressed = partAt(option, mouse->position().toPoint());
            // Handled here, the press would not move the keyboard to the row it is on.
            m_view->setCurrentIndex(index);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const auto part = partAt(option, mouse->position().toPoint());
            // A click counts only when the release lands on the same part of the same row as the
            // press, so dragging off cancels it; a row removed in between invalidates the
            // persistent index and the click is dropped.
            const bool clicked = part && part == m_pressed && index == m_pressedIndex;
            m_pressed.reset();
            m_pressedIndex = QPersistentModelIndex();
            if (clicked)
                m_view->press(*part, index);
            // Only the left button's release is consumed; others reach the list.
            return mouse->button() == Qt::LeftButton;
        }
        default:
            return false;
        }
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        // Only tooltips are handled here; other help events go to the base delegate.
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const auto row = layoutRow(option.rect);
        const auto open = mirrored(option, row.open);
        if (open.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), openText(), view->viewport(), open);
            return true;
        }
        const auto text = mirrored(option, row.text);
        const auto lines = titleLines(option, index);
        // The full title is offered only over the text and only when the last line shown ends with
        // the character checked here, which the elided line ends with; the rectangle passed keeps
        // the tooltip while the pointer stays in it.
        if (text.contains(event->pos()) && !lines.isEmpty() && lines.constLast().endsWith(QChar(0x2026))) {
            QToolTip::showText(event->globalPos(), index.data().toString(), view->viewport(), text);
            return true;
        }
        // Anywhere else hides any tooltip shown and still returns true, so the base delegate shows
        // none.
        QToolTip::hideText();
        return true;
    }

private:
    static void paintTick(QPainter *painter, const QPalette &palette, const QRect &rect, bool ticked,
                          bool hovered)
    {
        const Metrics sizes;
        const qreal inset = Fonts::scaledF(2);
        const QRectF box = QRectF(rect).adjusted(inset, inset, -inset, -inset);
        // Unticked, the outline is drawn half its pen width inside the box, so the 1.5 px stroke
        // stays within it; ticked, the box is filled and the check is drawn at fixed fractions of
        // it.
        if (!ticked) {
            painter->setPen(
                QPen(hovered ? Theme::secondaryText(palette) : Theme::controlBorder(palette), 1.5));
            painter->setBrush(Theme::controlFill(palette));
            painter->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), sizes.tickRadius,
                                     sizes.tickRadius);
            return;
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::accent(palette));
        painter->drawRoundedRect(box, sizes.tickRadius, sizes.tickRadius);
        QPainterPath check;
        check.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
        check.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
        check.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
        painter->setPen(
            QPen(Theme::onAccent(palette), Fonts::scaledF(2.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(check);
    }

    // The picture cropped to fill its frame, asked for the first time its row is painted; the
    // placeholder until it is there.
    void paintThumbnail(QPainter *painter, const QRect &rect, const QUrl &url,
                        const QStyleOptionViewItem &option) const
    {
        // A picture is asked for once per url: while it is awaited, the waiting set stops repeated
        // paints from asking again. An empty url is never asked for and keeps the placeholder.
        if (!url.isEmpty() && !m_pictures.contains(url) && !m_waiting.contains(url)) {
            m_waiting.insert(url);
            // The ratio is taken when asking, so the picture is cropped at the device pixels of
            // that moment.
            const qreal ratio = m_view->devicePixelRatioF();
            m_thumbnails->load(url, m_view, [this, url, ratio](const QImage &image) {
                // A picture no longer awaited, because the results were replaced, or already
                // received, is dropped.
                if (!m_waiting.remove(url))
                    return;
                const auto frame = QSizeF(Metrics().thumbnailSize) * ratio;
                // Scaled to cover the frame and then cropped around its centre: a 16:9 picture
                // meant for a 104 × 60 frame becomes about 107 × 60 and loses about a pixel and a
                // half on each side.
                auto scaled =
                    image.scaled(frame.toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
                // The cache owns the image and keeps at most keptPictures of them; one it drops is
                // in neither the cache nor the waiting set, so its row asks the loader again at
                // its next paint.
                m_pictures.insert(url, new QImage(scaled.copy((scaled.width() - frame.width()) / 2,
                                                              (scaled.height() - frame.height()) / 2,
                                                              frame.width(), frame.height())));
                // The whole viewport is repainted because the row the picture belongs to is not
                // kept.
                m_view->viewport()->update();
            });
        }
        const Metrics sizes;
        QPainterPath frame;
        frame.addRoundedRect(QRectF(rect), sizes.thumbnailRadius, sizes.thumbnailRadius);
        if (const auto *picture = m_pictures.object(url)) {
            painter->save();
            painter->setClipPath(frame);
            painter->drawImage(QRectF(rect), *picture);
            painter->restore();
            return;
        }
        painter->fillPath(frame, Theme::wash(option.palette, 0.05));
        const QSize icon(sizes.placeholderIcon, sizes.placeholderIcon);
        painter->drawPixmap(
            QRect(rect.center() - QPoint(icon.width() / 2, icon.height() / 2) + QPoint(1, 1), icon),
            iconPixmap(QStringLiteral("play.rectangle"), Theme::accent(option.palette), icon,
                       option.widget ? option.widget->devicePixelRatioF() : 1.0));
    }

    SearchResultView *m_view;
    ThumbnailLoader *m_thumbnails;
    mutable QCache<QUrl, QImage> m_pictures;
    mutable QSet<QUrl> m_waiting;
    QPersistentModelIndex m_pressedIndex;
    std::optional<SearchResultView::Part> m_pressed;
};

namespace {

// A result for assistive technology: checkable, whose actions are its tick and its button.
class ResultAccessible : public ListRowAccessible
{
public:
    ResultAccessible(SearchResultView *view, const QModelIndex &index)
        : ListRowAccessible(view, index, SearchResultModel::UrlRole)
    {}

    QAccessible::State state() const override
    {
        auto state = ListRowAccessible::state();
        state.checkable = true;
        // Reported unchecked once the row is gone from the model.
        state.checked = isValid() && index().data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        return state;
    }

    // The first action toggles the tick and the second opens the video, as the mouse and keys do
    // through press().
    QStringList actionNames() const override { return {toggleAction(), openText()}; }

    QString localizedActionName(const QString &name) const override
    {
        return name == toggleAction() ? L("Sélectionner") : name;
    }

    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        if (name == toggleAction())
            resultView()->press(SearchResultView::Part::Tick, index());
        else if (name == openText())
            resultView()->press(SearchResultView::Part::Open, index());
    }

private:
    SearchResultView *resultView() const { return static_cast<SearchResultView *>(view()); }
};

// Returns null for every other class, so other widgets get their usual interface.
QAccessibleInterface *resultListAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("SearchResultView")) {
        if (auto *view = qobject_cast<SearchResultView *>(object)) {
            return new ItemListAccessible(view, SearchResultModel::IdRole, [view](const QModelIndex &index) {
                return new ResultAccessible(view, index);
            });
        }
    }
    return nullptr;
}

} // namespace

SearchResultView::SearchResultView(ThumbnailLoader *thumbnails, QWidget *parent)
    : QListView(parent)
    , m_delegate(new SearchResultDelegate(thumbnails, this))
{
    setItemDelegate(m_delegate);
    preparePaintedList(this);
    setCursor(Qt::PointingHandCursor);
    // The static makes the factory installed once for the whole program, however many views are
    // made.
    static const bool accessible = [] {
        QAccessible::installFactory(resultListAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
}

void SearchResultView::press(Part part, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Opening only sends the link; the receiver decides what to do with it.
    if (part == Part::Open) {
        emit openRequested(index.data(SearchResultModel::UrlRole).toString());
        return;
    }
    // Ticking goes through the model only when it is a SearchResultModel; with any other model the
    // tick does nothing.
    if (auto *results = qobject_cast<SearchResultModel *>(model()))
        results->toggle(index);
}

QStringList SearchResultView::shownTitle(const QModelIndex &index) const
{
    // Builds the option the list paints with, so the lines are exactly those on screen at the
    // row's current width.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return m_delegate->titleLines(option, index);
}

void SearchResultView::reset()
{
    // Every reset of the model, including setResults, drops the pictures before the list rebuilds.
    m_delegate->forgetPictures();
    QListView::reset();
}

void SearchResultView::keyPressEvent(QKeyEvent *event)
{
    const auto current = currentIndex();
    // With no current row, or with any modifier but the keypad's, keys go to the list unchanged,
    // so Shift or Ctrl with arrows keep their usual meaning.
    if (!current.isValid() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QListView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Space and Enter act on whichever part the keyboard is on: the tick or the button.
        press(m_focusedPart, current);
        return;
    case Qt::Key_Right:
    case Qt::Key_Left:
        // Across the row as it is drawn: the button sits at the trailing end.
        setFocusedPart((event->key() == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight)
                           ? Part::Open
                           : Part::Tick);
        return;
    case Qt::Key_Escape:
        if (m_focusedPart == Part::Open) {
            setFocusedPart(Part::Tick);
            return;
        }
        // Escape on the tick is left to the list and whatever is above it.
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void SearchResultView::focusInEvent(QFocusEvent *event)
{
    // Tabbing in lands on a result, so that Space ticks at once.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    QListView::focusInEvent(event);
}

void SearchResultView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Moving to another row always starts on its tick.
    m_focusedPart = Part::Tick;
    QListView::currentChanged(current, previous);
}

void SearchResultView::setFocusedPart(Part part)
{
    m_focusedPart = part;
    // Only the current row is repainted, since only its focus outline changes.
    viewport()->update(visualRect(currentIndex()));
}
