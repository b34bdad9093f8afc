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

namespace {

const QColor windowColor = QColor::fromRgbF(0.055f, 0.06f, 0.09f);
const QColor accentColor = QColor::fromRgbF(0.64f, 0.53f, 1.0f);
const QColor textColor = QColor::fromRgbF(1, 1, 1, 0.92f);
const QColor faintTextColor = QColor::fromRgbF(0.92f, 0.92f, 0.96f, 0.38f);

// Opaque colour of `overlay` laid over the window background, for palette roles that must be opaque.
QColor over(const QColor &overlay)
{
    const auto a = overlay.alphaF();
    return QColor::fromRgbF(windowColor.redF() * (1 - a) + overlay.redF() * a,
                            windowColor.greenF() * (1 - a) + overlay.greenF() * a,
                            windowColor.blueF() * (1 - a) + overlay.blueF() * a);
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, windowColor);
    palette.setColor(QPalette::WindowText, textColor);
    palette.setColor(QPalette::Base, over(Theme::white(0.06)));
    palette.setColor(QPalette::AlternateBase, over(Theme::white(0.09)));
    palette.setColor(QPalette::ToolTipBase, over(Theme::white(0.16)));
    palette.setColor(QPalette::ToolTipText, textColor);
    palette.setColor(QPalette::PlaceholderText, faintTextColor);
    palette.setColor(QPalette::Text, textColor);
    palette.setColor(QPalette::Button, over(Theme::white(0.1)));
    palette.setColor(QPalette::ButtonText, textColor);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, over(Theme::white(0.2)));
    palette.setColor(QPalette::Midlight, over(Theme::white(0.14)));
    palette.setColor(QPalette::Mid, over(Theme::white(0.08)));
    palette.setColor(QPalette::Dark, Theme::black(0.6));
    palette.setColor(QPalette::Shadow, Theme::black(0.8));
    palette.setColor(QPalette::Highlight, accentColor);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accentColor);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, faintTextColor);
    palette.setColor(QPalette::Disabled, QPalette::Button, over(Theme::white(0.05)));
    return palette;
}

bool isProminent(const QWidget *widget)
{
    return widget && widget->property("prominent").toBool();
}

bool isSheetControl(const QWidget *widget)
{
    return widget && widget->property("sheetControl").toBool();
}

// The opaque surface of menus and pop-up lists.
QColor menuColor()
{
    return over(Theme::white(0.08));
}

// The sheets' controls: 34 pixels inside their border.
int sheetControlHeight()
{
    return Fonts::scaled(34) + 2;
}

qreal cornerRadius(const QWidget *control)
{
    return Fonts::scaledF(isSheetControl(control) ? 8 : 6);
}

// A rounded control with a one-pixel border, drawn on the pixel grid.
void drawRoundedPanel(QPainter *painter, const QRect &rect, qreal radius, const QColor &fill,
                      const QColor &border)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(border, 1));
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
}

struct ButtonColors
{
    QColor fill;
    QColor border;
    QColor text;
};

ButtonColors pushButtonColors(const QStyleOption *option, const QWidget *button)
{
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool hovered = enabled && (option->state & QStyle::State_MouseOver);
    const bool pressed = enabled && (option->state & QStyle::State_Sunken);
    const bool focused = option->state & QStyle::State_HasFocus;
    const auto accent = Theme::accent(option->palette);
    if (isProminent(button)) {
        if (!enabled)
            return {Theme::withOpacity(accent, 0.3), Qt::transparent, Theme::white(0.55)};
        return {hovered ? accent.lighter(112) : accent, focused ? QColor(Qt::white) : QColor(Qt::transparent),
                Qt::white};
    }
    if (!enabled)
        return {Theme::white(0.06), Theme::white(0.1), Theme::tertiaryText(option->palette)};
    return {Theme::white(pressed   ? 0.06
                         : hovered ? 0.16
                                   : 0.1),
            focused ? accent : Theme::white(0.1), Theme::primaryText(option->palette)};
}

QMargins lineEditPadding(const QWidget *field)
{
    const bool sheet = isSheetControl(field);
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
    LumatrekStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
            return Fonts::scaled(16);
        case PM_ScrollBarExtent:
            return Fonts::scaled(10);
        case PM_ScrollBarSliderMin:
            return Fonts::scaled(32);
        case PM_MenuPanelWidth:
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
            return lumatrekIcon(QStringLiteral("xmark"), Theme::secondaryText());
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        switch (type) {
        case CT_PushButton:
            if (qobject_cast<const QPushButton *>(widget)) {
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
        const qint64 range = qint64(bar->maximum) - bar->minimum;
        int handle = range > 0 ? int(length * qint64(bar->pageStep) / (range + bar->pageStep)) : length;
        handle = qMin(length, qMax(handle, pixelMetric(PM_ScrollBarSliderMin, option, widget)));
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
            return along(start + handle, length - start - handle);
        default:
            return {};
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        switch (element) {
        case PE_PanelButtonCommand:
            if (qobject_cast<const QPushButton *>(widget)) {
                const auto colors = pushButtonColors(option, widget);
                drawRoundedPanel(painter, option->rect, cornerRadius(widget), colors.fill, colors.border);
                return;
            }
            break;
        case PE_FrameFocusRect:
            // A push button shows its focus by its border.
            if (qobject_cast<const QPushButton *>(widget))
                return;
            break;
        case PE_PanelLineEdit:
            if (qobject_cast<const QLineEdit *>(widget)) {
                const bool focused = option->state & State_HasFocus;
                drawRoundedPanel(painter, option->rect, cornerRadius(widget), Theme::white(0.06),
                                 focused ? Theme::accent(option->palette) : Theme::white(0.1));
                return;
            }
            break;
        case PE_FrameLineEdit:
            if (qobject_cast<const QLineEdit *>(widget))
                return;
            break;
        case PE_PanelMenu:
        case PE_PanelTipLabel:
            painter->fillRect(option->rect,
                              element == PE_PanelMenu ? menuColor() : option->palette.toolTipBase());
            if (element == PE_PanelTipLabel)
                drawPrimitive(PE_FrameMenu, option, painter, widget);
            return;
        case PE_FrameMenu:
            painter->save();
            painter->setPen(Theme::white(0.1));
            painter->setBrush(Qt::NoBrush);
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
            label.palette.setColor(QPalette::ButtonText, pushButtonColors(option, widget).text);
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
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
            plain.state &= ~State_Selected;
            for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                plain.palette.setColor(role, Qt::white);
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
            painter->setBrush(Theme::white(0.16));
            const qreal radius = Fonts::scaledF(3);
            painter->drawRoundedRect(QRectF(subControlRect(control, option, SC_ScrollBarSlider, widget)),
                                     radius, radius);
            painter->restore();
            return;
        }
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || !combo || combo->editable) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const bool enabled = option->state & State_Enabled;
        const bool hovered = enabled && (option->state & State_MouseOver);
        const bool focused = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        drawRoundedPanel(painter, option->rect, Fonts::scaledF(6),
                         Theme::white(!enabled  ? 0.05
                                      : hovered ? 0.16
                                                : 0.1),
                         focused ? Theme::accent(option->palette) : Theme::white(0.1));

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const auto arrow = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
        const QPointF centre = QRectF(arrow).center();
        const qreal half = Fonts::scaledF(4);
        QPainterPath chevron;
        chevron.moveTo(centre + QPointF(-half, -half / 2));
        chevron.lineTo(centre + QPointF(0, half / 2));
        chevron.lineTo(centre + QPointF(half, -half / 2));
        painter->setPen(QPen(enabled ? Theme::secondaryText() : Theme::tertiaryText(option->palette),
                             Fonts::scaledF(1.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(chevron);
        painter->restore();
    }
};

} // namespace

void applyLumatrekStyle()
{
    Fonts::followDesktopFont(QGuiApplication::font());
    QApplication::setStyle(new LumatrekStyle);
    QApplication::setPalette(darkPalette());
    QApplication::setFont(Fonts::body());
    // Menus, and the pickers' pop-up lists drawn as menus, stand on their own surface.
    auto menus = QApplication::palette();
    menus.setColor(QPalette::Window, menuColor());
    QApplication::setPalette(menus, "QMenu");
}

QMargins pushButtonPadding(const QWidget *button)
{
    const bool sheet = isSheetControl(button);
    const int x = Fonts::scaled(sheet ? 16 : isProminent(button) ? 13 : 11) + 1;
    const int y = sheet ? 1 : Fonts::scaled(4) + 1;
    return {x, y, x, y};
}

void setProminent(QPushButton *button)
{
    button->setProperty("prominent", true);
    auto font = button->font();
    font.setWeight(QFont::DemiBold);
    button->setFont(font);
}

void setSheetControl(QWidget *control)
{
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
    currentScale = scale;
}

qreal scale()
{
    return currentScale;
}

int scaled(int pixels)
{
    return qRound(pixels * currentScale);
}

qreal scaledF(qreal pixels)
{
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

QFont sized(int pixels, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(scaled(pixels));
    font.setWeight(weight);
    return font;
}

QFont monospace(int pixels)
{
    auto font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(scaled(pixels));
    return font;
}

} // namespace Fonts
