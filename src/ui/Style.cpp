// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Style.h"

#include "ui/Icons.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QRegularExpression>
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

// The rules of every control of the application. Colours are named tokens read from the palette and the
// theme; a number in braces is a length at the usual font, written at the application's.
QString styleSheet(const QPalette &palette)
{
    auto rules = QStringLiteral(R"(
QToolTip { color: {text}; background: {tip}; border: 1px solid {line}; border-radius: {6}; padding: {4} {6}; }
QLabel[secondary="true"] { color: {secondary}; }
QPushButton { color: {text}; background: {button}; border: 1px solid {line}; border-radius: {6}; padding: {4} {11}; }
QPushButton:hover { background: {buttonHover}; }
QPushButton:pressed { background: {field}; }
QPushButton:disabled { color: {faint}; background: {field}; }
QPushButton:focus { border-color: {accent}; }
QPushButton[prominent="true"] { color: white; background: {accent}; border: 1px solid transparent; font-weight: 600; padding: {4} {13}; }
QPushButton[prominent="true"]:focus { border-color: white; }
QPushButton[prominent="true"]:hover { background: {accentHover}; }
QPushButton[prominent="true"]:disabled { color: {whiteDisabled}; background: {accentDisabled}; }
QPushButton[borderless="true"] { background: transparent; border: none; padding: {4} {6}; }
QPushButton[borderless="true"]:hover { background: {field}; }
QComboBox QAbstractItemView { color: {text}; background: {menu}; border: 1px solid {line}; selection-background-color: {accent}; outline: none; }
QLineEdit { color: {text}; background: {field}; border: 1px solid {line}; border-radius: {6}; padding: {3} {7}; }
QLineEdit:focus { border-color: {accent}; }
QScrollBar:vertical { background: transparent; width: {10}; margin: {2}; }
QScrollBar::handle:vertical { background: {buttonHover}; border-radius: {3}; min-height: {32}; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QMenu { color: {text}; background: {menu}; border: 1px solid {line}; padding: {4}; }
QMenu::item { padding: {5} {18}; border-radius: {4}; }
QMenu::item:selected { background: {accent}; color: white; }
#videoSearchSheet QPushButton, #videoSearchSheet QLineEdit, #videoSearchSheet QComboBox, #playlistPicker QPushButton { min-height: {34}; max-height: {34}; }
#videoSearchSheet QPushButton, #playlistPicker QPushButton { border-radius: {8}; padding: 0 {16}; }
#videoSearchSheet QLineEdit { border-radius: {8}; padding: 0 {10}; }
#videoSearchSheet QLabel#hint { padding: {30}; }
#videoSearchSheet QFrame#vimeoNotice { background: {surface}; border-radius: {10}; }
)");
    const auto accent = Theme::accent(palette);
    const QHash<QString, QColor> colours{
        {QStringLiteral("text"), Theme::primaryText(palette)},
        {QStringLiteral("secondary"), Theme::secondaryText()},
        {QStringLiteral("faint"), Theme::tertiaryText(palette)},
        {QStringLiteral("accent"), accent},
        {QStringLiteral("accentHover"), accent.lighter(112)},
        {QStringLiteral("accentDisabled"), Theme::withOpacity(accent, 0.3)},
        {QStringLiteral("whiteDisabled"), Theme::white(0.55)},
        {QStringLiteral("tip"), palette.color(QPalette::ToolTipBase)},
        {QStringLiteral("menu"), over(Theme::white(0.08))},
        {QStringLiteral("line"), Theme::white(0.1)},
        {QStringLiteral("button"), Theme::white(0.1)},
        {QStringLiteral("buttonHover"), Theme::white(0.16)},
        {QStringLiteral("field"), Theme::white(0.06)},
        {QStringLiteral("surface"), Theme::white(0.04)},
    };
    static const QRegularExpression token(QStringLiteral("\\{(\\w+)\\}"));
    QString result;
    qsizetype from = 0;
    for (const auto &match : token.globalMatch(rules)) {
        result += QStringView(rules).mid(from, match.capturedStart() - from);
        bool number = false;
        const int length = match.captured(1).toInt(&number);
        result += number ? QString::number(Fonts::scaled(length)) + QStringLiteral("px")
                         : css(colours.value(match.captured(1)));
        from = match.capturedEnd();
    }
    result += QStringView(rules).mid(from);
    return result;
}

// Fusion, with pop-up pickers drawn flat like the buttons and opened by a thin chevron, and icons sized
// for the application's font.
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
        painter->setPen(QPen(focused ? Theme::accent(option->palette) : Theme::white(0.1), 1));
        painter->setBrush(Theme::white(!enabled ? 0.05 : hovered ? 0.16 : 0.1));
        const qreal radius = Fonts::scaledF(6);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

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

void applyLumatrekStyle(QApplication &app)
{
    Fonts::followDesktopFont(QGuiApplication::font());
    QApplication::setStyle(new LumatrekStyle);
    QApplication::setPalette(darkPalette());
    QApplication::setFont(Fonts::body());
    app.setStyleSheet(styleSheet(QApplication::palette()));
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
