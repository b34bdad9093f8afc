// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/VideoInfo.h"

#include "engine/CommandLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// yt-dlp writes "none" for a stream a format lacks, and leaves the field out where it does not know.
bool lacks(const QJsonValue &codec)
{
    // Only the exact text "none" marks a missing stream. A missing or null field gives an empty
    // string here, so a codec yt-dlp does not know still counts as present.
    return codec.toString() == QLatin1String("none");
}

// Any value that is not a finite positive number comes back as 0, which callers read as unknown.
// That covers a missing field, text, NaN, infinity, zero and a negative.
double numberOf(const QJsonValue &value)
{
    const auto number = value.toDouble(0);
    return std::isfinite(number) && number > 0 ? number : 0;
}

// Builds one format from an entry of yt-dlp's formats list, or nothing for an entry without an id
// or without any stream. `duration`, in seconds, is used only to estimate a size when the site
// gives none.
std::optional<VideoFormat> formatOf(const QJsonObject &object, double duration)
{
    VideoFormat format;
    format.id = object.value(QLatin1String("format_id")).toString();
    const auto video = object.value(QLatin1String("vcodec"));
    const auto audio = object.value(QLatin1String("acodec"));
    format.audio = !lacks(audio);
    // A vcodec text other than "none" always counts as a picture. A vcodec that is missing or null
    // counts too, unless the resolution says "audio only", so a format that names only its sound
    // is not taken for video.
    format.video = !lacks(video) &&
                   !(!video.isString() &&
                     object.value(QLatin1String("resolution")).toString() == QLatin1String("audio only"));
    // Entries whose codecs are both "none", such as storyboards, are dropped here. So are entries
    // with no id, since the id is what yt-dlp is later given.
    if (format.id.isEmpty() || (!format.video && !format.audio))
        return std::nullopt;
    format.videoCodec = format.video ? video.toString() : QString();
    format.audioCodec = format.audio ? audio.toString() : QString();
    format.extension = object.value(QLatin1String("ext")).toString();
    // A missing or negative height becomes 0, which fitsHeight lets through under any limit.
    format.height = qMax(0, object.value(QLatin1String("height")).toInt());
    format.frameRate = numberOf(object.value(QLatin1String("fps")));
    const auto range = object.value(QLatin1String("dynamic_range")).toString();
    // Any named range other than "SDR" counts as HDR; a missing one counts as SDR.
    format.hdr = !range.isEmpty() && range != QLatin1String("SDR");
    format.bitrate = numberOf(object.value(QLatin1String("tbr")));
    // Without a total bitrate, the video and audio bitrates are added. Either one missing counts
    // as 0, so a format with neither keeps 0.
    if (format.bitrate == 0)
        format.bitrate =
            numberOf(object.value(QLatin1String("vbr"))) + numberOf(object.value(QLatin1String("abr")));
    // A size past any file's (a hostile or broken answer) counts as unknown rather than wrapping.
    const auto byteCount = [](double bytes) {
        // For example, 2.5e9 bytes gives 2500000000, while 0, a negative value or 1e16 gives -1.
        return bytes > 0 && bytes < 1e15 ? qint64(bytes) : qint64(-1);
    };
    // Sizes are tried in order: the exact filesize, then yt-dlp's approximate one, then bitrate
    // times duration. Only the first is kept unmarked as estimated.
    if (const auto size = byteCount(numberOf(object.value(QLatin1String("filesize")))); size > 0) {
        format.size = size;
    } else if (const auto approximate = byteCount(numberOf(object.value(QLatin1String("filesize_approx"))));
               approximate > 0) {
        format.size = approximate;
        format.sizeEstimated = true;
    } else if (const auto estimate = byteCount(format.bitrate * 1000 / 8 * duration); estimate > 0) {
        // kbit/s times 1000 over 8 is bytes per second: 1500 kbit/s over 600 s gives
        // 1500*1000/8*600 = 112500000 bytes. With an unknown bitrate or duration the product is 0,
        // and size stays -1.
        format.size = estimate;
        format.sizeEstimated = true;
    }
    // The language is kept as given, empty when unknown. Below, a missing language_preference
    // reads as -1, so the sound can then be marked as the video's own only by a note holding the
    // lowercase word "original", matched case sensitively.
    format.language = object.value(QLatin1String("language")).toString();
    // YouTube ranks a video's own sound 10 and a dub -1, and names it "… original (default)".
    format.original =
        object.value(QLatin1String("language_preference")).toInt(-1) >= 10 ||
        object.value(QLatin1String("format_note")).toString().contains(QLatin1String("original"));
    return format;
}

// Appends one track per language key, named from that language's first variant; a variant without
// a name gives an empty name. QJsonObject iterates its keys in sorted order, so tracks come
// alphabetically within each call.
void addTracks(QList<SubtitleTrack> &tracks, const QJsonObject &byLanguage, bool automatic)
{
    for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it) {
        const auto variants = it.value().toArray();
        // yt-dlp's "live_chat" is a replay of the chat, not subtitles.
        if (it.key().isEmpty() || it.key() == QLatin1String("live_chat") || variants.isEmpty())
            continue;
        tracks.append(
            {it.key(), variants.first().toObject().value(QLatin1String("name")).toString(), automatic});
    }
}

// The rank of a codec in yt-dlp's default order, higher for the preferred one; 0 for one it ranks last.
double videoCodecRank(const QString &codec)
{
    // A codec's rank is its position in this list plus one: VP8 1, H.264 2, H.265 3, VP9 4, AV1 5.
    static const QLatin1String order[] = {QLatin1String("VP8"), QLatin1String("H.264"),
                                          QLatin1String("H.265"), QLatin1String("VP9"), QLatin1String("AV1")};
    // Matching is on the common name, so "avc1.640028" and "h264" both rank as H.264. An empty or
    // unknown codec ranks 0.
    const auto name = codecName(codec);
    const auto found = std::find(std::begin(order), std::end(order), name);
    if (found == std::end(order))
        return 0;
    // VP9's profile 2 (10-bit) comes between VP9 and AV1.
    const bool profile2 = codec.startsWith(QLatin1String("vp09.02")) || codec == QLatin1String("vp9.2");
    return double(found - std::begin(order) + 1) + (profile2 ? 0.5 : 0);
}

// Sound uses the same scheme: DTS ranks 1 and so on up to FLAC at 8; any codec not listed ranks 0.
int audioCodecRank(const QString &codec)
{
    static const QLatin1String order[] = {
        QLatin1String("DTS"), QLatin1String("AC-3"),   QLatin1String("E-AC-3"), QLatin1String("MP3"),
        QLatin1String("AAC"), QLatin1String("Vorbis"), QLatin1String("Opus"),   QLatin1String("FLAC")};
    const auto name = codecName(codec);
    for (int rank = 0; rank < int(std::size(order)); ++rank) {
        if (order[rank] == name)
            return rank + 1;
    }
    return 0;
}

// A format of unknown height always fits, as does every format under "best".
bool fitsHeight(const VideoFormat &format, const QString &quality)
{
    if (quality == QLatin1String("best") || format.height == 0)
        return true;
    bool ok = false;
    const auto limit = quality.toInt(&ok);
    // For example, quality "720" lets a 720 format through but not a 1080 one. A text that is not
    // a number caps the height at 1440.
    return format.height <= (ok ? limit : 1440);
}

// An empty name on either side accepts any codec there. For an audio format with no matching copy
// codec, pickFormats passes both names empty, so every format is accepted.
bool isCodec(const VideoFormat &format, QLatin1String video, QLatin1String audio)
{
    return (video.isEmpty() || codecName(format.videoCodec) == video) &&
           (audio.isEmpty() || codecName(format.audioCodec) == audio);
}

// A key that orders formats as the job's sorting does: the larger, the better.
using SortKey = std::array<double, 6>;

// Keys compare lexicographically with std::array's operator<, so a position counts only when all
// earlier ones tie.
SortKey videoKey(const VideoFormat &format, Compatibility compatibility)
{
    const double codec = videoCodecRank(format.videoCodec);
    const double hdr = format.hdr ? 1 : 0;
    switch (compatibility) {
    // Here any H.264 format beats every other codec whatever its height. Only after that come
    // height, frame rate, HDR, codec rank and bitrate.
    case Compatibility::playsEverywhere:
        return {codecName(format.videoCodec) == QLatin1String("H.264") ? 1.0 : 0.0,
                double(format.height),
                format.frameRate,
                hdr,
                codec,
                format.bitrate};
    // The greatest height still comes first; the quality limit caps it. Then SDR is preferred over
    // HDR, then codec rank, then the smallest size and the lowest bitrate.
    case Compatibility::lighter: {
        // An unknown size counts as the largest.
        const double smallness = format.size < 0 ? -1e18 : -double(format.size);
        return {double(format.height), 1 - hdr, codec, smallness, -format.bitrate, 0};
    }
    case Compatibility::bestQuality:
        break;
    }
    // Best quality ranks by height, then frame rate, HDR, codec rank and bitrate.
    return {double(format.height), format.frameRate, hdr, codec, format.bitrate, 0};
}

// Every mode first puts the site's original-language sound above dubs.
SortKey audioKey(const VideoFormat &format, Compatibility compatibility)
{
    const double codec = audioCodecRank(format.audioCodec);
    const double original = format.original ? 1 : 0;
    switch (compatibility) {
    // After that, plays-everywhere favours AAC, then codec rank and the highest bitrate; lighter
    // favours Opus, then codec rank and the lowest bitrate.
    case Compatibility::playsEverywhere:
        return {original, codecName(format.audioCodec) == QLatin1String("AAC") ? 1.0 : 0.0,
                codec,    format.bitrate,
                0,        0};
    case Compatibility::lighter:
        return {original, codecName(format.audioCodec) == QLatin1String("Opus") ? 1.0 : 0.0,
                codec,    -format.bitrate,
                0,        0};
    case Compatibility::bestQuality:
        break;
    }
    return {original, codec, format.bitrate, 0, 0, 0};
}

// Returns a pointer into `formats` to the accepted format with the largest key, or null when none
// is accepted. Only a strictly larger key replaces the current best, so on equal keys the earliest
// in the list wins.
template<typename Accept, typename Key>
const VideoFormat *bestOf(const QList<VideoFormat> &formats, Accept accept, Key key)
{
    const VideoFormat *best = nullptr;
    for (const auto &format : formats) {
        if (accept(format) && (!best || key(*best) < key(format)))
            best = &format;
    }
    return best;
}

} // namespace

// Parse failure, a non-object top level, a missing id or no formats all give nothing. A video
// whose every format is dropped still comes back, with empty format lists.
std::optional<VideoInfo> readVideoInfo(const QByteArray &json)
{
    const auto document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const auto root = document.object();
    VideoInfo info;
    info.id = root.value(QLatin1String("id")).toString();
    info.title = root.value(QLatin1String("title")).toString();
    // An unknown duration is 0, which leaves every size without a site figure at -1.
    info.duration = numberOf(root.value(QLatin1String("duration")));
    auto formats = root.value(QLatin1String("formats")).toArray();
    // A site of one format gives it at the top level rather than in a list.
    if (formats.isEmpty() && root.contains(QLatin1String("format_id")))
        formats.append(root);
    if (info.id.isEmpty() || formats.isEmpty())
        return std::nullopt;
    // Each format goes into one list only: anything with a picture, with or without sound, joins
    // the videos; the rest join the audios.
    for (const auto &value : formats) {
        auto format = formatOf(value.toObject(), info.duration);
        if (!format)
            continue;
        (format->hasVideo() ? info.videos : info.audios).append(std::move(*format));
    }
    // The comparator swaps a and b so the list runs best first. stable_sort keeps yt-dlp's own
    // order among equal keys, which matters for bestOf's earliest-wins ties.
    std::stable_sort(info.videos.begin(), info.videos.end(), [](const VideoFormat &a, const VideoFormat &b) {
        return videoKey(b, Compatibility::bestQuality) < videoKey(a, Compatibility::bestQuality);
    });
    std::stable_sort(info.audios.begin(), info.audios.end(), [](const VideoFormat &a, const VideoFormat &b) {
        return audioKey(b, Compatibility::bestQuality) < audioKey(a, Compatibility::bestQuality);
    });
    // Manual tracks are appended before automatic ones, so a language offered both ways appears
    // twice, the manual track first.
    addTracks(info.subtitles, root.value(QLatin1String("subtitles")).toObject(), false);
    addTracks(info.subtitles, root.value(QLatin1String("automatic_captions")).toObject(), true);
    for (const auto &value : root.value(QLatin1String("chapters")).toArray()) {
        const auto object = value.toObject();
        // A missing time reads as -1, so a chapter without a start or end fails the check below
        // and is dropped. So is a chapter that ends at or before its start.
        Chapter chapter{object.value(QLatin1String("start_time")).toDouble(-1),
                        object.value(QLatin1String("end_time")).toDouble(-1),
                        object.value(QLatin1String("title")).toString()};
        if (std::isfinite(chapter.start) && std::isfinite(chapter.end) && chapter.start >= 0 &&
            chapter.end > chapter.start)
            info.chapters.append(chapter);
    }
    return info;
}

// Lower-cases the text and returns the name of the first prefix it starts with, so "AVC1.4D401F"
// gives "H.264".
QString codecName(const QString &codec)
{
    // Where one prefix begins another ("hev" and "hevc"), both map to the same name, so the order
    // of this list does not change any result.
    static const std::pair<QLatin1String, QLatin1String> prefixes[] = {
        {QLatin1String("avc"), QLatin1String("H.264")},   {QLatin1String("h264"), QLatin1String("H.264")},
        {QLatin1String("hev"), QLatin1String("H.265")},   {QLatin1String("hvc"), QLatin1String("H.265")},
        {QLatin1String("h265"), QLatin1String("H.265")},  {QLatin1String("hevc"), QLatin1String("H.265")},
        {QLatin1String("vp09"), QLatin1String("VP9")},    {QLatin1String("vp9"), QLatin1String("VP9")},
        {QLatin1String("vp08"), QLatin1String("VP8")},    {QLatin1String("vp8"), QLatin1String("VP8")},
        {QLatin1String("av01"), QLatin1String("AV1")},    {QLatin1String("av1"), QLatin1String("AV1")},
        {QLatin1String("mp4a"), QLatin1String("AAC")},    {QLatin1String("aac"), QLatin1String("AAC")},
        {QLatin1String("opus"), QLatin1String("Opus")},   {QLatin1String("vorbis"), QLatin1String("Vorbis")},
        {QLatin1String("mp3"), QLatin1String("MP3")},     {QLatin1String("flac"), QLatin1String("FLAC")},
        {QLatin1String("ec-3"), QLatin1String("E-AC-3")}, {QLatin1String("eac3"), QLatin1String("E-AC-3")},
        {QLatin1String("ac-3"), QLatin1String("AC-3")},   {QLatin1String("ac3"), QLatin1String("AC-3")},
        {QLatin1String("dts"), QLatin1String("DTS")},
    };
    const auto lower = codec.toLower();
    for (const auto &[prefix, name] : prefixes) {
        if (lower.startsWith(prefix))
            return name;
    }
    // A codec with no listed prefix, such as "none" or an empty text, comes back unchanged.
    return codec;
}

// The job's compatibility chooses the sort key. The returned pointers point into `info`, so `info`
// must outlive the pick.
FormatPick pickFormats(const VideoInfo &info, const VideoJob &job)
{
    const auto compatibility = job.compatibility;
    const auto byAudio = [&](const VideoFormat &a) { return audioKey(a, compatibility); };
    if (isAudioFormat(job.format)) {
        // As "ba[acodec^=…]/ba/b": a source that a copy turns into the format first.
        static const std::pair<QLatin1String, QLatin1String> copies[] = {
            {QLatin1String("MP3"), QLatin1String("MP3")},
            {QLatin1String("M4A"), QLatin1String("AAC")},
            {QLatin1String("OPUS"), QLatin1String("Opus")},
            {QLatin1String("FLAC"), QLatin1String("FLAC")},
        };
        // A format missing from the table leaves `copied` empty, and the first search then accepts
        // every sound.
        QLatin1String copied = QLatin1String("");
        for (const auto &[format, codec] : copies) {
            if (job.format == format)
                copied = codec;
        }
        const auto *audio = bestOf(
            info.audios, [&](const VideoFormat &f) { return isCodec(f, {}, copied); }, byAudio);
        // Failing that, any sound-only format is taken.
        if (!audio)
            audio = bestOf(
                info.audios, [](const VideoFormat &) { return true; }, byAudio);
        if (audio)
            return {nullptr, audio};
        // With no sound-only format at all, the best format holding both picture and sound is
        // ranked by the video key. It is returned as `video`, with no height limit applied.
        const auto *both = bestOf(
            info.videos, [](const VideoFormat &f) { return f.hasAudio(); },
            [&](const VideoFormat &f) { return videoKey(f, compatibility); });
        return {both, nullptr};
    }
    const auto byVideo = [&](const VideoFormat &f) { return videoKey(f, compatibility); };
    // The chosen video may carry sound of its own. It is still joined with the best separate sound
    // whenever there is one.
    const auto *video = bestOf(
        info.videos, [&](const VideoFormat &f) { return fitsHeight(f, job.quality); }, byVideo);
    const auto *audio = bestOf(
        info.audios, [](const VideoFormat &) { return true; }, byAudio);
    // "bv*+ba/b": without a sound of its own to join, the best format that holds both.
    if (video && audio)
        return {video, audio};
    // This fallback is reached when either side is missing; it looks for one format with both
    // picture and sound within the height limit. If none fits, the pick is empty.
    const auto *both = bestOf(
        info.videos, [&](const VideoFormat &f) { return f.hasAudio() && fitsHeight(f, job.quality); },
        byVideo);
    return {both, nullptr};
}

// The video id comes first, then the audio id, joined by '+'. An empty pick gives an empty text.
QString formatIdsOf(const FormatPick &pick)
{
    QStringList ids;
    if (pick.video)
        ids << pick.video->id;
    if (pick.audio)
        ids << pick.audio->id;
    return ids.join(QLatin1Char('+'));
}
