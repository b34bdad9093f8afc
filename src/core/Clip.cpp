// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Clip.h"

#include <QChar>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

// Past this many digits, a leading field is too long whatever they are; below it, its value in
// milliseconds still fits a qint64.
constexpr qsizetype mostLeadingDigits = 12;

// The time typed, with its digits and separators in ASCII, or nothing for a character that is neither.
std::optional<QString> asciiForm(QStringView text)
{
    // Any Unicode decimal digit becomes its ASCII digit, so digits from other scripts parse like
    // Latin ones.
    QString ascii;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            ascii += QLatin1Char(char('0' + QChar::digitValue(c)));
        else if (c == U':')
            ascii += QLatin1Char(':');
        // The Arabic decimal separator as well as the two Latin ones.
        else if (c == U'.' || c == U',' || c == U'\u066B')
            ascii += QLatin1Char('.');
        else
            return std::nullopt;
    }
    return ascii;
}

bool allDigits(QStringView text)
{
    // Empty text counts as not digits, so "1:" or "1." is rejected as malformed.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString twoDigits(qint64 value)
{
    // Pads to at least two digits: 5 becomes "05", and larger values are left as they are.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// ".5", ".25" or nothing: the milliseconds of a time, as few digits as they need.
QString fractionText(qint64 milliseconds)
{
    // For 1250 ms the fraction 250 becomes "250" and then ".25". For 1005 ms it becomes "005",
    // which loses no zeros and stays ".005".
    const auto fraction = milliseconds % 1000;
    if (fraction == 0)
        return {};
    auto digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return QLatin1Char('.') + digits;
}

QString paddedSeconds(qint64 milliseconds)
{
    // Seconds within the minute: 65250 ms gives "05.25".
    return twoDigits(milliseconds / 1000 % 60) + fractionText(milliseconds);
}

QString plainSeconds(qint64 milliseconds)
{
    // Seconds are not reduced to the minute: 65250 ms gives "65.25".
    return QString::number(milliseconds / 1000) + fractionText(milliseconds);
}

} // namespace

// Gives the time in milliseconds, or 0 together with the reason it was refused.
ParsedTime parseTime(QStringView text)
{
    const auto trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {0, TimeError::empty};
    const auto ascii = asciiForm(trimmed);
    if (!ascii)
        return {0, TimeError::malformed};
    // At most three fields: seconds, m:ss or h:mm:ss.
    auto fields = ascii->split(QLatin1Char(':'));
    if (fields.size() > 3)
        return {0, TimeError::malformed};
    // The fraction belongs to the seconds, the last field.
    qint64 fraction = 0;
    // Only the last field may hold a dot. A second dot is left among the fraction's digits and
    // fails allDigits, and a dot in an earlier field fails the field check.
    if (const auto dot = fields.last().indexOf(QLatin1Char('.')); dot >= 0) {
        const auto digits = QStringView(fields.last()).mid(dot + 1);
        if (!allDigits(digits) || digits.size() > 3)
            return {0, TimeError::malformed};
        // Padded on the right, so ".5" is 500 ms and ".05" is 50 ms.
        fraction = digits.toString().leftJustified(3, QLatin1Char('0')).toLongLong();
        fields.last().truncate(dot);
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!allDigits(fields.at(i)))
            return {0, TimeError::malformed};
        // After a colon come exactly two digits below 60, as a clock writes them.
        if (i > 0 && (fields.at(i).size() != 2 || fields.at(i).toInt() >= 60))
            return {0, TimeError::malformed};
    }
    // The leading field has no limit below 60, so "90" alone means 90 seconds and "75:00" means 75
    // minutes.
    if (fields.first().size() > mostLeadingDigits)
        return {0, TimeError::tooLong};
    // Units are indexed from the end: "1:02:03.5" gives 3600000 + 120000 + 3000 + 500 = 3723500.
    static constexpr qint64 unit[] = {1000, 60000, 3600000};
    qint64 milliseconds = fraction;
    for (qsizetype i = 0; i < fields.size(); ++i)
        milliseconds += fields.at(i).toLongLong() * unit[fields.size() - 1 - i];
    if (milliseconds > longestTime)
        return {0, TimeError::tooLong};
    return {milliseconds, std::nullopt};
}

// A duration of 0 or less means it is unknown, and then only the order of the ends is checked.
std::optional<ClipError> clipError(const Clip &clip, qint64 duration)
{
    if (clip.end <= clip.start)
        return ClipError::endBeforeStart;
    if (duration > 0 && clip.end > duration)
        return ClipError::pastDuration;
    return std::nullopt;
}

// 3723500 ms reads "1:02:03.5". Under an hour the minutes are not padded, so 65250 ms reads
// "1:05.25".
QString displayTime(qint64 milliseconds)
{
    const auto hours = milliseconds / 3600000;
    const auto minutes = milliseconds / 60000 % 60;
    const auto seconds = paddedSeconds(milliseconds);
    if (hours > 0)
        return QString::number(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + seconds;
    return QString::number(minutes) + QLatin1Char(':') + seconds;
}

// The same layout with letters instead of colons: "1h02m03.5".
QString fileTime(qint64 milliseconds)
{
    const auto hours = milliseconds / 3600000;
    const auto minutes = milliseconds / 60000 % 60;
    const auto seconds = paddedSeconds(milliseconds);
    if (hours > 0)
        return QString::number(hours) + QLatin1Char('h') + twoDigits(minutes) + QLatin1Char('m') + seconds;
    return QString::number(minutes) + QLatin1Char('m') + seconds;
}

QString sectionText(const Clip &clip)
{
    // Whole seconds, unreduced: 1500 to 65250 ms gives "*1.5-65.25".
    return QLatin1Char('*') + plainSeconds(clip.start) + QLatin1Char('-') + plainSeconds(clip.end);
}

QString textOfClip(const Clip &clip)
{
    // Milliseconds and a mode word, such as "1500-65250/precise", which clipOfText reads back.
    return QString::number(clip.start) + QLatin1Char('-') + QString::number(clip.end) + QLatin1Char('/') +
           (clip.precise ? QStringLiteral("precise") : QStringLiteral("fast"));
}

std::optional<Clip> clipOfText(QStringView text)
{
    // With no slash, left(-1) keeps the whole text and the mode stays empty, so the check below
    // rejects it.
    const auto slash = text.indexOf(QLatin1Char('/'));
    const auto range = text.left(slash).split(QLatin1Char('-'));
    const auto mode = slash < 0 ? QStringView() : text.mid(slash + 1);
    // A sign or a third dash splits the range into more or fewer than two digit fields. Fifteen
    // digits at most keep toLongLong well inside qint64.
    if (range.size() != 2 || (mode != u"precise" && mode != u"fast") || !allDigits(range.at(0)) ||
        !allDigits(range.at(1)) || range.at(0).size() > 15 || range.at(1).size() > 15)
        return std::nullopt;
    const Clip clip{range.at(0).toLongLong(), range.at(1).toLongLong(), mode == u"precise"};
    // Duration 0 leaves only the rule that the end comes after the start.
    if (clip.end > longestTime || clipError(clip, 0))
        return std::nullopt;
    return clip;
}
