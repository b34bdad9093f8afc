// SPDX-License-Identifier: GPL-3.0-or-later
// yt-dlp's search answer. Every record that comes out must be one the queue takes as it is.
#include "FuzzSupport.h"

#include "engine/CommandLine.h"
#include "search/SearchTarget.h"

#include <QRegularExpression>
#include <QSet>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    return 0;
}

// The first byte picks the source by its parity, and the remaining bytes are the answer body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto source = data[0] % 2 ? QStringLiteral("YouTube") : QStringLiteral("Dailymotion");
    const auto answer = decodeSearch(bytesOf(data + 1, size - 1), source);
    // A failed decode must still carry a description for the user. Nothing else about it is
    // checked.
    if (const auto *error = std::get_if<SearchError>(&answer)) {
        FUZZ_CHECK(!error->description.isEmpty());
        return 0;
    }
    // Anchored, so the whole text must match: "12:05" passes, while "1:5" and "12:60" fail.
    static const QRegularExpression duration(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+:[0-5][0-9]")));
    QSet<QString> ids;
    // Every id carries its source's name and appears at most once per answer, and every address
    // passes the same validURL check the queue applies.
    for (const auto &video : std::get<QList<FoundVideo>>(answer)) {
        FUZZ_CHECK(video.id.startsWith(source));
        FUZZ_CHECK(!ids.contains(video.id));
        ids.insert(video.id);
        FUZZ_CHECK(validURL(video.url));
        FUZZ_CHECK(video.thumbnail.isEmpty() || video.thumbnail.scheme() == QLatin1String("https"));
        FUZZ_CHECK(video.duration.isEmpty() || duration.match(video.duration).hasMatch());
        // isNull rather than isEmpty: an empty title is allowed, a null one is not.
        FUZZ_CHECK(!video.title.isNull());
    }
    return 0;
}
