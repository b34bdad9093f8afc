// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineFixture.h"
#include "engine/CoverRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int processTimeout = 60000;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One line per stream: "<type> <codec>[ attached_pic][ mimetype=…][ filename=…]".
QStringList streamsOf(const QString &path)
{
    const auto json = runProgram(
        u"/usr/bin/ffprobe"_s,
        {u"-v"_s, u"error"_s, u"-show_entries"_s,
         u"stream=codec_type,codec_name:stream_disposition=attached_pic:stream_tags=mimetype,filename"_s,
         u"-of"_s, u"json"_s, path});
    QStringList streams;
    for (const auto &value : QJsonDocument::fromJson(json).object().value(u"streams"_s).toArray()) {
        const auto stream = value.toObject();
        auto text =
            stream.value(u"codec_type"_s).toString() + u' ' + stream.value(u"codec_name"_s).toString();
        if (stream.value(u"disposition"_s).toObject().value(u"attached_pic"_s).toInt() == 1)
            text += u" attached_pic"_s;
        const auto tags = stream.value(u"tags"_s).toObject();
        for (const auto &key : {u"mimetype"_s, u"filename"_s}) {
            if (tags.contains(key))
                text += u' ' + key + u'=' + tags.value(key).toString();
        }
        streams << text;
    }
    return streams;
}

// What the download folder holds besides the queue of fake runs: no temporary file may remain.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class CoverPassTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_sources;

    QString source(const QString &name) const { return m_sources.filePath(name); }

    // Runs one fake download that delivers `clip` (or nothing), with `cover`, to its end.
    static void runJob(StoreFixture &fixture, const QString &clip, const QString &format,
                       const QString &cover)
    {
        auto &store = fixture.open();
        const QStringList steps =
            clip.isEmpty() ? QStringList{u"say=no file"_s} : QStringList{u"copy="_s + clip};
        fixture.add(fakeLink(u"clip"_s, steps), {}, cover, format);
        store.start();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(makeClip(source(u"clip.mp4"_s), 2));
        QVERIFY(makeClip(source(u"clip.mkv"_s), 2));
        QVERIFY(makeClip(source(u"clip.mp3"_s), 2, {u"-vn"_s}));
        for (const auto &name : {u"cover.png"_s, u"cover.jpg"_s, u"COVER.PNG"_s}) {
            int status = -1;
            runProgram(u"/usr/bin/ffmpeg"_s,
                       {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                        u"testsrc=size=64x64"_s, u"-frames:v"_s, u"1"_s, u"-f"_s, u"image2"_s, source(name)},
                       &status);
            QCOMPARE(status, 0);
        }
        // A video with an English subtitle track, which the pass must keep.
        QFile subtitle(source(u"en.srt"_s));
        QVERIFY(subtitle.open(QIODevice::WriteOnly));
        subtitle.write("1\n00:00:00,000 --> 00:00:01,000\nHello\n");
        subtitle.close();
        int status = -1;
        runProgram(u"/usr/bin/ffmpeg"_s,
                   {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-i"_s, source(u"clip.mp4"_s), u"-i"_s,
                    subtitle.fileName(), u"-map"_s, u"0"_s, u"-map"_s, u"1"_s, u"-c"_s, u"copy"_s, u"-c:s"_s,
                    u"mov_text"_s, u"-metadata:s:s:0"_s, u"language=eng"_s, source(u"subtitled.mp4"_s)},
                   &status);
        QCOMPARE(status, 0);
    }

    void coverArguments_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QStringList>("expected");

        const auto general = [](const QString &cover, const QString &picture) {
            return QStringList{u"-nostdin"_s,
                               u"-y"_s,
                               u"-i"_s,
                               u"/d/a [x].m4a"_s,
                               u"-i"_s,
                               cover,
                               u"-map"_s,
                               u"0:V?"_s,
                               u"-map"_s,
                               u"0:a?"_s,
                               u"-map"_s,
                               u"0:s?"_s,
                               u"-map"_s,
                               u"1:v:0"_s,
                               u"-map_metadata"_s,
                               u"0"_s,
                               u"-c"_s,
                               u"copy"_s,
                               u"-c:v:"_s + picture,
                               u"mjpeg"_s,
                               u"-disposition:v:"_s + picture,
                               u"attached_pic"_s,
                               u"/d/.lumatrek-T.m4a"_s};
        };
        const auto mkv = [](const QString &cover, const QString &mimetype, const QString &filename) {
            return QStringList{u"-nostdin"_s,
                               u"-y"_s,
                               u"-i"_s,
                               u"/d/a [x].m4a"_s,
                               u"-map"_s,
                               u"0:V?"_s,
                               u"-map"_s,
                               u"0:a?"_s,
                               u"-map"_s,
                               u"0:s?"_s,
                               u"-map_metadata"_s,
                               u"0"_s,
                               u"-c"_s,
                               u"copy"_s,
                               u"-attach"_s,
                               cover,
                               u"-metadata:s:t"_s,
                               u"mimetype="_s + mimetype,
                               u"-metadata:s:t"_s,
                               u"filename="_s + filename,
                               u"/d/.lumatrek-T.m4a"_s};
        };
        QTest::newRow("MP3: the picture is the first video stream")
            << u"MP3"_s << u"/c/p.jpg"_s << general(u"/c/p.jpg"_s, u"0"_s);
        QTest::newRow("FLAC, sound alone too")
            << u"FLAC"_s << u"/c/p.jpg"_s << general(u"/c/p.jpg"_s, u"0"_s);
        QTest::newRow("MP4: the picture comes after the video")
            << u"MP4"_s << u"/c/p.png"_s << general(u"/c/p.png"_s, u"1"_s);
        QTest::newRow("mp3 in lower case is not MP3")
            << u"mp3"_s << u"c.jpg"_s << general(u"c.jpg"_s, u"1"_s);
        QTest::newRow("MKV, PNG in capitals")
            << u"MKV"_s << u"/c/Cover.PNG"_s << mkv(u"/c/Cover.PNG"_s, u"image/png"_s, u"cover.PNG"_s);
        QTest::newRow("MKV, webp") << u"MKV"_s << u"/c/p.webp"_s
                                   << mkv(u"/c/p.webp"_s, u"image/jpeg"_s, u"cover.webp"_s);
        QTest::newRow("MKV, two dots and a dotted folder")
            << u"MKV"_s << u"/c.png/p.x.jpeg"_s
            << mkv(u"/c.png/p.x.jpeg"_s, u"image/jpeg"_s, u"cover.jpeg"_s);
        QTest::newRow("MKV, no extension")
            << u"MKV"_s << u"/c.png/picture"_s << mkv(u"/c.png/picture"_s, u"image/jpeg"_s, u"cover."_s);
    }

    void coverArguments()
    {
        QFETCH(QString, format);
        QFETCH(QString, cover);
        QFETCH(QStringList, expected);
        QCOMPARE(::coverArguments(format, u"/d/a [x].m4a"_s, cover, u"/d/.lumatrek-T.m4a"_s), expected);
    }

    // With the real ffmpeg: the download and the picture as the job's format wants them.
    void realCover_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<JobStatus>("detail");
        QTest::addColumn<QStringList>("streams");

        // ffprobe shows a Matroska image attachment as an attached picture; only an attachment carries
        // the mimetype and filename tags.
        const auto saved = JobDetail::savedWithCover;
        QTest::newRow("MP4 with a PNG cover")
            << u"MP4"_s << u"clip.mp4"_s << u"cover.png"_s << saved
            << QStringList{u"video h264"_s, u"audio aac"_s, u"video mjpeg attached_pic"_s};
        QTest::newRow("MP4 with a JPEG cover")
            << u"MP4"_s << u"clip.mp4"_s << u"cover.jpg"_s << saved
            << QStringList{u"video h264"_s, u"audio aac"_s, u"video mjpeg attached_pic"_s};
        QTest::newRow("MP4 with subtitles")
            << u"MP4"_s << u"subtitled.mp4"_s << u"cover.jpg"_s << saved
            << QStringList{u"video h264"_s, u"audio aac"_s, u"subtitle mov_text"_s,
                           u"video mjpeg attached_pic"_s};
        QTest::newRow("MP3 with a PNG cover") << u"MP3"_s << u"clip.mp3"_s << u"cover.png"_s << saved
                                              << QStringList{u"audio mp3"_s, u"video mjpeg attached_pic"_s};
        QTest::newRow("MP3 with a JPEG cover") << u"MP3"_s << u"clip.mp3"_s << u"cover.jpg"_s << saved
                                               << QStringList{u"audio mp3"_s, u"video mjpeg attached_pic"_s};
        QTest::newRow("MKV with a PNG cover named in capitals")
            << u"MKV"_s << u"clip.mkv"_s << u"COVER.PNG"_s << saved
            << QStringList{u"video h264"_s, u"audio vorbis"_s,
                           u"video png attached_pic mimetype=image/png filename=cover.PNG"_s};
        QTest::newRow("MKV with a JPEG cover")
            << u"MKV"_s << u"clip.mkv"_s << u"cover.jpg"_s << saved
            << QStringList{u"video h264"_s, u"audio vorbis"_s,
                           u"video mjpeg attached_pic mimetype=image/jpeg filename=cover.jpg"_s};
    }

    void realCover()
    {
        QFETCH(QString, format);
        QFETCH(QString, clip);
        QFETCH(QString, cover);
        QFETCH(JobStatus, detail);
        QFETCH(QStringList, streams);

        StoreFixture fixture;
        runJob(fixture, source(clip), format, source(cover));
        auto &store = *fixture.store;
        QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0 && !store.scheduler().running(),
                                 processTimeout);

        const auto &job = store.queue().jobs().at(0);
        QCOMPARE(job.state, JobState::finished);
        QCOMPARE(job.status, detail);
        QCOMPARE(job.progress, 1.0);
        QCOMPARE(job.file, QDir(fixture.downloads()).filePath(clip));
        QCOMPARE(folderEntries(fixture.downloads()), QStringList{clip});
        QCOMPARE(streamsOf(job.file), streams);
        QCOMPARE(fixture.saved().at(0).status, detail);
    }

    // A pass that fails in any way keeps the download byte for byte and leaves no temporary file.
    void failedCover_data()
    {
        QTest::addColumn<QString>("ffmpeg");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("action");
        QTest::addColumn<JobState>("state");
        QTest::addColumn<JobStatus>("detail");
        QTest::addColumn<QString>("logEnd");

        const auto real = u"/usr/bin/ffmpeg"_s;
        const auto fake = testsDir() + u"/engine/fake-ffmpeg"_s;
        QTest::newRow("broken cover path")
            << real << u"clip.mp4"_s << u"/nonexistent/cover.png"_s << QString() << JobState::failed
            << JobDetail::coverFailed << u"/nonexistent/cover.png: No such file or directory\n"_s;
        QTest::newRow("cover that is not a picture")
            << real << u"clip.mkv"_s << u"clip.mp3"_s << QString() << JobState::failed
            << JobDetail::coverFailed << QString();
        QTest::newRow("cancelled while ffmpeg runs")
            << fake << u"clip.mp4"_s << u"cover.png"_s << u"cancel"_s << JobState::cancelled
            << JobDetail::coverFailed << u"fake ffmpeg: waiting for SIGINT\n"_s;
        QTest::newRow("all stopped while ffmpeg runs")
            << fake << u"clip.mp3"_s << u"cover.jpg"_s << u"stopAll"_s << JobState::cancelled
            << JobDetail::coverFailed << u"fake ffmpeg: waiting for SIGINT\n"_s;
        QTest::newRow("ffmpeg cannot be started")
            << u"broken"_s << u"clip.mp4"_s << u"cover.png"_s << QString() << JobState::failed
            << JobDetail::coverNotStarted << QString();
        QTest::newRow("no file reported: no pass") << real << QString() << u"cover.png"_s << QString()
                                                   << JobState::finished << JobDetail::saved << QString();
    }

    void failedCover()
    {
        QFETCH(QString, ffmpeg);
        QFETCH(QString, clip);
        QFETCH(QString, cover);
        QFETCH(QString, action);
        QFETCH(JobState, state);
        QFETCH(JobStatus, detail);
        QFETCH(QString, logEnd);

        QTemporaryDir programs;
        if (ffmpeg == "broken"_L1) {
            // Executable, but its interpreter does not exist.
            ffmpeg = programs.filePath(u"ffmpeg"_s);
            QFile broken(ffmpeg);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("#!/nonexistent/interpreter\n");
            broken.close();
            QVERIFY(broken.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        StoreFixture fixture(testsDir() + u"/engine/fake-yt-dlp"_s, ffmpeg);
        runJob(fixture, clip.isEmpty() ? QString() : source(clip), u"MP4"_s,
               cover.startsWith(u'/') ? cover : source(cover));
        auto &store = *fixture.store;
        const auto id = store.queue().jobs().at(0).id;
        if (!action.isEmpty()) {
            // The fake ffmpeg has begun its output.
            QTRY_VERIFY_WITH_TIMEOUT(folderEntries(fixture.downloads()).size() == 2, processTimeout);
            QCOMPARE(store.queue().jobs().at(0).status, JobDetail::addingCover);
            if (action == "cancel"_L1)
                store.cancel(id);
            else
                store.stopAll();
        }
        QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0 && !store.scheduler().running(),
                                 processTimeout);

        const auto &job = store.queue().jobs().at(0);
        QCOMPARE(job.state, state);
        QCOMPARE(job.status, detail);
        QCOMPARE(job.progress, 1.0);
        QVERIFY2(job.log.endsWith(logEnd), qPrintable(job.log));
        QCOMPARE(fixture.saved().at(0).state, state);
        if (clip.isEmpty()) {
            QVERIFY(folderEntries(fixture.downloads()).isEmpty());
            return;
        }
        QCOMPARE(folderEntries(fixture.downloads()), QStringList{clip});
        QVERIFY(contents(job.file) == contents(source(clip)));
    }
};

QTEST_GUILESS_MAIN(CoverPassTest)
#include "tst_coverpass.moc"
