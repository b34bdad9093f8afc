// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VideoJob.h"

#include <QRegularExpression>

#include <QLocale>
#include <QStringList>

#include <utility>

namespace {

// These words are what the queue file and the preferences store. A stored word that matches no
// entry reads back as nullopt.
constexpr std::pair<FileNaming, QStringView> namingTokens[] = {
    {FileNaming::titleAndId, u"title-id"},
    {FileNaming::title, u"title"},
    {FileNaming::channelFolder, u"channel-title"},
    {FileNaming::dateAndTitle, u"date-title"},
};

constexpr std::pair<Compatibility, QStringView> compatibilityTokens[] = {
    {Compatibility::bestQuality, u"best"},
    {Compatibility::playsEverywhere, u"everywhere"},
    {Compatibility::lighter, u"lighter"},
};

constexpr std::pair<ChapterHandling, QStringView> chapterTokens[] = {
    {ChapterHandling::embed, u"embed"},
    {ChapterHandling::split, u"split"},
    {ChapterHandling::ignore, u"ignore"},
};

// The beside mode is stored as "srt", not under its enumerator's name.
constexpr std::pair<SubtitleMode, QStringView> subtitleModeTokens[] = {
    {SubtitleMode::embed, u"embed"},
    {SubtitleMode::beside, u"srt"},
    {SubtitleMode::only, u"only"},
};

// Codes withdrawn from ISO 639-1 that sites still give (YouTube names Hebrew "iw"), with today's.
constexpr std::pair<QStringView, QStringView> withdrawnCodes[] = {
    {u"iw", u"he"}, {u"in", u"id"}, {u"ji", u"yi"}, {u"jw", u"jv"}};

// Only ASCII letters count here; QChar::isLetter would also accept letters such as "é".
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The language part of a code, lower case, in today's spelling.
QString primaryLanguage(QStringView code)
{
    // indexOf gives -1 when there is no dash, and left(-1) keeps the whole view. So "en-GB" gives
    // "en", and "IW" gives "iw", which the loop below turns into "he".
    auto primary = code.left(code.indexOf(u'-')).toString().toLower();
    for (const auto &[withdrawn, current] : withdrawnCodes) {
        if (primary == withdrawn)
            return current.toString();
    }
    return primary;
}

} // namespace

// The table covers every enumerator. Q_UNREACHABLE marks any other value as impossible, and the
// return after it only satisfies the compiler.
QString tokenOfSubtitleMode(SubtitleMode mode)
{
    for (const auto &[known, token] : subtitleModeTokens) {
        if (known == mode)
            return token.toString();
    }
    Q_UNREACHABLE();
    return {};
}

// The match is exact and case-sensitive, so "SRT" names no mode.
std::optional<SubtitleMode> subtitleModeOfToken(QStringView token)
{
    for (const auto &[mode, known] : subtitleModeTokens) {
        if (known == token)
            return mode;
    }
    return std::nullopt;
}

bool isLanguageCode(QStringView code)
{
    const auto parts = code.split(u'-');
    // The whole code is capped at 35 characters, and its first part must have 2 or 3 characters.
    // split always gives at least one part, so first() exists even for an empty code, which then
    // fails the length test.
    if (code.size() > 35 || parts.first().size() < 2 || parts.first().size() > 3)
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto &part = parts.at(i);
        if (part.isEmpty() || part.size() > 8)
            return false;
        for (const QChar c : part) {
            // The first part takes letters only, and later parts take letters or digits. So
            // "es-419" passes, while "e1" fails, and so does "en--US" because of its empty part.
            if (!isAsciiLetter(c) && (i == 0 || !(c >= u'0' && c <= u'9')))
                return false;
        }
    }
    return true;
}

QStringList languageSpellings(QStringView code)
{
    // The code as given comes first, then its other spelling: "he-IL" gives "he-IL" and "iw-IL".
    // Unlike primaryLanguage, this match is case-sensitive, so "IW" gets no second spelling.
    QStringList spellings{code.toString()};
    const auto dash = code.indexOf(u'-');
    const auto primary = dash < 0 ? code : code.first(dash);
    const auto region = dash < 0 ? QString() : code.sliced(dash).toString();
    for (const auto &[withdrawn, current] : withdrawnCodes) {
        if (primary == withdrawn)
            spellings << current.toString() + region;
        else if (primary == current)
            spellings << withdrawn.toString() + region;
    }
    return spellings;
}

bool sameLanguage(QStringView one, QStringView other)
{
    const auto first = primaryLanguage(one);
    const auto second = primaryLanguage(other);
    // The primary parts are compared after lower-casing and updating withdrawn codes, so "en-GB"
    // and "EN" match here, and so do "iw" and "he".
    if (first == second)
        return true;
    // "en" and "eng", "de", "deu" and "ger": one language for QLocale, which knows both forms.
    const auto language = QLocale::codeToLanguage(first, QLocale::AnyLanguageCode);
    // AnyLanguage means QLocale knows neither code. Without this test, two unknown codes would
    // count as one language.
    return language != QLocale::AnyLanguage &&
           language == QLocale::codeToLanguage(second, QLocale::AnyLanguageCode);
}

QString textOfSubtitles(const SubtitleChoice &choice)
{
    // The choice {beside, automatic, [en, fr]} becomes "srt/auto/en,fr". A choice with no
    // languages leaves an empty last part: "embed/manual/".
    return QStringList{tokenOfSubtitleMode(choice.mode),
                       choice.automatic ? QStringLiteral("auto") : QStringLiteral("manual"),
                       choice.languages.join(QLatin1Char(','))}
        .join(QLatin1Char('/'));
}

std::optional<SubtitleChoice> subtitlesOfText(QStringView text)
{
    const auto parts = text.split(QLatin1Char('/'));
    // A language list never holds "/", so any count of parts other than three is a text of another
    // form.
    if (parts.size() != 3)
        return std::nullopt;
    SubtitleChoice choice;
    choice.mode = subtitleModeOfToken(parts[0]).value_or(SubtitleMode::embed);
    // Anything other than "auto" reads as manual.
    choice.automatic = parts[1] == QLatin1String("auto");
    // An empty third part splits into one empty code, which isLanguageCode rejects, so
    // "embed/manual/" reads back with no languages. Duplicates keep their first place.
    for (const auto &code : parts[2].split(QLatin1Char(','))) {
        if (isLanguageCode(code) && !choice.languages.contains(code))
            choice.languages << code.toString();
    }
    return choice;
}

QString tokenOfChapters(ChapterHandling chapters)
{
    for (const auto &[known, token] : chapterTokens) {
        if (known == chapters)
            return token.toString();
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<ChapterHandling> chaptersOfToken(QStringView token)
{
    for (const auto &[chapters, known] : chapterTokens) {
        if (known == token)
            return chapters;
    }
    return std::nullopt;
}

QString tokenOfCompatibility(Compatibility compatibility)
{
    for (const auto &[known, token] : compatibilityTokens) {
        if (known == compatibility)
            return token.toString();
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<Compatibility> compatibilityOfToken(QStringView token)
{
    for (const auto &[compatibility, known] : compatibilityTokens) {
        if (known == token)
            return compatibility;
    }
    return std::nullopt;
}

QString textOfFacts(const MediaFacts &facts)
{
    // Joined rather than filled in with arg(): a codec name may itself hold "%1".
    QStringList parts{facts.video, facts.audio, QString::number(facts.height), QString::number(facts.size)};
    // Left out when there are none, so that such facts keep the form that earlier versions read.
    if (!facts.subtitles.isEmpty())
        parts << facts.subtitles.join(QLatin1Char(','));
    // The facts {h264, aac, 1080, 123456, [eng]} give "h264/aac/1080/123456/eng". An audio-only
    // file of unknown size gives "/aac/0/-1".
    return parts.join(QLatin1Char('/'));
}

std::optional<MediaFacts> factsOfText(QStringView text)
{
    const auto parts = text.split(QLatin1Char('/'));
    // There are four parts for facts without subtitles and five with them. A codec name holding
    // "/" would split into more parts and fail to read.
    if (parts.size() != 4 && parts.size() != 5)
        return std::nullopt;
    MediaFacts facts;
    facts.video = parts[0].toString();
    facts.audio = parts[1].toString();
    bool heightRead = false;
    bool sizeRead = false;
    facts.height = parts[2].toInt(&heightRead);
    facts.size = parts[3].toLongLong(&sizeRead);
    // -1 is the only negative size allowed, standing for unknown; a negative height is never
    // allowed.
    if (!heightRead || !sizeRead || facts.height < 0 || facts.size < -1)
        return std::nullopt;
    if (parts.size() == 5) {
        // Unlike subtitlesOfText, one bad code rejects the whole text instead of being dropped,
        // and an empty fifth part fails as well.
        for (const auto &code : parts[4].split(QLatin1Char(','))) {
            if (!isLanguageCode(code))
                return std::nullopt;
            facts.subtitles << code.toString();
        }
    }
    return facts;
}

QString tokenOfNaming(FileNaming naming)
{
    for (const auto &[known, token] : namingTokens) {
        if (known == naming)
            return token.toString();
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<FileNaming> namingOfToken(QStringView token)
{
    for (const auto &[naming, known] : namingTokens) {
        if (known == token)
            return naming;
    }
    return std::nullopt;
}

bool isFormatIdList(const QString &ids)
{
    // The expression is static, so it is compiled once. Being anchored, it must match the whole
    // text: one to four ids of 1 to 64 characters, taken from letters, digits, "_", "." and "-",
    // joined by "+". "137+140" passes; "bv*+ba" and "137/best" do not.
    static const QRegularExpression list(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_.-]{1,64}(\\+[A-Za-z0-9_.-]{1,64}){0,3}")));
    return list.match(ids).hasMatch();
}

QString idText(const QUuid &id)
{
    // QUuid writes lower-case hexadecimal; toUpper gives the one form that stored names are
    // compared in.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

VideoJob VideoJob::create(const QString &url, const QString &title, const QString &quality,
                          const QString &format, const QString &folder, const Tags &tags,
                          const QString &cover, FileNaming naming)
{
    // The job starts from the member defaults, so each created job gets a fresh id from
    // createUuid, is waiting, takes any codec, embeds chapters and has no subtitles until these
    // are set.
    VideoJob job;
    job.url = url;
    job.title = title;
    job.quality = quality;
    job.format = format;
    job.folder = folder;
    job.tags = tags;
    job.cover = cover;
    job.naming = naming;
    return job;
}
