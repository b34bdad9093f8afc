// SPDX-License-Identifier: GPL-3.0-or-later
// Subtitles through the store with the real yt-dlp and ffmpeg: the downloader is handed a video's
// information (--load-info-json) whose clip and WebVTT tracks lie on 127.0.0.1, with the very arguments a
// job gets, and the file must hold, or have beside it, the languages asked for that the video has; those
// it lacks are named, and never fail the job.
#include "common/TestSupport.h"
#include "engine/CommandLine.h"
#include "engine/DownloadStore.h"
#include "engine/MediaFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each row waits up to ninety seconds for its job, since the real yt-dlp and ffmpeg fetch, convert
// and mux from the local server.
constexpr int downloadTimeout = 90000;

// "<codec>:<language>" of each subtitle stream, as ffprobe reads the file.
QStringList subtitleStreams(const QString &path)
{
    // With -v error only failures reach stderr, so the output is just the JSON document parsed
    // below, with one entry per subtitle stream.
    const auto json = runProgram(u"/usr/bin/ffprobe"_s,
                                 {u"-v"_s, u"error"_s, u"-select_streams"_s, u"s"_s, u"-show_entries"_s,
                                  u"stream=codec_name:stream_tags=language"_s, u"-of"_s, u"json"_s, path});
    QStringList streams;
    // A file with no subtitle streams, or output that is not JSON, gives no "streams" array and so
    // an empty list.
    for (const auto &value : QJsonDocument::fromJson(json).object().value(u"streams"_s).toArray()) {
        const auto stream = value.toObject();
        // A stream with no language tag still gives an entry, ending in a bare colon, e.g.
        // "webvtt:".
        streams << stream.value(u"codec_name"_s).toString() + u':' +
                       stream.value(u"tags"_s).toObject().value(u"language"_s).toString();
    }
    // Streams come back in file order, so the rows' expected lists depend on the order the tracks
    // were muxed.
    return streams;
}

} // namespace

class SubtitlesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_site;
    // Created only after the clip and both tracks are written, and kept for the whole case so
    // every row downloads from the same site.
    std::unique_ptr<LocalServer> m_server;
    // The tool folder whose yt-dlp is the wrapper written below, with ffmpeg and ffprobe beside
    // it.
    ToolFolder m_tools;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const auto ytdlp = executable(u"yt-dlp"_s);
        // Without yt-dlp the wrapper would have nothing to hand over to, so the case stops here.
        QVERIFY2(ytdlp, "yt-dlp is installed by scripts/install-deps");
        QVERIFY(makeClip(m_site.filePath(u"clip.mp4"_s), 2));
        for (const auto &language : {u"en"_s, u"de"_s}) {
            QFile track(m_site.filePath(language + u".vtt"_s));
            QVERIFY(track.open(QIODevice::WriteOnly));
            // One cue of a second and a half per track, whose text names its language, is enough
            // for yt-dlp to fetch and ffmpeg to embed or convert.
            track.write("WEBVTT\n\n00:00:00.000 --> 00:00:01.500\nHello " + language.toUtf8() + "\n");
        }
        m_server = std::make_unique<LocalServer>(m_site.path());
        QVERIFY(m_server->isRunning());
        // English written by someone, in the site's regional form; German made by the site.
        const auto track = [&](const QString &name) {
            // Each language maps to a one-entry list of tracks, holding the track's address on the
            // server and its vtt extension.
            return QJsonArray{QJsonObject{{u"url"_s, m_server->url(name)}, {u"ext"_s, u"vtt"_s}}};
        };
        // en-US appears only under subtitles and de only under automatic_captions, so German comes
        // only when automatic ones are allowed, and asking for en is met by the en-US track, as
        // the rows expect.
        const QJsonObject information{
            {u"id"_s, u"abc"_s},
            {u"title"_s, u"Clip"_s},
            {u"extractor"_s, u"generic"_s},
            {u"extractor_key"_s, u"Generic"_s},
            {u"webpage_url"_s, m_server->url(u"page"_s)},
            {u"formats"_s, QJsonArray{QJsonObject{{u"url"_s, m_server->url(u"clip.mp4"_s)},
                                                  {u"ext"_s, u"mp4"_s},
                                                  {u"format_id"_s, u"0"_s},
                                                  {u"vcodec"_s, u"h264"_s},
                                                  {u"acodec"_s, u"aac"_s},
                                                  {u"protocol"_s, u"http"_s}}}},
            {u"subtitles"_s, QJsonObject{{u"en-US"_s, track(u"en.vtt"_s)}}},
            {u"automatic_captions"_s, QJsonObject{{u"de"_s, track(u"de.vtt"_s)}}},
        };
        // Written into the site folder, so it is both served by the server and readable by the
        // wrapper as a local path.
        QFile info(m_site.filePath(u"video.info.json"_s));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(QJsonDocument(information).toJson());
        info.close();

        // The downloader as the store starts it, but for the link, which becomes the information.
        QFile wrapper(m_site.filePath(u"yt-dlp-with-information"_s));
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        // The wrapper swaps "--" and the link after it for --load-info-json and the site folder
        // joined with the link's URL path, so a link ending in /video.info.json becomes the file
        // written above; all other arguments pass through, and execv then runs the real yt-dlp in
        // the wrapper's place.
        wrapper.write("#!/usr/bin/python3\nimport os, sys, urllib.parse\nargs = sys.argv[1:]\n"
                      "if '--' in args:\n"
                      "    at = args.index('--')\n"
                      "    args = args[:at] + ['--load-info-json', '" +
                      m_site.path().toUtf8() +
                      "' + urllib.parse.urlparse(args[at + 1]).path]\n"
                      "os.execv('" +
                      ytdlp->toUtf8() + "', ['yt-dlp'] + args)\n");
        wrapper.close();
        // Only the owner needs to run it, the test itself.
        QVERIFY(wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(m_tools.link(u"yt-dlp"_s, wrapper.fileName()));
        QVERIFY(m_tools.link(u"ffmpeg"_s, u"/usr/bin/ffmpeg"_s));
        QVERIFY(m_tools.link(u"ffprobe"_s, u"/usr/bin/ffprobe"_s));
    }

    void download_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<SubtitleChoice>("choice");
        QTest::addColumn<JobStatus>("status");
        QTest::addColumn<QStringList>("streams"); // of the file, as ffprobe reads them
        QTest::addColumn<QStringList>("files");   // in the folder once done
        QTest::addColumn<QStringList>("held");    // the job's facts
        QTest::addColumn<QStringList>("missing");
        const auto embed = SubtitleMode::embed;
        // Italian is not in the information, so it is named missing while the job still ends
        // saved; MP4 holds each track as mov_text with a three-letter language tag.
        QTest::newRow("MP4 embedded, one missing")
            << u"MP4"_s << SubtitleChoice{{u"en"_s, u"de"_s, u"it"_s}, true, embed} << JobDetail::saved
            << QStringList{u"mov_text:eng"_s, u"mov_text:deu"_s} << QStringList{u"Clip [abc].mp4"_s}
            << QStringList{u"eng"_s, u"deu"_s} << QStringList{u"it"_s};
        // Without automatic captions German cannot be had and is named missing; MKV keeps the
        // English track as WebVTT instead of converting it.
        QTest::newRow("MKV embedded as they are, no automatic ones")
            << u"MKV"_s << SubtitleChoice{{u"en"_s, u"de"_s}, false, embed} << JobDetail::saved
            << QStringList{u"webvtt:eng"_s} << QStringList{u"Clip [abc].mkv"_s} << QStringList{u"eng"_s}
            << QStringList{u"de"_s};
        // Beside mode leaves an .srt named with the track's own code, en-US, and the job holds
        // that code rather than the en asked for.
        QTest::newRow("SRT beside") << u"MP4"_s
                                    << SubtitleChoice{{u"en"_s, u"it"_s}, false, SubtitleMode::beside}
                                    << JobDetail::saved << QStringList()
                                    << QStringList{u"Clip [abc].en-US.srt"_s, u"Clip [abc].mp4"_s}
                                    << QStringList{u"en-US"_s} << QStringList{u"it"_s};
        // Only mode writes subtitle files and no video, and ends with subtitlesSaved.
        QTest::newRow("alone") << u"MP4"_s << SubtitleChoice{{u"en"_s, u"de"_s}, true, SubtitleMode::only}
                               << JobDetail::subtitlesSaved << QStringList()
                               << QStringList{u"Clip [abc].de.srt"_s, u"Clip [abc].en-US.srt"_s}
                               << QStringList{u"de"_s, u"en-US"_s} << QStringList();
        // When none of the asked languages exist in only mode the status is noSubtitles, which
        // download() expects with a failed job.
        QTest::newRow("alone, none there")
            << u"MP4"_s << SubtitleChoice{{u"it"_s}, true, SubtitleMode::only} << JobDetail::noSubtitles
            << QStringList() << QStringList() << QStringList() << QStringList{u"it"_s};
    }

    void download()
    {
        QFETCH(QString, format);
        QFETCH(SubtitleChoice, choice);
        QFETCH(JobStatus, status);
        QFETCH(QStringList, streams);
        QFETCH(QStringList, files);
        QFETCH(QStringList, held);
        QFETCH(QStringList, missing);
        QTemporaryDir dir;
        const auto folder = dir.filePath(u"out"_s);
        // Each row has its own queue file in a fresh temporary folder, so no job is carried over
        // from another row.
        DownloadStore store(dir.filePath(u"queue.json"_s), m_tools.context());
        DownloadStore::Choices choices{u"best"_s, format, folder, {}, {}};
        choices.subtitles = choice;
        // The link's path names the information file, which the wrapper turns into
        // --load-info-json.
        store.add(m_server->url(u"video.info.json"_s), choices);
        store.start();
        // The wait ends when the scheduler stops running, not on a job state, so a failed job ends
        // it too.
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), downloadTimeout);
        const auto &job = store.queue().jobs().at(0);
        // On a wrong status the job's log is printed, since it holds yt-dlp's own output.
        QVERIFY2(job.status == status, qPrintable(nameOf(job.status) + u'\n' + job.log));
        // Only noSubtitles leaves the job failed; every other row expects finished.
        QCOMPARE(job.state, status == JobDetail::noSubtitles ? JobState::failed : JobState::finished);
        // An empty list skips ffprobe, for rows where nothing is embedded or no video is kept.
        if (!streams.isEmpty())
            QCOMPARE(subtitleStreams(job.file), streams);
        // Nothing else is left: no WebVTT file once embedded or converted.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
        // With no files there is no job file whose folder could be compared.
        if (!files.isEmpty())
            QCOMPARE(QFileInfo(job.file).dir(), QDir(folder));
        // Held languages follow what was written: three-letter tags when embedded, track codes
        // when beside.
        QCOMPARE(job.media.subtitles, held);
        QCOMPARE(missingSubtitles(job), missing);
    }
};

QTEST_GUILESS_MAIN(SubtitlesTest)
#include "tst_subtitles.moc"
