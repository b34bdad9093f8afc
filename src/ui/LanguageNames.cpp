// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LanguageNames.h"

#include <unicode/uloc.h>

#include <cstring>
#include <iterator>

namespace {

// ICU's form of a language tag: "pt_BR", "zh_Hans".
QByteArray icuLocale(const QString &code)
{
    return code.toLatin1().replace('-', '_');
}

} // namespace

QStringList subtitleLanguageCodes()
{
    QStringList codes;
    for (const char *const *code = uloc_getISOLanguages(); *code; ++code) {
        if (std::strlen(*code) == 2)
            codes << QString::fromLatin1(*code);
    }
    return codes;
}

QString languageName(const QString &code, const QString &in)
{
    const auto locale = icuLocale(code);
    const auto display = icuLocale(in);
    UChar name[128];
    UErrorCode status = U_ZERO_ERROR;
    // The whole name where the code has a region or a script, the language alone otherwise.
    const auto length = code.contains(QLatin1Char('-'))
                            ? uloc_getDisplayName(locale.constData(), display.constData(), name,
                                                  int(std::size(name)), &status)
                            : uloc_getDisplayLanguage(locale.constData(), display.constData(), name,
                                                      int(std::size(name)), &status);
    if (U_FAILURE(status) || length <= 0 || length > int(std::size(name)))
        return code;
    return QString(reinterpret_cast<const QChar *>(name), length);
}
