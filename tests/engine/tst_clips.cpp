// SPDX-License-Identifier: GPL-3.0-or-later
// Clips, chapters and SponsorBlock with the real yt-dlp and ffmpeg: yt-dlp is handed a video's information
// (--load-info-json) with its chapters, whose media (60 seconds, a keyframe every 2 seconds) and whose
// SponsorBlock service both lie on 127.0.0.1, with the very arguments a job gets.
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "engine/DownloadStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registered so a QTest data column can hold a clip or no clip.
Q_DECLARE_METATYPE(std::optional<Clip>)

namespace {

// The same id goes into the information file, the SponsorBlock answer and every file name,
// "Concert [abc123def45]".
constexpr auto videoId = "abc123def45";
const auto youTubeLink = u"https://www.youtube.com/watch?v=abc123def45"_s;

// What the tests read back from a written file through ffprobe.
struct Probed
{
    // Left at -1 when ffprobe reports no duration.
    double duration = -1;
    QStringList chapters;
    // The flags of the first video packet ("K_" for a keyframe) and its time.
    QString firstFlags;
    double firstTime = 0;
};

// Runs ffprobe twice: once for the container's duration and chapter titles, once for the first
// packet of the video stream.
Probed probe(const QString &path)
{
    const auto format =
        QJsonDocument::fromJson(
            runProgram(u"/usr/bin/ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"format=duration"_s,
                                               u"-show_chapters"_s, u"-of"_s, u"json"_s, path}))
            .object();
    Probed probed;
    // ffprobe gives the duration as a JSON string; a missing one falls back to "-1" and so fails
    // every duration check.
    probed.duration = format.value(u"format"_s).toObject().value(u"duration"_s).toString(u"-1"_s).toDouble();
    for (const auto &chapter : format.value(u"chapters"_s).toArray())
        probed.chapters << chapter.toObject().value(u"tags"_s).toObject().value(u"title"_s).toString();
    // "%+#1" reads a single packet from the start, and only from the video stream, so only the
    // first packet's flags and time come back.
    const auto packets =
        QJsonDocument::fromJson(
            runProgram(u"/usr/bin/ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"v"_s,
                                               u"-show_entries"_s, u"packet=pts_time,flags"_s,
                                               u"-read_intervals"_s, u"%+#1"_s, u"-of"_s, u"json"_s, path}))
            .object()
            .value(u"packets"_s)
            .toArray();
    // With no video packet, firstFlags stays empty and the keyframe check in clip fails.
    if (!packets.isEmpty()) {
        probed.firstFlags = packets.first().toObject().value(u"flags"_s).toString();
        probed.firstTime = packets.first().toObject().value(u"pts_time"_s).toString().toDouble();
    }
    return probed;
}

// Whether ffmpeg decodes the whole file without a single error.
bool plays(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(u"/usr/bin/ffmpeg"_s,
                 {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-i"_s, path, u"-f"_s, u"null"_s, u"-"_s});
    // The file plays only if ffmpeg ends within 60 s, exits with 0 and prints nothing at the error
    // level.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0 && ffmpeg.readAll().trimmed().isEmpty();
}

} // namespace

class ClipsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LocalServer> m_server;
    QString m_information;

    // Each row gets a folder of its own under the test's temporary folder, so checks on a folder's
    // files see only that row's output.
    VideoJob job(const QString &folder) const
    {
        return VideoJob::create(youTubeLink, u"t"_s, u"best"_s, u"MP4"_s, m_dir.filePath(folder));
    }

    // Runs the real yt-dlp with the job's arguments, `extra` before the link, on the information rather
    // than the link; returns its output.
    QString download(const VideoJob &job, const QStringList &extra = {})
    {
        // The last two arguments a job would get are dropped and --load-info-json with the
        // prepared information takes their place, so yt-dlp works from that file and its local
        // format URL.
        auto list = arguments(job, defaultToolFolders(), extra);
        list.resize(list.size() - 2);
        list << u"--load-info-json"_s << m_information;
        QDir().mkpath(job.folder);
        QProcess ytdlp;
        ytdlp.setProcessChannelMode(QProcess::MergedChannels);
        ytdlp.start(u"/usr/bin/yt-dlp"_s, list);
        // Output of a run that exits with a non-zero code is prefixed with "FAILED", which every
        // test checks for.
        ytdlp.waitForFinished(120000);
        const auto output = QString::fromUtf8(ytdlp.readAll());
        return ytdlp.exitCode() == 0 ? output : u"FAILED\n"_s + output;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The served folder holds the source video and the SponsorBlock answer, both reached
        // through the local server.
        const auto served = m_dir.filePath(u"served"_s);
        QVERIFY(QDir().mkpath(served));
        // A fixed group of 50 frames with scene-cut keyframes turned off keeps the keyframes
        // evenly spaced, which the fast-cut and chapter tolerances depend on; +faststart puts the
        // index at the front of the file.
        QVERIFY(makeClip(served + u"/source.mp4"_s, 60,
                         {u"-c:v"_s, u"libx264"_s, u"-g"_s, u"50"_s, u"-keyint_min"_s, u"50"_s,
                          u"-sc_threshold"_s, u"0"_s, u"-c:a"_s, u"aac"_s, u"-movflags"_s, u"+faststart"_s}));
        // What SponsorBlock says of the video: a sponsor from 0:30 to 0:40.
        QFile segments(served + u"/skipSegments.json"_s);
        QVERIFY(segments.open(QIODevice::WriteOnly));
        // The answer lists the video by id with one sponsor segment of 10 s inside its 60 s.
        segments.write(
            QJsonDocument(QJsonArray{QJsonObject{
                              {u"videoID"_s, QString::fromLatin1(videoId)},
                              {u"segments"_s, QJsonArray{QJsonObject{{u"segment"_s, QJsonArray{30.0, 40.0}},
                                                                     {u"category"_s, u"sponsor"_s},
                                                                     {u"actionType"_s, u"skip"_s},
                                                                     {u"UUID"_s, u"u1"_s},
                                                                     {u"videoDuration"_s, 60.0}}}}}})
                .toJson());
        segments.close();
        m_server = std::make_unique<LocalServer>(served, QStringList{u"--ranges"_s});
        QVERIFY(m_server->isRunning());

        // Builds one chapter entry of the information file from its start, end and title.
        const auto chapter = [](double start, double end, const QString &title) {
            return QJsonObject{{u"start_time"_s, start}, {u"end_time"_s, end}, {u"title"_s, title}};
        };
        // Three chapters, 0–20, 20–45 and 45–60 s, and a single HTTP format pointing at the local
        // server.
        const QJsonObject information{
            {u"id"_s, QString::fromLatin1(videoId)},
            {u"title"_s, u"Concert"_s},
            {u"duration"_s, 60},
            {u"extractor"_s, u"youtube"_s},
            {u"extractor_key"_s, u"Youtube"_s},
            {u"webpage_url"_s, youTubeLink},
            {u"chapters"_s, QJsonArray{chapter(0, 20, u"Ouverture"_s), chapter(20, 45, u"Le thème"_s),
                                       chapter(45, 60, u"Final"_s)}},
            {u"formats"_s, QJsonArray{QJsonObject{{u"url"_s, m_server->url(u"source.mp4"_s)},
                                                  {u"ext"_s, u"mp4"_s},
                                                  {u"format_id"_s, u"18"_s},
                                                  {u"protocol"_s, u"http"_s},
                                                  {u"vcodec"_s, u"avc1.4d401e"_s},
                                                  {u"acodec"_s, u"mp4a.40.2"_s},
                                                  {u"width"_s, 320},
                                                  {u"height"_s, 240}}}},
        };
        m_information = m_dir.filePath(u"info.json"_s);
        QFile info(m_information);
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(QJsonDocument(information).toJson());
    }

    // Precise cuts at the very times; fast starts on the keyframe before the start and lasts at most one
    // keyframe interval (2 s) more. Neither carries the whole video's chapters, which would make the
    // file say it lasts a minute.
    void clip_data()
    {
        QTest::addColumn<std::optional<Clip>>("clip");
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // How far before the asked start the first keyframe may lie.
        QTest::addColumn<double>("preroll");
        // 10 s and 30 s both fall on keyframes, so the cut lasts 20 s within 0.05 s.
        QTest::newRow("precise 10 s to 30 s")
            << std::optional(Clip{10000, 30000, true}) << u"Concert [abc123def45] 0m10\u20130m30.mp4"_s
            << 19.95 << 20.05 << 0.0;
        // Between keyframes: only a precise cut starts and ends there.
        QTest::newRow("precise 11 s to 31 s")
            << std::optional(Clip{11000, 31000, true}) << u"Concert [abc123def45] 0m11\u20130m31.mp4"_s
            << 19.95 << 20.05 << 0.0;
        // A fast cut from 11 s starts on the keyframe at 10 s, up to 2 s before the asked start,
        // and may run to 22.05 s.
        QTest::newRow("fast 11 s to 31 s")
            << std::optional(Clip{11000, 31000, false}) << u"Concert [abc123def45] 0m11\u20130m31.mp4"_s
            << 20.0 << 22.05 << 2.0;
    }

    // Downloads one clip, lets the post-processing step the scheduler uses finish it, then checks
    // its name, length, lack of chapters and first keyframe.
    void clip()
    {
        QFETCH(std::optional<Clip>, clip);
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        QFETCH(double, preroll);
        auto j = job(u"clip-"_s + QString::fromLatin1(QTest::currentDataTag()));
        j.clip = clip;
        const auto output = download(j);
        QVERIFY2(!output.startsWith(u"FAILED"_s), qPrintable(output));
        // Exactly one file, its name carrying the asked start and end.
        QVERIFY2(QDir(j.folder).entryList(QDir::Files) == QStringList{file}, qPrintable(output));
        // An empty result means the cut went through; otherwise its text is shown.
        const auto cut = cutAsTheSchedulerDoes(j, QDir(j.folder).filePath(file));
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const auto probed = probe(QDir(j.folder).filePath(file));
        QVERIFY2(probed.duration >= shortest && probed.duration <= longest,
                 qPrintable(QString::number(probed.duration)));
        QVERIFY(probed.chapters.isEmpty());
        // It starts on a keyframe, at most `preroll` before the asked start.
        QVERIFY2(probed.firstFlags.startsWith(u'K'), qPrintable(probed.firstFlags));
        // The first packet lies between -preroll and 0: a fast cut asked from 11 s that starts on
        // the 10 s keyframe shows -1, inside the allowed -2.
        QVERIFY2(probed.firstTime <= 0.001 && probed.firstTime >= -preroll - 0.001,
                 qPrintable(QString::number(probed.firstTime)));
    }

    // Embedding keeps the three chapters in the one file, ignoring drops them, and splitting
    // writes a file each of 20, 25 and 15 s, the chapters' lengths.
    void chapters_data()
    {
        QTest::addColumn<ChapterHandling>("chapters");
        QTest::addColumn<QStringList>("embedded");
        QTest::addColumn<QStringList>("files"); // the chapters' files, in the video's folder
        QTest::addColumn<QList<double>>("durations");
        QTest::newRow("embedded") << ChapterHandling::embed
                                  << QStringList{u"Ouverture"_s, u"Le thème"_s, u"Final"_s} << QStringList()
                                  << QList<double>();
        QTest::newRow("left out") << ChapterHandling::ignore << QStringList() << QStringList()
                                  << QList<double>();
        QTest::newRow("a file each") << ChapterHandling::split << QStringList()
                                     << QStringList{u"01 - Ouverture.mp4"_s, u"02 - Le thème.mp4"_s,
                                                    u"03 - Final.mp4"_s}
                                     << QList<double>{20, 25, 15};
    }

    void chapters()
    {
        QFETCH(ChapterHandling, chapters);
        QFETCH(QStringList, embedded);
        QFETCH(QStringList, files);
        QFETCH(QList<double>, durations);
        auto j = job(u"chapters-"_s + QString::fromLatin1(QTest::currentDataTag()));
        j.chapters = chapters;
        const auto output = download(j);
        QVERIFY2(!output.startsWith(u"FAILED"_s), qPrintable(output));
        const auto video = QDir(j.folder).filePath(u"Concert [abc123def45].mp4"_s);
        QCOMPARE(probe(video).chapters, embedded);
        // Split chapters go to a folder named after the video, next to it; sorting by name gives
        // the numbered order.
        const QDir folder(QDir(j.folder).filePath(u"Concert [abc123def45]"_s));
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), files);
        for (qsizetype i = 0; i < files.size(); ++i) {
            const auto path = folder.filePath(files.at(i));
            QVERIFY2(plays(path), qPrintable(path));
            // Cut at keyframes: up to one interval more, and no chapters' track making it longer.
            const auto duration = probe(path).duration;
            // A chapter file may run up to one keyframe interval past its chapter's length, 2 s
            // plus 0.05 s.
            QVERIFY2(duration >= durations.at(i) - 0.05 && duration <= durations.at(i) + 2.05,
                     qPrintable(files.at(i) + u' ' + QString::number(duration)));
        }
    }

    // Marking keeps all 60 s and adds a chapter for the sponsor; removing cuts the 10 s segment,
    // leaving 50 s.
    void sponsorBlock_data()
    {
        QTest::addColumn<SponsorBlock::Mode>("mode");
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("marked");
        QTest::newRow("marked as a chapter") << SponsorBlock::Mode::mark << 60.0 << true;
        QTest::newRow("removed") << SponsorBlock::Mode::remove << 50.0 << false;
    }

    void sponsorBlock()
    {
        QFETCH(SponsorBlock::Mode, mode);
        QFETCH(double, duration);
        QFETCH(bool, marked);
        const auto j = job(u"sponsor-"_s + QString::fromLatin1(QTest::currentDataTag()));
        const auto options =
            sponsorBlockArguments(j, {mode, allSponsorCategories()}, m_server->url(QString()).chopped(1));
        // With a mode and all categories, a YouTube job must get SponsorBlock options.
        QVERIFY(!options.isEmpty());
        const auto output = download(j, options);
        QVERIFY2(!output.startsWith(u"FAILED"_s), qPrintable(output));
        const auto probed = probe(QDir(j.folder).filePath(u"Concert [abc123def45].mp4"_s));
        QVERIFY2(qAbs(probed.duration - duration) <= 0.1, qPrintable(QString::number(probed.duration)));
        QCOMPARE(probed.chapters.contains(u"[SponsorBlock]: Sponsor"_s), marked);
    }

    // yt-dlp fails a download whose SponsorBlock service cannot be reached: the job downloads again without
    // it, says so, and ends with the file.
    void unreachableSponsorBlock()
    {
        // Goes through the store and its scheduler with a tools folder of its own, yt-dlp being
        // the test script; the environment variable names the information file for it.
        ToolFolder tools;
        QVERIFY(tools.link(u"yt-dlp"_s, testsDir() + u"/engine/yt-dlp-from-info"_s));
        QVERIFY(tools.link(u"ffmpeg"_s, u"/usr/bin/ffmpeg"_s));
        QVERIFY(tools.link(u"ffprobe"_s, u"/usr/bin/ffprobe"_s));
        qputenv("LUMATREK_TEST_INFO_JSON", m_information.toUtf8());
        // A port that nothing listens on any more.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const auto port = closed.serverPort();
        closed.close();
        tools.context().setSponsorBlock({SponsorBlock::Mode::mark, allSponsorCategories()});
        tools.context().setSponsorBlockService(u"http://127.0.0.1:"_s + QString::number(port));

        QTemporaryDir state;
        // A store with no run factory given, as the application opens it.
        DownloadStore store(state.filePath(u"queue.json"_s), tools.context());
        const auto folder = m_dir.filePath(u"unreachable"_s);
        store.add(youTubeLink, {u"best"_s, u"MP4"_s, folder, {}, {}});
        store.start();
        // Waits up to 120 s for the scheduler to have nothing running, the two downloads included.
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), 120000);
        const auto &done = store.queue().jobs().first();
        QVERIFY2(done.isFinished(), qPrintable(done.log));
        // The job ends with the status of a file saved without SponsorBlock, and its log keeps
        // both yt-dlp's error and the notice.
        QCOMPARE(done.status, JobDetail::savedWithoutSponsorBlock);
        QVERIFY(done.log.contains(u"Unable to communicate with SponsorBlock API"_s));
        QVERIFY(done.log.contains(
            L("SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.")));
        QCOMPARE(done.file, folder + u"/Concert [abc123def45].mp4"_s);
        QVERIFY(plays(done.file));
        // The whole 60 s are kept, since no segment was marked or removed.
        QVERIFY(qAbs(probe(done.file).duration - 60) <= 0.1);
    }
};

QTEST_GUILESS_MAIN(ClipsTest)
#include "tst_clips.moc"
