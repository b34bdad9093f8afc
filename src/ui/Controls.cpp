// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "ui/Icons.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QToolButton>

// The radius is scaled once here. The fill is a function of the palette, called at each paint, so
// the colour follows palette changes.
Panel::Panel(Theme::ColorOf fill, qreal radius, QWidget *parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_radius(Fonts::scaledF(radius))
{}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill(palette()));
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

CapsuleLabel::CapsuleLabel(double accentOpacity, QWidget *parent)
    : QLabel(parent)
    , m_accentOpacity(accentOpacity)
{}

void CapsuleLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::accent(palette(), m_accentOpacity));
        // Half the height makes both ends fully round. A label 24 pixels high gets a radius of 12.
        const qreal radius = height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    QLabel::paintEvent(event);
}

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, int maxLines, QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_maxLines(maxLines)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString &text)
{
    // The same text again costs no new layout. The accessible name carries the whole text, not the
    // elided lines.
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ElidedLabel::setTextDirection(Qt::LayoutDirection direction)
{
    m_textDirection = direction;
    update();
}

QTextOption ElidedLabel::wrapping() const
{
    QTextOption option;
    // Lines break between words, or inside a word only when that word alone is wider than the
    // line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    return option;
}

QStringList ElidedLabel::lines(int width) const
{
    const QFontMetrics metrics(font());
    // With one line the whole text is elided to the width, with no wrapping.
    if (m_maxLines <= 1)
        return {metrics.elidedText(m_text, m_mode, width)};
    QStringList result;
    QTextLayout layout(m_text, font());
    layout.setTextOption(wrapping());
    layout.beginLayout();
    for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Once m_maxLines - 1 lines are taken, the next line gets everything left. With m_maxLines
        // 2, the first line is wrapped normally and the second holds the rest of the text, elided
        // to one line. Text that needs fewer lines ends the loop by itself.
        if (result.size() == m_maxLines - 1) {
            // The last line that fits takes the whole rest of the text, elided.
            result << metrics.elidedText(m_text.mid(line.textStart()), m_mode, width);
            break;
        }
        // Trimmed so the spaces at a wrap do not push the line off its edge.
        result << m_text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return result;
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The preferred width is the whole text on one line, plus 1. The height counts the lines at
    // the current width, or at 400 before the widget has one. An empty text still keeps one line.
    const int lineCount =
        m_text.isEmpty() ? 1 : qMin<int>(m_maxLines, lines(width() > 0 ? width() : 400).size());
    return {metrics.horizontalAdvance(m_text) + 1, metrics.lineSpacing() * lineCount};
}

// The narrowest width at which the text still fits its lines unelided, up to a third of the screen: a
// text of several lines keeps them while its neighbours give way.
int ElidedLabel::fittingWidth() const
{
    const QFontMetrics metrics(font());
    // The floor: an ellipsis with a letter on each side.
    int narrow = metrics.horizontalAdvance(QStringLiteral("M…M"));
    if (m_maxLines <= 1 || m_text.isEmpty())
        return narrow;
    const auto *shown = screen();
    // Whole text on one line, but no more than a third of the screen, or 400 while the widget is
    // on no screen.
    int wide =
        qMin(metrics.horizontalAdvance(m_text) + 1, shown ? shown->availableGeometry().width() / 3 : 400);
    if (wide <= narrow)
        return wide;
    // Counting stops as soon as the count passes m_maxLines, so a long text is not laid out to its
    // end.
    const auto fits = [this](int width) {
        QTextLayout layout(m_text, font());
        layout.setTextOption(wrapping());
        layout.beginLayout();
        int count = 0;
        for (auto line = layout.createLine(); line.isValid() && count <= m_maxLines;
             line = layout.createLine()) {
            line.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        return count <= m_maxLines;
    };
    // If even the widest allowed width needs too many lines, nothing narrower will do. The text is
    // elided at that width.
    if (!fits(wide))
        return wide;
    // Bisection: wide always fits and narrow is taken not to. For example, narrow 30 and wide 200
    // try 115 first, and about eight layouts settle the width.
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (fits(middle) ? wide : narrow) = middle;
    }
    return wide;
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    // The height always keeps room for m_maxLines lines, even when the text needs fewer.
    return {fittingWidth(), metrics.lineSpacing() * m_maxLines};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Texts read in their own direction (or the one set for them), at the leading edge of the window's.
    painter.setLayoutDirection(m_textDirection);
    painter.setPen(Theme::secondaryText(palette()));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const auto shown = lines(width());
    const int top = (height() - metrics.lineSpacing() * int(shown.size())) / 2;
    for (int i = 0; i < shown.size(); ++i) {
        const QRect line(0, top + i * metrics.lineSpacing(), width(), metrics.lineSpacing());
        // The painter's direction alone leaves "~/الفيديوهات/Lumatrek" drawn from its far end.
        painter.drawText(line,
                         int(Qt::AlignVCenter | QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)),
                         m_textDirection == Qt::LeftToRight ? leftToRight(shown.at(i)) : shown.at(i));
    }
}

SidebarEntry::SidebarEntry(const QString &icon, QWidget *parent)
    : QRadioButton(parent)
    , m_icon(icon)
{
    // WA_Hover makes the widget repaint as the mouse comes and goes, which is what underMouse in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

namespace {
// An entry's inner margin, the frame its icon is centred in, the icon and the gap before the title.
struct EntryMetrics
{
    // Built again in both sizeHint and paintEvent, so the two always agree on the same scaled
    // sizes.
    int margin = Fonts::scaled(11);
    int iconFrame = Fonts::scaled(22);
    int icon = Fonts::scaled(17);
    int gap = Fonts::scaled(7);
    qreal radius = Fonts::scaledF(8);
};
} // namespace

QSize SidebarEntry::sizeHint() const
{
    const EntryMetrics sizes;
    const QFontMetrics metrics(font());
    // The width adds both margins, the icon frame, the gap and the text on one line. The height
    // puts margins around the taller of the icon and a text line.
    return {sizes.margin + sizes.iconFrame + sizes.gap + metrics.horizontalAdvance(text()) + sizes.margin,
            sizes.margin + qMax(sizes.icon, metrics.height()) + sizes.margin};
}

void SidebarEntry::paintEvent(QPaintEvent *)
{
    const EntryMetrics sizes;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chosen = isChecked();
    // A chosen entry gets the stronger accent even under the mouse. Hover alone gets a faint wash.
    if (chosen || underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(chosen ? Theme::accent(palette(), 0.18) : Theme::wash(palette(), 0.05));
        painter.drawRoundedRect(QRectF(rect()), sizes.radius, sizes.radius);
    }
    // The ring only shows when focus moved by keyboard. It is inset by one pixel so the 2-pixel
    // pen is not clipped, and its radius shrinks by one to stay inside the background's curve.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(Theme::accent(palette()), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), sizes.radius - 1, sizes.radius - 1);
    }
    const auto color = chosen ? Theme::accent(palette()) : Theme::secondaryText(palette());
    const auto inner = rect().adjusted(sizes.margin, sizes.margin, -sizes.margin, -sizes.margin);
    const QRect iconFrame(inner.left(), inner.top(), sizes.iconFrame, inner.height());
    const int side = sizes.icon;
    // Centred across the frame, and one pixel below the middle. A frame of 22 and an icon of 17
    // put the icon 2 pixels in, since 5 / 2 rounds down.
    const QRect iconRect(iconFrame.left() + (sizes.iconFrame - side) / 2,
                         iconFrame.center().y() - side / 2 + 1, side, side);
    // The rectangles are worked out left to right. visualRect mirrors them in a right-to-left
    // layout, putting the icon at the leading edge.
    painter.drawPixmap(QStyle::visualRect(layoutDirection(), rect(), iconRect),
                       iconPixmap(m_icon, color, {side, side}, devicePixelRatioF()));
    const QRect textRect(iconFrame.right() + sizes.gap, inner.top(),
                         inner.right() - iconFrame.right() - sizes.gap, inner.height());
    painter.setPen(color);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    painter.drawText(QStyle::visualRect(layoutDirection(), rect(), textRect),
                     int(Qt::AlignVCenter | QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)),
                     metrics.elidedText(text(), Qt::ElideRight, textRect.width()));
}

WrappingButton::WrappingButton(QWidget *parent)
    : QPushButton(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height-for-width makes layouts ask heightForWidth for the width they actually give, so a
    // narrow button grows taller instead of cutting its label.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect WrappingButton::textRect(const QRect &bounds) const
{
    return bounds - pushButtonPadding(this);
}

int WrappingButton::heightForWidth(int width) const
{
    const QFontMetrics metrics(font());
    // A height of 1000 is only a roomy bound for measuring the wrapped text. The button's vertical
    // padding is added back below.
    const auto inner = textRect(QRect(0, 0, width, 1000));
    return metrics.boundingRect(inner, Qt::TextWordWrap | Qt::AlignCenter, text()).height() +
           pushButtonPadding(this).top() + pushButtonPadding(this).bottom();
}

QSize WrappingButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The preferred size is the label on one line. The small minimum width in minimumSizeHint is
    // what lets the label wrap.
    return QSize(metrics.horizontalAdvance(text()), metrics.height()).grownBy(pushButtonPadding(this));
}

QSize WrappingButton::minimumSizeHint() const
{
    return {Fonts::scaled(60), sizeHint().height()};
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the bevel. With the text cleared it cannot draw the label on one line
    // under the wrapped one.
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    // The disabled colour group is used when the button is off, matching the other buttons.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(textRect(rect()), Qt::TextWordWrap | Qt::AlignCenter, text());
}

// The size is scaled once and the widget is fixed to that square.
IconLabel::IconLabel(const QString &icon, int size, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_size(Fonts::scaled(size))
{
    setFixedSize(m_size, m_size);
}

void IconLabel::setColor(Theme::ColorOf color)
{
    // Only the function is kept. It is applied to the palette at each paint.
    m_color = color;
    update();
}

void IconLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), iconPixmap(m_icon, m_color(palette()), {m_size, m_size}, devicePixelRatioF()));
}

LogoLabel::LogoLabel(int size, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(Fonts::scaled(size), Fonts::scaled(size));
}

void LogoLabel::paintEvent(QPaintEvent *)
{
    const auto ratio = devicePixelRatioF();
    // The logo is only made again when its size in device pixels changes, for example on a resize
    // or on a screen with another pixel ratio. m_logoFor records the size the cached pixmap was
    // made for.
    if (m_logoFor != QSizeF(size()) * ratio) {
        m_logo = logoPixmap(size(), ratio);
        m_logoFor = QSizeF(size()) * ratio;
    }
    if (m_logo.isNull())
        return;
    QPainter painter(this);
    const QSizeF shown = m_logo.deviceIndependentSize();
    // Centred by the logo's size in device-independent pixels, which may be smaller than the
    // widget.
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_logo);
}

LinkInput::LinkInput(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Links read left to right in every language. Tab moves the focus instead of typing a tab.
    setLayoutDirection(Qt::LeftToRight);
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    document()->setDocumentMargin(Fonts::scaled(4));
    auto options = document()->defaultTextOption();
    options.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(options);
    // A transparent base, and a viewport that does not fill itself, let whatever lies behind show
    // through.
    auto transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    viewport()->setAutoFillBackground(false);
}

void LinkInput::setHint(const QString &hint)
{
    m_hint = hint;
    viewport()->update();
}

void LinkInput::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    // The hint shows only while nothing is typed, drawn over what the editor has painted.
    if (m_hint.isEmpty() || !document()->isEmpty())
        return;
    // Where the first typed character goes; the painter's own direction would push an Arabic hint right.
    const auto margin = int(document()->documentMargin());
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     int(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextWordWrap), m_hint);
}

PlainText::PlainText(int maxLines, QWidget *parent)
    : QTextEdit(parent)
    , m_maxLines(maxLines)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selectable, but not a stop on the way through the window.
    setFocusPolicy(Qt::ClickFocus);
    document()->setDocumentMargin(0);
    auto transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    viewport()->setAutoFillBackground(false);
    // A fixed vertical policy with height-for-width gives the widget exactly the height
    // heightForWidth returns. When the wrapped text changes size, updateGeometry makes the layout
    // ask again.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { updateGeometry(); });
    align();
}

void PlainText::setText(const QString &text)
{
    // Same text, nothing done: setPlainText would replace the document and lose the user's
    // selection.
    if (text == toPlainText())
        return;
    setPlainText(text);
    // Cut at 200 characters, so a long text does not become a long spoken name.
    setAccessibleName(text.left(200));
    updateGeometry();
}

int PlainText::heightForWidth(int width) const
{
    // Measured on a copy with the same font, margin and options, so the shown document's own
    // layout is not touched.
    QTextDocument measured;
    measured.setDefaultFont(font());
    measured.setDocumentMargin(document()->documentMargin());
    measured.setDefaultTextOption(document()->defaultTextOption());
    measured.setPlainText(toPlainText());
    measured.setTextWidth(width - 2 * frameWidth());
    // The height stops at m_maxLines lines, and the rest scrolls. With a line spacing of 18 and 3
    // lines, that is at most 54 plus the frame on both sides.
    const int most = QFontMetrics(font()).lineSpacing() * m_maxLines;
    return qMin(qCeil(measured.size().height()), most) + 2 * frameWidth();
}

QSize PlainText::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 400;
    return {width, heightForWidth(width)};
}

QSize PlainText::minimumSizeHint() const
{
    // At least eight average characters wide, measured at no less than 100 pixels.
    return {QFontMetrics(font()).averageCharWidth() * 8, heightForWidth(qMax(width(), 100))};
}

void PlainText::changeEvent(QEvent *event)
{
    // A new direction changes the leading edge. A new font changes the measured height.
    if (event->type() == QEvent::LayoutDirectionChange)
        align();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
    QTextEdit::changeEvent(event);
}

void PlainText::align()
{
    auto option = document()->defaultTextOption();
    // An absolute alignment to the widget's leading edge, while each paragraph takes its reading
    // direction from its own characters.
    option.setAlignment(Qt::AlignAbsolute |
                        (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    option.setTextDirection(Qt::LayoutDirectionAuto);
    document()->setDefaultTextOption(option);
}

void nameClearButton(QLineEdit *field)
{
    // Every tool button that is a child of the field at the time of the call gets the name and the
    // tip. Buttons added later are not named.
    const auto buttons = field->findChildren<QToolButton *>();
    for (auto *button : buttons) {
        button->setAccessibleName(L("Effacer le texte"));
        button->setToolTip(button->accessibleName());
    }
}

namespace {

// Gives its widget's text the colour of the look each time the widget's palette changes: the palette
// set here keeps its text roles while the rest follows the application's.
class TextColorKeeper : public QObject
{
public:
    TextColorKeeper(QWidget *widget, Theme::ColorOf color)
        : QObject(widget)
        , m_color(color)
    {
        widget->installEventFilter(this);
    }

    void setColor(Theme::ColorOf color) { m_color = color; }

    void apply(QWidget *widget) const
    {
        auto palette = widget->palette();
        // Of the application's palette: the widget's own holds the text colour set here before.
        const auto color = m_color(QApplication::palette(widget));
        // Setting the palette sends another change: the second one finds the colour in place.
        if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) &&
            palette.color(QPalette::WindowText) == color && palette.color(QPalette::Text) == color)
            return;
        // Both roles are set: WindowText is used by labels, Text by editors.
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        widget->setPalette(palette);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply(static_cast<QWidget *>(watched));
        // False lets the widget handle the palette change itself as well.
        return false;
    }

private:
    Theme::ColorOf m_color;
};

} // namespace

void setTextColor(QWidget *widget, Theme::ColorOf color)
{
    // Not a QObject of its own type to Qt's casts, which would take any child for it.
    TextColorKeeper *keeper = nullptr;
    const auto children = widget->children();
    for (auto *child : children) {
        if ((keeper = dynamic_cast<TextColorKeeper *>(child)))
            break;
    }
    // An existing keeper takes the new colour, so calling again adds no second filter. apply then
    // sets the colour at once, without waiting for a palette change.
    if (keeper)
        keeper->setColor(color);
    else
        keeper = new TextColorKeeper(widget, color);
    keeper->apply(widget);
}

QPushButton *sheetButton(QWidget *parent, bool prominent)
{
    auto *button = new QPushButton(parent);
    // It does not become the default button when it takes the focus, so Return keeps going to the
    // window's own default.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    setSheetControl(button);
    if (prominent)
        setProminent(button);
    return button;
}

void alignLabelsToLeadingEdge(QWidget *sheet)
{
    const auto labels = sheet->findChildren<QLabel *>();
    // Labels that exist at the time of the call are aligned. Absolute alignment means right is the
    // right side, whatever the label's own direction.
    for (auto *label : labels)
        label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                            (sheet->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
}

void preparePaintedList(QListView *list)
{
    // Uniform sizes let the view skip measuring each row. Mouse tracking and hover on the viewport
    // give the painting code hover events with no selection involved.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFrameShape(QFrame::NoFrame);
    list->setMouseTracking(true);
    list->viewport()->setAttribute(Qt::WA_Hover);
    list->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
}
