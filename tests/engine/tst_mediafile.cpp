// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MediaFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each slot with a _data twin runs once per row that twin adds, and QFETCH reads that row's
// columns by name; the calls to free functions are written ::name where a slot of the same name
// would hide them.
class MediaFileTest : public QObject
{
    Q_OBJECT

private slots:
    // ffprobe's answer as it writes it with probeArguments: the picture that plays, not a cover picture.
    void readProbe_data()
    {
        // The raw ffprobe JSON of a row; streams is the count readProbe reports for every stream,
        // cover pictures included, and facts holds only the values it keeps.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qsizetype>("streams");
        QTest::addColumn<MediaFacts>("facts");
        // The mjpeg stream has attached_pic 1, so its height 720 is passed over for the vp9
        // stream's 1080, and the size string "4096" comes out as the number 4096.
        QTest::newRow("video, cover, audio")
            << QByteArray(
                   R"({"streams":[{"codec_name":"mjpeg","codec_type":"video","height":720,)"
                   R"("disposition":{"attached_pic":1}},{"codec_name":"vp9","codec_type":"video",)"
                   R"("height":1080,"disposition":{"attached_pic":0}},{"codec_name":"opus",)"
                   R"("codec_type":"audio","disposition":{"attached_pic":0}}],"format":{"size":"4096"}})")
            << qsizetype(3) << MediaFacts{u"vp9"_s, u"opus"_s, 1080, 4096};
        // With no video stream the video codec stays empty and the height stays 0.
        QTest::newRow("sound alone")
            << QByteArray(R"({"streams":[{"codec_name":"aac","codec_type":"audio"}],"format":{"size":"12"}})")
            << qsizetype(1) << MediaFacts{{}, u"aac"_s, 0, 12};
        // Each language once; a track without a tag, or with one that is no code, is undetermined.
        QTest::newRow("subtitles")
            << QByteArray(R"({"streams":[{"codec_name":"h264","codec_type":"video","height":240},)"
                          R"({"codec_name":"mov_text","codec_type":"subtitle","tags":{"language":"eng"}},)"
                          R"({"codec_name":"mov_text","codec_type":"subtitle","tags":{"language":"eng"}},)"
                          R"({"codec_name":"webvtt","codec_type":"subtitle"},)"
                          R"({"codec_name":"ass","codec_type":"subtitle","tags":{"language":"fr/x"}}],)"
                          R"("format":{"size":"9"}})")
            << qsizetype(5) << MediaFacts{u"h264"_s, {}, 240, 9, {u"eng"_s, u"und"_s}};
        // An empty stream list and a format without a size still parse, giving a stream count of 0
        // and default facts.
        QTest::newRow("nothing playable")
            << QByteArray(R"({"streams":[],"format":{}})") << qsizetype(0) << MediaFacts{};
    }

    void readProbe()
    {
        QFETCH(QByteArray, json);
        QFETCH(qsizetype, streams);
        QFETCH(MediaFacts, facts);
        const auto probed = ::readProbe(json);
        QVERIFY(probed);
        QCOMPARE(probed->streams, streams);
        QCOMPARE(probed->facts, facts);
        // Truncated JSON gives a result that tests false, not partly filled facts.
        QVERIFY(!::readProbe("[ffprobe was cut"));
    }

    // The SRT files beside a video are those named after it with a language between: its brackets are
    // no pattern, and a file named like the video itself or without a language is none.
    void subtitlesBeside()
    {
        // The files are created empty in a fresh directory that is removed when dir goes out of
        // scope.
        QTemporaryDir dir;
        for (const auto &name :
             {u"Clip [abc].mp4"_s, u"Clip [abc].en-US.srt"_s, u"Clip [abc].srt"_s, u"Clip [abc].fr.vtt"_s,
              u"Clip [abc].a.b.srt"_s, u"Clip a.de.srt"_s, u"Clip [abc]x.it.srt"_s}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const auto video = dir.filePath(u"Clip [abc].mp4"_s);
        // Only "Clip [abc].en-US.srt" is the video's base name, a dot, one language and .srt; the
        // others have the wrong extension, no language, two dotted parts, another base or text
        // glued to the base.
        QCOMPARE(::subtitlesBeside(video), QStringList{u"en-US"_s});
        // The path is rebuilt from the video path and the language alone.
        QCOMPARE(subtitleFile(video, u"en-US"_s), dir.filePath(u"Clip [abc].en-US.srt"_s));
        // Fetched alone, the video itself is not there.
        QVERIFY(QFile::remove(video));
        // The result depends only on the files beside the video, so it is the same once the video
        // is deleted.
        QCOMPARE(::subtitlesBeside(video), QStringList{u"en-US"_s});
    }

    // Only a file sold as playing everywhere is converted, only the stream that needs it is encoded, and a
    // file converted once is not converted again.
    void conversion_data()
    {
        QTest::addColumn<Compatibility>("compatibility");
        QTest::addColumn<QString>("format");
        QTest::addColumn<MediaFacts>("facts");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<QStringList>("encoders");
        // Only this compatibility converts in these rows; the bestQuality and lighter rows keep
        // VP9, AV1 and Opus as they are.
        const auto everywhere = Compatibility::playsEverywhere;
        // In ffmpeg the capital V in -c:V selects video streams that are not attached pictures, so
        // a cover stream falls under the -c copy.
        const auto x264 = QStringList{u"-c:V"_s, u"libx264"_s};
        const auto aac = QStringList{u"-c:a"_s, u"aac"_s};
        QTest::newRow("H.264 and AAC already")
            << everywhere << u"MP4"_s << MediaFacts{u"h264"_s, u"aac"_s, 720, 1} << false << QStringList();
        QTest::newRow("VP9 and Opus")
            << everywhere << u"MKV"_s << MediaFacts{u"vp9"_s, u"opus"_s, 720, 1} << true << x264 + aac;
        QTest::newRow("AV1 with AAC: the video alone")
            << everywhere << u"MP4"_s << MediaFacts{u"av1"_s, u"aac"_s, 720, 1} << true << x264;
        QTest::newRow("H.264 with Opus: the sound alone")
            << everywhere << u"MP4"_s << MediaFacts{u"h264"_s, u"opus"_s, 720, 1} << true << aac;
        QTest::newRow("a silent VP9")
            << everywhere << u"MP4"_s << MediaFacts{u"vp9"_s, {}, 720, 1} << true << x264;
        QTest::newRow("any codec") << Compatibility::bestQuality << u"MP4"_s
                                   << MediaFacts{u"vp9"_s, u"opus"_s, 720, 1} << false << QStringList();
        QTest::newRow("lighter") << Compatibility::lighter << u"MP4"_s
                                 << MediaFacts{u"av1"_s, u"opus"_s, 720, 1} << false << QStringList();
        // A sound-only OPUS download has no video to convert and its Opus sound is left alone.
        QTest::newRow("sound alone in Opus")
            << everywhere << u"OPUS"_s << MediaFacts{{}, u"opus"_s, 0, 1} << false << QStringList();
        // Empty facts mean no codec is known, so nothing is converted.
        QTest::newRow("nothing read") << everywhere << u"MP4"_s << MediaFacts{} << false << QStringList();
    }

    void conversion()
    {
        QFETCH(Compatibility, compatibility);
        QFETCH(QString, format);
        QFETCH(MediaFacts, facts);
        QFETCH(bool, converted);
        QFETCH(QStringList, encoders);
        auto job = VideoJob::create(u"https://a.b/c"_s, u"t"_s, u"720"_s, format, u"/f"_s);
        job.compatibility = compatibility;
        QCOMPARE(needsConversion(job, facts), converted);
        // Once the status is savedConverted, needsConversion is false whatever the facts are, so a
        // file is converted at most once.
        job.status = JobDetail::savedConverted;
        QVERIFY(!needsConversion(job, facts));
        if (!converted)
            return;
        const auto list = conversionArguments(facts, u"/f/in.mp4"_s, u"/f/.out.mp4"_s);
        QStringList found;
        // Pairs are collected in this loop's order, video then audio, which is why the expected
        // lists are x264 + aac.
        for (const auto &option : {u"-c:V"_s, u"-c:a"_s}) {
            if (const auto at = list.indexOf(option); at >= 0)
                found << option << list.at(at + 1);
        }
        QCOMPARE(found, encoders);
        // Everything else is copied, tags included, into the temporary file that replaces the download.
        QCOMPARE(list.mid(list.indexOf(u"-c"_s), 2), (QStringList{u"-c"_s, u"copy"_s}));
        QVERIFY(list.contains(u"-map_metadata"_s));
        // The output path comes last, where ffmpeg reads its output file.
        QCOMPARE(list.last(), u"/f/.out.mp4"_s);
    }
};

// QTEST_GUILESS_MAIN supplies a main that runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(MediaFileTest)
#include "tst_mediafile.moc"
