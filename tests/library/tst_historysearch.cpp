// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/HistorySearch.h"

#include <QTest>

using namespace Qt::StringLiterals;

class HistorySearchTest : public QObject
{
    Q_OBJECT

private slots:
    // Which of three entries does a search find, in their order?
    void findsByEveryField_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<qsizetype>>("found");
        // A search of only spaces has no word and keeps every entry, in its order.
        QTest::newRow("no word: all") << u"  "_s << QList<qsizetype>{0, 1, 2};
        QTest::newRow("accents and case ignored") << u"ETE"_s << QList<qsizetype>{0};
        // Accents are folded on both sides, so a typed accent still finds an unaccented title.
        QTest::newRow("accent typed, none stored") << u"sérénade"_s << QList<qsizetype>{1};
        QTest::newRow("channel") << u"orchestre"_s << QList<qsizetype>{1};
        QTest::newRow("link") << u"dai.ly"_s << QList<qsizetype>{2};
        // The file's own name is searched, brackets and extension included.
        QTest::newRow("file name") << u"x8abc12].mp3"_s << QList<qsizetype>{2};
        // "secret" sits in two stored paths, yet only the file name part is searched.
        QTest::newRow("folder is not searched") << u"secret"_s << QList<qsizetype>{};
        QTest::newRow("every word, any field") << u"concert ORCHESTRE"_s << QList<qsizetype>{1};
        // Fields are not joined, so a word cannot span the end of one field and the start of the
        // next.
        QTest::newRow("a word across two fields") << u"serenadeorchestre"_s << QList<qsizetype>{};
        QTest::newRow("Arabic") << u"أغنية"_s << QList<qsizetype>{2};
        // Compatibility folding turns the ligature into "fi", matching the title.
        QTest::newRow("ligature and width") << u"ﬁn"_s << QList<qsizetype>{0};
    }

    void findsByEveryField()
    {
        QFETCH(QString, search);
        QFETCH(QList<qsizetype>, found);
        HistoryEntry summer;
        summer.title = u"Été indien, fin"_s;
        summer.link = u"https://youtu.be/dQw4w9WgXcQ"_s;
        summer.file = u"/home/u/secret/Été indien.mp4"_s;
        HistoryEntry concert;
        concert.title = u"Concert : serenade"_s;
        concert.channel = u"L’Orchestre"_s;
        concert.link = u"https://vimeo.com/1"_s;
        HistoryEntry song;
        song.title = u"أغنية"_s;
        song.link = u"https://dai.ly/x8abc12"_s;
        song.file = u"/home/u/secret/Song [x8abc12].mp3"_s;
        // matchingKeys answers with the indexes of the matching keys, here 0 to 2.
        const QStringList keys{searchKey(summer), searchKey(concert), searchKey(song)};
        QCOMPARE(matchingKeys(keys, search), found);
    }
};

QTEST_GUILESS_MAIN(HistorySearchTest)
#include "tst_historysearch.moc"
