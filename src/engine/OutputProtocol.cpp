// SPDX-License-Identifier: GPL-3.0-or-later
// How one output line of the downloader changes its job: the marker lines that the command line makes
// it print, the stage messages of its post-processing, and the log that keeps every line.
#include "engine/OutputProtocol.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace {

constexpr qsizetype logCap = 16000;

bool isAscii(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// User-perceived characters. In ASCII text every character stands alone but the pair CR LF.
qsizetype graphemeCount(QStringView text)
{
    if (isAscii(text)) {
        qsizetype count = text.size();
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\n') && text.at(i - 1) == QLatin1Char('\r'))
                --count;
        }
        return count;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Offset just after the first `count` user-perceived characters of `text` (or its end).
qsizetype graphemeOffset(QStringView text, qsizetype count)
{
    const auto head = text.first(std::min(text.size(), count + 1));
    if (isAscii(head) && !head.first(std::min(head.size(), count)).contains(QLatin1Char('\r')))
        return std::min(text.size(), count);

    // Only a window at the front is segmented: a boundary inside it is one of the whole text too,
    // but its own end is not, since what follows may still belong to the last character.
    qsizetype window = std::min(text.size(), 2 * count + 64);
    for (;;) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), window);
        qsizetype found = 0;
        qsizetype position = 0;
        while (found < count && (position = finder.toNextBoundary()) > 0)
            ++found;
        if (window == text.size())
            return found == count ? position : text.size();
        if (found == count && position < window)
            return position;
        window = std::min(text.size(), 2 * window);
    }
}

// Appends one line and its line feed to a log, then keeps its last `logCap` characters. `known` is
// the log's character count when it is known. Returns the count afterwards.
qsizetype appendToLog(QString &log, QStringView text, std::optional<qsizetype> known)
{
    // A line feed always ends a character, so the count of the log and that of the line add up; a
    // carriage return that ends the line takes the line feed into its own character.
    const bool joins = log.isEmpty() || log.endsWith(QLatin1Char('\n'));
    log.append(text);
    log.append(QLatin1Char('\n'));
    auto count = known && joins ? *known + graphemeCount(text) + (text.endsWith(QLatin1Char('\r')) ? 0 : 1)
                                : graphemeCount(log);
    if (count > logCap) {
        log.remove(0, graphemeOffset(log, count - logCap));
        count = logCap;
    }
    return count;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// A decimal floating-point number (optional sign and exponent), or inf, infinity or nan in any case.
std::optional<double> parseNumber(QStringView text)
{
    if (text.isEmpty() || !isAscii(text))
        return std::nullopt;
    auto body = text;
    if (body.startsWith(QLatin1Char('+')) || body.startsWith(QLatin1Char('-')))
        body = body.sliced(1);
    const bool word = body.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0 ||
                      body.compare(QLatin1String("infinity"), Qt::CaseInsensitive) == 0 ||
                      body.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0;
    if (!word) {
        qsizetype i = 0;
        qsizetype digits = 0;
        const auto skipDigits = [&] {
            qsizetype run = 0;
            while (i < body.size() && body.at(i).isDigit()) {
                ++i;
                ++run;
            }
            return run;
        };
        digits += skipDigits();
        if (i < body.size() && body.at(i) == QLatin1Char('.')) {
            ++i;
            digits += skipDigits();
        }
        if (digits == 0)
            return std::nullopt;
        if (i < body.size() && (body.at(i) == QLatin1Char('e') || body.at(i) == QLatin1Char('E'))) {
            ++i;
            if (i < body.size() && (body.at(i) == QLatin1Char('+') || body.at(i) == QLatin1Char('-')))
                ++i;
            if (skipDigits() == 0)
                return std::nullopt;
        }
        if (i != body.size())
            return std::nullopt;
    }
    // strtod in the C locale: the application's own locale may use a decimal comma. Overflow gives
    // an infinite value and underflow zero, which is what the progress wants.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const auto latin1 = text.toLatin1();
    return strtod_l(latin1.constData(), nullptr, cLocale);
}

// The completed fraction that a percentage field gives, or nothing when the field is not a number.
std::optional<double> progressOf(QStringView field)
{
    auto digits = field.toString();
    digits.remove(QLatin1Char('%'));
    QStringView trimmed(digits);
    while (!trimmed.isEmpty() && isBlank(trimmed.front()))
        trimmed = trimmed.sliced(1);
    while (!trimmed.isEmpty() && isBlank(trimmed.back()))
        trimmed.chop(1);
    const auto value = parseNumber(trimmed);
    if (!value)
        return std::nullopt;
    if (std::isnan(*value))
        return 0.0;
    return std::clamp(*value / 100, 0.0, 0.99);
}

// The post-processing steps whose start the row tells as the stage of merging, tags and cover.
bool isStageStep(QStringView step)
{
    return step == QLatin1String("Merger") || step == QLatin1String("Metadata") ||
           step == QLatin1String("EmbedThumbnail") || step == QLatin1String("VideoRemuxer");
}

bool hasStageMarker(const QString &text)
{
    return text.contains(QLatin1String("[Merger]")) || text.contains(QLatin1String("[Metadata]")) ||
           text.contains(QLatin1String("[EmbedThumbnail]")) || text.contains(QLatin1String("[VideoRemuxer]"));
}

} // namespace

QString decodeOutputLine(QByteArrayView bytes)
{
    // QString::fromUtf8 drops a leading byte-order mark, which would turn "\uFEFFCLIP_FILE:…" into a
    // marker line.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QStringList markerArguments()
{
    return {
        QStringLiteral("--print"),
        QStringLiteral("before_dl:CLIP_TITLE:%(title)s"),
        // The file about to be written: the only way to know, after a failure, which file was this run's,
        // and which jobs would write the same file.
        QStringLiteral("--print"),
        QStringLiteral("before_dl:CLIP_DEST:%(filename)s"),
        QStringLiteral("--print"),
        QStringLiteral("after_move:CLIP_FILE:%(filepath)s"),
        QStringLiteral("--progress-template"),
        QStringLiteral("download:CLIP_PROGRESS:%(progress._percent_str)s|%(progress._speed_str)s|"
                       "%(progress._eta_str)s"),
        // Each post-processing step as it starts and ends: with --print, yt-dlp says nothing else of them.
        QStringLiteral("--progress-template"),
        QStringLiteral("postprocess:CLIP_STAGE:%(progress.postprocessor)s|%(progress.status)s"),
    };
}

OutputLine readOutputLine(QString text)
{
    OutputLine line;
    if (text.startsWith(QLatin1String("CLIP_TITLE:"))) {
        line.title = text.sliced(11);
    } else if (text.startsWith(QLatin1String("CLIP_DEST:"))) {
        line.destination = text.sliced(10);
    } else if (text.startsWith(QLatin1String("CLIP_FILE:"))) {
        line.file = text.sliced(10);
    } else if (text.startsWith(QLatin1String("CLIP_PROGRESS:"))) {
        const auto rest = QStringView(text).sliced(14);
        const auto bar = rest.indexOf(QLatin1Char('|'));
        line.progress = progressOf(bar < 0 ? rest : rest.first(bar));
        line.status = JobStatus::progress(rest.toString().split(QLatin1Char('|')));
    } else if (text.startsWith(QLatin1String("CLIP_STAGE:"))) {
        // "<postprocessor>|<started or finished>": what starts says what the job is doing.
        const auto stage = QStringView(text).sliced(11);
        if (stage == QLatin1String("VideoConvertor|started"))
            line.status = JobDetail::converting;
        else if (stage.endsWith(QLatin1String("|started")) && isStageStep(stage.chopped(8)))
            line.status = JobDetail::postProcessing;
    } else if (hasStageMarker(text)) {
        line.status = JobDetail::postProcessing;
    }
    line.text = std::move(text);
    return line;
}

qsizetype applyOutputLine(VideoJob &job, const OutputLine &line, std::optional<qsizetype> logLength)
{
    if (line.title)
        job.title = *line.title;
    if (line.file)
        job.file = *line.file;
    if (line.progress)
        job.progress = *line.progress;
    if (line.status)
        job.status = *line.status;
    return appendToLog(job.log, line.text, logLength);
}
