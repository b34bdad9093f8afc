// SPDX-License-Identifier: GPL-3.0-or-later
// A pasted link: whatever validURL accepts reaches yt-dlp as one argument after "--", so it can never
// be read as an option, and it is an http(s) address with a host and no credentials.
#include "FuzzSupport.h"

#include "engine/CommandLine.h"

#include <QUrl>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto text = QString::fromUtf8(bytesOf(data, size));
    if (!validURL(text))
        return 0;
    FUZZ_CHECK(!text.startsWith(QLatin1Char('-')));
    const QUrl url(text, QUrl::StrictMode);
    const auto scheme = url.scheme().toLower();
    FUZZ_CHECK(scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    FUZZ_CHECK(!url.host().isEmpty());

    auto job = VideoJob::create(text, QStringLiteral("t"), QStringLiteral("best"), QStringLiteral("MP4"),
                                QStringLiteral("/tmp"));
    const auto list = arguments(job, {});
    FUZZ_CHECK(list.size() >= 2);
    FUZZ_CHECK(list.last() == text);
    FUZZ_CHECK(list.at(list.size() - 2) == QLatin1String("--"));
    FUZZ_CHECK(list.count(text) == 1);
    return 0;
}
