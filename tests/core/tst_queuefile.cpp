// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QueueFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class QueueFileTest : public QObject
{
    Q_OBJECT

    static VideoJob sample()
    {
        auto job = VideoJob::create(QStringLiteral("https://example.org/watch?v=a/b"),
                                    QStringLiteral("AC/DC – “Live”"), QStringLiteral("1080"),
                                    QStringLiteral("MKV"), QStringLiteral("/tmp/x"),
                                    Tags{QStringLiteral("Ann"), QStringLiteral("1999"), {}, {}});
        job.log = QStringLiteral("line 1/2\nمرحبا 日本\n");
        job.progress = 0.42;
        job.naming = FileNaming::channelFolder;
        job.compatibility = Compatibility::playsEverywhere;
        job.mp3Bitrate = 256;
        job.media = {
            QStringLiteral("h264"), QStringLiteral("aac"), 1080, 56'300'000, {QStringLiteral("eng")}};
        job.subtitles = {{QStringLiteral("en"), QStringLiteral("pt-BR")}, true, SubtitleMode::beside};
        return job;
    }

    static QByteArray objectText(const QString &id, const QString &extra = {})
    {
        return QStringLiteral(
                   R"({"id":"%1","url":"https://a.b/c","title":"t","quality":"best","format":"MP4",)"
                   R"("folder":"/f","tags":{"artist":"","year":"","genre":"","album":""},"cover":"",)"
                   R"("state":"Terminé","progress":1,"detail":"","file":"","log":""%2})")
            .arg(id, extra)
            .toUtf8();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void roundTripKeepsEveryField()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("nested/folder/queue.json"));
        const auto job = sample();
        QCOMPARE(writeQueueFile(path, encodeQueue({job})), QString());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto bytes = file.readAll();
        QVERIFY(!bytes.contains('\n'));
        QVERIFY(bytes.contains(R"(AC\/DC)"));
        QVERIFY(!bytes.contains("C/D"));
        QVERIFY(bytes.contains(idText(job.id).toUtf8()));

        const auto jobs = readQueueFile(path);
        QCOMPARE(jobs.size(), 1);
        const auto &read = jobs.first();
        QCOMPARE(read.id, job.id);
        QCOMPARE(read.url, job.url);
        QCOMPARE(read.title, job.title);
        QCOMPARE(read.folder, job.folder);
        QCOMPARE(read.tags.artist, job.tags.artist);
        QCOMPARE(read.tags.year, job.tags.year);
        QCOMPARE(read.log, job.log);
        QCOMPARE(read.progress, job.progress);
        QCOMPARE(read.naming, job.naming);
        QCOMPARE(read.compatibility, job.compatibility);
        QCOMPARE(read.mp3Bitrate, job.mp3Bitrate);
        QCOMPARE(read.media, job.media);
        QCOMPARE(read.subtitles, job.subtitles);
        QCOMPARE(read.state, JobState::waiting);
    }

    // The codecs, the MP3 bitrate and what the file holds are kept only when they are not what a job
    // from before them did, so that a file without them loads as it did and is written back unchanged.
    // What a later version may write there reads as that too, rather than setting the queue aside.
    void formatChoices_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<Compatibility>("compatibility");
        QTest::addColumn<int>("mp3Bitrate");
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("chosenFormats");
        QTest::newRow("written before they were kept")
            << QString() << Compatibility::bestQuality << 0 << QString() << QString();
        QTest::newRow("formats picked from the video's list")
            << R"(,"chosenFormats":"399+251-fr","chosenFormatsLabel":"1080p · AV1 + Opus · 41 Mo")"
            << Compatibility::bestQuality << 0 << QString() << "399+251-fr";
        // Only ids reach yt-dlp's -f: a selector of its own (a filter, a fallback) is dropped.
        QTest::newRow("a selector in place of ids")
            << R"(,"chosenFormats":"bv*[height>9]/b","chosenFormatsLabel":"x")" << Compatibility::bestQuality
            << 0 << QString() << QString();
        QTest::newRow("everywhere, 320, read")
            << R"(,"compatibility":"everywhere","mp3Bitrate":"320","media":"vp9/opus/720/1234")"
            << Compatibility::playsEverywhere << 320 << "vp9/opus/720/1234" << QString();
        QTest::newRow("lighter, audio only") << R"(,"compatibility":"lighter","media":"/opus/0/-1")"
                                             << Compatibility::lighter << 0 << "/opus/0/-1" << QString();
        QTest::newRow("a codec name that looks like a placeholder")
            << R"(,"media":"h26%4/aac/1080/5")" << Compatibility::bestQuality << 0 << "h26%4/aac/1080/5"
            << QString();
        QTest::newRow("a later version's words")
            << R"(,"compatibility":"tv","mp3Bitrate":"999","media":"h264/aac/tall")"
            << Compatibility::bestQuality << 0 << QString() << QString();
    }

    void formatChoices()
    {
        QFETCH(QString, members);
        QFETCH(Compatibility, compatibility);
        QFETCH(int, mp3Bitrate);
        QFETCH(QString, media);
        QFETCH(QString, chosenFormats);
        const auto original =
            "[" + objectText(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), members) + "]";
        const auto jobs = decodeQueue(original);
        QVERIFY(jobs);
        const auto &job = jobs->first();
        QCOMPARE(job.compatibility, compatibility);
        QCOMPARE(job.mp3Bitrate, mp3Bitrate);
        QCOMPARE(job.media, factsOfText(media).value_or(MediaFacts()));
        QCOMPARE(job.chosenFormats, chosenFormats);
        const auto written = encodeQueue(*jobs);
        QCOMPARE(written.contains("chosenFormats\""), !chosenFormats.isEmpty());
        QCOMPARE(written.contains("compatibility"), compatibility != Compatibility::bestQuality);
        QCOMPARE(written.contains("mp3Bitrate"), mp3Bitrate != 0);
        QCOMPARE(written.contains("media"), !media.isEmpty());
        if (members.isEmpty())
            QCOMPARE(QJsonDocument::fromJson(written), QJsonDocument::fromJson(original));
        QCOMPARE(QJsonDocument(jobsToJson(*jobs)), QJsonDocument::fromJson(written));
        QCOMPARE(decodeQueue(written)->first().media, job.media);
    }

    // The subtitles asked for, and those a file holds, are kept only when there are some: a file from
    // before them loads as it did, and facts without subtitles keep the form earlier versions read. What
    // a later version may write there asks for none rather than setting the queue aside.
    void subtitles_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<SubtitleMode>("mode");
        QTest::addColumn<QStringList>("held");
        const auto embed = SubtitleMode::embed;
        QTest::newRow("written before they were kept")
            << QString() << QStringList() << false << embed << QStringList();
        QTest::newRow("embedded, held")
            << R"(,"subtitles":"embed/manual/en,fr","media":"h264/aac/720/9/eng,und")"
            << QStringList{u"en"_s, u"fr"_s} << false << embed << QStringList{u"eng"_s, u"und"_s};
        QTest::newRow("beside, automatic, regional")
            << R"(,"subtitles":"srt/auto/pt-BR,es-419")" << QStringList{u"pt-BR"_s, u"es-419"_s} << true
            << SubtitleMode::beside << QStringList();
        QTest::newRow("alone, nothing but subtitles held")
            << R"(,"subtitles":"only/manual/de","media":"//0/-1/de")" << QStringList{u"de"_s} << false
            << SubtitleMode::only << QStringList{u"de"_s};
        QTest::newRow("a later version's mode")
            << R"(,"subtitles":"burnt/auto/en")" << QStringList{u"en"_s} << true << embed << QStringList();
        QTest::newRow("codes that are none")
            << R"(,"subtitles":"embed/manual/e*,(x)|y,","media":"h264/aac/1/1/e.g")" << QStringList() << false
            << embed << QStringList();
        QTest::newRow("another form") << R"(,"subtitles":"en","media":"h264/aac/1/1/en/x")" << QStringList()
                                      << false << embed << QStringList();
    }

    void subtitles()
    {
        QFETCH(QString, members);
        QFETCH(QStringList, languages);
        QFETCH(bool, automatic);
        QFETCH(SubtitleMode, mode);
        QFETCH(QStringList, held);
        const auto original =
            "[" + objectText(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), members) + "]";
        const auto jobs = decodeQueue(original);
        QVERIFY(jobs);
        const auto &job = jobs->first();
        QCOMPARE(job.subtitles, (SubtitleChoice{languages, automatic, mode}));
        QCOMPARE(job.media.subtitles, held);
        const auto written = encodeQueue(*jobs);
        QCOMPARE(written.contains("subtitles"), !languages.isEmpty());
        QCOMPARE(written.contains("\"media\""), !held.isEmpty());
        if (members.isEmpty())
            QCOMPARE(QJsonDocument::fromJson(written), QJsonDocument::fromJson(original));
        QCOMPARE(QJsonDocument(jobsToJson(*jobs)), QJsonDocument::fromJson(written));
        QCOMPARE(decodeQueue(written)->first().subtitles, job.subtitles);
        QCOMPARE(decodeQueue(written)->first().media, job.media);
    }

    // Each job keeps the naming it was added with. A file from before the naming was kept has its jobs
    // named as they were then, and so has a word of a later version; a naming that is no text is as
    // wrong as any other member's.
    void fileNaming_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("naming");
        QTest::newRow("written before it was kept") << QString() << 1 << int(FileNaming::titleAndId);
        QTest::newRow("title and id") << R"(,"naming":"title-id")" << 1 << int(FileNaming::titleAndId);
        QTest::newRow("title") << R"(,"naming":"title")" << 1 << int(FileNaming::title);
        QTest::newRow("channel folder")
            << R"(,"naming":"channel-title")" << 1 << int(FileNaming::channelFolder);
        QTest::newRow("date") << R"(,"naming":"date-title")" << 1 << int(FileNaming::dateAndTitle);
        QTest::newRow("a later version's word")
            << R"(,"naming":"uploader-title")" << 1 << int(FileNaming::titleAndId);
        QTest::newRow("a number") << R"(,"naming":2)" << 0 << 0;
    }

    void fileNaming()
    {
        QFETCH(QString, member);
        QFETCH(int, count);
        QFETCH(int, naming);
        const auto jobs = decodeQueue(
            "[" + objectText(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), member) + "]");
        QCOMPARE(jobs.has_value(), count == 1);
        if (!jobs)
            return;
        QCOMPARE(jobs->first().naming, FileNaming(naming));
        // Written back, but for today's pattern, which a file leaves out as earlier versions did; read
        // back the same.
        const auto written = encodeQueue(*jobs);
        QCOMPARE(written.contains("\"naming\":\"" + tokenOfNaming(FileNaming(naming)).toUtf8() + '"'),
                 FileNaming(naming) != FileNaming::titleAndId);
        QCOMPARE(written.contains("naming"), FileNaming(naming) != FileNaming::titleAndId);
        QCOMPARE(decodeQueue(written)->first().naming, FileNaming(naming));
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        const auto upper = QByteArray("6F9619FF-8B86-D011-B42D-00C04FC964FF");
        QTest::newRow("valid") << "[" + objectText(QString::fromLatin1(upper)) + "]" << 1;
        QTest::newRow("lower-case id") << "[" + objectText(QString::fromLatin1(upper.toLower())) + "]" << 1;
        QTest::newRow("extra member ignored")
            << "[" + objectText(QString::fromLatin1(upper), QStringLiteral(R"(,"other":[1,2])")) + "]" << 1;
        QTest::newRow("empty array") << QByteArray("[]") << 0;
        QTest::newRow("missing log")
            << "[" + objectText(QString::fromLatin1(upper)).replace(R"(,"log":"")", "") + "]" << 0;
        QTest::newRow("progress as text")
            << "[" + objectText(QString::fromLatin1(upper)).replace(R"("progress":1)", R"("progress":"1")") +
                   "]"
            << 0;
        QTest::newRow("id with braces")
            << "[" + objectText(QStringLiteral("{%1}").arg(QString::fromLatin1(upper))) + "]" << 0;
        QTest::newRow("id not a uuid") << "[" + objectText(QStringLiteral("job-1")) + "]" << 0;
        QTest::newRow("id followed by a line break")
            << "[" + objectText(QString::fromLatin1(upper) + QStringLiteral("\\n")) + "]" << 0;
        QTest::newRow("one bad job voids all")
            << "[" + objectText(QString::fromLatin1(upper)) + "," + objectText(QStringLiteral("x")) + "]"
            << 0;
        QTest::newRow("tags not an object")
            << "[" +
                   objectText(QString::fromLatin1(upper))
                       .replace(R"({"artist":"","year":"","genre":"","album":""})", "[]") +
                   "]"
            << 0;
        QTest::newRow("object at top") << objectText(QString::fromLatin1(upper)) << 0;
        QTest::newRow("truncated") << ("[" + objectText(QString::fromLatin1(upper))).left(40) << 0;
        QTest::newRow("not UTF-8") << QByteArray("[\"\xff\xfe\"]") << 0;
        QTest::newRow("deep nesting") << QByteArray(5000, '[') + QByteArray(5000, ']') << 0;
        QTest::newRow("empty file") << QByteArray() << 0;
    }

    void reading()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("queue.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const auto jobs = readQueueFile(path);
        QCOMPARE(jobs.size(), count);
        if (count == 1) {
            QCOMPARE(jobs.first().progress, 1.0);
            // Written back in upper case whatever case was read.
            QVERIFY(encodeQueue(jobs).contains("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
            QVERIFY(!encodeQueue(jobs).contains("other"));
        }
    }

    void missingFileIsAnEmptyQueue()
    {
        QTemporaryDir dir;
        QVERIFY(readQueueFile(dir.filePath(QStringLiteral("none.json"))).isEmpty());
        const auto loaded = loadQueueFile(dir.filePath(QStringLiteral("none.json")));
        QVERIFY(loaded.jobs.isEmpty());
        QVERIFY(loaded.keptCopy.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void onlyTheFiveNewestUnreadableCopiesStay()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("queue.json"));
        // Older copies, as earlier starts left them.
        for (const auto *stamp : {"20240101-000000", "20250101-000000", "20250601-120000", "20251231-235959",
                                  "20260101-000000", "20260102-000000"}) {
            QFile old(path + QStringLiteral(".unreadable-") + QLatin1String(stamp));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[");
        file.close();

        const auto kept = loadQueueFile(path).keptCopy;
        QVERIFY(!kept.isEmpty());
        const auto copies =
            QDir(dir.path()).entryList({QStringLiteral("queue.json.unreadable-*")}, QDir::Files, QDir::Name);
        QCOMPARE(copies, (QStringList{QStringLiteral("queue.json.unreadable-20250601-120000"),
                                      QStringLiteral("queue.json.unreadable-20251231-235959"),
                                      QStringLiteral("queue.json.unreadable-20260101-000000"),
                                      QStringLiteral("queue.json.unreadable-20260102-000000"),
                                      QFileInfo(kept).fileName()}));
    }

    void downloadingJobsComeBackWaiting()
    {
        auto job = sample();
        job.state = JobState::downloading;
        job.status = JobStatus::progress(
            {QStringLiteral(" 42.0%"), QStringLiteral("1MiB/s"), QStringLiteral("00:03")});
        job.file = QStringLiteral("/tmp/x/a.mp4");
        auto done = sample();
        done.state = JobState::failed;
        done.status = JobDetail::failedSeeDetails;
        auto jobs = decodeQueue(encodeQueue({job, done}));
        QVERIFY(jobs);
        normaliseLoadedJobs(*jobs);
        QCOMPARE(jobs->at(0).state, JobState::waiting);
        QCOMPARE(jobs->at(0).status, JobDetail::interrupted);
        QCOMPARE(jobs->at(0).progress, 0.42);
        QCOMPARE(jobs->at(0).log, job.log);
        QCOMPARE(jobs->at(0).file, job.file);
        QCOMPARE(jobs->at(1).state, JobState::failed);
        QCOMPARE(jobs->at(1).status, JobDetail::failedSeeDetails);
    }

    void folderBelowAFileReportsTheSystemError()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("plain")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto error =
            writeQueueFile(dir.filePath(QStringLiteral("plain/sub/queue.json")), encodeQueue({}));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(QueueFileTest)
#include "tst_queuefile.moc"
