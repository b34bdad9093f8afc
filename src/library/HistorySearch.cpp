// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/HistorySearch.h"

#include <QFileInfo>
#include <QHash>

QString foldedForSearch(QStringView text)
{
    // A character at a time: QString::normalized over a whole text grows quadratically with it, and a
    // title may be very long. The marks are dropped anyway, so their canonical order does not matter.
    QString folded;
    folded.reserve(text.size());
    for (const auto codePoint : text.toUcs4()) {
        if (codePoint < 0x80) {
            folded += QChar(char16_t(codePoint));
            continue;
        }
        // Titles repeat their few accented letters: each is decomposed once per thread.
        thread_local QHash<char32_t, QString> decompositions;
        auto known = decompositions.constFind(codePoint);
        if (known == decompositions.cend()) {
            const char32_t single = codePoint;
            QString kept;
            for (const auto c : QString::fromUcs4(&single, 1).normalized(QString::NormalizationForm_KD)) {
                const auto category = c.category();
                if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
                    category != QChar::Mark_Enclosing)
                    kept += c;
            }
            known = decompositions.insert(codePoint, kept);
        }
        folded += *known;
    }
    return folded.toCaseFolded();
}

QString searchKey(const HistoryEntry &entry)
{
    // A separator no word holds, so that a word never spans two fields.
    const QChar separator(u'\n');
    return foldedForSearch(entry.title + separator + entry.channel + separator + entry.link + separator +
                           QFileInfo(entry.file).fileName());
}

QList<qsizetype> matchingKeys(const QStringList &keys, const QString &search)
{
    const auto words = foldedForSearch(search).split(u' ', Qt::SkipEmptyParts);
    QList<qsizetype> matching;
    matching.reserve(words.isEmpty() ? keys.size() : 0);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const auto &key = keys.at(i);
        bool all = true;
        for (const auto &word : words) {
            if (!key.contains(word)) {
                all = false;
                break;
            }
        }
        if (all)
            matching.append(i);
    }
    return matching;
}
