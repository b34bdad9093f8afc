// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Preferences.h"

#include "core/Files.h"
#include "core/Languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// The keys as they appear in the file; downloadNewVideos is stored under
// "subscriptionAutoDownload".
const QString languageKey = QStringLiteral("appLanguage");
const QString qualityKey = QStringLiteral("quality");
const QString formatKey = QStringLiteral("format");
const QString compatibilityKey = QStringLiteral("compatibility");
const QString mp3BitrateKey = QStringLiteral("mp3Bitrate");
const QString subtitleLanguagesKey = QStringLiteral("subtitleLanguages");
const QString automaticSubtitlesKey = QStringLiteral("automaticSubtitles");
const QString subtitleModeKey = QStringLiteral("subtitleMode");
const QString folderKey = QStringLiteral("folder");
const QString parallelKey = QStringLiteral("parallel");
const QString fileNamingKey = QStringLiteral("fileNaming");
const QString cookiesBrowserKey = QStringLiteral("cookiesBrowser");
const QString windowGeometryKey = QStringLiteral("windowGeometry");
const QString appearanceKey = QStringLiteral("appearance");
const QString closeWithDownloadsKey = QStringLiteral("closeWithDownloads");
const QString preventSleepKey = QStringLiteral("preventSleep");
const QString speedLimitKey = QStringLiteral("speedLimit");
const QString proxyKey = QStringLiteral("proxy");
const QString fragmentsKey = QStringLiteral("concurrentFragments");
const QString ytdlpChannelKey = QStringLiteral("ytdlpChannel");
const QString ytdlpAutoUpdateKey = QStringLiteral("ytdlpAutoUpdate");
const QString ytdlpLastLookKey = QStringLiteral("ytdlpLastLook");
const QString ytdlpLatestKey = QStringLiteral("ytdlpLatest");
const QString subscriptionCheckHoursKey = QStringLiteral("subscriptionCheckHours");
const QString downloadNewVideosKey = QStringLiteral("subscriptionAutoDownload");
const QString chaptersKey = QStringLiteral("chapters");
const QString sponsorBlockKey = QStringLiteral("sponsorBlock");
const QString sponsorCategoriesKey = QStringLiteral("sponsorBlockCategories");
// The only intervals subscriptionCheckHours accepts; any other stored number reads as
// defaultCheckHours.
constexpr int checkHourChoices[] = {0, 1, 6, 24};
constexpr int defaultCheckHours = 6;

// A whole number stored as text within [lowest, highest], else `fallback` (a value edited by hand out of
// the picker's range is not taken).
int storedNumber(const QVariant &stored, int lowest, int highest, int fallback)
{
    // A value such as "12abc" fails toInt and gives the fallback, as does "0" for a range that
    // starts at 1.
    bool number = false;
    const int value = stored.toString().toInt(&number);
    return number && value >= lowest && value <= highest ? value : fallback;
}

// The words a choice is stored as, in the order of its enum.
const QString appearanceWords[] = {QStringLiteral("system"), QStringLiteral("light"), QStringLiteral("dark")};
// A choice's index is its enum value: the setters index these arrays with int(choice), so each
// array's order must match its enum.
const QString closeWords[] = {QStringLiteral("ask"), QStringLiteral("background"), QStringLiteral("quit")};
const QString channelWords[] = {QStringLiteral("stable"), QStringLiteral("nightly")};
const QString sponsorBlockWords[] = {QStringLiteral("mark"), QStringLiteral("remove"), QStringLiteral("off")};

// The choice whose word is stored, or the first (the default) for anything else.
template<typename Choice, std::size_t count>
Choice choiceOf(const QVariant &stored, const QString (&words)[count])
{
    // A missing or unknown word gives index 0.
    const auto found = std::find(std::begin(words), std::end(words), stored.toString());
    return Choice(found == std::end(words) ? 0 : found - std::begin(words));
}

// Tests a text character; hexValue and octalValue work on the raw bytes read back.
bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 ends a run of digits in decodeValue.
    return -1;
}

int octalValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One value as QSettings escapes it in an INI file. Texts go out as UTF-8; the "@ByteArray(…)" form
// keeps every byte as one character, and those outside printable ASCII are written as \x escapes. A hex
// escape runs on through every hex digit that follows, so a digit right after one is escaped as well.
void appendValue(QByteArray &out, const QString &text, bool bytes)
{
    // Where this value starts in `out`, so that quotes can be put around it alone.
    const auto start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u';' || u == u',' || u == u'=')
            needsQuotes = true;
        // While the flag is set, every hex digit is escaped too: character 0x01 followed by "23"
        // becomes "\x1\x32\x33", which reads back as three characters.
        if (escapeNextIfDigit && isHexDigit(u)) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (u) {
        case u'\0':
            // When read back, "\0" starts an octal run, so a digit right after it must not stay
            // bare.
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        // Escaped so that decodeValue neither drops the quote nor takes the backslash for the
        // start of an escape.
        case u'\\':
            out += '\\';
            out += char(u);
            break;
        default:
            // Control characters are always hex. In the byte form, every character from 0x7F up
            // stands for one byte and is hex as well: byte 0xC3 becomes "\xc3".
            if (u <= 0x1f || (u >= 0x7f && bytes)) {
                out += "\\x" + QByteArray::number(u, 16);
                escapeNextIfDigit = true;
            } else if (bytes || u < 0x80) {
                out += char(u);
            } else {
                // A text character from 0x80 up goes out as its UTF-8 bytes.
                out += QByteArray(toUtf8(QStringView(&c, 1)));
            }
        }
    }
    // Quoted, a comma does not split the value into a list, nor are the spaces at its ends trimmed.
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        // Only the first and last byte of this value are tested, not those of the whole line.
        out.insert(start, '"');
        out += '"';
    }
}

QByteArray encodePreferences(const QMap<QString, QVariant> &values)
{
    // Every value goes into the one [General] section that decodePreferences reads.
    QByteArray out("[General]\n");
    // QMap iterates in key order, so the file lists its keys sorted.
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
        out += entry.key().toLatin1() + '=';
        // Byte arrays, such as the window geometry, take QSettings' "@ByteArray(…)" form.
        if (entry->typeId() == QMetaType::QByteArray) {
            // fromLatin1 makes each byte one character from 0 to 255, which appendValue writes
            // back as that same byte.
            appendValue(out,
                        QStringLiteral("@ByteArray(") + QString::fromLatin1(entry->toByteArray()) +
                            QLatin1Char(')'),
                        true);
        } else {
            // "@foo" is written "@@foo", and decodeValue removes one "@" again.
            auto text = entry->toString();
            // A text that starts with "@" would read as one of QSettings' typed forms.
            if (text.startsWith(QLatin1Char('@')))
                text.prepend(QLatin1Char('@'));
            appendValue(out, text, false);
        }
        out += '\n';
    }
    return out;
}

// One value as QSettings reads it back: quotes dropped, escapes undone (a hex or octal escape runs on
// through every digit that follows), UTF-8 decoded, then "@ByteArray(…)" as bytes, "@@" as "@".
QVariant decodeValue(QByteArrayView raw)
{
    QString text;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    qsizetype i = 0;
    while (i < raw.size()) {
        const char c = raw.at(i++);
        // A bare quote is dropped wherever it is; a literal one arrives as an escaped \".
        if (c == '"')
            continue;
        if (c != '\\') {
            // The run of plain bytes up to the next backslash or quote is decoded as UTF-8 in one
            // piece.
            auto end = i;
            while (end < raw.size() && raw.at(end) != '\\' && raw.at(end) != '"')
                ++end;
            // The slice starts at i - 1 because the first byte of the run was already taken.
            text += fromUtf8(raw.sliced(i - 1, end - i + 1));
            i = end;
            continue;
        }
        // A backslash as the last byte is dropped.
        if (i >= raw.size())
            break;
        const char escaped = raw.at(i++);
        static constexpr std::pair<char, char16_t> named[] = {
            {'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'},  {'r', u'\r'}, {'t', u'\t'},
            {'v', u'\v'}, {'"', u'"'},  {'?', u'?'},  {'\'', u'\''}, {'\\', u'\\'}};
        const auto found = std::find_if(std::begin(named), std::end(named),
                                        [escaped](const auto &entry) { return entry.first == escaped; });
        if (found != std::end(named)) {
            text += QChar(found->second);
        } else if (escaped == 'x' || octalValue(escaped) >= 0) {
            // "\x41" and "\101" both give "A"; in the octal case the escaped character is itself
            // the first digit.
            const bool hex = escaped == 'x';
            char16_t value = hex ? 0 : char16_t(octalValue(escaped));
            // A "\x" followed by no hex digit adds nothing.
            bool digits = !hex;
            for (; i < raw.size(); ++i) {
                const int digit = hex ? hexValue(raw.at(i)) : octalValue(raw.at(i));
                // The first byte that is not a digit of the base ends the run and is then read
                // normally.
                if (digit < 0)
                    break;
                // The char16_t keeps only the low 16 bits of a long run.
                value = char16_t(value * (hex ? 16 : 8) + digit);
                digits = true;
            }
            if (digits)
                text += QChar(value);
        }
    }
    if (text.startsWith(QLatin1Char('@'))) {
        // 11 is the length of "@ByteArray("; toLatin1 turns each character back into one byte.
        if (text.startsWith(QLatin1String("@ByteArray(")) && text.endsWith(QLatin1Char(')')))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        // "@@x" becomes "@x"; any other text that starts with "@" is returned as it is.
        if (text.startsWith(QLatin1String("@@")))
            return text.sliced(1);
    }
    return text;
}

// The values of the [General] section (where QSettings keeps keys outside any group), by key.
QMap<QString, QVariant> decodePreferences(const QByteArray &file)
{
    QMap<QString, QVariant> values;
    // Keys before any section header count as [General].
    bool general = true;
    for (const auto &line : file.split('\n')) {
        const auto trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';'))
            continue;
        if (trimmed.startsWith('[')) {
            // Any other section stops the collection until a "[General]" header comes again.
            general = trimmed == "[General]";
            continue;
        }
        const auto equals = trimmed.indexOf('=');
        // A line without '=', or with nothing before it, is skipped; a key seen twice keeps its
        // last value.
        if (general && equals > 0)
            values.insert(QString::fromUtf8(trimmed.first(equals).trimmed()),
                          decodeValue(QByteArrayView(trimmed).sliced(equals + 1).trimmed()));
    }
    return values;
}

} // namespace

Preferences::Preferences(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
    // Read here rather than through QSettings, which keeps what it read of a file for the whole process
    // and may take a file rewritten within the same clock tick, at the same size, for the one it knows.
    QFile file(m_path);
    // Without a readable file, m_values stays empty and the getters fall back to their defaults.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Keys of other versions are kept too, and written back with the rest.
    m_values = decodePreferences(file.readAll());
}

QString Preferences::defaultPath()
{
    auto base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // ~/.config is used when Qt finds no configuration location.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Lumatrek/Lumatrek.conf");
}

bool Preferences::store(const QString &key, const QVariant &value)
{
    // An unchanged value is not written and returns false, so the setters that test the result
    // emit nothing.
    if (m_values.value(key) == value)
        return false;
    // The value is kept in memory before the write and reported as changed even when saving fails;
    // the failure reaches only saveFailed.
    m_values.insert(key, value);
    // The whole map is written each time, keys of other versions included.
    auto error = createFolder(QFileInfo(m_path).absolutePath());
    if (error.isEmpty())
        error = writeFileAtomically(m_path, encodePreferences(m_values));
    if (!error.isEmpty())
        emit saveFailed(error);
    return true;
}

QString Preferences::language() const
{
    const auto value = stored(languageKey);
    // Without a stored value, the system's preference is asked at each call, so the language
    // follows the system until one is chosen.
    return value.isValid() ? value.toString() : systemPreferredLanguage();
}

void Preferences::setLanguage(const QString &code)
{
    if (store(languageKey, code))
        emit languageChanged(code);
}

QString Preferences::quality() const
{
    return m_values.value(qualityKey, QStringLiteral("1440")).toString();
}

void Preferences::setQuality(const QString &quality)
{
    if (store(qualityKey, quality))
        emit qualityChanged(quality);
}

QString Preferences::format() const
{
    return m_values.value(formatKey, QStringLiteral("MP4")).toString();
}

void Preferences::setFormat(const QString &format)
{
    if (store(formatKey, format))
        emit formatChanged(format);
}

Compatibility Preferences::compatibilityFor(const QString &format) const
{
    if (const auto chosen = compatibilityOfToken(stored(compatibilityKey).toString()))
        return *chosen;
    // With no recognised choice stored, MP4 gets playsEverywhere and every other format gets
    // bestQuality.
    return format == QLatin1String("MP4") ? Compatibility::playsEverywhere : Compatibility::bestQuality;
}

void Preferences::setCompatibility(Compatibility compatibility)
{
    if (store(compatibilityKey, tokenOfCompatibility(compatibility)))
        emit compatibilityChanged(compatibility);
}

int Preferences::mp3Bitrate() const
{
    const auto kilobits = stored(mp3BitrateKey).toString().toInt();
    // Only these four bitrates are taken; any other stored value reads as 0.
    return kilobits == 128 || kilobits == 192 || kilobits == 256 || kilobits == 320 ? kilobits : 0;
}

void Preferences::setMp3Bitrate(int kilobits)
{
    // Stored as text, as every number here is; a bitrate outside the four reads back as 0.
    if (store(mp3BitrateKey, QString::number(kilobits)))
        emit mp3BitrateChanged(kilobits);
}

SubtitleChoice Preferences::subtitles() const
{
    // Read through the three getters, so each part is filtered as they filter it.
    return {subtitleLanguages(), automaticSubtitles(), subtitleMode()};
}

QStringList Preferences::subtitleLanguages() const
{
    // Codes edited by hand into something else are not taken.
    QStringList codes;
    // Split on commas, with unknown codes and repeats dropped and the first order kept.
    for (const auto &code : stored(subtitleLanguagesKey).toString().split(QLatin1Char(','))) {
        if (isLanguageCode(code) && !codes.contains(code))
            codes << code;
    }
    return codes;
}

void Preferences::setSubtitleLanguages(const QStringList &codes)
{
    // Compared with the filtered list read back, so setting a list equal to what is read writes
    // nothing; the signal carries `codes` as given.
    if (codes != subtitleLanguages() && store(subtitleLanguagesKey, codes.join(QLatin1Char(','))))
        emit subtitleLanguagesChanged(codes);
}

bool Preferences::automaticSubtitles() const
{
    // toBool reads the stored "true" or "false"; an unset value is false.
    return stored(automaticSubtitlesKey).toBool();
}

void Preferences::setAutomaticSubtitles(bool automatic)
{
    // Compared first: store alone would write "false" over an unset value, which already reads as
    // false.
    if (automatic != automaticSubtitles() &&
        store(automaticSubtitlesKey, automatic ? QStringLiteral("true") : QStringLiteral("false")))
        emit automaticSubtitlesChanged(automatic);
}

SubtitleMode Preferences::subtitleMode() const
{
    // An unknown or missing word falls back to embed.
    return subtitleModeOfToken(stored(subtitleModeKey).toString()).value_or(SubtitleMode::embed);
}

void Preferences::setSubtitleMode(SubtitleMode mode)
{
    if (mode != subtitleMode() && store(subtitleModeKey, tokenOfSubtitleMode(mode)))
        emit subtitleModeChanged(mode);
}

QString Preferences::folder() const
{
    const auto value = stored(folderKey);
    if (value.isValid())
        return value.toString();
    // The default is MoviesLocation plus "/Lumatrek", and it is not created here.
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QStringLiteral("/Lumatrek");
}

void Preferences::setFolder(const QString &folder)
{
    if (store(folderKey, folder))
        emit folderChanged(folder);
}

int Preferences::parallel() const
{
    return storedNumber(stored(parallelKey), 1, mostParallel, defaultParallel);
}

void Preferences::setParallel(int parallel)
{
    // Not range-checked here; parallel() applies the range when reading.
    if (store(parallelKey, QString::number(parallel)))
        emit parallelChanged(parallel);
}

FileNaming Preferences::fileNaming() const
{
    // A word of another version, or edited by hand, is not taken.
    return namingOfToken(stored(fileNamingKey).toString()).value_or(FileNaming::titleAndId);
}

void Preferences::setFileNaming(FileNaming naming)
{
    if (store(fileNamingKey, tokenOfNaming(naming)))
        emit fileNamingChanged(naming);
}

QString Preferences::cookiesBrowser() const
{
    return stored(cookiesBrowserKey).toString();
}

void Preferences::setCookiesBrowser(const QString &browser)
{
    if (store(cookiesBrowserKey, browser))
        emit cookiesBrowserChanged(browser);
}

QByteArray Preferences::windowGeometry() const
{
    return stored(windowGeometryKey).toByteArray();
}

void Preferences::setWindowGeometry(const QByteArray &geometry)
{
    // Kept as a QByteArray, so it is written in the "@ByteArray(…)" form and read back as bytes.
    if (store(windowGeometryKey, geometry))
        emit windowGeometryChanged(geometry);
}

Preferences::Appearance Preferences::appearance() const
{
    return choiceOf<Appearance>(stored(appearanceKey), appearanceWords);
}

void Preferences::setAppearance(Appearance appearance)
{
    // Compared with the choice as read, then stored as its word, indexed by the enum value.
    if (appearance != this->appearance() && store(appearanceKey, appearanceWords[int(appearance)]))
        emit appearanceChanged(appearance);
}

Preferences::CloseWithDownloads Preferences::closeWithDownloads() const
{
    return choiceOf<CloseWithDownloads>(stored(closeWithDownloadsKey), closeWords);
}

void Preferences::setCloseWithDownloads(CloseWithDownloads choice)
{
    if (choice != closeWithDownloads() && store(closeWithDownloadsKey, closeWords[int(choice)]))
        emit closeWithDownloadsChanged(choice);
}

bool Preferences::preventSleep() const
{
    // Read and written as QSettings does a bool.
    const auto value = stored(preventSleepKey);
    // An unset value means true.
    return !value.isValid() || value.toBool();
}

void Preferences::setPreventSleep(bool prevent)
{
    // Compared first, so that setting the default true over an unset value writes nothing.
    if (prevent != preventSleep() &&
        store(preventSleepKey, prevent ? QStringLiteral("true") : QStringLiteral("false")))
        emit preventSleepChanged(prevent);
}

int Preferences::speedLimit() const
{
    // Any whole number from 0 up; a negative or unreadable value reads as 0.
    return storedNumber(stored(speedLimitKey), 0, std::numeric_limits<int>::max(), 0);
}

void Preferences::setSpeedLimit(int kibibytesPerSecond)
{
    if (kibibytesPerSecond != speedLimit() && store(speedLimitKey, QString::number(kibibytesPerSecond)))
        emit speedLimitChanged(kibibytesPerSecond);
}

QString Preferences::proxy() const
{
    return stored(proxyKey).toString();
}

void Preferences::setProxy(const QString &proxy)
{
    // Compared as text first: an unset proxy reads as empty, so setting an empty one writes
    // nothing, whereas store alone would see an invalid value as different from an empty text.
    if (proxy != this->proxy() && store(proxyKey, proxy))
        emit proxyChanged(proxy);
}

int Preferences::fragments() const
{
    return storedNumber(stored(fragmentsKey), 1, mostFragments, defaultFragments);
}

void Preferences::setFragments(int fragments)
{
    if (fragments != this->fragments() && store(fragmentsKey, QString::number(fragments)))
        emit fragmentsChanged(fragments);
}

Preferences::YtDlpChannel Preferences::ytdlpChannel() const
{
    return choiceOf<YtDlpChannel>(stored(ytdlpChannelKey), channelWords);
}

void Preferences::setYtDlpChannel(YtDlpChannel channel)
{
    if (channel != ytdlpChannel() && store(ytdlpChannelKey, channelWords[int(channel)]))
        emit ytdlpChannelChanged(channel);
}

bool Preferences::ytdlpAutoUpdate() const
{
    return stored(ytdlpAutoUpdateKey).toBool();
}

void Preferences::setYtDlpAutoUpdate(bool automatic)
{
    if (automatic != ytdlpAutoUpdate() &&
        store(ytdlpAutoUpdateKey, automatic ? QStringLiteral("true") : QStringLiteral("false")))
        emit ytdlpAutoUpdateChanged(automatic);
}

QDate Preferences::ytdlpLastLook() const
{
    // An unset or malformed date gives an invalid QDate.
    return QDate::fromString(stored(ytdlpLastLookKey).toString(), Qt::ISODate);
}

QString Preferences::ytdlpLatest() const
{
    return stored(ytdlpLatestKey).toString();
}

void Preferences::setYtDlpLook(const QDate &day, const QString &latest)
{
    // Two separate writes of the file, and no signal.
    store(ytdlpLastLookKey, day.toString(Qt::ISODate));
    store(ytdlpLatestKey, latest);
}

int Preferences::subscriptionCheckHours() const
{
    const auto hours = storedNumber(stored(subscriptionCheckHoursKey), 0, 24, defaultCheckHours);
    // The value must be within 0 to 24 and also one of the choices: a stored 12 reads as 6.
    return std::find(std::begin(checkHourChoices), std::end(checkHourChoices), hours) !=
                   std::end(checkHourChoices)
               ? hours
               : defaultCheckHours;
}

void Preferences::setSubscriptionCheckHours(int hours)
{
    if (hours != subscriptionCheckHours() && store(subscriptionCheckHoursKey, QString::number(hours)))
        emit subscriptionCheckHoursChanged(hours);
}

bool Preferences::downloadNewVideos() const
{
    return stored(downloadNewVideosKey).toBool();
}

void Preferences::setDownloadNewVideos(bool download)
{
    // No signal is emitted for this one.
    if (download != downloadNewVideos())
        store(downloadNewVideosKey, download ? QStringLiteral("true") : QStringLiteral("false"));
}

ChapterHandling Preferences::chapters() const
{
    // An unknown or missing word falls back to embed.
    return chaptersOfToken(stored(chaptersKey).toString()).value_or(ChapterHandling::embed);
}

void Preferences::setChapters(ChapterHandling chapters)
{
    if (store(chaptersKey, tokenOfChapters(chapters)))
        emit chaptersChanged(chapters);
}

SponsorBlock Preferences::sponsorBlock() const
{
    // The categories start empty and are filled below.
    SponsorBlock sponsorBlock{choiceOf<SponsorBlock::Mode>(stored(sponsorBlockKey), sponsorBlockWords), {}};
    const auto categories = stored(sponsorCategoriesKey);
    // No stored list means every known category.
    if (!categories.isValid())
        return {sponsorBlock.mode, allSponsorCategories()};
    // In the order of the known categories, without a name of another version.
    const auto chosen = categories.toString().split(QLatin1Char(','));
    // The result follows the order of allSponsorCategories, and names it does not know are
    // dropped.
    for (const auto &name : allSponsorCategories()) {
        if (chosen.contains(name))
            sponsorBlock.categories << name;
    }
    return sponsorBlock;
}

void Preferences::setSponsorBlock(const SponsorBlock &sponsorBlock)
{
    // Compared with the normalised reading, so an equal choice writes nothing.
    if (sponsorBlock == this->sponsorBlock())
        return;
    store(sponsorBlockKey, sponsorBlockWords[int(sponsorBlock.mode)]);
    store(sponsorCategoriesKey, sponsorBlock.categories.join(QLatin1Char(',')));
    // Emitted after both writes, even when one failed, since store reports a change either way.
    emit sponsorBlockChanged(sponsorBlock);
}
