// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Style.h"

#include "ui/Icons.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace {

// Replaces Fusion's look with flat, rounded controls whose colours all come from the current
// palette. Every length in it is sized through the Fonts namespace, which keeps one scale factor
// taken from the desktop font and reads it again at each call. Widgets opt into variants through
// the "prominent" and "sheetControl" properties, which the style checks each time it sizes or
// paints them. applyLumatrekStyle must run first: it sets the scale before installing the style
// and the body font, then applies the dark palette. applyLook can later switch palettes and pushes
// the change to windows already built.
bool isProminent(const QWidget *widget)
{
    return widget && widget->property("prominent").toBool();
}

// A widget never marked by setSheetControl has no such property, and an invalid QVariant converts
// to false; a null widget is also false.
bool isSheetControl(const QWidget *widget)
{
    return widget && widget->property("sheetControl").toBool();
}

// The sheets' controls: 34 pixels inside their border.
int sheetControlHeight()
{
    // The extra 2 is the one-pixel border above and below. At scale 1.5 the height is 51 + 2 = 53.
    return Fonts::scaled(34) + 2;
}

// A null control is not a sheet control, so it gets the smaller radius.
qreal cornerRadius(const QWidget *control)
{
    return Fonts::scaledF(isSheetControl(control) ? 8 : 6);
}

// The width of every focus ring: two pixels, so that it reads as a ring and not as a border.
constexpr qreal focusRingWidth = 2;

// A rounded control with a border (of one pixel, or a focus ring), drawn on the pixel grid.
void drawRoundedPanel(QPainter *painter, const QRect &rect, qreal radius, const QColor &fill,
                      const QColor &border, qreal borderWidth = 1)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(border, borderWidth));
    painter->setBrush(fill);
    // A pen is stroked centred on the path, so insetting by half its width keeps the whole stroke
    // inside `rect`. For width 1 the inset of 0.5 puts the line on pixel centres, so it stays
    // crisp; for a focus ring of 2 the inset is 1.
    const qreal inset = borderWidth / 2;
    painter->drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

// A ring of the accent just inside `rect`, where the keyboard is.
void drawFocusRing(QPainter *painter, const QRectF &rect, qreal radius, const QColor &color)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color, focusRingWidth));
    painter->setBrush(Qt::NoBrush);
    // The same half-width inset as drawRoundedPanel, so the two-pixel ring sits wholly inside
    // `rect`.
    const qreal inset = focusRingWidth / 2;
    painter->drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

struct ButtonColors
{
    QColor fill;
    QColor border;
    QColor text;
    qreal borderWidth = 1;
};

// Decides the fill, border, text colour and border width of a push button from its state; hover
// and press count only while it is enabled. drawPrimitive uses it for the panel and drawControl
// for the label, so the two always agree.
ButtonColors pushButtonColors(const QStyleOption *option, const QWidget *button)
{
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool hovered = enabled && (option->state & QStyle::State_MouseOver);
    const bool pressed = enabled && (option->state & QStyle::State_Sunken);
    const bool focused = option->state & QStyle::State_HasFocus;
    const auto &palette = option->palette;
    const auto accent = Theme::accent(palette);
    const auto disabledText = palette.color(QPalette::Disabled, QPalette::ButtonText);
    if (isProminent(button)) {
        if (!enabled)
            return {Theme::withOpacity(accent, 0.3), Qt::transparent, disabledText};
        // Hovered, the fill moves towards the text's shade, away from what is written on it; focused,
        // a ring of that writing's colour runs inside the fill.
        const auto fill = hovered ? Theme::mixed(accent, Theme::primaryText(palette), 0.12) : accent;
        const auto text = Theme::onAccent(palette);
        // When not focused, the border takes the fill's colour, so it disappears into it. When
        // focused, it becomes a two-pixel ring in the colour of the writing.
        return {fill, focused ? text : fill, text, focused ? focusRingWidth : 1};
    }
    if (!enabled)
        return {Theme::controlFill(palette, false), Theme::withOpacity(Theme::controlBorder(palette), 0.5),
                disabledText};
    // Plain buttons show focus by turning their border into a two-pixel ring of the accent, in
    // place of Fusion's dotted focus rectangle.
    return {Theme::controlFill(palette, true, hovered, pressed),
            focused ? accent : Theme::controlBorder(palette), Theme::primaryText(palette),
            focused ? focusRingWidth : 1};
}

QMargins lineEditPadding(const QWidget *field)
{
    const bool sheet = isSheetControl(field);
    // The +1 leaves room for the one-pixel border. At scale 1 a sheet field gets {11, 1, 11, 1}
    // and any other field {8, 4, 8, 4}. Sheet fields need only 1 vertically because their height
    // is fixed by sheetControlHeight.
    const int x = Fonts::scaled(sheet ? 10 : 7) + 1;
    const int y = sheet ? 1 : Fonts::scaled(3) + 1;
    return {x, y, x, y};
}

// Fusion with flat controls drawn from the palette: rounded push buttons and fields with a thin border
// (the accent when focused), pop-up pickers opened by a thin chevron, slim scroll bars without arrows,
// menus with rounded highlights, and lengths and icons sized for the application's font.
class LumatrekStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style it wraps.
    LumatrekStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
            // Icons follow the font scale, so 16 becomes 24 at scale 1.5.
            return Fonts::scaled(16);
        case PM_ScrollBarExtent:
            return Fonts::scaled(10);
        case PM_ScrollBarSliderMin:
            return Fonts::scaled(32);
        case PM_MenuPanelWidth:
            // One pixel, matching the border that PE_FrameMenu draws.
            return 1;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_ToolTipLabelFrameWidth:
            return Fonts::scaled(4);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // Fusion's own clear button searches the icon theme and loads bitmaps while the window is built;
    // ours is drawn only when first shown.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_LineEditClearButton)
            return lumatrekIcon(QStringLiteral("xmark"), &Theme::secondaryText);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        switch (type) {
        case CT_PushButton:
            // Only real QPushButtons get this padding; other widgets that ask for CT_PushButton
            // keep Fusion's size.
            if (qobject_cast<const QPushButton *>(widget)) {
                // For sheet controls only the width comes from the contents; the height is fixed
                // so that buttons, fields and pickers in a sheet line up.
                const auto size = contents.grownBy(pushButtonPadding(widget));
                return isSheetControl(widget) ? QSize(size.width(), sheetControlHeight()) : size;
            }
            break;
        case CT_LineEdit:
            if (qobject_cast<const QLineEdit *>(widget)) {
                const auto size = contents.grownBy(lineEditPadding(widget));
                return isSheetControl(widget) ? QSize(size.width(), sheetControlHeight()) : size;
            }
            break;
        case CT_ComboBox:
            if (isSheetControl(widget))
                return {QProxyStyle::sizeFromContents(type, option, contents, widget).width(),
                        sheetControlHeight()};
            break;
        case CT_MenuItem: {
            // Items get room around their text; separators keep Fusion's.
            auto size = QProxyStyle::sizeFromContents(type, option, contents, widget);
            const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            // `item` can be null when the option is not a menu item; the size then stays Fusion's.
            if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
                size.setHeight(qMax(size.height(), item->fontMetrics.height() + Fonts::scaled(10)));
            return size;
        }
        default:
            break;
        }
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        // This is the same padding sizeFromContents adds, so the text area is exactly the field
        // minus its padding.
        if (element == SE_LineEditContents && qobject_cast<const QLineEdit *>(widget))
            return option->rect - lineEditPadding(widget);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar)
            return QProxyStyle::subControlRect(control, option, part, widget);
        // No arrows: the handle runs the whole groove.
        const int margin = Fonts::scaled(2);
        const auto groove = bar->rect - QMargins(margin, margin, margin, margin);
        const bool vertical = bar->orientation == Qt::Vertical;
        const int length = vertical ? groove.height() : groove.width();
        // The range is computed in 64 bits so that a minimum near INT_MIN and a maximum near
        // INT_MAX cannot overflow. The product below is 64-bit for the same reason.
        const qint64 range = qint64(bar->maximum) - bar->minimum;
        // The handle's share of the groove equals the page's share of the whole content. For a
        // groove of 200, a range of 900 and a page step of 100: 200 × 100 / 1000 = 20. When the
        // range is 0 or less, the handle fills the groove.
        int handle = range > 0 ? int(length * qint64(bar->pageStep) / (range + bar->pageStep)) : length;
        // The handle is first raised to the minimum length (20 becomes 32 at scale 1) and then
        // capped at the groove length. The cap matters for grooves shorter than the minimum.
        handle = qMin(length, qMax(handle, pixelMetric(PM_ScrollBarSliderMin, option, widget)));
        // The handle's offset, mapped over the free span `length - handle` and honouring
        // `upsideDown`. In the example, the span is 200 − 32 = 168 pixels.
        const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                  length - handle, bar->upsideDown);
        const auto along = [&](int from, int size) {
            return vertical ? QRect(groove.x(), groove.y() + from, groove.width(), size)
                            : QRect(groove.x() + from, groove.y(), size, groove.height());
        };
        switch (part) {
        case SC_ScrollBarGroove:
            return groove;
        case SC_ScrollBarSlider:
            return along(start, handle);
        case SC_ScrollBarSubPage:
            return along(0, start);
        case SC_ScrollBarAddPage:
            // From the handle's far end to the end of the groove; together with the sub-page and
            // the slider, this covers the groove exactly.
            return along(start + handle, length - start - handle);
        default:
            // Arrow buttons and any other part get an empty rectangle, so there is nothing there
            // to draw or click.
            return {};
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        switch (element) {
        case PE_PanelButtonCommand:
            // Other widgets that draw a command panel (tool buttons, for one) keep Fusion's.
            if (qobject_cast<const QPushButton *>(widget)) {
                const auto colors = pushButtonColors(option, widget);
                drawRoundedPanel(painter, option->rect, cornerRadius(widget), colors.fill, colors.border,
                                 colors.borderWidth);
                return;
            }
            break;
        case PE_FrameFocusRect:
            // A push button shows its focus by its border; the rest (check boxes, tabs) by a ring of the
            // accent around their text, while the keyboard moves the focus.
            if (!qobject_cast<const QPushButton *>(widget) && (option->state & State_KeyboardFocusChange))
                drawFocusRing(painter, QRectF(option->rect).adjusted(-2, -1, 2, 1), Fonts::scaledF(4),
                              Theme::accent(option->palette));
            // Returning without drawing hides focus rectangles on push buttons and after mouse
            // focus.
            return;
        case PE_IndicatorCheckBox: {
            const bool enabled = option->state & State_Enabled;
            const bool checked = option->state & State_On;
            const auto accent = Theme::accent(option->palette);
            const qreal radius = Fonts::scaledF(4);
            painter->save();
            // The opacity applies to both the box and the tick, and restore() below resets it.
            if (!enabled)
                painter->setOpacity(0.5);
            drawRoundedPanel(
                painter, option->rect, radius,
                checked ? accent : Theme::controlFill(option->palette, true, option->state & State_MouseOver),
                checked ? accent : Theme::controlBorder(option->palette));
            if (checked) {
                const QRectF box(option->rect);
                QPainterPath check;
                // The tick's three points are fractions of the box, so it scales with the
                // indicator. It goes from left-middle down to the low point and up to the upper
                // right.
                check.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
                check.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
                check.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
                painter->setRenderHint(QPainter::Antialiasing);
                painter->setPen(QPen(Theme::onAccent(option->palette), Fonts::scaledF(1.8), Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
                painter->setBrush(Qt::NoBrush);
                painter->drawPath(check);
            }
            painter->restore();
            return;
        }
        case PE_PanelLineEdit:
            if (qobject_cast<const QLineEdit *>(widget)) {
                const bool focused = option->state & State_HasFocus;
                drawRoundedPanel(
                    painter, option->rect, cornerRadius(widget), option->palette.color(QPalette::Base),
                    focused ? Theme::accent(option->palette) : Theme::controlBorder(option->palette),
                    focused ? focusRingWidth : 1);
                return;
            }
            break;
        // The panel above already draws the field's border. Drawing nothing here stops Fusion from
        // adding a second frame.
        case PE_FrameLineEdit:
            if (qobject_cast<const QLineEdit *>(widget))
                return;
            break;
        case PE_PanelMenu:
        case PE_PanelTipLabel:
            painter->fillRect(option->rect, element == PE_PanelMenu ? Theme::menu(option->palette)
                                                                    : option->palette.toolTipBase());
            // Tooltips get the same thin frame as menus, drawn through the PE_FrameMenu case.
            if (element == PE_PanelTipLabel)
                drawPrimitive(PE_FrameMenu, option, painter, widget);
            return;
        case PE_FrameMenu:
            painter->save();
            painter->setPen(Theme::wash(option->palette, 0.2));
            painter->setBrush(Qt::NoBrush);
            // A one-pixel pen extends right and below a drawn rectangle, so it is shrunk by 1 to
            // keep the frame inside the widget.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element == CE_PushButtonLabel && button && qobject_cast<const QPushButton *>(widget)) {
            auto label = *button;
            // The label is drawn by Fusion from a copy of the option, with ButtonText replaced by
            // the colour chosen for the panel. This keeps the text readable on the accent fill of
            // prominent buttons.
            label.palette.setColor(QPalette::ButtonText, pushButtonColors(option, widget).text);
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // The selection highlight is drawn only on enabled, non-separator items. Disabled or
        // separator items fall through to Fusion unchanged.
        if (element == CE_MenuItem && item && (item->state & State_Selected) &&
            (item->state & State_Enabled) && item->menuItemType != QStyleOptionMenuItem::Separator) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(Theme::accent(option->palette));
            const qreal radius = Fonts::scaledF(4);
            painter->drawRoundedRect(QRectF(option->rect), radius, radius);
            painter->restore();
            auto plain = *item;
            // With Selected cleared, Fusion draws no highlight of its own over the rounded one.
            // The text roles are then set to the colour written on the accent, so the item stays
            // legible.
            plain.state &= ~State_Selected;
            for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                plain.palette.setColor(role, Theme::onAccent(option->palette));
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_ScrollBar) {
            // A transparent groove: only the handle is drawn.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(Theme::controlBorder(option->palette));
            const qreal radius = Fonts::scaledF(3);
            // The handle's rectangle comes from the subControlRect override above, so drawing and
            // mouse hits use the same geometry.
            painter->drawRoundedRect(QRectF(subControlRect(control, option, SC_ScrollBarSlider, widget)),
                                     radius, radius);
            painter->restore();
            return;
        }
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        // Editable pickers contain a line edit, so they are left to Fusion; only read-only ones
        // get the flat panel and chevron.
        if (control != CC_ComboBox || !combo || combo->editable) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const bool enabled = option->state & State_Enabled;
        const bool hovered = enabled && (option->state & State_MouseOver);
        // Unlike buttons and fields, pickers show their ring only when the focus came from the
        // keyboard, not after a click.
        const bool focused = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        drawRoundedPanel(painter, option->rect, Fonts::scaledF(6),
                         Theme::controlFill(option->palette, enabled, hovered),
                         focused ? Theme::accent(option->palette) : Theme::controlBorder(option->palette),
                         focused ? focusRingWidth : 1);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The arrow area is still Fusion's subcontrol, so the chevron sits where the pop-up opens
        // on click.
        const auto arrow = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
        const QPointF centre = QRectF(arrow).center();
        const qreal half = Fonts::scaledF(4);
        QPainterPath chevron;
        // With half = 4 at scale 1, the points run (−4, −2), (0, 2), (4, −2) around the centre: a
        // downward V 8 wide and 4 tall.
        chevron.moveTo(centre + QPointF(-half, -half / 2));
        chevron.lineTo(centre + QPointF(0, half / 2));
        chevron.lineTo(centre + QPointF(half, -half / 2));
        painter->setPen(
            QPen(enabled ? Theme::secondaryText(option->palette) : Theme::tertiaryText(option->palette),
                 Fonts::scaledF(1.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(chevron);
        painter->restore();
    }
};

} // namespace

void applyLumatrekStyle()
{
    // The scale has to be set first, because the style's metrics and Fonts::body both read it.
    Fonts::followDesktopFont(QGuiApplication::font());
    // QApplication takes ownership of the style.
    QApplication::setStyle(new LumatrekStyle);
    QApplication::setFont(Fonts::body());
    applyLook(Theme::Look::dark);
}

void applyLook(Theme::Look look)
{
    const auto palette = Theme::palette(look);
    QApplication::setPalette(palette);
    // Menus, and the pickers' pop-up lists drawn as menus, stand on their own surface. Set after the
    // application's palette, which drops every palette set for a class.
    auto menus = palette;
    menus.setColor(QPalette::Window, Theme::menu(palette));
    // Applying the menu palette to the "QMenu" class only affects menus.
    QApplication::setPalette(menus, "QMenu");
    // Tips keep the palette they were first made with.
    QToolTip::setPalette(palette);
    // Qt 6.4 does not tell the windows already made that the application's palette changed (it does
    // when they pick a palette of their own); each passes it on to what it holds.
    const auto widgets = QApplication::allWidgets();
    // Only windows get the event; each passes it on to the widgets inside it, so the children need
    // no event of their own.
    for (auto *widget : widgets) {
        if (widget->isWindow()) {
            QEvent change(QEvent::ApplicationPaletteChange);
            QCoreApplication::sendEvent(widget, &change);
        }
    }
}

QMargins pushButtonPadding(const QWidget *button)
{
    const bool sheet = isSheetControl(button);
    // At scale 1, sheet buttons get 17 pixels sideways, prominent buttons 14 and plain buttons 12.
    // Vertical padding is 1 for sheet buttons, whose height is fixed, and 5 otherwise.
    const int x = Fonts::scaled(sheet ? 16 : isProminent(button) ? 13 : 11) + 1;
    const int y = sheet ? 1 : Fonts::scaled(4) + 1;
    return {x, y, x, y};
}

void setProminent(QPushButton *button)
{
    // isProminent reads this property on every size and paint.
    button->setProperty("prominent", true);
    auto font = button->font();
    // The bold weight is set on the widget's own font, so the rest of its font is kept.
    font.setWeight(QFont::DemiBold);
    button->setFont(font);
}

void setSheetControl(QWidget *control)
{
    // From then on the style fixes the control's height at sheetControlHeight and gives it wider
    // padding and corners.
    control->setProperty("sheetControl", true);
}

namespace Fonts {

namespace {
qreal currentScale = 1;
}

void followDesktopFont(const QFont &desktop)
{
    // Smaller than usual stays at the usual size: the layout's proportions are drawn for it.
    setScale(qBound(1.0, QFontInfo(desktop).pointSizeF() / 10, 3.0));
}

void setScale(qreal scale)
{
    // setScale applies no bounds; only followDesktopFont clamps.
    currentScale = scale;
}

qreal scale()
{
    return currentScale;
}

int scaled(int pixels)
{
    // Rounds to whole pixels: 34 at scale 1.2 is 40.8, which gives 41.
    return qRound(pixels * currentScale);
}

qreal scaledF(qreal pixels)
{
    // Left unrounded for pen widths, radii and points drawn with antialiasing.
    return pixels * currentScale;
}

QSize scaled(QSize size)
{
    return {scaled(size.width()), scaled(size.height())};
}

QMargins scaledMargins(int pixels)
{
    const int length = scaled(pixels);
    return {length, length, length, length};
}

// The family and other attributes come from the application's current font; only the pixel size,
// after scaling, and the weight are replaced.
QFont sized(int pixels, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(scaled(pixels));
    font.setWeight(weight);
    return font;
}

QFont monospace(int pixels)
{
    // The platform's fixed-width system font, resized through the same scale.
    auto font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(scaled(pixels));
    return font;
}

} // namespace Fonts
