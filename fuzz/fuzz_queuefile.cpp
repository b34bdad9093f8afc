// SPDX-License-Identifier: GPL-3.0-or-later
// The queue file as read at start-up: decoded, normalised, and written back by the next save. Whatever
// is accepted must survive that round trip unchanged, and the written file must read back.
#include "FuzzSupport.h"

#include "core/QueueFile.h"

namespace {

bool sameJob(const VideoJob &a, const VideoJob &b)
{
    return a.id == b.id && a.url == b.url && a.title == b.title && a.quality == b.quality &&
           a.format == b.format && a.folder == b.folder && a.tags.artist == b.tags.artist &&
           a.tags.year == b.tags.year && a.tags.genre == b.tags.genre && a.tags.album == b.tags.album &&
           a.cover == b.cover && a.naming == b.naming && a.state == b.state && a.progress == b.progress &&
           a.status == b.status && a.file == b.file && a.log == b.log && a.retryAt == b.retryAt &&
           a.compatibility == b.compatibility && a.mp3Bitrate == b.mp3Bitrate && a.media == b.media &&
           a.clip == b.clip && a.chapters == b.chapters;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto bytes = bytesOf(data, size);
    auto jobs = decodeQueue(bytes);
    // Read at start-up without its logs, a file is accepted exactly when it is with them, and gives
    // the same jobs but for the logs.
    const auto withoutLogs = decodeQueue(bytes, QueueLogs::left);
    FUZZ_CHECK(jobs.has_value() == withoutLogs.has_value());
    if (!jobs)
        return 0;
    FUZZ_CHECK(withoutLogs->size() == jobs->size());
    for (qsizetype i = 0; i < jobs->size(); ++i) {
        auto expected = jobs->at(i);
        expected.log.clear();
        FUZZ_CHECK(sameJob(expected, withoutLogs->at(i)));
    }
    normaliseLoadedJobs(*jobs);
    for (const auto &job : *jobs)
        FUZZ_CHECK(job.state != JobState::downloading);

    const auto written = encodeQueue(*jobs);
    FUZZ_CHECK(!written.contains('\n'));
    // Every solidus is escaped.
    for (qsizetype at = written.indexOf('/'); at >= 0; at = written.indexOf('/', at + 1))
        FUZZ_CHECK(at > 0 && written.at(at - 1) == '\\');

    const auto reread = decodeQueue(written);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(reread->size() == jobs->size());
    for (qsizetype i = 0; i < jobs->size(); ++i)
        FUZZ_CHECK(sameJob(jobs->at(i), reread->at(i)));
    FUZZ_CHECK(encodeQueue(*reread) == written);
    return 0;
}
