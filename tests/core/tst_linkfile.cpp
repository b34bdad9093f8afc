// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LinkFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering Problem with the meta-type system lets it serve as a QTest data column and lets
// QCOMPARE print it.
Q_DECLARE_METATYPE(LinkFile::Problem)

class LinkFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // In these rows blank lines and lines whose first non-blank character is # are skipped, and
    // every kept line is trimmed of surrounding blanks. A UTF-8 BOM before the first line is
    // dropped, including when that line is a comment.
    void read_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::addColumn<LinkFile::Problem>("problem");
        QTest::addColumn<QStringList>("links");
        using P = LinkFile::Problem;
        const QStringList two{u"https://youtu.be/a"_s, u"https://vimeo.com/1"_s};
        QTest::newRow("links") << "https://youtu.be/a\nhttps://vimeo.com/1\n"_ba << P::none << two;
        QTest::newRow("blank lines and comments")
            << "# mes vidéos\n\n   \nhttps://youtu.be/a\n  # https://youtu.be/commented\n\t https://vimeo.com/1 \n#"_ba
            << P::none << two;
        QTest::newRow("CRLF") << "https://youtu.be/a\r\n\r\nhttps://vimeo.com/1\r\n"_ba << P::none << two;
        QTest::newRow("a BOM") << "\xEF\xBB\xBFhttps://youtu.be/a\nhttps://vimeo.com/1"_ba << P::none << two;
        QTest::newRow("a BOM before a comment")
            << "\xEF\xBB\xBF# liste\r\nhttps://youtu.be/a\r\nhttps://vimeo.com/1"_ba << P::none << two;
        // What a line holds is left for the add to judge, as a paste would be.
        QTest::newRow("a line as it is")
            << "https://youtu.be/a https://vimeo.com/1\nnot a link # no\n"_ba << P::none
            << QStringList{u"https://youtu.be/a https://vimeo.com/1"_s, u"not a link # no"_s};
        QTest::newRow("accents") << "https://fr.wikipedia.org/wiki/Été\n"_ba << P::none
                                 << QStringList{u"https://fr.wikipedia.org/wiki/Été"_s};
        QTest::newRow("empty") << ""_ba << P::none << QStringList{};
        // Bytes that are not valid UTF-8 give notText and no links at all, even when other lines
        // hold links. This covers a NUL byte, Latin-1 accents and UTF-16.
        QTest::newRow("a binary file")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << P::notText << QStringList{};
        QTest::newRow("a NUL among links")
            << QByteArray("https://youtu.be/a\n\0\nhttps://vimeo.com/1\n", 40) << P::notText << QStringList{};
        QTest::newRow("Latin-1") << "https://fr.wikipedia.org/wiki/\xC9t\xE9\n"_ba << P::notText
                                 << QStringList{};
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEh\0t\0t\0p\0", 10) << P::notText << QStringList{};

        // As large as allowed: one link, then a comment to the limit.
        auto largest = "https://youtu.be/a\n#"_ba;
        largest += QByteArray(LinkFile::largestLinkFile - largest.size(), 'x');
        QTest::newRow("as large as allowed") << largest << P::none << QStringList{u"https://youtu.be/a"_s};
        // One byte more than the limit gives tooLarge with no links, even though the link at the
        // start is the same.
        QTest::newRow("one byte larger") << largest + 'x' << P::tooLarge << QStringList{};
        // A null array means no file is created, and reading the missing path gives unreadable.
        QTest::newRow("no file") << QByteArray() << P::unreadable << QStringList{};
    }

    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(LinkFile::Problem, problem);
        QFETCH(QStringList, links);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"liens.txt"_s);
        // isNull and not isEmpty decides whether to write: the "empty" row still writes a
        // zero-byte file and expects none.
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        const auto read = readLinkFile(path);
        QCOMPARE(read.problem, problem);
        QCOMPARE(read.links, links);
        // Only unreadable comes with an error text; with every other problem, and with none, error
        // stays empty.
        QCOMPARE(read.error.isEmpty(), problem != LinkFile::Problem::unreadable);
    }

    // What is no file of links is not read: a folder, a device that never ends.
    void notAFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<LinkFile::Problem>("problem");
        // A folder cannot be read as a file of links and gives unreadable.
        QTest::newRow("a folder") << QDir::tempPath() << LinkFile::Problem::unreadable;
        // /dev/zero never reaches its end, so readLinkFile has to bound the read by size; it
        // returns tooLarge rather than never returning.
        QTest::newRow("an endless device") << u"/dev/zero"_s << LinkFile::Problem::tooLarge;
    }

    void notAFile()
    {
        QFETCH(QString, path);
        QFETCH(LinkFile::Problem, problem);
        const auto read = readLinkFile(path);
        QCOMPARE(read.problem, problem);
        QVERIFY(read.links.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LinkFileTest)
#include "tst_linkfile.moc"
