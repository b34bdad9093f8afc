// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchTarget.h"

#include <QStandardPaths>
#include <QTest>

// Tests two free functions: searchTarget, which turns a query and a source name into the target
// handed to yt-dlp, and decodeSearch, which turns yt-dlp's JSON answer into either a list of
// FoundVideo or a SearchError. Each check is data-driven: a _data slot fills rows, and the slot of
// the same name fetches them and compares them with the real call. The youTube helper builds the
// FoundVideo a YouTube answer should give, and json and entries build the answer fixtures. The
// toString overload lets QCOMPARE print both sides of a mismatched FoundVideo as one line.
char *toString(const FoundVideo &video)
{
    return QTest::toString(
        QStringLiteral("{%1 | %2 | %3 | %4 | %5 | %6}")
            .arg(video.id, video.title, video.author, video.url, video.thumbnail.toString(), video.duration));
}

class SearchTargetTest : public QObject
{
    Q_OBJECT

    static FoundVideo youTube(const QString &identifier, const QString &title, const QString &author = {},
                              const QString &thumbnail = {}, const QString &duration = {})
    {
        // The id is the source name glued to the identifier with no separator, so "a1" gives
        // "YouTubea1"; the url is the watch link built from the same identifier.
        FoundVideo video{QStringLiteral("YouTube") + identifier,
                         title,
                         author,
                         QStringLiteral("https://www.youtube.com/watch?v=") + identifier,
                         QUrl(thumbnail),
                         duration};
        // The filters of a followed channel get the length in seconds.
        if (!duration.isEmpty())
            video.seconds = duration.section(u':', 0, 0).toInt() * 60 + duration.section(u':', 1).toInt();
        // With "4:05" the two sections are "4" and "05", so seconds is 4 * 60 + 5 = 245, the
        // number the first decodeSearch fixture gives; an empty duration leaves seconds untouched.
        return video;
    }

    // Fixtures are written with single quotes, which stand for JSON's double quotes.
    static QByteArray json(QByteArray text) { return text.replace('\'', '"'); }
    // Wraps a comma-separated list of entry objects in a playlist object, so entries("") gives an
    // answer whose entries array is empty.
    static QByteArray entries(const QByteArray &list)
    {
        return json("{'_type': 'playlist', 'entries': [" + list + "]}");
    }

private slots:
    // Test mode points QStandardPaths at test locations, so nothing the code under test reads or
    // writes touches the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void searchTarget_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        // The terms are passed already encoded, so each row spells out exactly which characters
        // must be percent-encoded.
        const auto page = [](const char *terms) {
            return QStringLiteral("https://www.dailymotion.com/search/") + QString::fromUtf8(terms) +
                   QStringLiteral("/videos");
        };
        const auto youTube = QStringLiteral("YouTube");
        const auto dailymotion = QStringLiteral("Dailymotion");
        // The YouTube target is the query with no encoding at all, slash included, after the
        // ytsearch20: prefix.
        QTest::newRow("YouTube takes the terms as typed")
            << QStringLiteral("AC/DC - live") << youTube << QStringLiteral("ytsearch20:AC/DC - live");
        QTest::newRow("blank between words")
            << QStringLiteral("jazz piano") << dailymotion << page("jazz%20piano");
        QTest::newRow("accents kept")
            << QStringLiteral("Édith Piaf café") << dailymotion << page("Édith%20Piaf%20café");
        QTest::newRow("combining mark kept")
            << QStringLiteral("cafe\u0301") << dailymotion << page("cafe\u0301");
        // As the rows show, ASCII letters and digits stay as they are, while every other ASCII
        // character, hyphen and slash included, is percent-encoded.
        QTest::newRow("slash and hyphen encoded")
            << QStringLiteral("AC/DC hi-fi") << dailymotion << page("AC%2FDC%20hi%2Dfi");
        QTest::newRow("reserved characters encoded") << QStringLiteral("rock & roll? 100%+#") << dailymotion
                                                     << page("rock%20%26%20roll%3F%20100%25%2B%23");
        QTest::newRow("Arabic kept") << QStringLiteral("فيروز") << dailymotion << page("فيروز");
        // Letters of any script stay raw, but the ideographic space U+3000 is encoded as its three
        // UTF-8 bytes E3 80 80.
        QTest::newRow("Japanese kept, ideographic space encoded")
            << QStringLiteral("宇多田ヒカル\u3000ライブ") << dailymotion
            << page("宇多田ヒカル%E3%80%80ライブ");
        QTest::newRow("numbers of other scripts kept")
            << QStringLiteral("٢٠٢٤ ２０") << dailymotion << page("٢٠٢٤%20２０");
        QTest::newRow("emoji encoded as its four bytes")
            << QStringLiteral("🎹 jazz") << dailymotion << page("%F0%9F%8E%B9%20jazz");
        // A high surrogate with no partner cannot become UTF-8, so it is replaced by U+FFFD, whose
        // UTF-8 bytes are EF BF BD.
        QTest::newRow("lone surrogate encoded as the replacement character")
            << (QString(QChar(0xD83C)) + QStringLiteral("a")) << dailymotion << page("%EF%BF%BDa");
    }

    void searchTarget()
    {
        QFETCH(QString, query);
        QFETCH(QString, source);
        QFETCH(QString, target);
        // The :: prefix reaches the free function, which this slot's own name would otherwise
        // hide.
        QCOMPARE(::searchTarget(query, source), target);
    }

    void decodeSearch_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<FoundVideo>>("expected");
        // The duration 245 becomes "4:05", and an id holding a hyphen and an underscore is
        // accepted.
        QTest::newRow("entries in their order")
            << entries("{'id': 'a1', 'title': 'One', 'channel': 'Chan', 'duration': 245, 'thumbnail': "
                       "'https://i.ytimg.com/vi/a1/hq.jpg'}, {'id': 'b-2_', 'title': 'Two'}")
            << QList{youTube(QStringLiteral("a1"), QStringLiteral("One"), QStringLiteral("Chan"),
                             QStringLiteral("https://i.ytimg.com/vi/a1/hq.jpg"), QStringLiteral("4:05")),
                     youTube(QStringLiteral("b-2_"), QStringLiteral("Two"))};
        QTest::newRow("empty entries") << entries("") << QList<FoundVideo>{};
        QTest::newRow("duplicate id: the first entry wins")
            << entries("{'id': 'a', 'title': 'First'}, {'id': 'a', 'title': 'Second'}")
            << QList{youTube(QStringLiteral("a"), QStringLiteral("First"))};
        // Skipped: a numeric id, an empty one, ids holding a dot, a colon or a line break, and an
        // entry with no id; the doubled backslash reaches the JSON as an escape that decodes to a
        // newline.
        QTest::newRow("unusable ids skipped, the others kept")
            << entries("{'id': 42, 'title': 'number'}, {'id': '', 'title': 'empty'}, {'id': 'a.b', 'title': "
                       "'dot'}, {'id': 'a:b', 'title': 'colon'}, {'id': 'ab\\n', 'title': 'line break'}, "
                       "{'title': 'no id'}, {'id': 'ok', 'title': 'Kept'}")
            << QList{youTube(QStringLiteral("ok"), QStringLiteral("Kept"))};
        // A missing title and a title that is not a string both fall back to the same default
        // title.
        QTest::newRow("missing or non-text title")
            << entries("{'id': 'a'}, {'id': 'b', 'title': 7}")
            << QList{youTube(QStringLiteral("a"), QStringLiteral("Vidéo")),
                     youTube(QStringLiteral("b"), QStringLiteral("Vidéo"))};
        // A null channel counts as absent, and with no uploader either the author stays empty.
        QTest::newRow("channel, else uploader, else nobody")
            << entries("{'id': 'a', 'title': 't', 'channel': 'C', 'uploader': 'U'}, {'id': 'b', 'title': "
                       "'t', 'uploader': 'U'}, {'id': 'c', 'title': 't', 'channel': null}")
            << QList{youTube(QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("C")),
                     youTube(QStringLiteral("b"), QStringLiteral("t"), QStringLiteral("U")),
                     youTube(QStringLiteral("c"), QStringLiteral("t"))};
        // Only https thumbnails are kept; an http one leaves the thumbnail empty rather than being
        // upgraded.
        QTest::newRow("http thumbnail left out")
            << entries("{'id': 'a', 'title': 't', 'thumbnail': 'http://i.ytimg.com/a.jpg'}")
            << QList{youTube(QStringLiteral("a"), QStringLiteral("t"))};
        QTest::newRow("thumbnails: the last one's url")
            << entries("{'id': 'a', 'title': 't', 'thumbnails': [{'url': 'https://x/small.jpg'}, {'url': "
                       "'https://x/big.jpg'}]}")
            << QList{youTube(QStringLiteral("a"), QStringLiteral("t"), {},
                             QStringLiteral("https://x/big.jpg"))};
        // When both are present, the thumbnail string wins over the thumbnails array.
        QTest::newRow("thumbnail text before thumbnails")
            << entries("{'id': 'a', 'title': 't', 'thumbnail': 'https://x/main.jpg', 'thumbnails': [{'url': "
                       "'https://x/other.jpg'}]}")
            << QList{youTube(QStringLiteral("a"), QStringLiteral("t"), {},
                             QStringLiteral("https://x/main.jpg"))};
    }

    void decodeSearch()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<FoundVideo>, expected);
        const auto decoded = ::decodeSearch(json, QStringLiteral("YouTube"));
        // Checked first so that std::get on the next line cannot throw std::bad_variant_access.
        QVERIFY(std::holds_alternative<QList<FoundVideo>>(decoded));
        QCOMPARE(std::get<QList<FoundVideo>>(decoded), expected);
    }

    void duration_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction dropped") << QByteArray("59.9") << QStringLiteral("0:59");
        QTest::newRow("seconds padded") << QByteArray("65") << QStringLiteral("1:05");
        // 3725 seconds is 62 * 60 + 5: minutes are never folded into hours.
        QTest::newRow("minutes unbounded") << QByteArray("3725") << QStringLiteral("62:05");
        // Every value that does not give at least one whole, representable second, whether zero,
        // fractional, negative, a string, null or huge, leaves the duration empty.
        QTest::newRow("zero") << QByteArray("0") << QString();
        QTest::newRow("below one second") << QByteArray("0.5") << QString();
        QTest::newRow("negative") << QByteArray("-30") << QString();
        QTest::newRow("text") << QByteArray("\"245\"") << QString();
        QTest::newRow("null") << QByteArray("null") << QString();
        QTest::newRow("beyond any clock") << QByteArray("1e300") << QString();
    }

    void duration()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        const auto decoded =
            ::decodeSearch(entries("{'id': 'a', 'duration': " + value + "}"), QStringLiteral("YouTube"));
        // value(0) gives a default FoundVideo when the list is empty, so this never indexes past
        // the end.
        QCOMPARE(std::get<QList<FoundVideo>>(decoded).value(0).duration, text);
        // The same entry without a duration key must also give an empty duration.
        const auto missing = ::decodeSearch(entries("{'id': 'a'}"), QStringLiteral("YouTube"));
        QCOMPARE(std::get<QList<FoundVideo>>(missing).value(0).duration, QString());
    }

    // The source prefix keeps one raw id on two platforms apart, and each platform builds its own
    // url form.
    void theSameIdentifierOnBothPlatformsMakesTwoResults()
    {
        const auto answer = entries("{'id': 'x8abc', 'title': 't'}");
        const auto onYouTube = std::get<QList<FoundVideo>>(::decodeSearch(answer, QStringLiteral("YouTube")));
        const auto onDailymotion =
            std::get<QList<FoundVideo>>(::decodeSearch(answer, QStringLiteral("Dailymotion")));
        QCOMPARE(onYouTube.value(0).id, QStringLiteral("YouTubex8abc"));
        QCOMPARE(onYouTube.value(0).url, QStringLiteral("https://www.youtube.com/watch?v=x8abc"));
        QCOMPARE(onDailymotion.value(0).id, QStringLiteral("Dailymotionx8abc"));
        QCOMPARE(onDailymotion.value(0).url, QStringLiteral("https://www.dailymotion.com/video/x8abc"));
    }

    // Each answer here is valid JSON, but not an object whose entries member is an array of
    // objects.
    void unrecognisedAnswers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("top-level array") << json("[{'id': 'a'}]");
        QTest::newRow("no entries") << json("{'id': 'a', 'title': 't'}");
        QTest::newRow("entries not an array") << json("{'entries': {'id': 'a'}}");
        QTest::newRow("entries holding a text") << json("{'entries': [{'id': 'a'}, 'b']}");
        QTest::newRow("entries holding null") << json("{'entries': [null]}");
    }

    void unrecognisedAnswers()
    {
        QFETCH(QByteArray, json);
        const auto decoded = ::decodeSearch(json, QStringLiteral("YouTube"));
        QVERIFY(std::holds_alternative<SearchError>(decoded));
        // Every one of these shapes gives the same fixed error, unlike the parser failures below,
        // whose details come from the parser.
        QCOMPARE(std::get<SearchError>(decoded),
                 (SearchError{QStringLiteral("Lumatrek"), 1,
                              QStringLiteral("Réponse de recherche non reconnue.")}));
    }

    void invalidJsonGivesTheParserError_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("cut short") << json("{'entries': [{'id': 'a'}");
        QTest::newRow("not JSON") << QByteArray("ERROR: Unable to download webpage");
        QTest::newRow("nothing") << QByteArray();
    }

    // Only the domain is fixed here; the code just has to be non-zero and the description
    // non-empty, as their exact values belong to the JSON parser.
    void invalidJsonGivesTheParserError()
    {
        QFETCH(QByteArray, json);
        const auto decoded = ::decodeSearch(json, QStringLiteral("YouTube"));
        QVERIFY(std::holds_alternative<SearchError>(decoded));
        const auto error = std::get<SearchError>(decoded);
        QCOMPARE(error.domain, QStringLiteral("QJsonParseError"));
        QVERIFY(error.code != 0);
        QVERIFY(!error.description.isEmpty());
    }
};

// GUI-less main: the tests run under a QCoreApplication with no display needed.
QTEST_GUILESS_MAIN(SearchTargetTest)
#include "tst_searchtarget.moc"
