// SPDX-License-Identifier: GPL-3.0-or-later
// The file-name patterns of new jobs, with the real yt-dlp: it is handed a video's information
// (--load-info-json) whose media lies on 127.0.0.1, with the very arguments a job gets, and the file must
// land where the pattern says, inside the chosen folder, whatever the channel and the title hold.
#include "common/TestSupport.h"
#include "engine/CommandLine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class FileNamingTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_site;
    std::unique_ptr<LocalServer> m_server;

    static QString valueAfter(const QStringList &list, const QString &option)
    {
        const auto at = list.indexOf(option);
        return at >= 0 && at + 1 < list.size() ? list.at(at + 1) : QString();
    }

    // Every file under `folder`, relative to it.
    static QStringList filesUnder(const QString &folder)
    {
        QStringList files;
        QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext())
            files << QDir(folder).relativeFilePath(walk.next());
        files.sort();
        return files;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(makeClip(m_site.filePath(u"clip.mp4"_s), 1));
        m_server = std::make_unique<LocalServer>(m_site.path());
        QVERIFY(m_server->isRunning());
    }

    // The pattern of each naming; only the folder per channel cleans the channel's name first.
    void patterns_data()
    {
        QTest::addColumn<int>("naming");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("title and id") << int(FileNaming::titleAndId) << u"%(title)s [%(id)s].%(ext)s"_s;
        QTest::newRow("title") << int(FileNaming::title) << u"%(title)s.%(ext)s"_s;
        QTest::newRow("channel folder")
            << int(FileNaming::channelFolder) << u"%(channel,uploader)s/%(title)s.%(ext)s"_s;
        QTest::newRow("date") << int(FileNaming::dateAndTitle)
                              << u"%(upload_date>%Y-%m-%d)s - %(title)s.%(ext)s"_s;
    }

    void patterns()
    {
        QFETCH(int, naming);
        QFETCH(QString, pattern);
        auto job = VideoJob::create(u"https://www.example.org/watch?v=1"_s, u"t"_s, u"best"_s, u"MP4"_s,
                                    u"/home/u/Vidéos/Lumatrek"_s);
        const auto usual = arguments(job, {});
        job.naming = FileNaming(naming);
        const auto list = arguments(job, {});
        QCOMPARE(valueAfter(list, u"-o"_s), pattern);
        QCOMPARE(valueAfter(list, u"-P"_s), job.folder);
        // Nothing else changes but the cleaning of the channel's name.
        auto expected = usual;
        expected[expected.indexOf(u"-o"_s) + 1] = pattern;
        if (job.naming == FileNaming::channelFolder)
            expected = expected.mid(0, expected.indexOf(u"-o"_s) + 2) +
                       QStringList{u"--replace-in-metadata"_s, u"channel,uploader"_s,
                                   u"^[\\s._\\-\\x00-\\x1f\\x7f]*$"_s, u"_"_s} +
                       expected.mid(expected.indexOf(u"-o"_s) + 2);
        QCOMPARE(list, expected);
    }

    void realDownloaderNamesTheFile_data()
    {
        QTest::addColumn<int>("naming");
        QTest::addColumn<QVariant>("channel"); // none when the information has no channel
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>(
            "file"); // the file as the folder holds it; empty: checked only to be inside
        const auto flat = int(FileNaming::title);
        const auto channel = int(FileNaming::channelFolder);
        QTest::newRow("title and id")
            << int(FileNaming::titleAndId) << QVariant(u"Chaîne"_s) << u"Clip"_s << u"Clip [abc123].mp4"_s;
        QTest::newRow("title") << flat << QVariant(u"Chaîne"_s) << u"Clip"_s << u"Clip.mp4"_s;
        QTest::newRow("date") << int(FileNaming::dateAndTitle) << QVariant(u"Chaîne"_s) << u"Clip"_s
                              << u"2024-01-02 - Clip.mp4"_s;
        QTest::newRow("channel folder")
            << channel << QVariant(u"Chaîne"_s) << u"Clip"_s << u"Chaîne/Clip.mp4"_s;
        QTest::newRow("no channel") << channel << QVariant() << u"Clip"_s << u"NA/Clip.mp4"_s;
        // yt-dlp turns a solidus in a field into a look-alike; the file stays one level down.
        QTest::newRow("channel with a solidus") << channel << QVariant(u"AC/DC"_s) << u"Clip"_s << QString();
        QTest::newRow("channel climbing up") << channel << QVariant(u"../.."_s) << u"Clip"_s << QString();
        QTest::newRow("channel '..'") << channel << QVariant(u".."_s) << u"Clip"_s << u"_/Clip.mp4"_s;
        QTest::newRow("channel '.'") << channel << QVariant(u"."_s) << u"Clip"_s << u"_/Clip.mp4"_s;
        QTest::newRow("channel '..' between line breaks")
            << channel << QVariant(u"\n-..\u0001\n"_s) << u"Clip"_s << u"_/Clip.mp4"_s;
        QTest::newRow("channel of blanks") << channel << QVariant(u" .. "_s) << u"Clip"_s << u"_/Clip.mp4"_s;
        QTest::newRow("title climbing up") << flat << QVariant(u"C"_s) << u"../../x"_s << QString();
        QTest::newRow("title climbing up in a channel folder")
            << channel << QVariant(u"C"_s) << u"../../x"_s << QString();
    }

    void realDownloaderNamesTheFile()
    {
        QFETCH(int, naming);
        QFETCH(QVariant, channel);
        QFETCH(QString, title);
        QFETCH(QString, file);
        const auto ytdlp = executable(u"yt-dlp"_s);
        QVERIFY2(ytdlp, "yt-dlp is installed by scripts/install-deps");

        // The chosen folder lies two levels down, so that a file that climbs out lands in the temporary
        // folder and is found.
        QTemporaryDir scratch;
        const auto folder = scratch.filePath(u"a/chosen"_s);
        QJsonObject information{
            {u"id"_s, u"abc123"_s},
            {u"title"_s, title},
            {u"upload_date"_s, u"20240102"_s},
            {u"extractor"_s, u"generic"_s},
            {u"extractor_key"_s, u"Generic"_s},
            {u"webpage_url"_s, m_server->url(u"page"_s)},
            {u"formats"_s, QJsonArray{QJsonObject{{u"url"_s, m_server->url(u"clip.mp4"_s)},
                                                  {u"ext"_s, u"mp4"_s},
                                                  {u"format_id"_s, u"0"_s},
                                                  {u"protocol"_s, u"http"_s}}}},
        };
        if (channel.isValid())
            information.insert(u"channel"_s, channel.toString());
        QFile info(scratch.filePath(u"info.json"_s));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(QJsonDocument(information).toJson());
        info.close();

        auto job = VideoJob::create(m_server->url(u"page"_s), u"t"_s, u"best"_s, u"MP4"_s, folder);
        job.naming = FileNaming(naming);
        auto list = arguments(job);
        // The information instead of the link.
        QCOMPARE(list.at(list.size() - 2), u"--"_s);
        list.resize(list.size() - 2);
        list << u"--load-info-json"_s << info.fileName();
        QVERIFY(QDir().mkpath(folder));
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(*ytdlp, list);
        QVERIFY(process.waitForFinished(120000));
        const auto output = QString::fromUtf8(process.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
        const auto at = output.indexOf(u"CLIP_FILE:"_s);
        QVERIFY2(at >= 0, qPrintable(output));
        const auto written = output.mid(at + 10).section(u'\n', 0, 0);

        // Should a name ever climb out, what it wrote goes with the test.
        const auto strays = qScopeGuard([&] {
            if (!QFileInfo(written).canonicalFilePath().startsWith(QDir(folder).canonicalPath() + u'/'))
                QFile::remove(written);
        });
        QVERIFY2(QFileInfo::exists(written), qPrintable(written));
        QVERIFY2(QFileInfo(written).canonicalFilePath().startsWith(QDir(folder).canonicalPath() + u'/'),
                 qPrintable(written));
        // One file in the chosen folder, and nothing else beside the information anywhere around it.
        const auto files = filesUnder(folder);
        QCOMPARE(files.size(), 1);
        auto everything = QStringList{u"info.json"_s, u"a/chosen/"_s + files.first()};
        everything.sort();
        QCOMPARE(filesUnder(scratch.path()), everything);
        QCOMPARE(QDir(folder).filePath(files.first()), QDir::cleanPath(written));
        const auto depth = files.first().count(u'/');
        QCOMPARE(depth, job.naming == FileNaming::channelFolder ? 1 : 0);
        if (!file.isEmpty())
            QCOMPARE(files.first(), file);
    }
};

QTEST_GUILESS_MAIN(FileNamingTest)
#include "tst_filenaming.moc"
