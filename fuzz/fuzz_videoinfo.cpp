// SPDX-License-Identifier: GPL-3.0-or-later
// yt-dlp's description of one video (-J). What comes out is what the formats dialog lists and what a
// job passes to yt-dlp's -f: every id a plain one, every size and number sane, every pick one of the
// video's own formats.
#include "FuzzSupport.h"

#include "engine/VideoInfo.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto info = readVideoInfo(bytesOf(data, size));
    if (!info)
        return 0;
    FUZZ_CHECK(!info->id.isEmpty());
    FUZZ_CHECK(info->duration >= 0);
    for (const auto *list : {&info->videos, &info->audios}) {
        for (const auto &format : *list) {
            FUZZ_CHECK(!format.id.isEmpty());
            FUZZ_CHECK(format.hasVideo() || format.hasAudio());
            FUZZ_CHECK(format.height >= 0 && format.size >= -1);
            FUZZ_CHECK(format.size >= 0 || !format.sizeEstimated);
        }
    }
    for (const auto &chapter : info->chapters)
        FUZZ_CHECK(chapter.start >= 0 && chapter.end > chapter.start);
    for (const auto &format : {QStringLiteral("MP4"), QStringLiteral("MP3")}) {
        auto job = VideoJob::create(QStringLiteral("https://example.org/v"), QString(),
                                    QStringLiteral("1080"), format, QStringLiteral("/tmp"));
        const auto pick = pickFormats(*info, job);
        FUZZ_CHECK(!pick.video || (pick.video >= info->videos.constData() &&
                                   pick.video < info->videos.constData() + info->videos.size()));
        FUZZ_CHECK(!pick.audio || (pick.audio >= info->audios.constData() &&
                                   pick.audio < info->audios.constData() + info->audios.size()));
    }
    return 0;
}
