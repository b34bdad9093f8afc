// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads through the store with the real yt-dlp and ffmpeg, from clips served on 127.0.0.1.
#include "common/TestSupport.h"
#include "core/QueueFile.h"
#include "engine/CommandLine.h"
#include "engine/Connection.h"
#include "engine/DownloadStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int downloadTimeout = 90000;

// "<container>: <type> <codec>, ..." as ffprobe reads the file.
QString describe(const QString &path)
{
    const auto json = runProgram(u"/usr/bin/ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s,
                                                         u"format=format_name:stream=codec_type,codec_name"_s,
                                                         u"-of"_s, u"json"_s, path});
    const auto document = QJsonDocument::fromJson(json).object();
    QStringList streams;
    for (const auto &value : document.value(u"streams"_s).toArray()) {
        const auto stream = value.toObject();
        streams << stream.value(u"codec_type"_s).toString() + u' ' + stream.value(u"codec_name"_s).toString();
    }
    return document.value(u"format"_s).toObject().value(u"format_name"_s).toString() + u": "_s +
           streams.join(u", "_s);
}

// A checksum of the sound's packets as they are stored, whatever the container.
QByteArray audioPackets(const QString &path)
{
    return runProgram(u"/usr/bin/ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, path, u"-map"_s, u"0:a"_s, u"-c"_s,
                                             u"copy"_s, u"-f"_s, u"md5"_s, u"-"_s});
}

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LocalServer> m_server;
    ToolContext m_tools;
    std::unique_ptr<DownloadStore> m_store;

    QString queuePath() const { return m_dir.filePath(u"state/queue.json"_s); }
    static QString folderName(const QString &format, const QString &quality)
    {
        return format + u'-' + quality;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(executable(u"yt-dlp"_s) && executable(u"ffmpeg"_s), "yt-dlp and ffmpeg must be installed");
        QDir().mkpath(m_dir.filePath(u"served"_s));
        QVERIFY(makeClip(m_dir.filePath(u"served/clip.mp4"_s), 2.5));
        m_server = std::make_unique<LocalServer>(m_dir.filePath(u"served"_s));
        QVERIFY(m_server->isRunning());

        // All eight downloads go through one store, three at a time, as the application runs them.
        QElapsedTimer timer;
        timer.start();
        m_store = std::make_unique<DownloadStore>(queuePath(), m_tools);
        for (const auto &format : {u"MP4"_s, u"MKV"_s, u"MP3"_s, u"M4A"_s}) {
            for (const auto &quality : {u"best"_s, u"720"_s}) {
                // Links differ by their query (a waiting link is queued once), and each job has a folder
                // of its own, since the same clip gives every job the same file name.
                m_store->add(
                    m_server->url(u"clip.mp4?for="_s + folderName(format, quality)),
                    {quality, format, m_dir.filePath(u"downloads/"_s + folderName(format, quality)), {}, {}});
            }
        }
        QCOMPARE(m_store->queue().jobs().size(), 8);
        m_store->start();
        QVERIFY(m_store->scheduler().running());
        QCOMPARE(m_store->scheduler().runCount(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!m_store->scheduler().running(), downloadTimeout);
        qInfo("eight real downloads took %lld ms", timer.elapsed());
    }

    void download_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("streams");

        const auto mp4 = u"mov,mp4,m4a,3gp,3g2,mj2: video h264, audio aac"_s;
        const auto mkv = u"matroska,webm: video h264, audio aac"_s;
        const auto mp3 = u"mp3: audio mp3"_s;
        QTest::newRow("MP4 best") << u"MP4"_s << u"best"_s << u"mp4"_s << mp4;
        QTest::newRow("MP4 720") << u"MP4"_s << u"720"_s << u"mp4"_s << mp4;
        QTest::newRow("MKV best") << u"MKV"_s << u"best"_s << u"mkv"_s << mkv;
        QTest::newRow("MKV 720") << u"MKV"_s << u"720"_s << u"mkv"_s << mkv;
        QTest::newRow("MP3 best") << u"MP3"_s << u"best"_s << u"mp3"_s << mp3;
        QTest::newRow("MP3 720") << u"MP3"_s << u"720"_s << u"mp3"_s << mp3;
        QTest::newRow("M4A best") << u"M4A"_s << u"best"_s << u"m4a"_s
                                  << u"mov,mp4,m4a,3gp,3g2,mj2: audio aac"_s;
        QTest::newRow("M4A 720") << u"M4A"_s << u"720"_s << u"m4a"_s
                                 << u"mov,mp4,m4a,3gp,3g2,mj2: audio aac"_s;
    }

    void download()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(QString, extension);
        QFETCH(QString, streams);

        const auto folder = m_dir.filePath(u"downloads/"_s + folderName(format, quality));
        const auto &jobs = m_store->queue().jobs();
        const auto found = std::find_if(jobs.cbegin(), jobs.cend(),
                                        [&](const VideoJob &job) { return job.folder == folder; });
        QVERIFY(found != jobs.cend());
        const auto &job = *found;

        QVERIFY2(job.state == JobState::finished, qPrintable(nameOf(job.status) + u'\n' + job.log));
        QCOMPARE(job.status, JobDetail::saved);
        QCOMPARE(job.progress, 1.0);
        QCOMPARE(job.title, u"clip"_s);
        QCOMPARE(job.file, folder + u"/clip [clip]."_s + extension);
        QVERIFY(job.log.contains(u"\nCLIP_FILE:"_s + job.file + u'\n'));
        QVERIFY(job.log.contains(u"CLIP_PROGRESS:"_s));
        QVERIFY(QFile::exists(job.file));
        QCOMPARE(describe(job.file), streams);
        // The row tells what the file holds, as ffprobe read it once it was in place.
        const bool audio = isAudioFormat(format);
        QCOMPARE(job.media.video, audio ? QString() : u"h264"_s);
        QCOMPARE(job.media.height, audio ? 0 : 240);
        // The site's AAC is copied into the M4A, not encoded again: the very same packets.
        if (format == QLatin1String("M4A")) {
            const auto packets = audioPackets(job.file);
            QVERIFY2(packets.startsWith("MD5="), packets.constData());
            QCOMPARE(packets, audioPackets(m_dir.filePath(u"served/clip.mp4"_s)));
        }
        QCOMPARE(job.media.size, QFileInfo(job.file).size());

        const auto saved = readQueueFile(queuePath());
        const auto savedJob =
            std::find_if(saved.cbegin(), saved.cend(), [&](const VideoJob &s) { return s.id == job.id; });
        QVERIFY(savedJob != saved.cend());
        QCOMPARE(savedJob->state, JobState::finished);
        QCOMPARE(savedJob->file, job.file);
        QCOMPARE(savedJob->progress, 1.0);
        QCOMPARE(savedJob->log, job.log);
    }

    // A site that offers VP9 and Opus only. Sold as playing everywhere, the file is converted to H.264 and
    // AAC and says so; at the best quality in MKV it keeps the site's streams as they were.
    void compatibility_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Compatibility>("compatibility");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("streams");
        QTest::addColumn<JobStatus>("status");
        const auto h264 = u"mov,mp4,m4a,3gp,3g2,mj2: video h264, audio aac"_s;
        // yt-dlp re-encodes the WebM into an MP4; the scheduler converts the streams of an MKV kept as MKV.
        QTest::newRow("WebM playing everywhere in MP4") << u"vp9.webm"_s << Compatibility::playsEverywhere
                                                        << u"MP4"_s << h264 << JobDetail::savedConverted;
        QTest::newRow("MKV playing everywhere in MKV")
            << u"vp9.mkv"_s << Compatibility::playsEverywhere << u"MKV"_s
            << u"matroska,webm: video h264, audio aac"_s << JobDetail::savedConverted;
        QTest::newRow("WebM at the best quality in MKV")
            << u"vp9.webm"_s << Compatibility::bestQuality << u"MKV"_s
            << u"matroska,webm: video vp9, audio opus"_s << JobDetail::saved;
    }

    void compatibility()
    {
        QFETCH(QString, source);
        QFETCH(Compatibility, compatibility);
        QFETCH(QString, format);
        QFETCH(QString, streams);
        QFETCH(JobStatus, status);
        QTemporaryDir dir;
        QVERIFY(
            makeClip(dir.filePath(source), 2,
                     {u"-c:v"_s, u"libvpx-vp9"_s, u"-deadline"_s, u"realtime"_s, u"-c:a"_s, u"libopus"_s}));
        LocalServer server(dir.path());
        QVERIFY(server.isRunning());
        DownloadStore store(dir.filePath(u"queue.json"_s), m_tools);
        DownloadStore::Choices choices{u"best"_s, format, dir.filePath(u"out"_s), {}, {}};
        choices.compatibility = compatibility;
        store.add(server.url(source), choices);
        QList<JobStatus> seen;
        connect(&store.queue(), &JobQueue::jobChanged, this,
                [&](qsizetype row) { seen << store.queue().jobs().at(row).status; });
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), downloadTimeout);
        const auto &job = store.queue().jobs().at(0);
        QVERIFY2(job.state == JobState::finished, qPrintable(nameOf(job.status) + u'\n' + job.log));
        QVERIFY2(job.status == status, qPrintable(job.log));
        QCOMPARE(seen.contains(JobDetail::converting), status == JobDetail::savedConverted);
        QCOMPARE(describe(job.file), streams);
        const auto [video, audio] =
            status == JobDetail::saved ? std::pair(u"vp9"_s, u"opus"_s) : std::pair(u"h264"_s, u"aac"_s);
        QCOMPARE(job.media, (MediaFacts{video, audio, 240, QFileInfo(job.file).size()}));
        // Nothing of the conversion is left beside the file.
        QCOMPARE(QDir(dir.filePath(u"out"_s)).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(readQueueFile(dir.filePath(u"queue.json"_s)).at(0).media, job.media);
    }

    // A precise clip through the whole store: only the range is fetched, the fast way, then the
    // scheduler cuts it at the very times; what it holds is read from the cut file.
    void preciseClip()
    {
        QTemporaryDir dir;
        QVERIFY(makeClip(dir.filePath(u"long.mp4"_s), 12,
                         {u"-c:v"_s, u"libx264"_s, u"-g"_s, u"50"_s, u"-keyint_min"_s, u"50"_s,
                          u"-sc_threshold"_s, u"0"_s, u"-c:a"_s, u"aac"_s, u"-movflags"_s, u"+faststart"_s}));
        LocalServer server(dir.path(), {u"--ranges"_s});
        QVERIFY(server.isRunning());
        DownloadStore store(dir.filePath(u"queue.json"_s), m_tools);
        store.add(server.url(u"long.mp4"_s), {u"best"_s, u"MKV"_s, dir.filePath(u"out"_s), {}, {}});
        const auto id = store.queue().jobs().at(0).id;
        // Off the keyframes (every 2 s): only a cut of its own starts and ends there.
        store.setClips(id, {Clip{3300, 7300, true}});
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), downloadTimeout);
        const auto &job = store.queue().jobs().at(0);
        QVERIFY2(job.state == JobState::finished, qPrintable(nameOf(job.status) + u'\n' + job.log));
        const auto length =
            runProgram(u"/usr/bin/ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"format=duration"_s,
                                               u"-of"_s, u"csv=p=0"_s, job.file})
                .trimmed()
                .toDouble();
        QVERIFY2(qAbs(length - 4.0) <= 0.05, qPrintable(QString::number(length)));
        QCOMPARE(job.media.video, u"h264"_s);
        QCOMPARE(QDir(dir.filePath(u"out"_s)).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A current yt-dlp installed by the user (pipx puts it in ~/.local/bin) is the one the store runs,
    // with the composed PATH; here a wrapper around the system's copy that notes that it ran.
    void userCopyInLocalBin()
    {
        const auto system = executable(u"yt-dlp"_s, {u"/usr/local/bin"_s, u"/usr/bin"_s});
        QVERIFY(system);
        const auto localBin = QDir::homePath() + u"/.local/bin"_s;
        QVERIFY(QDir().mkpath(localBin));
        const auto wrapper = localBin + u"/yt-dlp"_s;
        const auto cleanup = qScopeGuard([&] { QFile::remove(wrapper); });
        QTemporaryDir dir;
        const auto marker = dir.filePath(u"ran"_s);
        QFile file(wrapper);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s\\n' \"$PATH\" > '" + marker.toUtf8() + "'\nexec '" +
                   system->toUtf8() + "' \"$@\"\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(executable(u"yt-dlp"_s), wrapper);

        ToolContext tools;
        DownloadStore store(dir.filePath(u"queue.json"_s), tools);
        store.add(m_server->url(u"clip.mp4?for=local-bin"_s),
                  {u"best"_s, u"MP4"_s, dir.filePath(u"out"_s), {}, {}});
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), downloadTimeout);
        const auto &job = store.queue().jobs().at(0);
        QVERIFY2(job.state == JobState::finished, qPrintable(nameOf(job.status) + u'\n' + job.log));
        QCOMPARE(describe(job.file), u"mov,mp4,m4a,3gp,3g2,mj2: video h264, audio aac"_s);
        QFile ran(marker);
        QVERIFY2(ran.open(QIODevice::ReadOnly), "the wrapper in ~/.local/bin did not run");
        const auto path = QString::fromUtf8(ran.readAll()).trimmed().split(u':');
        QCOMPARE(path.mid(0, 2), (QStringList{appToolsFolder(), localBin}));
        QVERIFY(path.contains(QDir::homePath() + u"/.deno/bin"_s));
    }

    // With a proxy chosen, the download goes through it, with its credentials; its password reaches
    // neither the command line nor the log nor the queue file, even when the downloader fails through it
    // and names it.
    void throughTheProxy()
    {
        QTemporaryDir dir;
        const auto password = u"s3cr:t p@ss"_s;
        LocalServer proxy(dir.path(), {u"--proxy"_s, u"user:"_s + password});
        QVERIFY(proxy.isRunning());
        ToolContext tools;
        Connection connection;
        connection.proxy = proxyUrl(u"http://user@127.0.0.1:%1"_s.arg(proxy.port())).value();
        connection.proxy.setPassword(password);
        tools.setConnection(connection);
        DownloadStore store(dir.filePath(u"queue.json"_s), tools);
        store.add(m_server->url(u"clip.mp4?for=proxy"_s),
                  {u"best"_s, u"MP4"_s, dir.filePath(u"out"_s), {}, {}});
        // A proxy that refuses these credentials: the failure names the proxy in yt-dlp's own words.
        LocalServer strict(m_dir.filePath(u"served"_s), {u"--proxy"_s, u"user:other"_s});
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), downloadTimeout);
        const auto &job = store.queue().jobs().at(0);
        QVERIFY2(job.state == JobState::finished, qPrintable(job.log));
        QFile log(dir.filePath(u"proxy.log"_s));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY2(log.readAll().contains("GET http://127.0.0.1:" + QByteArray::number(m_server->port())),
                 "the download did not go through the proxy");

        connection.proxy.setPort(strict.port());
        tools.setConnection(connection);
        store.add(m_server->url(u"clip.mp4?for=refused"_s),
                  {u"best"_s, u"MP4"_s, dir.filePath(u"out"_s), {}, {}});
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), downloadTimeout);
        QCOMPARE(store.queue().jobs().at(1).state, JobState::failed);
        for (const auto &ran : store.queue().jobs())
            QVERIFY2(!ran.log.contains(u"s3cr"_s), qPrintable(ran.log));
        QFile queue(dir.filePath(u"queue.json"_s));
        QVERIFY(queue.open(QIODevice::ReadOnly));
        const auto saved = queue.readAll();
        QVERIFY(!saved.contains("s3cr"));
        QVERIFY(!saved.isEmpty());
    }

    void cancelMidDownload()
    {
        QTemporaryDir dir;
        QVERIFY(makeClip(dir.filePath(u"slow.mp4"_s), 3, {u"-b:v"_s, u"400k"_s}));
        // About 20 s for the whole clip: the cancel comes long before the end.
        LocalServer slow(dir.path(), {u"--rate"_s, u"8000"_s});
        QVERIFY(slow.isRunning());
        ToolContext tools;
        DownloadStore store(dir.filePath(u"queue.json"_s), tools);
        store.add(slow.url(u"slow.mp4"_s), {u"best"_s, u"MP4"_s, dir.filePath(u"out"_s), {}, {}});
        const auto id = store.queue().jobs().at(0).id;
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(store.queue().jobs().at(0).progress > 0, downloadTimeout);

        store.cancel(id);
        QCOMPARE(store.queue().jobs().at(0).state, JobState::downloading);
        QTRY_VERIFY_WITH_TIMEOUT(store.scheduler().runCount() == 0, downloadTimeout);
        QCOMPARE(store.queue().jobs().at(0).state, JobState::cancelled);
        QCOMPARE(store.queue().jobs().at(0).status, JobDetail::stopped);
        QVERIFY(store.queue().jobs().at(0).progress < 1.0);
        QVERIFY(!store.scheduler().running());
        QCOMPARE(readQueueFile(dir.filePath(u"queue.json"_s)).at(0).state, JobState::cancelled);
    }

    // A server that drops the connection without having sent a length leaves an unplayable file under
    // the final name. The retry must download it again rather than skip it; a file that was in a
    // folder before its job started is never removed.
    void truncatedDownloadThenAHealthyRetry()
    {
        QTemporaryDir dir;
        const auto served = dir.filePath(u"served"_s);
        QVERIFY(QDir().mkpath(served));
        QVERIFY(makeClip(served + u"/cut.mp4"_s, 2));
        QFile cut(served + u"/cut.mp4.cut"_s);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.close();
        LocalServer server(served);
        QVERIFY(server.isRunning());

        const auto before = dir.filePath(u"before"_s);
        QVERIFY(QDir().mkpath(before));
        const auto existing = before + u"/cut [cut].mp4"_s;
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4000, 'x'));
        file.close();

        ToolContext tools;
        DownloadStore store(dir.filePath(u"queue.json"_s), tools);
        store.add(server.url(u"cut.mp4"_s), {u"best"_s, u"MP4"_s, dir.filePath(u"out"_s), {}, {}});
        store.add(server.url(u"cut.mp4?again"_s), {u"best"_s, u"MP4"_s, before, {}, {}});
        const auto id = store.queue().jobs().at(0).id;
        const auto expected = dir.filePath(u"out/cut [cut].mp4"_s);
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), downloadTimeout);
        for (const auto &job : store.queue().jobs())
            QVERIFY2(job.state == JobState::failed, qPrintable(job.log));
        QVERIFY2(store.queue().jobs().at(0).log.contains(u"CLIP_DEST:"_s + expected),
                 qPrintable(store.queue().jobs().at(0).log));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(expected), downloadTimeout);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(4000, 'x'));
        file.close();

        QVERIFY(cut.remove());
        store.retry(id);
        store.start();
        QTRY_VERIFY_WITH_TIMEOUT(!store.scheduler().running(), downloadTimeout);
        const auto &job = store.queue().jobs().at(0);
        QVERIFY2(job.state == JobState::finished, qPrintable(job.log));
        QCOMPARE(job.file, expected);
        QCOMPARE(describe(expected), u"mov,mp4,m4a,3gp,3g2,mj2: video h264, audio aac"_s);
    }
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
