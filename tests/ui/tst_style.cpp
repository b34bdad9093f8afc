// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>

namespace {

class ScrollBar : public QScrollBar
{
public:
    using QScrollBar::initStyleOption;
    using QScrollBar::QScrollBar;
};

// `color` as it shows over the opaque `under`.
QColor over(const QColor &color, const QColor &under)
{
    const auto a = color.alphaF();
    return QColor::fromRgbF(under.redF() * (1 - a) + color.redF() * a,
                            under.greenF() * (1 - a) + color.greenF() * a,
                            under.blueF() * (1 - a) + color.blueF() * a);
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor &color)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor &color, const QColor &under)
{
    const auto a = luminance(over(color, under));
    const auto b = luminance(under);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

const char *lookName(Theme::Look look)
{
    return look == Theme::Look::light ? "light" : "dark";
}

} // namespace

class StyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyLumatrekStyle(); }

    // Each look, computed from its palette: text at least 4.5:1 against every surface it is drawn on;
    // the edges of the controls, the fill of the main button, the finished mark and the focus rings at
    // least 3:1 against what surrounds them.
    void contrastOfBothLooks_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("under");
        QTest::addColumn<double>("least");
        for (const auto look : {Theme::Look::dark, Theme::Look::light}) {
            const auto p = Theme::palette(look);
            QCOMPARE(Theme::lookOf(p), look);
            const auto window = Theme::background(p);
            const auto panel = over(Theme::surface(p), window);
            const auto button = over(Theme::controlFill(p), panel);
            const auto accent = Theme::accent(p);
            const QList<std::pair<const char *, QColor>> surfaces{
                {"window", window},
                {"sidebar", Theme::sidebar(p)},
                {"panel", panel},
                {"sidebar card", over(Theme::surface(p), Theme::sidebar(p))},
                {"hovered row", over(Theme::hoveredSurface(p), window)},
                {"link input", over(Theme::recess(p), panel)},
                {"field", over(p.color(QPalette::Base), window)},
                {"menu", Theme::menu(p)},
                {"tip", p.color(QPalette::ToolTipBase)},
                {"button", button},
                {"hovered button", over(Theme::controlFill(p, true, true), panel)},
                {"pressed button", over(Theme::controlFill(p, true, false, true), panel)},
            };
            const auto row = [&](const char *what, const QColor &color, const char *where,
                                 const QColor &under, double least) {
                QTest::addRow("%s: %s on %s", lookName(look), what, where) << color << under << least;
            };
            for (const auto &[where, under] : surfaces)
                row("text", Theme::primaryText(p), where, under, 4.5);
            for (const auto &[where, under] : surfaces.first(6)) {
                row("secondary text", Theme::secondaryText(p), where, under, 4.5);
                row("faint text", Theme::tertiaryText(p), where, under, 4.5);
                row("failure text", Theme::warning(p), where, under, 4.5);
                row("control edge", Theme::controlBorder(p), where, under, 3);
                row("focus ring", accent, where, under, 3);
                row("main button", accent, where, under, 3);
                row("finished mark", Theme::success(p), where, under, 3);
            }
            row("faint text", Theme::tertiaryText(p), "field", surfaces.at(6).second, 4.5);
            row("focus ring", accent, "button", button, 3);
            row("focus ring", accent, "field", surfaces.at(6).second, 3);
            row("chosen filter", accent, "its highlight", over(Theme::accent(p, 0.18), Theme::sidebar(p)),
                4.5);
            row("main button text", Theme::onAccent(p), "the accent", accent, 4.5);
            row("main button text", Theme::onAccent(p), "the hovered accent",
                Theme::mixed(accent, Theme::primaryText(p), 0.12), 4.5);
            row("main button's focus ring", Theme::onAccent(p), "the accent", accent, 3);
        }
    }

    void contrastOfBothLooks()
    {
        QFETCH(QColor, color);
        QFETCH(QColor, under);
        QFETCH(double, least);
        const auto ratio = contrast(color, under);
        QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                .arg(color.name(QColor::HexArgb), under.name())
                                                .arg(ratio, 0, 'f', 2)));
    }

    // The look changes under widgets already shown: a surface, a text of a colour of its own and the
    // window itself take the new look's colours, and take the old ones back.
    void aChangeOfLookReachesShownWidgets()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *panel = new Panel(&Theme::surface, 0, &window);
        panel->setFixedSize(40, 20);
        auto *label = new QLabel(QStringLiteral("Vidéos enregistrées"), &window);
        setTextColor(label, &Theme::secondaryText);
        // The colour of a role that the text's own palette holds as well.
        auto *title = new QLabel(QStringLiteral("Vos vidéos, au même endroit."), &window);
        setTextColor(title, &Theme::primaryText);
        layout->addWidget(panel);
        layout->addWidget(label);
        layout->addWidget(title);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const auto look : {Theme::Look::light, Theme::Look::dark}) {
            applyLook(look);
            const auto palette = Theme::palette(look);
            QCOMPARE(window.palette().color(QPalette::Window), Theme::background(palette));
            QCOMPARE(label->palette().color(QPalette::WindowText), Theme::secondaryText(palette));
            QCOMPARE(title->palette().color(QPalette::WindowText), Theme::primaryText(palette));
            QCOMPARE(label->palette().color(QPalette::Window), Theme::background(palette));
            const auto painted = window.grab().toImage().pixelColor(panel->geometry().center());
            const auto expected = over(Theme::surface(palette), Theme::background(palette));
            // Blended in 8 bits, a channel may land one step away.
            QVERIFY2(qAbs(painted.red() - expected.red()) <= 1 &&
                         qAbs(painted.green() - expected.green()) <= 1 &&
                         qAbs(painted.blue() - expected.blue()) <= 1,
                     qPrintable(painted.name() + QStringLiteral(" for ") + expected.name()));
        }
    }

    // The bars have no arrows: the handle runs the whole groove, from its first pixel at the least value
    // to its last at the greatest, and a click beside it turns a page.
    void scrollBarHandleRunsTheGroove_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("value");
        QTest::newRow("vertical, first") << Qt::Vertical << 0;
        QTest::newRow("vertical, middle") << Qt::Vertical << 450;
        QTest::newRow("vertical, last") << Qt::Vertical << 900;
        QTest::newRow("horizontal, first") << Qt::Horizontal << 0;
        QTest::newRow("horizontal, last") << Qt::Horizontal << 900;
    }

    void scrollBarHandleRunsTheGroove()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, value);
        ScrollBar bar(orientation);
        bar.setRange(0, 900);
        bar.setPageStep(100);
        bar.setValue(value);
        const auto thickness = orientation == Qt::Vertical ? bar.sizeHint().width() : bar.sizeHint().height();
        bar.resize(orientation == Qt::Vertical ? QSize(thickness, 400) : QSize(400, thickness));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        QStyleOptionSlider option;
        bar.initStyleOption(&option);
        const auto rect = [&](QStyle::SubControl part) {
            return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
        };
        const auto along = [&](const QRect &r) {
            return orientation == Qt::Vertical ? std::pair(r.top(), r.bottom())
                                               : std::pair(r.left(), r.right());
        };
        const auto groove = along(rect(QStyle::SC_ScrollBarGroove));
        const auto handle = along(rect(QStyle::SC_ScrollBarSlider));
        QVERIFY(rect(QStyle::SC_ScrollBarAddLine).isEmpty());
        QVERIFY(rect(QStyle::SC_ScrollBarSubLine).isEmpty());
        // A tenth of the range is shown: a tenth of the groove, at least the handle's least length.
        const int length = handle.second - handle.first + 1;
        QVERIFY(length >= (groove.second - groove.first + 1) / 10);
        if (value == 0)
            QCOMPARE(handle.first, groove.first);
        else if (value == 900)
            QCOMPARE(handle.second, groove.second);
        else
            QVERIFY(qAbs((handle.first - groove.first) - (groove.second - handle.second)) <= 1);

        // Beside the handle, on the side away from the end it touches.
        const int beside = value == 900 ? groove.first + 2 : groove.second - 2;
        const QPoint point =
            orientation == Qt::Vertical ? QPoint(thickness / 2, beside) : QPoint(beside, thickness / 2);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, point);
        QCOMPARE(bar.value(), value == 900 ? 800 : value + 100);
    }

    // Push buttons draw from the palette they are given: a prominent one is filled with its accent.
    void prominentButtonFollowsThePalette_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::newRow("red") << QColor(Qt::red);
        QTest::newRow("blue") << QColor(Qt::blue);
    }

    void prominentButtonFollowsThePalette()
    {
        QFETCH(QColor, accent);
        QPushButton button(QStringLiteral("Tout télécharger"));
        setProminent(&button);
        auto palette = button.palette();
        palette.setColor(QPalette::Highlight, accent);
        button.setPalette(palette);
        button.resize(button.sizeHint());
        const auto image = button.grab().toImage();
        // Inside the border, above the text.
        QCOMPARE(image.pixelColor(image.width() / 2, 2), accent);
        QCOMPARE(button.font().weight(), QFont::DemiBold);
    }
};

QTEST_MAIN(StyleTest)
#include "tst_style.moc"
