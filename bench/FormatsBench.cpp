// SPDX-License-Identifier: GPL-3.0-or-later
// The formats dialog filling from yt-dlp's answer for a video of many formats and subtitle tracks, shaped
// as YouTube's (long signed URLs, six variants of each track), offscreen: from the answer's bytes to the
// dialog painted with both lists, beside decoding the same bytes with QJsonDocument alone.
#include "Bench.h"

#include "core/Languages.h"
#include "engine/VideoInfo.h"
#include "ui/FormatsDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// Builds the compact JSON bytes of one video's answer. It holds `formats` entries in its formats
// list, `tracks` subtitle tracks split between the manual and automatic lists, 40 chapters and a
// 5000-character description. Equal arguments always give equal bytes, so every run decodes the
// same data.
QByteArray answer(int formats, int tracks)
{
    // Every URL carries the given query part, then a 40-character and a 600-character filler. Each
    // format and each subtitle variant therefore adds several hundred bytes to the answer.
    const auto url = [](const QString &what) {
        return QStringLiteral("https://rr3---sn-example.googlevideo.com/videoplayback?") + what +
               QStringLiteral("&expire=1765000000&ei=") + QString(40, QLatin1Char('x')) +
               QStringLiteral("&sig=") + QString(600, QLatin1Char('s'));
    };
    static const char *videoCodecs[] = {"avc1.640028", "vp09.00.40.08", "av01.0.08M.08",
                                        "vp09.02.51.10.01.09.16"};
    static const char *audioCodecs[] = {"mp4a.40.2", "opus"};
    static const int heights[] = {144, 240, 360, 480, 720, 1080, 1440, 2160};
    QJsonArray list;
    // One format in four (i % 4 == 3) is audio only and the rest are video only. With the default
    // 200, that gives 50 audio and 150 video formats.
    for (int i = 0; i < formats; ++i) {
        QJsonObject format{{QStringLiteral("format_id"), QString::number(100 + i)},
                           {QStringLiteral("url"), url(QStringLiteral("itag=%1").arg(i))},
                           {QStringLiteral("protocol"), QStringLiteral("https")},
                           {QStringLiteral("http_headers"),
                            QJsonObject{{QStringLiteral("User-Agent"), QStringLiteral("Mozilla/5.0")},
                                        {QStringLiteral("Accept"), QStringLiteral("*/*")}}}};
        // Audio formats take their language from i % 20, which for these indices is only ever 3,
        // 7, 11, 15 or 19. For example, i = 3 gives "l3" with language_preference 10 and abr 51,
        // while every other language gets a preference of -1.
        if (i % 4 == 3) {
            format.insert(QStringLiteral("vcodec"), QStringLiteral("none"));
            format.insert(QStringLiteral("acodec"), QLatin1String(audioCodecs[i % 2]));
            format.insert(QStringLiteral("ext"), i % 2 ? QStringLiteral("webm") : QStringLiteral("m4a"));
            format.insert(QStringLiteral("language"), QStringLiteral("l%1").arg(i % 20));
            format.insert(QStringLiteral("language_preference"), i % 20 == 3 ? 10 : -1);
            format.insert(QStringLiteral("abr"), 48 + i % 120);
        } else {
            // Height cycles through the eight heights by i % 8, and width follows at 16:9 with
            // integer division. For example, i = 5 gives 1080 and 1920, and i = 1 gives 240 and
            // 426.
            format.insert(QStringLiteral("vcodec"), QLatin1String(videoCodecs[i % 4]));
            format.insert(QStringLiteral("acodec"), QStringLiteral("none"));
            format.insert(QStringLiteral("ext"), i % 4 == 1 ? QStringLiteral("webm") : QStringLiteral("mp4"));
            format.insert(QStringLiteral("height"), heights[i % 8]);
            format.insert(QStringLiteral("width"), heights[i % 8] * 16 / 9);
            format.insert(QStringLiteral("fps"), i % 3 ? 30 : 60);
            format.insert(QStringLiteral("dynamic_range"),
                          i % 4 == 3 ? QStringLiteral("HDR10") : QStringLiteral("SDR"));
            format.insert(QStringLiteral("vbr"), 100 + i * 37);
        }
        // The total bitrate grows by 41 per index, so no two formats share one; i = 10 gives 560.
        format.insert(QStringLiteral("tbr"), 150 + i * 41);
        // Every fifth format (i % 5 == 0) gets no filesize, so the dialog also meets formats of
        // unknown size.
        if (i % 5)
            format.insert(QStringLiteral("filesize"), 1000000 + i * 123457);
        list.append(format);
    }
    QJsonObject manual;
    QJsonObject automatic;
    // Tracks 2k and 2k+1 share a language code, with even tracks going to the manual list and odd
    // ones to the automatic list. Each code therefore appears once in each list. For example, i =
    // 54 and i = 55 both give 27 → "b" + "b" = "bb".
    for (int i = 0; i < tracks; ++i) {
        QJsonArray variants;
        for (const auto *ext : {"json3", "srv1", "srv2", "srv3", "ttml", "vtt"})
            variants.append(QJsonObject{
                {QStringLiteral("ext"), QLatin1String(ext)},
                {QStringLiteral("url"), url(QStringLiteral("lang=%1&fmt=%2").arg(i).arg(QLatin1String(ext)))},
                {QStringLiteral("name"), QStringLiteral("Language %1").arg(i)}});
        // Language codes, as the tracks are named and their names looked up: "aa", "ab"…
        const auto code = QString(QChar(u'a' + i / 2 / 26)) + QChar(u'a' + i / 2 % 26);
        (i % 2 ? automatic : manual).insert(code, variants);
    }
    // Forty one-minute chapters cover the whole 2400 s duration.
    QJsonArray chapters;
    for (int i = 0; i < 40; ++i)
        chapters.append(QJsonObject{{QStringLiteral("start_time"), i * 60},
                                    {QStringLiteral("end_time"), i * 60 + 60},
                                    {QStringLiteral("title"), QStringLiteral("Chapitre %1").arg(i + 1)}});
    const QJsonObject video{{QStringLiteral("id"), QStringLiteral("benchvideo1")},
                            {QStringLiteral("title"), QStringLiteral("A long video")},
                            {QStringLiteral("duration"), 2400},
                            {QStringLiteral("formats"), list},
                            {QStringLiteral("subtitles"), manual},
                            {QStringLiteral("automatic_captions"), automatic},
                            {QStringLiteral("chapters"), chapters},
                            {QStringLiteral("description"), QString(5000, QLatin1Char('d'))}};
    // The compact form has no whitespace, and its size is the byte count the benchmark prints.
    return QJsonDocument(video).toJson(QJsonDocument::Compact);
}

} // namespace

// Each run times one span in two parts: the answer decoded by readVideoInfo, then the dialog
// filled by showInfo and painted by grab. The decode time and the remainder are recorded apart.
// The baseline is QJsonDocument::fromJson alone on the same bytes.
int formatsBench(const Options &options)
{
    const int runs = options.integer(QStringLiteral("runs"), 15);
    const int formats = options.integer(QStringLiteral("formats"), 200);
    const int tracks = options.integer(QStringLiteral("subtitles"), 150);
    // This is set once, before any dialog is made, so every run fills its dialog in the same
    // language.
    setCurrentLanguage(QStringLiteral("fr"));
    const auto bytes = answer(formats, tracks);
    std::printf("answer: %d formats, %d subtitle tracks, %lld bytes\n", formats, tracks,
                static_cast<long long>(bytes.size()));

    Figure shown(QStringLiteral("answer to both lists painted"), QStringLiteral("ms"), 100);
    Figure decoded(QStringLiteral("answer decoded (worker)"), QStringLiteral("ms"));
    Figure filled(QStringLiteral("lists filled and painted (main thread)"), QStringLiteral("ms"));
    const auto job = VideoJob::create(QStringLiteral("https://www.youtube.com/watch?v=benchvideo1"),
                                      QStringLiteral("A long video"), QStringLiteral("1080"),
                                      QStringLiteral("MP4"), QStringLiteral("/tmp"));
    for (int run = 0; run < runs; ++run) {
        // A fresh dialog is made for each run, then shown and given one pass of the event loop
        // before the timer starts. This keeps its creation and first layout outside the measure.
        FormatsDialog dialog(nullptr, job);
        dialog.show();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const auto info = readVideoInfo(bytes);
        const double afterDecode = double(timer.nsecsElapsed()) / 1e6;
        dialog.showInfo(*info);
        // grab renders the widget into a pixmap, which makes the filled lists paint even though
        // nothing is on screen.
        dialog.grab();
        const double total = double(timer.nsecsElapsed()) / 1e6;
        shown.product << total;
        decoded.product << afterDecode;
        // The dialog's share is the total minus the decode, so for each run decoded plus filled
        // equals shown.
        filled.product << total - afterDecode;

        timer.restart();
        const auto document = QJsonDocument::fromJson(bytes);
        const double baseline = double(timer.nsecsElapsed()) / 1e6;
        // If the bytes did not parse to an object, or the dialog ended with nothing selected, the
        // run measured nothing real, so the benchmark stops with 1.
        if (!document.isObject() || dialog.selectedIds().isEmpty())
            return 1;
        shown.baseline << baseline;
        decoded.baseline << baseline;
        // The baseline has no step matching the filling, so zero is recorded for it.
        filled.baseline << 0;
    }
    printFigures(QStringLiteral("Formats dialog (baseline: QJsonDocument::fromJson of the same answer)"),
                 {shown, decoded, filled});
    return 0;
}
