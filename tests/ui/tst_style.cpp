// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Style.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

class ScrollBar : public QScrollBar
{
public:
    using QScrollBar::initStyleOption;
    using QScrollBar::QScrollBar;
};

} // namespace

class StyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyLumatrekStyle(); }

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
