// SPDX-License-Identifier: GPL-3.0-or-later
// versionParts against a hand-written reading of its rule, and secure on any address text.
#include "FuzzSupport.h"

#include "services/LumatrekServices.h"

#include <QStringList>

namespace {

// Two to four groups of one to six ASCII digits separated by single dots, padded to four numbers.
std::optional<LumatrekServices::VersionParts> plainReading(const QString &text)
{
    const auto groups = text.split(QLatin1Char('.'));
    if (groups.size() < 2 || groups.size() > 4)
        return std::nullopt;
    LumatrekServices::VersionParts parts{};
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const auto &group = groups.at(i);
        if (group.isEmpty() || group.size() > 6)
            return std::nullopt;
        int value = 0;
        for (const QChar c : group) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            value = value * 10 + (c.unicode() - '0');
        }
        parts[size_t(i)] = value;
    }
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto text = QString::fromUtf8(bytesOf(data, size));
    FUZZ_CHECK(LumatrekServices::versionParts(text) == plainReading(text));

    for (const auto mode : {QUrl::StrictMode, QUrl::TolerantMode}) {
        const QUrl url(text, mode);
        if (!LumatrekServices::secure(url))
            continue;
        FUZZ_CHECK(url.scheme() == QLatin1String("https"));
        FUZZ_CHECK(!url.host().isEmpty());
        FUZZ_CHECK(!url.hasFragment());
        // What the browser is handed is the address in its encoded form: read back, it must still pass.
        FUZZ_CHECK(LumatrekServices::secure(QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode)));
    }
    return 0;
}
