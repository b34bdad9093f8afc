// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file: what earlier versions wrote through QSettings reads the same, what is written
// here reads back through QSettings as it was set, and a write that fails keeps the previous file.
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "core/Preferences.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Reads a whole file. If the file cannot be opened, as when it does not exist, the result is a
// null array, which equals the null fixture of the "no file" rows.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or truncates the file; true only when it opens and every byte is written.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every preference at once, as the getters give them.
struct Values
{
    QString language, quality, format, folder;
    int parallel = 0;
    QString cookiesBrowser;
    QByteArray windowGeometry;

    // Calls the getters in field order, so the braced initialiser fills each field with its own
    // preference.
    static Values of(const Preferences &preferences)
    {
        return {preferences.language(),      preferences.quality(),  preferences.format(),
                preferences.folder(),        preferences.parallel(), preferences.cookiesBrowser(),
                preferences.windowGeometry()};
    }

    // Calls each setter once, in field order, on the object given.
    void setIn(Preferences &preferences) const
    {
        preferences.setLanguage(language);
        preferences.setQuality(quality);
        preferences.setFormat(format);
        preferences.setFolder(folder);
        preferences.setParallel(parallel);
        preferences.setCookiesBrowser(cookiesBrowser);
        preferences.setWindowGeometry(windowGeometry);
    }

    // The defaulted equality compares every field, so one QCOMPARE checks all seven preferences
    // together.
    bool operator==(const Values &) const = default;
};

// QTest finds this overload by argument-dependent lookup, so a failed QCOMPARE of Values prints
// its fields joined by " | ", with the geometry in hex.
char *toString(const Values &values)
{
    return QTest::toString(QStringList{values.language, values.quality, values.format, values.folder,
                                       QString::number(values.parallel), values.cookiesBrowser,
                                       QString::fromLatin1(values.windowGeometry.toHex())}
                               .join(u" | "_s));
}

// What QWidget::saveGeometry() gave for a window at (40, 30), 1180 × 900, as stored by version 0.9.2.
const QByteArray storedGeometry = QByteArray::fromHex(
    "01d9d0cb00030000000000280000001e000004c7000003a50000002a00000020000004c5000003a300000000000000000320"
    "0000002a00000020000004c5000003a3");

} // namespace

// Registration lets Values be used as a QTest data column.
Q_DECLARE_METATYPE(Values)

class PreferencesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Test mode makes the movies location and the configuration paths test locations, so the
    // defaults computed below do not depend on the user's folders.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // m_dir holds the files of the tests that write into it, so if it cannot be made, those
        // tests cannot run either.
        QVERIFY(m_dir.isValid());
    }

    // defaultPath must name the same file that QSettings uses for organisation and application
    // "Lumatrek", so the existing file is found and not a new one.
    void defaultPathIsWhereQSettingsKeptThem()
    {
        QCOMPARE(Preferences::defaultPath(), QSettings(u"Lumatrek"_s, u"Lumatrek"_s).fileName());
    }

    // Values are in this order: language, quality, format, folder, parallel, cookies browser,
    // geometry. The defaults are the system's language, 1440, MP4, Lumatrek under the movies
    // location, 3, and empty values for cookies and geometry.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Values>("expected");
        const auto videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + u"/Lumatrek"_s;
        const Values defaults{systemPreferredLanguage(), u"1440"_s, u"MP4"_s, videos, 3, {}, {}};
        // The fixture file gives a value for every key, the window geometry in its stored byte
        // form included.
        QTest::newRow("written by 0.9.2")
            << contents(testsDir() + u"/core/Lumatrek-0.9.2.conf"_s)
            << Values{u"de"_s, u"720"_s,     u"MKV"_s,      u"/home/camille/Téléchargements/Sorvane"_s,
                      3,       u"firefox"_s, storedGeometry};
        QTest::newRow("no file") << QByteArray() << defaults;
        // An empty stored value for language or quality reads as empty and not as the default,
        // while format, folder and parallel, which are absent, still take their defaults.
        QTest::newRow("empty values") << "[General]\nappLanguage=\nquality=\ncookiesBrowser=\n"_ba
                                      << Values{{}, {}, u"MP4"_s, videos, 3, {}, {}};
        auto withParallel = defaults;
        withParallel.parallel = 12;
        QTest::newRow("parallel") << "[General]\nparallel=12\n"_ba << withParallel;
        // 0, 31 and text that is not a number are all refused for parallel and give the default 3;
        // 12 is taken as it is.
        QTest::newRow("parallel below the picker's range") << "[General]\nparallel=0\n"_ba << defaults;
        QTest::newRow("parallel above the picker's range") << "[General]\nparallel=31\n"_ba << defaults;
        QTest::newRow("parallel not a number") << "[General]\nparallel=many\n"_ba << defaults;
        auto quality = defaults;
        quality.quality = u"720"_s;
        // Only keys under [General] count, so format under [Other] is ignored. CRLF line ends, a ;
        // comment line and blanks around = are all accepted.
        QTest::newRow("line ends of another system, keys of another group")
            << "; by hand\r\n[General]\r\nquality = 720\r\n[Other]\r\nformat=MKV\r\n"_ba << quality;
    }

    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(Values, expected);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"Lumatrek.conf"_s);
        if (!file.isNull())
            QVERIFY(write(path, file));
        // The object is const and only read, and the byte comparison after it checks that
        // constructing it wrote nothing, not even a file where none existed.
        const Preferences preferences(path);
        QCOMPARE(Values::of(preferences), expected);
        // Reading writes nothing.
        QCOMPARE(contents(path), file);
    }

    // Rewriting a file of 0.9.2 unchanged gives the very bytes QSettings wrote.
    void rewritesWhatQSettingsWrote()
    {
        // The fixture is copied into m_dir so the rewrite happens on a copy.
        const auto fixture = contents(testsDir() + u"/core/Lumatrek-0.9.2.conf"_s);
        const auto path = m_dir.filePath(u"rewritten.conf"_s);
        QVERIFY(write(path, fixture));
        Preferences preferences(path);
        // Setting another quality and then the stored one again must leave the file equal to the
        // fixture, so the writer orders keys and escapes values exactly as QSettings did.
        preferences.setQuality(u"1080"_s);
        preferences.setQuality(u"720"_s);
        QCOMPARE(contents(path), fixture);
    }

    // A preference of a later version outlives a change made by this one.
    void keysOfOtherVersionsAreKept()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(u"Lumatrek.conf"_s);
        // The file holds keys this code does not use, one with a quoted comma and one in
        // QSettings's byte-array form.
        QVERIFY(write(path, "[General]\nlater=\"a, b\"\nlaterBytes=@ByteArray(\\x1\\0)\nquality=720\n"_ba));
        Preferences(path).setFormat(u"MKV"_s);
        // After the change, the new format key sits in alphabetical order among the others and the
        // unknown values keep their exact text.
        QCOMPARE(contents(path),
                 "[General]\nformat=MKV\nlater=\"a, b\"\nlaterBytes=@ByteArray(\\x1\\0)\nquality=720\n"_ba);
    }

    // Each row gives a text, which gets a different digit suffix for each string preference, and
    // bytes that become the window geometry. The rows cover what the INI form has to quote or
    // escape.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << u"fr"_s << storedGeometry;
        QTest::newRow("accents and scripts") << u"/home/camille/Vidéos/حفل/视频 😀"_s << "é"_ba;
        QTest::newRow("list and key separators") << u"a,b;c=d"_s << ",;="_ba;
        QTest::newRow("blanks at the ends") << u"  both ends  "_s << "  "_ba;
        QTest::newRow("quotes and backslashes") << u"say \"hi\" \\ C:\\x"_s << "\"\\"_ba;
        // Tab, line feed, carriage return, bell, 0x01 and DEL must all survive, both in text and
        // in bytes.
        QTest::newRow("control characters") << u"tab\tline\nreturn\rbell\a\x01"
                                               "end"_s
                                            << QByteArray("\t\n\r\x01\x7f", 5);
        // The literal is split so the escape ends at \x01 and "ab9" follows as plain characters;
        // the stored escape must not swallow the hex digits after it.
        QTest::newRow("hex digit after an escape") << u"\x01"
                                                      "ab9"_s
                                                   << QByteArray("\0"
                                                                 "1f\x02"
                                                                 "c",
                                                                 5);
        // Text and bytes that look like QSettings's typed forms must read back as plain text and
        // bytes, not be parsed as typed values.
        QTest::newRow("typed forms of QSettings") << u"@ByteArray(x)"_s << "@Variant(\0\0\0\x7f)"_ba;
        QTest::newRow("at sign alone") << u"@"_s << "@"_ba;
        // A null text leaves only the suffixes, "1" to "5", and the geometry is empty.
        QTest::newRow("empty") << QString() << QByteArray();
        QByteArray everyByte;
        for (int byte = 0; byte < 256; ++byte)
            everyByte += char(byte);
        // All 256 byte values in one geometry check that bytes are stored as bytes and not passed
        // through a text encoding.
        QTest::newRow("every byte") << u"x"_s << everyByte;
    }

    // What is written reads back the same, here and through QSettings, and QSettings writes the very
    // same bytes for the same values.
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // The folder is made on the first write.
        const auto path = dir.filePath(u"config/Lumatrek/Lumatrek.conf"_s);
        // Parallel is fixed at 7; only the text and the bytes change from row to row.
        const Values values{text + u"1"_s, text + u"2"_s, text + u"3"_s, text + u"4"_s, 7,
                            text + u"5"_s, bytes};
        {
            // The object is destroyed at the end of the block, so the next read comes from a fresh
            // instance that sees only what was stored.
            Preferences preferences(path);
            values.setIn(preferences);
        }
        QCOMPARE(Values::of(Preferences(path)), values);

        // Reading the file in INI format with NoError shows that QSettings accepts everything
        // written, and each key below must match its field.
        const QSettings read(path, QSettings::IniFormat);
        QCOMPARE(read.status(), QSettings::NoError);
        QCOMPARE(read.value(u"appLanguage"_s).toString(), values.language);
        QCOMPARE(read.value(u"quality"_s).toString(), values.quality);
        QCOMPARE(read.value(u"format"_s).toString(), values.format);
        QCOMPARE(read.value(u"folder"_s).toString(), values.folder);
        QCOMPARE(read.value(u"parallel"_s).toInt(), values.parallel);
        QCOMPARE(read.value(u"cookiesBrowser"_s).toString(), values.cookiesBrowser);
        QCOMPARE(read.value(u"windowGeometry"_s).toByteArray(), values.windowGeometry);

        const auto byQSettings = dir.filePath(u"qsettings.conf"_s);
        {
            // QSettings writes this file when it is destroyed at the end of the block, so it is
            // complete before the comparison.
            QSettings settings(byQSettings, QSettings::IniFormat);
            settings.setValue(u"appLanguage"_s, values.language);
            settings.setValue(u"quality"_s, values.quality);
            settings.setValue(u"format"_s, values.format);
            settings.setValue(u"folder"_s, values.folder);
            settings.setValue(u"parallel"_s, QString::number(values.parallel));
            settings.setValue(u"cookiesBrowser"_s, values.cookiesBrowser);
            settings.setValue(u"windowGeometry"_s, values.windowGeometry);
        }
        // Both files must match byte by byte for every row: same key order, same quoting, same
        // escapes.
        QCOMPARE(contents(path), contents(byQSettings));
    }

    // The naming of new files is stored as a word; a word that names none (another version's, or one
    // edited by hand) gives today's naming.
    void fileNaming_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("naming");
        // With no stored value the naming is titleAndId. The words title, channel-title and
        // date-title select the other three namings.
        QTest::newRow("never chosen") << QByteArray() << int(FileNaming::titleAndId);
        QTest::newRow("title") << "[General]\nfileNaming=title\n"_ba << int(FileNaming::title);
        QTest::newRow("channel folder")
            << "[General]\nfileNaming=channel-title\n"_ba << int(FileNaming::channelFolder);
        QTest::newRow("date") << "[General]\nfileNaming=date-title\n"_ba << int(FileNaming::dateAndTitle);
        // An unknown word and "Title" both give titleAndId, so the stored word has to match
        // exactly, case included.
        QTest::newRow("unknown word")
            << "[General]\nfileNaming=uploader-title\n"_ba << int(FileNaming::titleAndId);
        QTest::newRow("a word's other case")
            << "[General]\nfileNaming=Title\n"_ba << int(FileNaming::titleAndId);
    }

    void fileNaming()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, naming);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"Lumatrek.conf"_s);
        if (!file.isNull())
            QVERIFY(write(path, file));
        // The column holds the naming as an int, which is cast back to FileNaming here.
        QCOMPARE(Preferences(path).fileNaming(), FileNaming(naming));

        // Every naming chosen reads back, here and in the next run.
        for (const auto chosen : {FileNaming::title, FileNaming::channelFolder, FileNaming::dateAndTitle,
                                  FileNaming::titleAndId}) {
            // Each pass opens a new object on the same file, so it starts from what the previous
            // pass stored.
            Preferences preferences(path);
            QSignalSpy changed(&preferences, &Preferences::fileNamingChanged);
            preferences.setFileNaming(chosen);
            // A signal comes only when the choice differs from what was read. naming tracks the
            // last value: with the file "title", choosing title first gives 0 and channelFolder
            // next gives 1.
            QCOMPARE(changed.size(), chosen == FileNaming(naming) ? 0 : 1);
            QCOMPARE(Preferences(path).fileNaming(), chosen);
            naming = int(chosen);
        }
    }

    // Chapters embedded and SponsorBlock marking every category until chosen; a word or category of
    // another version is as if nothing were chosen; what is chosen reads back in the next run.
    void chaptersAndSponsorBlock_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<ChapterHandling>("chapters");
        QTest::addColumn<SponsorBlock>("sponsorBlock");
        // When nothing is chosen, SponsorBlock is in mark mode with every category from
        // allSponsorCategories.
        const SponsorBlock marked{SponsorBlock::Mode::mark, allSponsorCategories()};
        QTest::newRow("never chosen") << QByteArray() << ChapterHandling::embed << marked;
        // The file lists intro before sponsor, and the expected value lists them the other way
        // round, yet the two compare equal.
        QTest::newRow("split, removed")
            << "[General]\nchapters=split\nsponsorBlock=remove\nsponsorBlockCategories=\"intro,sponsor\"\n"_ba
            << ChapterHandling::split << SponsorBlock{SponsorBlock::Mode::remove, {u"sponsor"_s, u"intro"_s}};
        // An empty category value reads as an empty list, not as every category, while the mode
        // stays mark.
        QTest::newRow("no category") << "[General]\nchapters=ignore\nsponsorBlockCategories=\n"_ba
                                     << ChapterHandling::ignore << SponsorBlock{SponsorBlock::Mode::mark, {}};
        // Unknown words give embed and mark. In the unquoted category list, "later" is dropped and
        // the known "filler" is kept.
        QTest::newRow("words of another version")
            << "[General]\nchapters=later\nsponsorBlock=later\nsponsorBlockCategories=later,filler\n"_ba
            << ChapterHandling::embed << SponsorBlock{SponsorBlock::Mode::mark, {u"filler"_s}};
    }

    void chaptersAndSponsorBlock()
    {
        QFETCH(QByteArray, file);
        QFETCH(ChapterHandling, chapters);
        QFETCH(SponsorBlock, sponsorBlock);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"Lumatrek.conf"_s);
        if (!file.isNull())
            QVERIFY(write(path, file));
        QCOMPARE(Preferences(path).chapters(), chapters);
        QCOMPARE(Preferences(path).sponsorBlock(), sponsorBlock);

        Preferences preferences(path);
        QSignalSpy changed(&preferences, &Preferences::sponsorBlockChanged);
        const SponsorBlock chosen{SponsorBlock::Mode::off, {u"outro"_s}};
        preferences.setSponsorBlock(chosen);
        // Setting the same value a second time finds it already stored, so only one signal comes.
        preferences.setSponsorBlock(chosen);
        QCOMPARE(changed.size(), 1);
        preferences.setChapters(ChapterHandling::split);
        // Fresh objects read back both the SponsorBlock choice and the chapters set after it, so
        // both were stored.
        QCOMPARE(Preferences(path).sponsorBlock(), chosen);
        QCOMPARE(Preferences(path).chapters(), ChapterHandling::split);
    }

    // Until one is chosen the codecs follow the format (H.264 and AAC for MP4, any codec otherwise, a
    // followed channel's format included); once chosen, they hold for every format. A word of another
    // version, or a bitrate not offered, is as if nothing were chosen.
    void formatChoices_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Compatibility>("forMp4");
        QTest::addColumn<Compatibility>("forMkv");
        QTest::addColumn<int>("mp3Bitrate");
        const auto everywhere = Compatibility::playsEverywhere;
        const auto any = Compatibility::bestQuality;
        // With no stored choice, MP4 plays everywhere, MKV takes the best quality, and the MP3
        // bitrate reads 0.
        QTest::newRow("none chosen") << QByteArray() << everywhere << any << 0;
        // A stored compatibility applies to MP4 and MKV alike, and a bitrate that is offered is
        // taken.
        QTest::newRow("lighter, 256") << "[General]\ncompatibility=lighter\nmp3Bitrate=256\n"_ba
                                      << Compatibility::lighter << Compatibility::lighter << 256;
        QTest::newRow("any codec chosen for MP4 too")
            << "[General]\ncompatibility=best\n"_ba << any << any << 0;
        // "tv" and the bitrate 64 are refused, so the row reads the same as no choice at all.
        QTest::newRow("words of another version")
            << "[General]\ncompatibility=tv\nmp3Bitrate=64\n"_ba << everywhere << any << 0;
    }

    void formatChoices()
    {
        QFETCH(QByteArray, file);
        QFETCH(Compatibility, forMp4);
        QFETCH(Compatibility, forMkv);
        QFETCH(int, mp3Bitrate);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"Lumatrek.conf"_s);
        if (!file.isNull())
            QVERIFY(write(path, file));
        Preferences preferences(path);
        QCOMPARE(preferences.compatibilityFor(u"MP4"_s), forMp4);
        QCOMPARE(preferences.compatibilityFor(u"MKV"_s), forMkv);
        // compatibility() without an argument follows the current format, which is MP4 until it is
        // changed.
        QCOMPARE(preferences.compatibility(), forMp4);
        QCOMPARE(preferences.mp3Bitrate(), mp3Bitrate);
        // After switching to MKV, the same call gives the MKV value, with no other change.
        preferences.setFormat(u"MKV"_s);
        QCOMPARE(preferences.compatibility(), forMkv);

        preferences.setCompatibility(Compatibility::lighter);
        preferences.setMp3Bitrate(128);
        // A new object reads lighter for MP4 as well as 128, so both setters stored their values.
        const Preferences next(path);
        QCOMPARE(next.compatibilityFor(u"MP4"_s), Compatibility::lighter);
        QCOMPARE(next.mp3Bitrate(), 128);
    }

    // The subtitles of new jobs: none until languages are chosen, then read back as set, here and by
    // QSettings; codes edited by hand into something else, and a mode of another version, are not taken.
    void subtitles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<SubtitleMode>("mode");
        QTest::newRow("none chosen") << QByteArray() << QStringList() << false << SubtitleMode::embed;
        // The stored words "srt" and "only" give beside and only, and the quoted list keeps pt-BR
        // with its region.
        QTest::newRow("two beside, automatic")
            << "[General]\nsubtitleLanguages=\"en,pt-BR\"\nautomaticSubtitles=true\nsubtitleMode=srt\n"_ba
            << QStringList{u"en"_s, u"pt-BR"_s} << true << SubtitleMode::beside;
        QTest::newRow("alone") << "[General]\nsubtitleLanguages=ar\nsubtitleMode=only\n"_ba
                               << QStringList{u"ar"_s} << false << SubtitleMode::only;
        // From "fr,,fr,e*,x|y" only fr is kept: the empty entry and the duplicate are dropped, and
        // the codes with * or | are refused. The unknown mode "burnt" gives embed.
        QTest::newRow("edited by hand, another version")
            << "[General]\nsubtitleLanguages=\"fr,,fr,e*,x|y\"\nsubtitleMode=burnt\n"_ba
            << QStringList{u"fr"_s} << false << SubtitleMode::embed;
    }

    void subtitles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, languages);
        QFETCH(bool, automatic);
        QFETCH(SubtitleMode, mode);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"Lumatrek.conf"_s);
        if (!file.isNull())
            QVERIFY(write(path, file));
        // SubtitleChoice is compared whole: the languages, the automatic flag and the mode.
        QCOMPARE(Preferences(path).subtitles(), (SubtitleChoice{languages, automatic, mode}));

        const auto other = dir.filePath(u"other.conf"_s);
        {
            Preferences preferences(other);
            QSignalSpy changed(&preferences, &Preferences::subtitleLanguagesChanged);
            preferences.setSubtitleLanguages(languages);
            preferences.setAutomaticSubtitles(automatic);
            preferences.setSubtitleMode(mode);
            // Setting what is already there (none, by default) says nothing.
            QCOMPARE(changed.size(), languages.isEmpty() ? 0 : 1);
        }
        QCOMPARE(Preferences(other).subtitles(), (SubtitleChoice{languages, automatic, mode}));
        const QSettings settings(other, QSettings::IniFormat);
        // QSettings reads the languages as one comma-joined string; when nothing is stored, the
        // empty result equals the join of an empty list.
        QCOMPARE(settings.value(u"subtitleLanguages"_s).toString(), languages.join(u','));
        // The default false stands in for a false that is not written to the file.
        QCOMPARE(settings.value(u"automaticSubtitles"_s, false).toBool(), automatic);
    }

    // The choices stored as words: read back as set, by this class and by QSettings; a word this version
    // does not know, or none, is the default.
    void choices_data()
    {
        using Appearance = Preferences::Appearance;
        using Close = Preferences::CloseWithDownloads;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Appearance>("appearance");
        QTest::addColumn<Close>("close");
        QTest::addColumn<bool>("preventSleep");
        // With nothing chosen: system appearance, ask when closing with downloads, and sleep
        // prevented.
        QTest::newRow("none chosen") << QByteArray() << Appearance::system << Close::ask << true;
        QTest::newRow("light, background, awake off")
            << "[General]\nappearance=light\ncloseWithDownloads=background\npreventSleep=false\n"_ba
            << Appearance::light << Close::background << false;
        QTest::newRow("dark, quit, awake on")
            << "[General]\nappearance=dark\ncloseWithDownloads=quit\npreventSleep=true\n"_ba
            << Appearance::dark << Close::quit << true;
        // Unknown words give the defaults, and "yes" is not read as a bool.
        QTest::newRow("words of another version")
            << "[General]\nappearance=sepia\ncloseWithDownloads=minimise\npreventSleep=yes\n"_ba
            << Appearance::system << Close::ask << true;
    }

    void choices()
    {
        QFETCH(QByteArray, file);
        QFETCH(Preferences::Appearance, appearance);
        QFETCH(Preferences::CloseWithDownloads, close);
        QFETCH(bool, preventSleep);
        QTemporaryDir dir;
        const auto path = dir.filePath(u"Lumatrek.conf"_s);
        if (!file.isNull())
            QVERIFY(write(path, file));
        QCOMPARE(Preferences(path).appearance(), appearance);
        QCOMPARE(Preferences(path).closeWithDownloads(), close);
        QCOMPARE(Preferences(path).preventSleep(), preventSleep);

        // Each value set elsewhere is read back, here and by QSettings (a default is not written).
        const auto other = dir.filePath(u"other.conf"_s);
        {
            Preferences preferences(other);
            preferences.setAppearance(appearance);
            preferences.setCloseWithDownloads(close);
            preferences.setPreventSleep(preventSleep);
        }
        const Preferences reread(other);
        QCOMPARE(reread.appearance(), appearance);
        QCOMPARE(reread.closeWithDownloads(), close);
        QCOMPARE(reread.preventSleep(), preventSleep);
        const QSettings settings(other, QSettings::IniFormat);
        // The default true is passed because a value equal to the default is not written.
        QCOMPARE(settings.value(u"preventSleep"_s, true).toBool(), preventSleep);
        // These lists give the word stored for each value, indexed by the enum's int, so their
        // order must follow the enums.
        const QStringList appearances{u"system"_s, u"light"_s, u"dark"_s};
        QCOMPARE(settings.value(u"appearance"_s, u"system"_s).toString(), appearances.at(int(appearance)));
        const QStringList closes{u"ask"_s, u"background"_s, u"quit"_s};
        QCOMPARE(settings.value(u"closeWithDownloads"_s, u"ask"_s).toString(), closes.at(int(close)));
    }

    // One signal per change, with the new value; setting the value already stored says nothing.
    void signalsOnlyOnChange()
    {
        QTemporaryDir dir;
        Preferences preferences(dir.filePath(u"Lumatrek.conf"_s));
        QSignalSpy language(&preferences, &Preferences::languageChanged);
        QSignalSpy parallel(&preferences, &Preferences::parallelChanged);
        QSignalSpy geometry(&preferences, &Preferences::windowGeometryChanged);
        QSignalSpy appearance(&preferences, &Preferences::appearanceChanged);
        QSignalSpy awake(&preferences, &Preferences::preventSleepChanged);
        QSignalSpy failed(&preferences, &Preferences::saveFailed);
        // Setting a default that was never stored says nothing either.
        preferences.setPreventSleep(true);
        // The loop sets every value twice. Each spy must record one emission carrying the new
        // value, so the second round says nothing.
        for (int i = 0; i < 2; ++i) {
            preferences.setLanguage(u"ja"_s);
            preferences.setParallel(5);
            preferences.setWindowGeometry(storedGeometry);
            preferences.setAppearance(Preferences::Appearance::light);
            preferences.setPreventSleep(false);
        }
        QCOMPARE(language, (QList<QVariantList>{{u"ja"_s}}));
        QCOMPARE(parallel, (QList<QVariantList>{{5}}));
        QCOMPARE(geometry, (QList<QVariantList>{{storedGeometry}}));
        QCOMPARE(appearance, (QList<QVariantList>{{QVariant::fromValue(Preferences::Appearance::light)}}));
        QCOMPARE(awake, (QList<QVariantList>{{false}}));
        // In a writable folder no write fails, so saveFailed never comes.
        QCOMPARE(failed.size(), 0);
    }

    // On a really full file system: the previous file stays byte for byte with nothing half written
    // beside it, the failure is said with the system's reason, and the choice holds for this run.
    void fullDiskKeepsThePreviousFile()
    {
        const auto folder = m_dir.filePath(u"full"_s);
        QVERIFY(QDir().mkpath(folder));
        // When PrivateTmpfs reports an error, the test is skipped and that text is given as the
        // reason.
        const PrivateTmpfs tmpfs(folder, 64);
        if (!tmpfs.error().isEmpty())
            QSKIP(qPrintable(tmpfs.error()));
        const auto path = QDir(folder).filePath(u"Lumatrek.conf"_s);
        QVERIFY(write(path, contents(testsDir() + u"/core/Lumatrek-0.9.2.conf"_s)));
        const auto good = contents(path);

        Preferences preferences(path);
        // The file system is filled only after the object has read the file, so the first write
        // after this has no room.
        QVERIFY(fillFileSystem(folder));
        QSignalSpy failed(&preferences, &Preferences::saveFailed);
        QSignalSpy changed(&preferences, &Preferences::languageChanged);
        preferences.setLanguage(u"ar"_s);
        // saveFailed carries the system's text for ENOSPC, decoded from the local 8-bit encoding.
        QCOMPARE(failed, (QList<QVariantList>{{QString::fromLocal8Bit(std::strerror(ENOSPC))}}));
        // The change is still announced and kept in memory even though it could not be stored.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(preferences.language(), u"ar"_s);
        QCOMPARE(contents(path), good);
        // The listing includes hidden files, and only filler and the preferences file are there,
        // so a failed save leaves no partial file beside them.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"filler"_s, u"Lumatrek.conf"_s}));
        // A new reader still gets the language from the untouched file.
        QCOMPARE(Preferences(path).language(), u"de"_s);

        // Once there is room again, the next change writes what was chosen meanwhile as well.
        QVERIFY(QFile::remove(QDir(folder).filePath(u"filler"_s)));
        // With room again, this write stores the whole state, so the language chosen during the
        // failure is stored too and no new failure comes.
        preferences.setFormat(u"MP3"_s);
        QCOMPARE(failed.size(), 1);
        const Preferences reread(path);
        QCOMPARE(reread.language(), u"ar"_s);
        QCOMPARE(reread.format(), u"MP3"_s);
        // The geometry from the fixture survives both writes.
        QCOMPARE(reread.windowGeometry(), storedGeometry);
    }
};

QTEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
