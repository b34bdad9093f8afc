// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DisplayText.h"

namespace {

constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t popDirectionalIsolate = 0x2069;

// U+202A to U+202E are the embeddings, overrides and their pop; U+2066 to U+2069 are the isolates
// and theirs.
bool isDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString displayTitle(const QString &raw, qsizetype maxLength)
{
    QString shown;
    shown.reserve(qMin(raw.size(), maxLength + 1));
    bool space = false;
    for (const auto c : raw) {
        const auto code = c.unicode();
        // Line and paragraph breaks of every kind and tabs end a word, not the title.
        if (c.isSpace()) {
            // Only a space after kept text counts, so leading blanks vanish; it is written just
            // before the next kept character, so trailing blanks vanish too.
            space = !shown.isEmpty();
            continue;
        }
        if (code < 0x20 || (code >= 0x7F && code < 0xA0) || isDirectionControl(code))
            continue;
        if (space)
            shown += QLatin1Char(' ');
        space = false;
        shown += c;
        // Stopping one character past the limit is enough to know that the title is too long.
        if (shown.size() > maxLength)
            break;
    }
    if (shown.size() > maxLength) {
        // With the default 300, 301 characters become 299 plus the ellipsis, 300 in all, or fewer
        // if trimming then removes blanks.
        auto end = maxLength - 1;
        // Never half of a character outside the basic plane.
        if (end > 0 && shown.at(end - 1).isHighSurrogate())
            --end;
        shown.truncate(end);
        shown = shown.trimmed() + QChar(0x2026);
    }
    return shown;
}

QString isolated(const QString &text)
{
    return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

QString leftToRight(const QString &text)
{
    return QChar(leftToRightIsolate) + text + QChar(popDirectionalIsolate);
}
