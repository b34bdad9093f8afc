// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"
#include "core/QueueFile.h"
#include "engine/OutputProtocol.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

// Offsets at which each user-perceived character of `text` begins.
QList<qsizetype> characterStarts(const QString &text)
{
    QList<qsizetype> starts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (auto position = finder.position(); position >= 0 && position < text.size();
         position = finder.toNextBoundary())
        starts << position;
    return starts;
}

// One output line of `id`'s downloader, applied as the scheduler applies its runs' lines.
void applyLine(DownloadStore &store, const QUuid &id, const QString &text)
{
    // The line is parsed, then applied inside edit on the job with that id; the tests expect one
    // jobChanged per line and no signal for an id that is not queued.
    store.queue().edit(id, [&](VideoJob &job) { applyOutputLine(job, readOutputLine(text)); });
}

} // namespace

class OutputProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    // In test mode the standard locations point at test folders, so the queue files written here
    // stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void line_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("detail"); // as the queue file stores it

        // Before each line: title "old", no file, progress 0.25, detail "before".
        const auto stage = tokenOfStatus(JobDetail::postProcessing);
        // All text after the marker is the title, spaces and the | included.
        QTest::newRow("title") << u"CLIP_TITLE:Ma vidéo | 4K"_s << u"Ma vidéo | 4K"_s << QString() << 0.25
                               << u"before"_s;
        // An empty title clears the old one rather than keeping it.
        QTest::newRow("empty title") << u"CLIP_TITLE:"_s << QString() << QString() << 0.25 << u"before"_s;
        // A marker counts only at the very start of the line and in upper case.
        QTest::newRow("a space before the marker: not a marker")
            << u" CLIP_TITLE:x"_s << u"old"_s << QString() << 0.25 << u"before"_s;
        QTest::newRow("marker in other letter case: not a marker")
            << u"clip_title:x"_s << u"old"_s << QString() << 0.25 << u"before"_s;
        QTest::newRow("file") << u"CLIP_FILE:/home/u/Vidéos/a [x].mp4"_s << u"old"_s
                              << u"/home/u/Vidéos/a [x].mp4"_s << 0.25 << u"before"_s;
        // The line is read as a file line, so the [Merger] inside the path leaves the detail as it
        // was.
        QTest::newRow("file whose path holds [Merger]: only the file")
            << u"CLIP_FILE:/v/[Merger] a.mkv"_s << u"old"_s << u"/v/[Merger] a.mkv"_s << 0.25 << u"before"_s;
        // Only the first |-separated field is read as a percentage, 42.0 giving 0.42; the detail
        // is all fields as written, joined with " · ", the leading space kept.
        QTest::newRow("progress") << u"CLIP_PROGRESS: 42.0%|2.31MiB/s|00:12"_s << u"old"_s << QString()
                                  << 0.42 << u" 42.0% · 2.31MiB/s · 00:12"_s;
        // Any value of 100 or more is held at 0.99, so a progress line alone never shows a job as
        // complete.
        QTest::newRow("150 is capped at 0.99")
            << u"CLIP_PROGRESS:150%|a|b"_s << u"old"_s << QString() << 0.99 << u"150% · a · b"_s;
        QTest::newRow("100 is capped at 0.99")
            << u"CLIP_PROGRESS:100.0%|a|b"_s << u"old"_s << QString() << 0.99 << u"100.0% · a · b"_s;
        QTest::newRow("-5 gives 0") << u"CLIP_PROGRESS:-5%|a|b"_s << u"old"_s << QString() << 0.0
                                    << u"-5% · a · b"_s;
        // Progress may drop below the earlier 0.25; nothing keeps it from falling.
        QTest::newRow("progress may fall") << u"CLIP_PROGRESS:  3.1%| Unknown B/s|Unknown"_s << u"old"_s
                                           << QString() << 0.031 << u"  3.1% ·  Unknown B/s · Unknown"_s;
        // A field that does not parse keeps the earlier 0.25, but the detail is still replaced.
        QTest::newRow("a word keeps the progress but sets the detail")
            << u"CLIP_PROGRESS:Unknown%|N/A|NA"_s << u"old"_s << QString() << 0.25
            << u"Unknown% · N/A · NA"_s;
        QTest::newRow("no '|': the one field is the detail")
            << u"CLIP_PROGRESS: 7%"_s << u"old"_s << QString() << 0.07 << u" 7%"_s;
        // An empty first field is no number, so the progress stays 0.25, and the detail is three
        // empty fields joined.
        QTest::newRow("empty fields")
            << u"CLIP_PROGRESS:||"_s << u"old"_s << QString() << 0.25 << u" ·  · "_s;
        QTest::newRow("exponent") << u"CLIP_PROGRESS:4.2e1%|a"_s << u"old"_s << QString() << 0.42
                                  << u"4.2e1% · a"_s;
        // Whitespace of several kinds and repeated % signs around the number are dropped before
        // parsing, yet the detail keeps them as written.
        QTest::newRow("several % signs, tabs and no-break spaces around")
            << u"CLIP_PROGRESS:\t\u00A012%%\u2003|a"_s << u"old"_s << QString() << 0.12
            << u"\t\u00A012%%\u2003 · a"_s;
        // NaN and minus infinity give 0, and plus infinity and an overflowing 1e999 give 0.99,
        // under the same clamp as finite values.
        QTest::newRow("nan gives 0") << u"CLIP_PROGRESS:NaN%|a"_s << u"old"_s << QString() << 0.0
                                     << u"NaN% · a"_s;
        QTest::newRow("infinity gives 0.99")
            << u"CLIP_PROGRESS:Infinity%|a"_s << u"old"_s << QString() << 0.99 << u"Infinity% · a"_s;
        QTest::newRow("minus inf gives 0")
            << u"CLIP_PROGRESS:-INF%|a"_s << u"old"_s << QString() << 0.0 << u"-INF% · a"_s;
        QTest::newRow("overflow counts as infinite")
            << u"CLIP_PROGRESS:1e999%|a"_s << u"old"_s << QString() << 0.99 << u"1e999% · a"_s;
        // A decimal comma, hexadecimal or two numbers in the field do not parse, so the progress
        // stays 0.25.
        QTest::newRow("decimal comma: not a number")
            << u"CLIP_PROGRESS:42,5%|a"_s << u"old"_s << QString() << 0.25 << u"42,5% · a"_s;
        QTest::newRow("hexadecimal: not a number")
            << u"CLIP_PROGRESS:0x10%|a"_s << u"old"_s << QString() << 0.25 << u"0x10% · a"_s;
        QTest::newRow("two numbers: not a number")
            << u"CLIP_PROGRESS:1 2%|a"_s << u"old"_s << QString() << 0.25 << u"1 2% · a"_s;
        // The \r stays in the field, so "50%\r" does not parse, and it stays in the detail too.
        QTest::newRow("a carriage return is not trimmed")
            << u"CLIP_PROGRESS:50%\r"_s << u"old"_s << QString() << 0.25 << u"50%\r"_s;
        // A step marker anywhere in the line sets the postProcessing detail and leaves title, file
        // and progress alone.
        QTest::newRow("[Metadata] after other text sets the stage")
            << u"[ffmpeg] then [Metadata] Adding metadata to \"a.mp4\""_s << u"old"_s << QString() << 0.25
            << stage;
        QTest::newRow("[Merger]") << u"[Merger] Merging formats into \"a.mkv\""_s << u"old"_s << QString()
                                  << 0.25 << stage;
        QTest::newRow("[EmbedThumbnail]")
            << u"[EmbedThumbnail] ffmpeg: Adding thumbnail"_s << u"old"_s << QString() << 0.25 << stage;
        QTest::newRow("[VideoRemuxer]")
            << u"[VideoRemuxer] Remuxing video"_s << u"old"_s << QString() << 0.25 << stage;
        // The converter's start stores its own text as the detail, not the stage token.
        QTest::newRow("the converter starts") << u"CLIP_STAGE:VideoConvertor|started"_s << u"old"_s
                                              << QString() << 0.25 << u"Conversion en H.264…"_s;
        QTest::newRow("the merger starts")
            << u"CLIP_STAGE:Merger|started"_s << u"old"_s << QString() << 0.25 << stage;
        // A step that finishes, or one not counted as post-processing such as MoveFiles, changes
        // only the log.
        QTest::newRow("a step ends: only the log")
            << u"CLIP_STAGE:Metadata|finished"_s << u"old"_s << QString() << 0.25 << u"before"_s;
        QTest::newRow("a step of its own: only the log")
            << u"CLIP_STAGE:MoveFiles|started"_s << u"old"_s << QString() << 0.25 << u"before"_s;
        QTest::newRow("stage marker in other case: only the log")
            << u"[merger] x"_s << u"old"_s << QString() << 0.25 << u"before"_s;
        // An error line leaves the status as it was; it only goes to the log.
        QTest::newRow("an error message: only the log") << u"ERROR: [generic] Unable to download webpage"_s
                                                        << u"old"_s << QString() << 0.25 << u"before"_s;
    }

    void line()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(double, progress);
        QFETCH(QString, detail);

        // The second job sits at row 1, so the row carried by jobChanged is shown to be the job's
        // own and not 0.
        StoreFixture fixture;
        auto &store = fixture.open();
        fixture.add(u"https://example.org/other"_s);
        const auto id = fixture.add(u"https://example.org/v"_s);
        store.queue().edit(id, [](VideoJob &job) {
            job.title = u"old"_s;
            job.progress = 0.25;
            // "before" is a token that reads back as "before", so the detail column can tell
            // whether the line changed the status.
            job.status = statusOfToken(u"before"_s);
            job.log = u"earlier\n"_s;
        });
        // The spy is made after setup, so only the line under test is counted.
        QSignalSpy changed(&store.queue(), &JobQueue::jobChanged);

        applyLine(store, id, text);

        const auto &job = store.queue().jobs().at(1);
        QCOMPARE(job.title, title);
        QCOMPARE(job.file, file);
        QCOMPARE(job.progress, progress);
        QCOMPARE(tokenOfStatus(job.status), detail);
        // Every line, marker or not, is added to the log with a line feed.
        QCOMPARE(job.log, u"earlier\n"_s + text + u"\n"_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<qsizetype>(), 1);
    }

    void lineForAJobThatIsGone()
    {
        StoreFixture fixture;
        auto &store = fixture.open();
        const auto id = fixture.add(u"https://example.org/v"_s);
        // Marking it finished lets removeFinished drop it after it has had one line.
        store.queue().edit(id, [](VideoJob &job) { job.state = JobState::finished; });
        applyLine(store, id, u"before"_s);
        store.removeFinished();
        // The new job takes row 0, the place the gone job had, and must not get that job's late
        // lines.
        const auto other = fixture.add(u"https://example.org/w"_s);
        QSignalSpy changed(&store.queue(), &JobQueue::jobChanged);

        applyLine(store, id, u"CLIP_TITLE:late"_s);
        applyLine(store, QUuid::createUuid(), u"CLIP_PROGRESS:50%|a|b"_s);

        QCOMPARE(changed.size(), 0);
        QCOMPARE(store.queue().jobs().size(), 1);
        QCOMPARE(store.queue().jobs().at(0).id, other);
        // Its title is still the host it started with, and its log is still empty.
        QCOMPARE(store.queue().jobs().at(0).title, u"example.org"_s);
        QVERIFY(store.queue().jobs().at(0).log.isEmpty());
    }

    // Every row feeds lines to one job until its log is over the cap. The log must then be exactly
    // the last 16,000 user-perceived characters of everything written, starting on a character.
    void logCap_data()
    {
        QTest::addColumn<QString>("start"); // the log before the first line
        QTest::addColumn<QStringList>("lines");

        const auto repeat = [](const QString &line, int times) { return QStringList(times, line); };
        // 200 lines of 100 characters with their line feeds make 20,000, so the last 160 lines
        // stay.
        QTest::newRow("ASCII lines") << QString() << repeat(QString(99, u'x'), 200);
        QTest::newRow("one line longer than the cap") << QString() << QStringList{QString(20000, u'y')};
        // 160 lines of 100 characters are exactly 16,000, so nothing is cut.
        QTest::newRow("exactly at the cap stays whole") << QString() << repeat(QString(99, u'z'), 160);
        // e with U+0301 is one character of two code units, and a with U+0308 and U+0323 is one of
        // three; a cut must not split them.
        QTest::newRow("combining accents")
            << QString() << repeat(u"e\u0301a\u0308\u0323 "_s.repeated(17), 300);
        // Each line opens with a combining mark that has only the earlier line feed before it.
        QTest::newRow("line starting with a combining mark")
            << QString() << repeat(u"\u0301abc\u0301"_s.repeated(5), 1000);
        // Joined family emoji, a skin tone and flag pairs each take several code units per
        // character.
        QTest::newRow("emoji sequences")
            << QString()
            << repeat(u"👩‍👩‍👧‍👦 👍🏽 🇫🇷🇩🇪 "_s.repeated(9), 300);
        // Each a carries 200 combining marks, so one character spans 201 code units.
        QTest::newRow("characters longer than the window looked at")
            << QString() << repeat(u"a"_s + QString(200, QChar(0x0301)) + u"b"_s, 8000);
        // The start holds exactly 16,000 characters, 8,000 times a marked a and a line feed, so
        // each empty line adds one character and forces one off the front.
        QTest::newRow("empty lines dropping one long character each")
            << (u"a"_s + QString(200, QChar(0x0301)) + u"\n"_s).repeated(8000) << repeat(QString(), 10);
        // Under Unicode's rules each line's \r and the line feed added after it form one
        // character, so characters and code units differ by one per line.
        QTest::newRow("lines ending in a carriage return") << QString() << repeat(u"progress 12%\r"_s, 1500);
        // A leading, a vowel and a trailing jamo join into one syllable character of three code
        // units.
        QTest::newRow("Hangul syllables from jamo")
            << QString() << repeat(u"\u1100\u1161\u11A8 "_s.repeated(20), 300);
        QTest::newRow("mixed ASCII and wide characters")
            << QString() << repeat(u"abc 日本語 ü\u0308 x"_s, 1500) + repeat(QString(50, u'q'), 10);
        // 15,990 é and a line feed give 15,991 characters; eight lines of 3 characters each bring
        // 16,015, so 15 come off the front.
        QTest::newRow("a log already near the cap, loaded with the queue")
            << QString(15990, u'é') + u"\n"_s << repeat(u"a\u0301b"_s, 8);
        // 19 characters times 900 is 17,100, already over the cap, and the first line goes on
        // straight after its last t.
        QTest::newRow("a log not ending with a line feed")
            << u"ffmpeg error output"_s.repeated(900) << repeat(u"e\u0301"_s.repeated(30), 20);
    }

    void logCap()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, lines);

        // As a run applies its lines: the log's character count is carried from one line to the next.
        VideoJob job;
        job.log = start;
        // Empty at first, so the first call counts the log it finds; each call returns the count
        // after its line for the next one.
        std::optional<qsizetype> length;
        QString everything = start;
        for (const auto &text : lines) {
            length = applyOutputLine(job, readOutputLine(text), length);
            everything += text + u"\n"_s;
        }

        const auto starts = characterStarts(everything);
        // The last 16,000 characters of everything written, found apart from the code under test.
        const auto expected =
            starts.size() <= 16000 ? everything : everything.sliced(starts.at(starts.size() - 16000));
        const auto &log = job.log;
        QCOMPARE(log.size(), expected.size());
        // QVERIFY reports a mismatch without printing two logs that may hold 16,000 characters.
        QVERIFY(log == expected);
        // The kept log itself splits into that many characters, which fails if the cut split one
        // at the front.
        QCOMPARE(characterStarts(log).size(), std::min<qsizetype>(16000, starts.size()));
        QVERIFY(log.endsWith(u'\n'));
    }
};

// Runs every slot under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(OutputProtocolTest)
#include "tst_outputprotocol.moc"
