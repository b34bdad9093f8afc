// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Style.h"

#include "ui/Theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace {

QString css(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// Opaque colour of `overlay` laid over the window background, for palette roles that must be opaque.
QColor over(const QColor &overlay)
{
    const auto base = Theme::background();
    const auto a = overlay.alphaF();
    return QColor::fromRgbF(base.redF() * (1 - a) + overlay.redF() * a,
                            base.greenF() * (1 - a) + overlay.greenF() * a,
                            base.blueF() * (1 - a) + overlay.blueF() * a);
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Theme::background());
    palette.setColor(QPalette::WindowText, Theme::primaryText());
    palette.setColor(QPalette::Base, over(Theme::white(0.06)));
    palette.setColor(QPalette::AlternateBase, over(Theme::white(0.09)));
    palette.setColor(QPalette::ToolTipBase, over(Theme::white(0.16)));
    palette.setColor(QPalette::ToolTipText, Theme::primaryText());
    palette.setColor(QPalette::PlaceholderText, Theme::tertiaryText());
    palette.setColor(QPalette::Text, Theme::primaryText());
    palette.setColor(QPalette::Button, over(Theme::white(0.1)));
    palette.setColor(QPalette::ButtonText, Theme::primaryText());
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, over(Theme::white(0.2)));
    palette.setColor(QPalette::Midlight, over(Theme::white(0.14)));
    palette.setColor(QPalette::Mid, over(Theme::white(0.08)));
    palette.setColor(QPalette::Dark, Theme::black(0.6));
    palette.setColor(QPalette::Shadow, Theme::black(0.8));
    palette.setColor(QPalette::Highlight, Theme::accent());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Theme::accent());
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Theme::tertiaryText());
    palette.setColor(QPalette::Disabled, QPalette::Button, over(Theme::white(0.05)));
    return palette;
}

QString styleSheet()
{
    const auto accent = Theme::accent();
    auto rules = QStringLiteral(R"(
QToolTip { color: %1; background: %2; border: 1px solid %3; border-radius: 6px; padding: 4px 6px; }
QPushButton { color: %1; background: %4; border: 1px solid %3; border-radius: 6px; padding: 4px 11px; }
QPushButton:hover { background: %5; }
QPushButton:pressed { background: %6; }
QPushButton:disabled { color: %7; background: %6; }
QPushButton:focus { border-color: %8; }
QPushButton[prominent="true"] { color: white; background: %8; border: 1px solid transparent; font-weight: 600; padding: 4px 13px; }
QPushButton[prominent="true"]:focus { border-color: white; }
QPushButton[prominent="true"]:hover { background: %9; }
QPushButton[prominent="true"]:disabled { color: %10; background: %11; }
QPushButton[borderless="true"] { background: transparent; border: none; padding: 4px 6px; }
QPushButton[borderless="true"]:hover { background: %6; }
QComboBox QAbstractItemView { color: %1; background: %12; border: 1px solid %3; selection-background-color: %8; outline: none; }
QLineEdit { color: %1; background: %6; border: 1px solid %3; border-radius: 6px; padding: 3px 7px; }
QLineEdit:focus { border-color: %8; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: %5; border-radius: 3px; min-height: 32px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QMenu { color: %1; background: %12; border: 1px solid %3; padding: 4px; }
QMenu::item { padding: 5px 18px; border-radius: 4px; }
QMenu::item:selected { background: %8; color: white; }
)");
    return rules
        .arg(css(Theme::primaryText()), css(over(Theme::white(0.16))), css(Theme::white(0.1)),
             css(Theme::white(0.1)), css(Theme::white(0.16)), css(Theme::white(0.06)),
             css(Theme::tertiaryText()), css(accent), css(accent.lighter(112)))
        .arg(css(Theme::white(0.55)), css(Theme::accent(0.3)), css(over(Theme::white(0.08))));
}

// Fusion, with pop-up pickers drawn flat like the buttons and opened by a thin chevron.
class LumatrekStyle : public QProxyStyle
{
public:
    LumatrekStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || !combo || combo->editable) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const bool enabled = option->state & State_Enabled;
        const bool hovered = enabled && (option->state & State_MouseOver);
        const bool focused = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        painter->setPen(QPen(focused ? Theme::accent() : Theme::white(0.1), 1));
        painter->setBrush(Theme::white(!enabled ? 0.05 : hovered ? 0.16 : 0.1));
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

        const auto arrow = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
        const QPointF centre = QRectF(arrow).center();
        QPainterPath chevron;
        chevron.moveTo(centre + QPointF(-4, -2));
        chevron.lineTo(centre + QPointF(0, 2));
        chevron.lineTo(centre + QPointF(4, -2));
        painter->setPen(QPen(enabled ? Theme::secondaryText() : Theme::tertiaryText(), 1.5, Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(chevron);
        painter->restore();
    }
};

} // namespace

void applyLumatrekStyle(QApplication &app)
{
    Fonts::followDesktopFont(QGuiApplication::font());
    QApplication::setStyle(new LumatrekStyle);
    QApplication::setPalette(darkPalette());
    QApplication::setFont(Fonts::body());
    app.setStyleSheet(styleSheet());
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

QSize scaled(QSize size)
{
    return {scaled(size.width()), scaled(size.height())};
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
