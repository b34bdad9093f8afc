// SPDX-License-Identifier: GPL-3.0-or-later
// Titles come from any web page: what they hold must not reach past their row.
#include "core/DisplayText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class DisplayTextTest : public QObject
{
    Q_OBJECT

private slots:
    void displayTitle_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain title kept") << u"Nuit étoilée – live 2024"_s << u"Nuit étoilée – live 2024"_s;
        QTest::newRow("bell and escape dropped") << u"Ding\u0007 \u001B[31mred"_s << u"Ding [31mred"_s;
        QTest::newRow("C1 controls dropped") << u"a\u0080b\u009Fc"_s << u"abc"_s;
        QTest::newRow("delete dropped") << u"x\u007Fy"_s << u"xy"_s;
        QTest::newRow("lines and tabs made one space")
            << u"  first\r\n\tsecond\u2028third  "_s << u"first second third"_s;
        QTest::newRow("right-to-left override dropped")
            << u"\u202Egnp.exe\u202C video"_s << u"gnp.exe video"_s;
        QTest::newRow("embeddings and stray isolates dropped")
            << u"\u202Aa\u202Bb\u202Dc\u2066d\u2067e\u2068f\u2069"_s << u"abcdef"_s;
        QTest::newRow("Arabic and marks kept") << u"أغنية \u200F(مباشر)"_s << u"أغنية \u200F(مباشر)"_s;
        QTest::newRow("emoji sequence kept")
            << u"Family 👨\u200D👩\u200D👧 🇫🇷"_s << u"Family 👨\u200D👩\u200D👧 🇫🇷"_s;
        QTest::newRow("only controls: nothing") << u"\u0001\u202E\n"_s << QString();
        QTest::newRow("5,000 characters cut with an ellipsis")
            << QString(5000, u'x') << QString(299, u'x') + u"…"_s;
        // 298 letters, then an emoji of two UTF-16 units that the cut would split.
        QTest::newRow("cut before a split emoji")
            << QString(298, u'x') + u"😀😀😀"_s << QString(298, u'x') + u"…"_s;
        QTest::newRow("300 characters kept whole") << QString(300, u'y') << QString(300, u'y');
    }

    void displayTitle()
    {
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QCOMPARE(::displayTitle(raw), shown);
    }

    // The marks that keep a title, a path or a version in its own direction, closed in every case.
    void isolates()
    {
        QCOMPARE(isolated(u"عنوان"_s), u"\u2068عنوان\u2069"_s);
        QCOMPARE(leftToRight(u"/usr/bin/node"_s), u"\u2066/usr/bin/node\u2069"_s);
        // An override inside a title cannot escape the isolate it is drawn in.
        QCOMPARE(isolated(::displayTitle(u"a\u202Eb"_s)), u"\u2068ab\u2069"_s);
    }
};

QTEST_GUILESS_MAIN(DisplayTextTest)
#include "tst_displaytext.moc"
