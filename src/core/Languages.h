// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

struct LumatrekLanguage
{
    QString id;   // also the name of the table's resource folder, <id>.lproj
    QString name; // the language's own name, never translated
};

// The nine interface languages, in the order of the language picker.
const QList<LumatrekLanguage> &lumatrekLanguages();

// The default language for an ordered list of system language tags (such as "de-CH" or "zh-Hant-TW").
QString preferredLanguage(const QStringList &systemLanguages);
// The same for the system's own ordered list (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QString systemPreferredLanguage();

// The language of the lookups: the code last given to setCurrentLanguage, or while there is none, the
// system's preferred language. Like the translators Qt installs, it is one for the whole process: the
// owner of the preferences sets it from the "appLanguage" preference at start and whenever that changes
// (applyInterfaceLanguage does so for the application), and the very next lookup follows.
QString currentLanguage();
// An empty code goes back to the system's preferred language.
void setCurrentLanguage(const QString &code);
// Only "ar" is laid out right to left.
bool isRightToLeft(const QString &code);

// The translation of a French key into the current language, or the key itself.
QString L(const QString &key);
inline QString L(const char *key)
{
    return L(QString::fromUtf8(key));
}

// Fills printf-like %d and %@ (and positional %1$d, %2$@) under `locale`; %% is a percent sign.
// Specifiers without a matching argument are dropped, unknown ones are kept as written.
QString formatText(const QString &format, const QLocale &locale, const QVariantList &arguments);

// L(key) used as a format, filled under the current language's locale.
template<typename... Arguments> QString LF(const char *key, const Arguments &...arguments)
{
    return formatText(L(key), QLocale(currentLanguage()), QVariantList{QVariant::fromValue(arguments)...});
}
