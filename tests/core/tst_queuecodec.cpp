// SPDX-License-Identifier: GPL-3.0-or-later
// The queue file's own encoder and reader against Qt's JSON classes, which define what the file means:
// the encoder must write the very bytes that QJsonDocument writes for the jobs' JSON objects, and
// decoding must give what QJsonDocument and jobsFromJson give, for good and bad documents alike.
#include "common/TestSupport.h"
#include "core/QueueFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QByteArray qtEncoding(const QList<VideoJob> &jobs)
{
    auto bytes = QJsonDocument(jobsToJson(jobs)).toJson(QJsonDocument::Compact);
    bytes.replace('/', "\\/");
    return bytes;
}

std::optional<QList<VideoJob>> qtDecoding(const QByteArray &bytes)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return jobsFromJson(document.array());
}

// Every field, the progress to the bit (a -0 is not a 0).
QString describe(const std::optional<QList<VideoJob>> &jobs)
{
    if (!jobs)
        return u"(not a queue)"_s;
    QStringList parts;
    for (const auto &job : *jobs) {
        double progress = job.progress;
        quint64 bits;
        std::memcpy(&bits, &progress, sizeof bits);
        parts << QStringList{idText(job.id),
                             job.url,
                             job.title,
                             job.quality,
                             job.format,
                             job.folder,
                             job.cover,
                             tokenOfState(job.state),
                             QString::number(bits, 16),
                             tokenOfStatus(job.status),
                             tokenOfNaming(job.naming),
                             job.clip ? textOfClip(*job.clip) : u"whole"_s,
                             tokenOfChapters(job.chapters),
                             job.file,
                             job.log,
                             job.tags.artist,
                             job.tags.year,
                             job.tags.genre,
                             job.tags.album}
                     .join(u'|');
    }
    return parts.join(u'\n');
}

VideoJob jobWith(const QString &text, double progress = 0.5)
{
    auto job = VideoJob::create(u"https://example.org/watch?v=a/b"_s, text, u"best"_s, u"MP4"_s, u"/tmp/x"_s,
                                Tags{text, u"1999"_s, {}, text});
    job.log = text + u'\n' + text;
    job.status = statusOfToken(text);
    job.progress = progress;
    job.naming = FileNaming::dateAndTitle;
    job.clip = Clip{3730000, 3750500, true};
    job.chapters = ChapterHandling::split;
    return job;
}

// A job object in the file's layout with `replace` applied to its text, for hand-made documents.
QByteArray objectText(const QByteArray &id = "6F9619FF-8B86-D011-B42D-00C04FC964FF")
{
    return "{\"id\":\"" + id +
           "\",\"url\":\"https:\\/\\/a.b\\/"
           "c\",\"title\":\"t\",\"quality\":\"best\",\"format\":\"MP4\",\"folder\":\"\\/f\","
           "\"tags\":{\"artist\":\"\",\"year\":\"\",\"genre\":\"\",\"album\":\"\"},\"cover\":\"\",\"state\":"
           "\"Terminé\","
           "\"progress\":1,\"detail\":\"\",\"file\":\"\",\"log\":\"l\"}";
}

QByteArray withText(const QByteArray &replacement)
{
    return "[" + objectText().replace("\"log\":\"l\"", "\"log\":\"" + replacement + "\"") + "]";
}

} // namespace

class QueueCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void encodingIsQtsEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("progress");

        const auto emoji = u"😀"_s;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("solidus, quote, backslash") << u"AC/DC \"live\" \\ back"_s << 1.0;
        QTest::newRow("control characters") << u"a\u0001b\u001f\b\f\n\r\t\u007f"_s << 0.42;
        QTest::newRow("accents and scripts") << u"Été · Москва · 東京 · مرحبا"_s << 0.99;
        QTest::newRow("surrogate pair") << u"a"_s + emoji + u"👨‍👩‍👧"_s << 1e-7;
        QTest::newRow("noncharacters") << u"\uFFFE\uFFFF\uFDD0"_s << 0.1 + 0.2;
        QTest::newRow("lone high surrogate at the end") << u"a"_s + QChar(0xd83d) << 123456789.125;
        QTest::newRow("lone high surrogate before text") << QString(QChar(0xd83d)) + u"a"_s << 1e300;
        QTest::newRow("lone low surrogate") << QString(QChar(0xde00)) << -0.0;
        QTest::newRow("two highs then a low")
            << QString(QChar(0xd83d)) + QChar(0xd83d) + QChar(0xde00) << 0.0;
        // Longer than one chunk of the encoder, with a pair across the chunk's end.
        QTest::newRow("pair across a chunk") << QString(4095, u'x') + emoji + QString(5000, u'é') << 0.25;
        QTest::newRow("escapes across a chunk") << QString(9000, u'/') + QString(9000, u'\u0001') << 0.75;
    }

    void encodingIsQtsEncoding()
    {
        QFETCH(QString, text);
        QFETCH(double, progress);
        const QList<VideoJob> jobs{jobWith(text, progress), jobWith(u"second"_s)};
        QCOMPARE(encodeQueue(jobs), qtEncoding(jobs));
        QCOMPARE(encodeQueue({}), qtEncoding({}));
        // Whatever Qt makes of the bytes, the queue's reader makes the same.
        QCOMPARE(describe(decodeQueue(encodeQueue(jobs))), describe(qtDecoding(qtEncoding(jobs))));
        const auto back = decodeQueue(encodeQueue(jobs));
        QVERIFY(back);
        QCOMPARE(back->first().clip, jobs.first().clip);
        QCOMPARE(back->first().chapters, jobs.first().chapters);
    }

    void decodingIsQtsDecoding_data()
    {
        QTest::addColumn<QByteArray>("document");

        const auto object = objectText();
        QTest::newRow("one job") << "[" + object + "]";
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("blanks everywhere")
            << " \t\r\n[ " + QByteArray(object).replace(",", " ,\n ").replace(":", "\t:\r") + " ]\n";
        QTest::newRow("two jobs") << "[" + object + "," + objectText("00000000-0000-4000-8000-000000000001") +
                                         "]";
        QTest::newRow("same id twice") << "[" + object + "," + object + "]";
        QTest::newRow("same id in two cases")
            << "[" + object + "," + objectText("6f9619ff-8b86-d011-b42d-00c04fc964ff") + "]";
        QTest::newRow("lower-case id") << "[" + objectText("6f9619ff-8b86-d011-b42d-00c04fc964ff") + "]";
        QTest::newRow("id with braces") << "[" + objectText("{6F9619FF-8B86-D011-B42D-00C04FC964FF}") + "]";
        QTest::newRow("id too short") << "[" + objectText("6F9619FF-8B86-D011-B42D-00C04FC964F") + "]";
        QTest::newRow("id not hexadecimal") << "[" + objectText("6F9619FF-8B86-D011-B42D-00C04FC964FG") + "]";
        QTest::newRow("extra member")
            << "[" +
                   QByteArray(object).replace("\"log\":\"l\"", "\"log\":\"l\",\"x\":{\"a\":[1,null,true]}") +
                   "]";
        QTest::newRow("repeated member")
            << "[" + QByteArray(object).replace("\"log\":\"l\"", "\"log\":\"l\",\"log\":\"m\"") + "]";
        QTest::newRow("escaped member name")
            << "[" + QByteArray(object).replace("\"log\":", "\"\\u006cog\":") + "]";
        QTest::newRow("missing member") << "[" + QByteArray(object).replace(",\"log\":\"l\"", "") + "]";
        QTest::newRow("tags with an extra member")
            << "[" + QByteArray(object).replace("\"album\":\"\"", "\"album\":\"\",\"x\":1") + "]";
        QTest::newRow("tags missing a member")
            << "[" + QByteArray(object).replace(",\"album\":\"\"", "") + "]";
        QTest::newRow("tags empty")
            << "[" +
                   QByteArray(object).replace("{\"artist\":\"\",\"year\":\"\",\"genre\":\"\",\"album\":\"\"}",
                                              "{}") +
                   "]";
        QTest::newRow("naming of a later version")
            << "[" + QByteArray(object).replace("\"log\":\"l\"", "\"log\":\"l\",\"naming\":\"x\"") + "]";
        QTest::newRow("naming as number")
            << "[" + QByteArray(object).replace("\"log\":\"l\"", "\"log\":\"l\",\"naming\":1") + "]";
        // A clip or a chapter handling that this version cannot read leaves the whole video, embedded.
        for (const auto &member :
             {"\"clip\":\"10000-30000/fast\"", "\"clip\":\"30000-10000/fast\"", "\"clip\":\"10-20/later\"",
              "\"clip\":1", "\"chapters\":\"ignore\"", "\"chapters\":\"later\""})
            QTest::addRow("%s", member)
                << "[" + QByteArray(object).replace("\"log\":\"l\"", "\"log\":\"l\"," + QByteArray(member)) +
                       "]";
        QTest::newRow("text as number")
            << "[" + QByteArray(object).replace("\"title\":\"t\"", "\"title\":1") + "]";
        QTest::newRow("null member") << "[" +
                                            QByteArray(object).replace("\"title\":\"t\"", "\"title\":null") +
                                            "]";
        for (const auto &number : {"0",
                                   "-0",
                                   "0.5",
                                   "1e2",
                                   "1E-2",
                                   "-1.5e+3",
                                   "01",
                                   "1.",
                                   ".5",
                                   "1e",
                                   "-",
                                   "99999999999999999999",
                                   "9223372036854775807",
                                   "9007199254740993",
                                   "1e400",
                                   "-1e400",
                                   "1e-400",
                                   "4.9e-324",
                                   "true",
                                   "\"1\""})
            QTest::addRow("progress %s", number)
                << "[" + QByteArray(object).replace("\"progress\":1", "\"progress\":" + QByteArray(number)) +
                       "]";
        for (const auto &text : {"\\\"\\\\\\/\\b\\f\\n\\r\\t",
                                 "\\u00e9\\u00E9\\u0000\\u001F",
                                 "\\ud83d\\ude00",
                                 "\\ud83d",
                                 "\\ud83dx",
                                 "\\ude00",
                                 "\\ud83d\\u0041",
                                 "\\ud83d\\ud83d",
                                 "\\x",
                                 "\\u12",
                                 "\\u12G4",
                                 "\t",
                                 "\x7f",
                                 "\xc3\xa9\xe6\x9d\xb1\xf0\x9f\x98\x80",
                                 "\xc0\x80",
                                 "\xc1\xbf",
                                 "\xe0\x80\xaf",
                                 "\xed\xa0\x80",
                                 "\xf4\x90\x80\x80",
                                 "\xf5\x80\x80\x80",
                                 "\xe2\x82",
                                 "\x80",
                                 "\xef\xbf\xbf",
                                 "\xef\xbf\xbe",
                                 "\xef\xb7\x90",
                                 "\xf0\x9f\xbf\xbf"}) {
            QTest::addRow("text %s", QByteArray(text).toPercentEncoding().constData()) << withText(text);
            // Long plain runs around it, so that it falls inside a run read several bytes at a time.
            QTest::addRow("text %s amid plain text", QByteArray(text).toPercentEncoding().constData())
                << withText("abcdefghijklm" + QByteArray(text) + "nopqrstuvwxyz0123456789");
        }
        QTest::newRow("unterminated long log")
            << withText(QByteArray(40, 'a'))
                   .left(withText(QByteArray(40, 'a')).indexOf(QByteArray(40, 'a')) + 40);
        QTest::newRow("unterminated text") << QByteArray("[{\"cover\":\"abc");
        QTest::newRow("backslash at the end") << QByteArray("[{\"cover\":\"abc\\");
        QTest::newRow("byte order mark") << "\xef\xbb\xbf[" + object + "]";
        QTest::newRow("trailing comma") << "[" + object + ",]";
        QTest::newRow("text after the array") << "[" + object + "]x";
        QTest::newRow("two arrays") << QByteArray("[][]");
        QTest::newRow("object at top") << object;
        QTest::newRow("array of arrays") << QByteArray("[[]]");
        QTest::newRow("truncated") << ("[" + object).left(120);
        QTest::newRow("empty") << QByteArray();
    }

    void decodingIsQtsDecoding()
    {
        QFETCH(QByteArray, document);
        auto decoded = decodeQueue(document);
        QCOMPARE(describe(decoded), describe(qtDecoding(document)));
        // Left out, the logs are still checked: the same documents are accepted, the same jobs come out.
        if (decoded) {
            for (auto &job : *decoded)
                job.log.clear();
        }
        QCOMPARE(describe(decodeQueue(document, QueueLogs::left)), describe(decoded));
    }

    // A queue written by version 0.9.2, when states and statuses were stored as they were shown: every
    // state word and every status word of that version, progress and system texts among them.
    void fileOfAnEarlierVersion_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("readable");
        QFile fixture(QStringLiteral(LUMATREK_TESTS_DIR "/core/queue-written-by-0.9.2.json"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const auto written = fixture.readAll();
        QTest::newRow("as written") << written << true;
        QTest::newRow("members of a later version")
            << QByteArray(written).replace(",\"file\":", ",\"later\":{\"a\":[1,null,true]},\"file\":")
            << true;
        QTest::newRow("a state word it does not know")
            << QByteArray(written).replace("\"state\":\"Erreur\"", "\"state\":\"Planifiée\"") << false;
    }

    void fileOfAnEarlierVersion()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, readable);
        QFile fixture(QStringLiteral(LUMATREK_TESTS_DIR "/core/queue-written-by-0.9.2.json"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const auto written = fixture.readAll();

        const auto jobs = decodeQueue(document);
        QCOMPARE(jobs.has_value(), readable);
        QCOMPARE(qtDecoding(document).has_value(), readable);
        if (!readable)
            return;
        QCOMPARE(jobs->size(), 15);
        QCOMPARE(encodeQueue(*jobs), written);

        const QList<JobState> states{JobState::waiting, JobState::downloading, JobState::finished,
                                     JobState::failed, JobState::cancelled};
        const QList<JobStatus> statuses{
            {},
            JobDetail::interrupted,
            JobDetail::analysing,
            JobStatus::systemText(u"42.0% · 1.20MiB/s · 00:07"_s),
            JobDetail::postProcessing,
            JobDetail::addingCover,
            JobDetail::saved,
            JobDetail::savedWithCover,
            JobDetail::failedSeeDetails,
            JobStatus::systemText(u"No space left on device"_s),
            JobDetail::coverNotStarted,
            JobDetail::coverFailed,
            JobDetail::stopped,
            JobDetail::removed,
            JobDetail::stopping,
        };
        for (qsizetype i = 0; i < jobs->size(); ++i) {
            QCOMPARE(jobs->at(i).state, states.at(i % 5));
            QCOMPARE(jobs->at(i).status, statuses.at(i));
        }
    }
};

QTEST_GUILESS_MAIN(QueueCodecTest)
#include "tst_queuecodec.moc"
