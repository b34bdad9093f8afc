// SPDX-License-Identifier: GPL-3.0-or-later
// Input made to hurt: links that try to pass for options or other schemes, downloader output that is
// huge, binary or not UTF-8, and queue files of every wrong shape.
#include "EngineFixture.h"
#include "core/Languages.h"
#include "engine/CommandLine.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

// Waited for in milliseconds by each output row before the job must reach the finished state.
constexpr int processTimeout = 60000;

// Counts user-perceived characters. Each call moves to the next boundary and returns its position,
// or -1 past the end. Empty text gives 0, and "é" gives 1.
qsizetype graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Used both to fix the job's id and to find its quoted spelling in the encoded queue, so a row can
// swap the text for a bare number.
const QByteArray knownId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

// A queue file with one waiting job, written the way the store writes it.
QByteArray validQueue()
{
    // The malformed rows below patch this encoding by exact text ("youtube", "\"En attente\"",
    // "\"progress\":0", "\"cover\":\"\"", "\"t\""). If the store spells a member differently,
    // replace() leaves the bytes unchanged and that row feeds a valid queue.
    auto job = VideoJob::create(u"https://www.youtube.com/watch?v=aqz-KE-bpKQ"_s, u"t"_s, u"best"_s, u"MP4"_s,
                                u"/tmp"_s);
    job.id = QUuid::fromString(QLatin1String(knownId));
    return encodeQueue({job});
}

} // namespace

class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the store's files under the test locations rather than the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Whatever is accepted reaches yt-dlp as the one argument after "--", exactly as pasted.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("accepted");

        // Rejected rows expect no job at all; accepted ones are still checked for their exact
        // place on the command line.
        QTest::newRow("begins with a dash") << u"-https://www.youtube.com/watch?v=x"_s << false;
        QTest::newRow("an option that names a link") << u"--exec=https://a.b/"_s << false;
        QTest::newRow("an option with a link as its value") << u"--batch-file=https://a.b/list"_s << false;
        QTest::newRow("--exec in the path") << u"https://www.youtube.com/--exec"_s << true;
        QTest::newRow("--exec in the query") << u"https://a.b/watch?v=x&o=--exec%20rm%20-rf%20~"_s << true;
        QTest::newRow("--exec as a fragment") << u"http://a.b/#--exec=sh"_s << true;
        QTest::newRow("file scheme with a host") << u"file://localhost/etc/passwd"_s << false;
        QTest::newRow("file scheme in capitals") << u"FILE:///etc/passwd"_s << false;
        QTest::newRow("javascript with a host") << u"javascript://a.b/%0Aalert(1)"_s << false;
        QTest::newRow("data") << u"data:text/html,<script>alert(1)</script>"_s << false;
        QTest::newRow("user name that looks like a host")
            << u"https://www.youtube.com@evil.example/v"_s << false;
        QTest::newRow("password only") << u"https://:secret@a.b/v"_s << false;
        QTest::newRow("encoded user name") << u"https://%2D%2Dexec@a.b/"_s << false;
        QTest::newRow("empty user information carries none") << u"https://@a.b/v"_s << true;
        QTest::newRow("scheme without slashes") << u"https:a.b/v"_s << false;
        QTest::newRow("control character") << u"https://a.b/\u0007v"_s << false;
    }

    void links()
    {
        QFETCH(QString, link);
        QFETCH(bool, accepted);
        // validURL and store.add must agree: a refused link leaves the queue empty rather than
        // adding a failed job.
        QCOMPARE(validURL(link), accepted);

        StoreFixture fixture;
        auto &store = fixture.open();
        store.add(link, {u"best"_s, u"MP4"_s, fixture.downloads(), {}, {}});
        QCOMPARE(store.queue().jobs().size(), accepted ? 1 : 0);
        if (!accepted)
            return;
        const auto list = arguments(store.queue().jobs().first(), fixture.tools.folders());
        // The link must be the last argument, right after "--", and appear nowhere else, so no
        // option can carry it.
        QCOMPARE(list.mid(list.size() - 2), (QStringList{u"--"_s, link}));
        QCOMPARE(list.count(link), 1);
    }

    // Output through the whole runner: pipe, cutting at line feeds, decoding, line, log cap, save.
    void output_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("title"); // null: made of replacement characters only
        QTest::addColumn<QString>("log");

        // The log keeps the last 16000 characters. Here 15993 'x' plus "\nafter\n" (7) makes
        // 16000, so the title line and the start of the long line are dropped. The title is taken
        // before the cut.
        const QByteArray megabyte(1024 * 1024, 'x');
        QTest::newRow("a line of 1 MB") << "CLIP_TITLE:big\n" + megabyte + "\nafter\n"
                                        << u"big"_s << QString(15993, u'x') + u"\nafter\n"_s;
        // Without a final line feed, one is added: 15999 'é' plus '\n' is 16000.
        QTest::newRow("a last line of 1 MB of accents without a line feed")
            << "CLIP_TITLE:big\n" + QByteArray("\xc3\xa9").repeated(512 * 1024) << u"big"_s
            << QString(15999, u'é') + u'\n';
        // With no title line, the expected title is 127.0.0.1. The 100000 line feeds plus "end\n"
        // are cut to 15996 plus 4.
        QTest::newRow("100,000 empty lines")
            << QByteArray(100000, '\n') + "end" << u"127.0.0.1"_s << QString(15996, u'\n') + u"end\n"_s;
        // sizeof nul - 1 drops only the literal's terminator. Building the array from the bare
        // pointer would stop at the first NUL.
        static const char nul[] = "CLIP_TITLE:a\0b\nCLIP_FILE:/tmp/\0x\n\0\0\0\n";
        QTest::newRow("NUL bytes") << QByteArray(nul, sizeof nul - 1) << u"a\0b"_s
                                   << QString::fromUtf8(nul, sizeof nul - 1);
        // Each invalid byte becomes one U+FFFD: \xe9 before a space, then \xff and \xfe
        // separately.
        QTest::newRow("invalid UTF-8")
            << QByteArray("CLIP_TITLE:caf\xe9 \xff\xfe!\n") << u"caf\uFFFD \uFFFD\uFFFD!"_s
            << u"CLIP_TITLE:caf\uFFFD \uFFFD\uFFFD!\n"_s;
        // How many replacement characters these sequences yield is not fixed, so the row only asks
        // that the title be made of them alone. The null log skips the log comparison.
        QTest::newRow("overlong slash and an encoded surrogate")
            << QByteArray("CLIP_TITLE:\xc0\xaf\xed\xa0\x80\n") << QString() << QString();
        // The mark decodes to U+FEFF and stays at the line's start, so the line is not read as a
        // marker and the title falls back.
        QTest::newRow("a byte-order mark before a marker: an ordinary line")
            << QByteArray("\xef\xbb\xbf"
                          "CLIP_TITLE:forged\n")
            << u"127.0.0.1"_s << u"\uFEFFCLIP_TITLE:forged\n"_s;
        // A three-byte character missing its last byte at end of output must still decode to
        // replacement characters.
        QTest::newRow("a character cut by the end of the output")
            << QByteArray("CLIP_TITLE:\xe6\x97") << QString() << QString();
    }

    void output()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, title);
        QFETCH(QString, log);

        StoreFixture fixture(testsDir() + u"/engine/fake-yt-dlp-replay"_s);
        // Written into the downloads folder before the job starts, for the replaying downloader
        // named by replay=output.bin.
        QFile replay(QDir(fixture.downloads()).filePath(u"output.bin"_s));
        QVERIFY(replay.open(QIODevice::WriteOnly));
        replay.write(output);
        replay.close();
        auto &store = fixture.open();
        fixture.add(fakeLink(u"clip"_s, {u"replay=output.bin"_s}));
        store.start();
        QTRY_COMPARE_WITH_TIMEOUT(store.queue().jobs().first().state, JobState::finished, processTimeout);

        const auto &job = store.queue().jobs().first();
        if (title.isNull()) {
            QVERIFY(!job.title.isEmpty());
            QCOMPARE(job.title.count(QChar::ReplacementCharacter), job.title.size());
        } else {
            QCOMPARE(job.title, title);
        }
        if (!log.isNull())
            QCOMPARE(job.log, log);
        // The cut must not split a surrogate pair, and the count is in graphemes, not code units.
        QVERIFY(job.log.isValidUtf16());
        QVERIFY(graphemes(job.log) <= 16000);

        // What was saved reads back as it is, NUL characters included.
        const auto saved = fixture.saved();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().title, job.title);
        QCOMPARE(saved.first().log, job.log);
    }

    // Every wrong shape gives the empty queue and a notice; the file is moved aside with its bytes intact
    // before the next save writes a valid file again.
    void queueFileShapes_data()
    {
        QTest::addColumn<QByteArray>("content");

        const auto valid = validQueue();
        QTest::newRow("truncated after one byte") << valid.left(1);
        QTest::newRow("truncated inside a text") << valid.left(valid.indexOf("youtube"));
        QTest::newRow("truncated before the last bracket") << valid.chopped(1);
        QTest::newRow("a NUL byte after the document") << valid + '\0';
        QTest::newRow("a second document after the first") << valid + valid;
        // The quotes go too, so the id becomes the number 12345.
        QTest::newRow("id is a number") << QByteArray(valid).replace('"' + knownId + '"', "12345");
        QTest::newRow("state is null") << QByteArray(valid).replace("\"En attente\"", "null");
        // Still valid JSON: tags becomes the text "x", and the original object moves to an extra
        // member "_".
        QTest::newRow("tags is a text") << QByteArray(valid).replace("{\"album\"", "\"x\",\"_\":{\"album\"");
        QTest::newRow("progress is true") << QByteArray(valid).replace("\"progress\":0", "\"progress\":true");
        QTest::newRow("a job is an array") << QByteArray("[[\"https://a.b/\"]]");
        QTest::newRow("the document is a text") << QByteArray("\"[]\"");
        QTest::newRow("the document is null") << QByteArray("null");
        // 1e400 and -1e400 lie outside the range of a double.
        QTest::newRow("progress above the largest number")
            << QByteArray(valid).replace("\"progress\":0", "\"progress\":1e400");
        QTest::newRow("progress below the most negative number")
            << QByteArray(valid).replace("\"progress\":0", "\"progress\":-1e400");
        QTest::newRow("progress of 400 digits")
            << QByteArray(valid).replace("\"progress\":0", "\"progress\":" + QByteArray(400, '9'));
        // Depth only; each array is well formed.
        QTest::newRow("nested 100,000 deep") << QByteArray(100000, '[') + QByteArray(100000, ']');
        QTest::newRow("a member nested 2,000 deep") << QByteArray(valid).replace(
            "\"cover\":\"\"", "\"cover\":\"\",\"x\":" + QByteArray(2000, '[') + QByteArray(2000, ']'));
        QTest::newRow("Latin-1 instead of UTF-8") << QByteArray(valid).replace("\"t\"", "\"caf\xe9\"");
        // A UTF-16 little-endian byte-order mark, then "[]" in two-byte units: 6 bytes.
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe[\0]\0", 6);
        // chopped(1) drops the first copy's ']' and sliced(1) the second's '[', giving one array
        // of two jobs. Only the link changes, so knownId is duplicated.
        QTest::newRow("two jobs share one id")
            << valid.chopped(1) + ',' + valid.sliced(1).replace("youtube", "dailymotion");
        QTest::newRow("a trailing comma from a hand edit") << valid.chopped(1) + ",]";
        QTest::newRow("empty") << QByteArray();
    }

    void queueFileShapes()
    {
        QFETCH(QByteArray, content);
        StoreFixture fixture;
        QVERIFY(QDir().mkpath(QFileInfo(fixture.queuePath()).path()));
        QFile file(fixture.queuePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        auto &store = fixture.open();
        QCOMPARE(store.queue().jobs().size(), 0);
        QCOMPARE(store.queue().notice(),
                 L("La file enregistrée n’a pas pu être lue ; une copie a été conservée."));
        // Exactly one copy must exist, named with an 8-digit date and a 6-digit time after the
        // prefix.
        const auto copies = QDir(QFileInfo(fixture.queuePath()).path())
                                .entryInfoList({u"queue.json.unreadable-*"_s}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        static const QRegularExpression copyName(
            QRegularExpression::anchoredPattern(u"queue\\.json\\.unreadable-[0-9]{8}-[0-9]{6}"_s));
        QVERIFY2(copyName.match(copies.at(0).fileName()).hasMatch(), qPrintable(copies.at(0).fileName()));
        QFile copy(copies.at(0).filePath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), content);

        // Saving the empty queue replaces the bad file with "[]", while the copy keeps the
        // original bytes.
        store.persistence().save();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[]"));
        file.close();

        // The store must keep working after recovery: the next save holds the newly added job
        // under its own id.
        fixture.add(u"https://www.youtube.com/watch?v=aqz-KE-bpKQ"_s);
        const auto saved = fixture.saved();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().id, store.queue().jobs().first().id);
    }
};

QTEST_GUILESS_MAIN(HostileInputTest)
#include "tst_hostileinput.moc"
