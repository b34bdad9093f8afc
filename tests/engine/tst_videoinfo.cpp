// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "engine/VideoInfo.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class VideoInfoTest : public QObject
{
    Q_OBJECT

    static VideoInfo youTubeLike()
    {
        // The fixture is expected to parse; a failed read gives an empty result, as oddAnswers
        // checks, and value() is taken without testing for it.
        QFile file(testsDir() + u"/engine/formats/youtube-like.json"_s);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("fixture missing");
        return readVideoInfo(file.readAll()).value();
    }

    // Returns a pointer into `formats`, so it is only usable while that list lives; nullptr when
    // no format has the id.
    static const VideoFormat *find(const QList<VideoFormat> &formats, const QString &id)
    {
        for (const auto &format : formats) {
            if (format.id == id)
                return &format;
        }
        return nullptr;
    }

private slots:
    void listsSortedBestFirstWithoutStoryboards()
    {
        const auto info = youTubeLike();
        QCOMPARE(info.duration, 60.0);
        QCOMPARE(info.videos.size(), 14);
        QCOMPARE(info.audios.size(), 5);
        // Storyboard entries are dropped from both lists, not just from the videos.
        QVERIFY(!find(info.videos, u"sb0"_s) && !find(info.audios, u"sb0"_s));
        QCOMPARE(info.videos.first().id, u"337"_s);
        // Heights never rise from one entry to the next, so the best resolution stays first.
        for (qsizetype i = 1; i < info.videos.size(); ++i)
            QVERIFY(info.videos.at(i - 1).height >= info.videos.at(i).height);
        // The video's own language before the dub, whatever the bitrate.
        QVERIFY(info.audios.first().original);
        QVERIFY(!info.audios.last().original);
        const auto *progressive = find(info.videos, u"18"_s);
        // A format with both video and audio is still listed among the videos.
        QVERIFY(progressive && progressive->hasAudio());
        // The first video is HDR and carries no sound, so it has to be paired with an audio
        // format.
        QVERIFY(find(info.videos, u"337"_s)->hdr);
        QVERIFY(!find(info.videos, u"337"_s)->hasAudio());
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("estimated");
        // A filesize given in the answer is used as it is and is not flagged as an estimate.
        QTest::newRow("given") << u"137"_s << qint64(80000000) << false;
        // 1,200 kbit/s for 60 s.
        QTest::newRow("from bitrate and duration") << u"247"_s << qint64(9000000) << true;
        // Same rule as the row above: 1,012,500 bytes × 8 / 60 s implies a 135 kbit/s audio
        // bitrate.
        QTest::newRow("audio from bitrate") << u"251-fr"_s << qint64(1012500) << true;
    }

    void sizes()
    {
        QFETCH(QString, id);
        QFETCH(qint64, size);
        QFETCH(bool, estimated);
        const auto info = youTubeLike();
        // Video list first, then audio: each id is looked for in one list only.
        const auto *format = find(info.videos, id) ? find(info.videos, id) : find(info.audios, id);
        QVERIFY(format);
        QCOMPARE(format->size, size);
        QCOMPARE(format->sizeEstimated, estimated);
    }

    void subtitlesAndChapters()
    {
        const auto info = youTubeLike();
        QStringList tracks;
        for (const auto &track : info.subtitles)
            tracks << track.language + (track.automatic ? u"*"_s : QString());
        // The chat replay is no subtitle.
        QCOMPARE(tracks, (QStringList{u"en"_s, u"fr"_s, u"de*"_s}));
        // The track's display name is kept apart from its language code.
        QCOMPARE(info.subtitles.first().name, u"English"_s);
        // A chapter that ends before it starts is left out.
        QCOMPARE(info.chapters.size(), 3);
        // Index 1 is the second chapter kept after the reversed one is dropped.
        QCOMPARE(info.chapters.at(1).title, u"Couplet"_s);
        QCOMPARE(info.chapters.at(1).start, 20.0);
        QCOMPARE(info.chapters.at(1).end, 45.0);
    }

    void oddAnswers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("videos");
        QTest::addColumn<int>("audios");
        // A count of -1 means readVideoInfo must give no result at all.
        QTest::newRow("not JSON") << QByteArray("ERROR: nope") << -1 << -1;
        QTest::newRow("an array") << QByteArray("[1,2]") << -1 << -1;
        QTest::newRow("no formats") << QByteArray(R"({"id":"x","title":"t"})") << -1 << -1;
        // With no formats array, the top-level fields make a single format, and it is counted as a
        // video.
        QTest::newRow("one format at the top, codecs unknown")
            << QByteArray(R"({"id":"x","format_id":"mp4","ext":"mp4","height":480})") << 1 << 0;
        // The resolution text alone puts this format among the audios, with no codec fields to go
        // by.
        QTest::newRow("audio only by its resolution")
            << QByteArray(R"({"id":"x","formats":[{"format_id":"a","ext":"mp3","resolution":"audio only"}]})")
            << 0 << 1;
        // Negative height, a text fps, a bitrate that overflows when multiplied by the duration,
        // and sizes of -3 and 1e300: both formats must survive with sane values.
        QTest::newRow("hostile numbers")
            << QByteArray(
                   R"({"id":"x","duration":60,"formats":[{"format_id":"v","vcodec":"vp9","acodec":"none",)"
                   R"("height":-1,"fps":"fast","tbr":1e308,"filesize":-3},{"format_id":"w","vcodec":"vp9",)"
                   R"("acodec":"none","filesize":1e300}]})")
            << 2 << 0;
    }

    void oddAnswers()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, videos);
        QFETCH(int, audios);
        const auto info = readVideoInfo(json);
        // The read succeeds exactly when the row expects counts.
        QCOMPARE(bool(info), videos >= 0);
        if (!info)
            return;
        QCOMPARE(info->videos.size(), videos);
        QCOMPARE(info->audios.size(), audios);
        for (const auto &format : info->videos) {
            QVERIFY(format.height >= 0);
            // No size falls below -1, even from a negative filesize or an estimate from a huge
            // bitrate.
            QVERIFY(format.size >= -1);
        }
    }

    void codecNames_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("name");
        // Only the part before the first dot names the codec; profile and level are ignored.
        QTest::newRow("avc1") << u"avc1.640028"_s << u"H.264"_s;
        QTest::newRow("hvc1") << u"hvc1.2.4.L153"_s << u"H.265"_s;
        QTest::newRow("vp09") << u"vp09.02.51.10"_s << u"VP9"_s;
        QTest::newRow("av01") << u"av01.0.08M.08"_s << u"AV1"_s;
        QTest::newRow("mp4a") << u"mp4a.40.2"_s << u"AAC"_s;
        QTest::newRow("opus") << u"opus"_s << u"Opus"_s;
        QTest::newRow("ec-3") << u"ec-3"_s << u"E-AC-3"_s;
        // A codec with no known name is shown as it was given.
        QTest::newRow("unknown kept") << u"prores"_s << u"prores"_s;
    }

    void codecNames()
    {
        QFETCH(QString, codec);
        QFETCH(QString, name);
        QCOMPARE(codecName(codec), name);
    }
};

QTEST_GUILESS_MAIN(VideoInfoTest)
#include "tst_videoinfo.moc"
