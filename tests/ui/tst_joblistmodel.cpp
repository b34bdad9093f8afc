// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DisplayText.h"
#include "core/Languages.h"
#include "core/QueueFile.h"
#include "engine/DownloadStore.h"
#include "ui/JobFilterProxy.h"
#include "ui/JobListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The tests drive a DownloadStore's queue and read JobListModel through its roles, sometimes
// through JobFilterProxy, in French where text is compared. The temporary folder is shared by
// every test, so each names its own store file.
class JobListModelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Reads TitleRole from column 0 of every row of any model, so the same helper compares the
    // proxy with the source.
    static QStringList titles(const QAbstractItemModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.index(row, 0).data(JobListModel::TitleRole).toString();
        return result;
    }

    // Takes a row of the queue's job list and turns it into an id, since edit works on ids.
    static void setState(DownloadStore &store, qsizetype row, JobState state)
    {
        store.queue().edit(store.queue().jobs().at(row).id, [&](VideoJob &job) { job.state = state; });
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void followsTheStoreRowByRow()
    {
        ToolContext tools{QStringList()};
        DownloadStore store(m_dir.filePath(QStringLiteral("rows.json")), tools);
        JobListModel model(&store.queue());
        JobFilterProxy proxy;
        proxy.setSourceModel(&model);
        // The testers check the model's and the proxy's invariants after every change and report
        // any breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        // Links separated by spaces and by a newline both split into jobs: three from the first
        // add, two from the second.
        store.add(QStringLiteral("https://a.example/1 https://b.example/2 https://c.example/3"),
                  {QStringLiteral("best"), QStringLiteral("MP4"), m_dir.path(), {}, {}});
        store.add(QStringLiteral("https://d.example/4\nhttps://e.example/5"),
                  {QStringLiteral("720"), QStringLiteral("MKV"), m_dir.path(), {}, {}});
        // One insertion per add; the second one's first and last rows are 3 and 4.
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 3);
        QCOMPARE(inserted.at(1).at(2).toInt(), 4);
        // Until a title arrives, a row's title is its link's host.
        QCOMPARE(titles(model), (QStringList{QStringLiteral("a.example"), QStringLiteral("b.example"),
                                             QStringLiteral("c.example"), QStringLiteral("d.example"),
                                             QStringLiteral("e.example")}));

        // One edit changing title, tags and progress must give a single dataChanged for that row
        // alone.
        store.queue().edit(store.queue().jobs().at(2).id, [](VideoJob &job) {
            job.title = QStringLiteral("Third");
            job.tags = {QStringLiteral("Artist"), QStringLiteral("2020"), QStringLiteral("Jazz"),
                        QStringLiteral("Album")};
            job.progress = 0.5;
        });
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(2));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(2));
        const auto third = model.index(2);
        QCOMPARE(third.data(Qt::DisplayRole).toString(), QStringLiteral("Third"));
        // Tags are given as artist, year, genre, album; the line orders them artist · album · year
        // · genre.
        QCOMPARE(third.data(JobListModel::TagsLineRole).toString(),
                 QStringLiteral("Artist · Album · 2020 · Jazz"));
        QCOMPARE(third.data(JobListModel::ProgressRole).toDouble(), 0.5);
        QCOMPARE(third.data(JobListModel::IdRole).toUuid(), store.queue().jobs().at(2).id);
        // The fourth job came from the second add, so it keeps that add's quality of 720.
        QCOMPARE(model.index(3).data(JobListModel::QualityRole).toString(), QStringLiteral("720"));

        // Finished jobs in two separate blocks: each block leaves as one removal, the rest keep their order.
        for (const qsizetype row : {0, 1, 3})
            setState(store, row, JobState::finished);
        changed.clear();
        // Rows 0, 1 and 3 finished make two blocks, 0 to 1 and 3, so two removals; Third and
        // e.example stay, in order, and no reset happens.
        store.removeFinished();
        QCOMPARE(removed.size(), 2);
        QCOMPARE(titles(model), (QStringList{QStringLiteral("Third"), QStringLiteral("e.example")}));
        QCOMPARE(titles(proxy), titles(model));
        QCOMPARE(resets.size(), 0);
    }

    // A title from the web is shown and read out clean: no control characters, no override that would
    // reverse the rest of the row, not five thousand characters.
    void titlesFromTheWebAreShownClean()
    {
        ToolContext tools{QStringList()};
        DownloadStore store(m_dir.filePath(QStringLiteral("titles.json")), tools);
        JobListModel model(&store.queue());
        store.add(QStringLiteral("https://a.example/1"),
                  {QStringLiteral("best"), QStringLiteral("MP4"), m_dir.path(), {}, {}});
        // A right-to-left override, a bell, an escape sequence, a newline and then 5000
        // characters.
        const auto raw = QStringLiteral("\u202Eevil\u0007\u001B[0m\n") + QString(5000, u'x');
        store.queue().edit(store.queue().jobs().at(0).id, [&](VideoJob &job) { job.title = raw; });
        const auto row = model.index(0);
        // Title and display roles both equal displayTitle(raw), so the model shows its titles
        // through that one function.
        QCOMPARE(row.data(JobListModel::TitleRole).toString(), displayTitle(raw));
        QCOMPARE(row.data(Qt::DisplayRole).toString(), displayTitle(raw));
        // Traced: override, bell and escape are dropped and the newline becomes a space, so the
        // text starts "evil[0m x"; it stays under 400 characters and holds no control or format
        // character.
        const auto spoken = row.data(Qt::AccessibleTextRole).toString();
        QVERIFY(spoken.startsWith(QStringLiteral("evil[0m x")));
        QVERIFY(spoken.size() < 400);
        for (const auto c : spoken)
            QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format,
                     qPrintable(QString::number(c.unicode(), 16)));
        // The queue keeps what the site said.
        QCOMPARE(store.queue().jobs().at(0).title, raw);
    }

    void tagsLineDropsEmptyParts_data()
    {
        // Tags are given as artist, year, genre, album; empty parts must leave no stray separator.
        QTest::addColumn<Tags>("tags");
        QTest::addColumn<QString>("line");
        QTest::newRow("artist and year")
            << Tags{QStringLiteral("Nina"), QStringLiteral("1965"), {}, {}} << QStringLiteral("Nina · 1965");
        // Until the tags come, the row shows where the video is from, left to right in Arabic too.
        QTest::newRow("no tags: the link") << Tags{} << QStringLiteral("\u2066https://a.example/1\u2069");
        QTest::newRow("genre alone") << Tags{{}, {}, QStringLiteral("Soul"), {}} << QStringLiteral("Soul");
    }

    void tagsLineDropsEmptyParts()
    {
        QFETCH(Tags, tags);
        QFETCH(QString, line);
        ToolContext tools{QStringList()};
        // One store file per data tag, so no row sees another's job.
        DownloadStore store(
            m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".json")), tools);
        JobListModel model(&store.queue());
        store.add(QStringLiteral("https://a.example/1"),
                  {QStringLiteral("best"), QStringLiteral("MP4"), m_dir.path(), tags, {}});
        QCOMPARE(model.index(0).data(JobListModel::TagsLineRole).toString(), line);
    }

    // What was asked while the job waits; once its file is read, what the file holds, in the row and in
    // what a screen reader says of it.
    void formatAndFileLines_data()
    {
        // asked is the format line read while the job waits, holds the line once its file's facts
        // are known.
        QTest::addColumn<QString>("format");
        QTest::addColumn<Compatibility>("compatibility");
        QTest::addColumn<int>("mp3Bitrate");
        QTest::addColumn<MediaFacts>("media");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("holds");
        // French units and decimal comma: 3 × 1024 × 1024 bytes read as 3,00 Mio, and 2048 as 2,00
        // Kio.
        QTest::newRow("MP4 playing everywhere, converted")
            << QStringLiteral("MP4") << Compatibility::playsEverywhere << 0
            << MediaFacts{QStringLiteral("h264"), QStringLiteral("aac"), 1080, 3 * 1024 * 1024}
            << QStringLiteral("MP4 H.264") << QStringLiteral("1080p · H.264 + AAC · 3,00 Mio");
        QTest::newRow("MKV lighter") << QStringLiteral("MKV") << Compatibility::lighter << 0
                                     << MediaFacts{QStringLiteral("av1"), QStringLiteral("opus"), 720, 2048}
                                     << QStringLiteral("MKV AV1/VP9")
                                     << QStringLiteral("720p · AV1 + Opus · 2,00 Kio");
        // For MP3, only the format is shown once read; with no height and a size of -1, neither
        // appears.
        QTest::newRow("MP3 at 192, the codecs do not matter")
            << QStringLiteral("MP3") << Compatibility::playsEverywhere << 192
            << MediaFacts{{}, QStringLiteral("mp3"), 0, -1} << QStringLiteral("MP3 192 kbit/s")
            << QStringLiteral("MP3");
        // Empty facts mean nothing was read, so the line is empty.
        QTest::newRow("Opus, not read") << QStringLiteral("OPUS") << Compatibility::bestQuality << 0
                                        << MediaFacts{} << QStringLiteral("Opus") << QString();
    }

    // The subtitle languages a file holds are named in the interface language, and those asked for
    // that the video lacks are said once the file is read; a sound-only job embeds none, so lacks none.
    void subtitleLines_data()
    {
        // Each row asks for English, German and Italian subtitles; holds is the file's line,
        // missing the tooltip.
        QTest::addColumn<QString>("format");
        QTest::addColumn<SubtitleMode>("mode");
        QTest::addColumn<MediaFacts>("media");
        QTest::addColumn<QString>("holds");
        QTest::addColumn<QString>("missing");
        const QStringList asked{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("it")};
        // Three-letter codes are named like two-letter ones: eng and deu cover English and German,
        // leaving Italian missing.
        QTest::newRow("embedded, Italian missing")
            << QStringLiteral("MP4") << SubtitleMode::embed
            << MediaFacts{QStringLiteral("h264"),
                          QStringLiteral("aac"),
                          720,
                          2048,
                          {QStringLiteral("eng"), QStringLiteral("deu")}}
            << QStringLiteral("720p · H.264 + AAC · 2,00 Kio · Sous-titres : anglais et allemand")
            << QStringLiteral("Sous-titres absents de la vidéo : italien");
        // en-GB is named with its region and counts for English, so German and Italian are
        // missing.
        QTest::newRow("alone, two missing")
            << QStringLiteral("MKV") << SubtitleMode::only
            << MediaFacts{{}, {}, 0, -1, {QStringLiteral("en-GB")}}
            << QStringLiteral("Sous-titres : anglais (Royaume-Uni)")
            << QStringLiteral("Sous-titres absents de la vidéo : allemand et italien");
        QTest::newRow("sound alone embeds none")
            << QStringLiteral("MP3") << SubtitleMode::embed << MediaFacts{{}, QStringLiteral("mp3"), 0, -1}
            << QStringLiteral("MP3") << QString();
        // Empty facts: nothing read, so neither line says anything.
        QTest::newRow("not read") << QStringLiteral("MP4") << SubtitleMode::embed << MediaFacts{} << QString()
                                  << QString();
    }

    void subtitleLines()
    {
        QFETCH(QString, format);
        QFETCH(SubtitleMode, mode);
        QFETCH(MediaFacts, media);
        QFETCH(QString, holds);
        QFETCH(QString, missing);
        // French, so language names, units and separators match the expected strings.
        setCurrentLanguage(QStringLiteral("fr"));
        ToolContext tools{QStringList()};
        DownloadStore store(
            m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".json")), tools);
        JobListModel model(&store.queue());
        DownloadStore::Choices choices{QStringLiteral("best"), format, m_dir.path(), {}, {}};
        choices.subtitles = {{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("it")}, false, mode};
        store.add(QStringLiteral("https://a.example/1"), choices);
        store.queue().edit(store.queue().jobs().at(0).id, [&](VideoJob &job) {
            // The job is marked finished and given its facts, as for a file that has been read.
            job.state = JobState::finished;
            job.media = media;
        });
        const auto row = model.index(0);
        QCOMPARE(row.data(JobListModel::MediaRole).toString(), holds);
        // The missing languages go in the tooltip and close the spoken text; both are empty when
        // nothing is missing.
        QCOMPARE(row.data(Qt::ToolTipRole).toString(), missing);
        QCOMPARE(row.data(Qt::AccessibleTextRole).toString().endsWith(missing), true);
    }

    void formatAndFileLines()
    {
        QFETCH(QString, format);
        QFETCH(Compatibility, compatibility);
        QFETCH(int, mp3Bitrate);
        QFETCH(MediaFacts, media);
        QFETCH(QString, asked);
        QFETCH(QString, holds);
        // French, so units, decimal comma and codec names match the expected strings.
        setCurrentLanguage(QStringLiteral("fr"));
        ToolContext tools{QStringList()};
        DownloadStore store(
            m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".json")), tools);
        JobListModel model(&store.queue());
        DownloadStore::Choices choices{QStringLiteral("best"), format, m_dir.path(), {}, {}};
        choices.compatibility = compatibility;
        choices.mp3Bitrate = mp3Bitrate;
        store.add(QStringLiteral("https://a.example/1"), choices);
        // Read right after add, before any facts exist, so this is what was asked.
        QCOMPARE(model.index(0).data(JobListModel::FormatRole).toString(), asked);
        store.queue().edit(store.queue().jobs().at(0).id, [&](VideoJob &job) { job.media = media; });
        QCOMPARE(model.index(0).data(JobListModel::MediaRole).toString(), holds);
        // The spoken text ends with what the file holds.
        QCOMPARE(model.index(0).data(Qt::AccessibleTextRole).toString().endsWith(holds), true);
    }
};

QTEST_MAIN(JobListModelTest)
#include "tst_joblistmodel.moc"
