// SPDX-License-Identifier: GPL-3.0-or-later
// LF's formatting of a translation, as a translator (or a damaged table) may write it: any text, with
// any specifiers, under any of the interface languages or a code that names none.
#include "FuzzSupport.h"

#include "core/Languages.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const auto &languages = lumatrekLanguages();
    const auto code = data[0] < languages.size()
                          ? languages.at(data[0]).id
                          : QString::fromLatin1(reinterpret_cast<const char *>(data), 1);
    const auto format = QString::fromUtf8(bytesOf(data + 2, size - 2));
    const QString platform = QStringLiteral("Dailymotion");
    const int count = data[1] - 100;
    const QVariantList arguments{count, platform, -2147483647 - 1, QString()};

    const auto result = formatText(format, QLocale(code), arguments);
    if (!format.contains(QLatin1Char('%')))
        FUZZ_CHECK(result == format);
    // Each specifier gives way to at most one argument, the longest of which is the platform's name.
    FUZZ_CHECK(result.size() <= format.size() * (platform.size() + 12));
    return 0;
}
