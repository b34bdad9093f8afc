// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The languages that subtitles may be asked in: every ISO 639-1 code ("en", "fr"…). yt-dlp tags an
// embedded track with the three-letter code of a code's first two letters, which names another
// language for a code of three letters ("fil" would be tagged Finnish): those are not offered.
QStringList subtitleLanguageCodes();

// The name of the language of `code` ("en", "eng", "pt-BR") in the language `in` (an interface
// language's code), as ICU's data gives it: "anglais", "portugais (Brésil)"; the code itself when ICU
// has no name for it.
QString languageName(const QString &code, const QString &in);
