// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Languages.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTranslator>

#include <memory>

const QList<LumatrekLanguage> &lumatrekLanguages()
{
    // Built once, on the first call. The order is the picker's and also the order in which
    // preferredLanguage tries each tag.
    static const QList<LumatrekLanguage> languages{
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
    };
    return languages;
}

QString preferredLanguage(const QStringList &systemLanguages)
{
    for (const auto &entry : systemLanguages) {
        // Every Chinese variant, Traditional included, is served by Simplified Chinese.
        if (entry.startsWith(QLatin1String("zh")))
            return QStringLiteral("zh-Hans");
        for (const auto &language : lumatrekLanguages()) {
            // A plain prefix test: "de-CH" gives "de" and "pt-BR" gives "pt"; the first system tag
            // with a match wins.
            if (entry.startsWith(language.id))
                return language.id;
        }
    }
    // Also the answer for an empty list.
    return QStringLiteral("en");
}

QString systemPreferredLanguage()
{
    return preferredLanguage(QLocale::system().uiLanguages());
}

namespace {

// Lookups may come from any thread.
QMutex chosenMutex;
QString chosenLanguage;

} // namespace

QString currentLanguage()
{
    {
        // Locked only inside this block, so the system lookup below runs unlocked.
        const QMutexLocker locker(&chosenMutex);
        if (!chosenLanguage.isEmpty())
            return chosenLanguage;
    }
    return systemPreferredLanguage();
}

void setCurrentLanguage(const QString &code)
{
    const QMutexLocker locker(&chosenMutex);
    chosenLanguage = code;
}

bool isRightToLeft(const QString &code)
{
    return code == QLatin1String("ar");
}

namespace {

// One loaded table per code; a code without a table is remembered as null. The choice of code is never
// cached, only the tables. Lookups may come from any thread.
const QTranslator *tableFor(const QString &code)
{
    static QMutex mutex;
    // The QTranslators live in shared pointers because they cannot be copied. Entries are only
    // added here, never replaced or removed, so a returned pointer stays valid.
    static QHash<QString, std::shared_ptr<QTranslator>> tables;
    const QMutexLocker locker(&mutex);
    const auto found = tables.constFind(code);
    if (found != tables.constEnd())
        return found->get();
    std::shared_ptr<QTranslator> table;
    const auto path = QStringLiteral(":/%1.lproj/Localizable.qm").arg(code);
    // A code with a slash is refused so that it cannot reach outside its own .lproj folder.
    if (!code.isEmpty() && !code.contains(QLatin1Char('/')) && QFile::exists(path)) {
        table = std::make_shared<QTranslator>();
        if (!table->load(path))
            table.reset();
    }
    // A null entry is stored too, so a missing or unloadable table is not looked for again.
    tables.insert(code, table);
    return table.get();
}

} // namespace

QString L(const QString &key)
{
    // The language is read on every lookup, so setCurrentLanguage takes effect at once.
    const auto *table = tableFor(currentLanguage());
    if (!table)
        return key;
    // Tables are id-based: the French key is the message id.
    const auto translated = table->translate(nullptr, key.toUtf8().constData());
    // A key absent from the table comes back as an empty text, hence the fallback to the key.
    return translated.isEmpty() ? key : translated;
}

QString formatText(const QString &format, const QLocale &locale, const QVariantList &arguments)
{
    // Counts are written without grouping, as printf's %d writes them.
    QLocale numbers = locale;
    // For example, 12345 is written "12345", never "12,345".
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QString result;
    result.reserve(format.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A percent sign as the last character is copied as it is.
        if (c != QLatin1Char('%') || i + 1 >= format.size()) {
            result.append(c);
            continue;
        }
        if (format.at(i + 1) == QLatin1Char('%')) {
            result.append(QLatin1Char('%'));
            ++i;
            continue;
        }
        // Optional position: digits followed by '$'.
        qsizetype j = i + 1;
        qsizetype position = -1;
        bool positional = false;
        // At most three digits are taken as a position.
        while (j < format.size() && format.at(j).isDigit() && j - i <= 3)
            ++j;
        if (j > i + 1 && j < format.size() && format.at(j) == QLatin1Char('$')) {
            // Positions count from 1: "%2$@" takes arguments[1], while "%0$d" gives -1 and is
            // dropped below.
            position = QStringView(format).mid(i + 1, j - i - 1).toInt() - 1;
            positional = true;
            ++j;
        } else {
            // Digits without '$' are not a position; "%5d" then fails the test below, keeps its
            // '%', and its digits are copied as text.
            j = i + 1;
        }
        if (j >= format.size() || (format.at(j) != QLatin1Char('d') && format.at(j) != QLatin1Char('@'))) {
            result.append(c);
            continue;
        }
        // Positional specifiers do not advance the running index of the plain ones.
        const qsizetype index = positional ? position : next++;
        if (index >= 0 && index < arguments.size()) {
            const auto &argument = arguments.at(index);
            if (format.at(j) == QLatin1Char('d'))
                result.append(numbers.toString(argument.toLongLong()));
            else
                result.append(argument.toString());
        }
        // The loop's increment then steps past the specifier's letter.
        i = j;
    }
    return result;
}
