// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MediaFile.h"

#include "core/Files.h"
#include "engine/CommandLine.h"
#include "engine/CoverRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QStringList probeArguments(const QString &path)
{
    // Asks only for what readProbe reads: each stream's type, codec, height, attached-picture flag
    // and language tag, and the container's size and duration.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_type,codec_name,height:stream_disposition=attached_pic:"
                           "stream_tags=language:format=size,duration"),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            QStringLiteral("-i"),
            path};
}

std::optional<ProbedFile> readProbe(const QByteArray &json)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(json, &error);
    // Only unreadable JSON or a non-object gives nothing; an object without "streams" still gives
    // a probe with zero streams and empty facts.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const auto streams = document.object().value(QLatin1String("streams")).toArray();
    ProbedFile probed;
    // Counts every stream, cover pictures and subtitle tracks included.
    probed.streams = streams.size();
    for (const auto &value : streams) {
        const auto stream = value.toObject();
        const auto type = stream.value(QLatin1String("codec_type")).toString();
        const auto codec = stream.value(QLatin1String("codec_name")).toString();
        // A cover picture is a video stream too; the picture the file plays is not one.
        const bool picture = stream.value(QLatin1String("disposition"))
                                 .toObject()
                                 .value(QLatin1String("attached_pic"))
                                 .toInt();
        // Only the first video stream that is not a picture is kept, and likewise only the first
        // audio stream; later ones are ignored.
        if (type == QLatin1String("video") && !picture && probed.facts.video.isEmpty()) {
            probed.facts.video = codec;
            probed.facts.height = stream.value(QLatin1String("height")).toInt();
        } else if (type == QLatin1String("audio") && probed.facts.audio.isEmpty()) {
            probed.facts.audio = codec;
        } else if (type == QLatin1String("subtitle")) {
            // A track without a tag, or with one of another form, is "und" as ffprobe says of no tag.
            auto language =
                stream.value(QLatin1String("tags")).toObject().value(QLatin1String("language")).toString();
            // For example, a missing tag gives an empty string, which becomes "und"; repeated
            // languages are listed once, in the order first met.
            if (!isLanguageCode(language))
                language = QStringLiteral("und");
            if (!probed.facts.subtitles.contains(language))
                probed.facts.subtitles << language;
        }
    }
    bool sized = false;
    // ffprobe gives the size as a string; a missing or non-numeric one makes the size -1.
    const auto size = document.object()
                          .value(QLatin1String("format"))
                          .toObject()
                          .value(QLatin1String("size"))
                          .toString()
                          .toLongLong(&sized);
    probed.facts.size = sized ? size : -1;
    const auto duration = document.object()
                              .value(QLatin1String("format"))
                              .toObject()
                              .value(QLatin1String("duration"))
                              .toString();
    // A missing or unreadable duration reads as 0, and a negative one is raised to 0.
    probed.duration = qMax(0.0, duration.toDouble());
    return probed;
}

QStringList subtitlesBeside(const QString &path)
{
    const QFileInfo media(path);
    // completeBaseName drops only the last extension: "Clip.part.mp4" gives the prefix
    // "Clip.part.".
    const auto prefix = media.completeBaseName() + QLatin1Char('.');
    const auto suffix = QStringLiteral(".srt");
    QStringList languages;
    // Compared by hand: a name filter would read the brackets of "Titre [identifiant]" as a pattern.
    for (const auto &name : QDir(media.path()).entryList(QDir::Files)) {
        // "<name>.srt" itself starts and ends as one would, around no language.
        if (name.size() <= prefix.size() + suffix.size() || !name.startsWith(prefix) ||
            !name.endsWith(suffix))
            continue;
        // For "Clip.mp4" and "Clip.en.srt": prefix "Clip." (5) plus ".srt" (4) is 9, the name is
        // 11 long, and the middle is "en"; it is kept only if isLanguageCode accepts it.
        const auto language = QStringView(name).sliced(prefix.size()).chopped(suffix.size());
        if (isLanguageCode(language))
            languages << language.toString();
    }
    return languages;
}

QString subtitleFile(const QString &path, const QString &language)
{
    const QFileInfo media(path);
    // The same name that subtitlesBeside reads back.
    return media.path() + QLatin1Char('/') + media.completeBaseName() + QLatin1Char('.') + language +
           QStringLiteral(".srt");
}

QStringList missingSubtitles(const VideoJob &job)
{
    const auto wanted = fetchedSubtitles(job);
    // A finished job counts as read once its media facts are filled; an unfinished one only when
    // its status says subtitles are missing.
    const bool read =
        job.isFinished() ? !job.media.isEmpty() : job.status.kind() == JobStatus::Kind::noSubtitles;
    if (wanted.isEmpty() || !read)
        return {};
    QStringList missing;
    // Held codes are matched through sameLanguage rather than by equality; the wanted order is
    // kept.
    for (const auto &code : wanted.languages) {
        if (std::none_of(job.media.subtitles.cbegin(), job.media.subtitles.cend(),
                         [&](const QString &held) { return sameLanguage(code, held); }))
            missing << code;
    }
    return missing;
}

bool needsConversion(const VideoJob &job, const MediaFacts &facts)
{
    if (job.compatibility != Compatibility::playsEverywhere || isAudioFormat(job.format) ||
        job.status.kind() == JobStatus::Kind::savedConverted || facts.isEmpty())
        return false;
    // A side with no stream counts as compatible: H.264 with Opus gives video true, audio false,
    // so a conversion is needed.
    const bool video = facts.video.isEmpty() || facts.video == QLatin1String("h264");
    const bool audio = facts.audio.isEmpty() || facts.audio == QLatin1String("aac");
    return !video || !audio;
}

std::optional<PreciseCut> preciseCut(const VideoJob &job, const ProbedFile &probed)
{
    // No cut for a job without a precise clip, a file with no picture, or a file that has been
    // converted already.
    if (!job.clip || !job.clip->precise || probed.facts.video.isEmpty() ||
        job.status.kind() == JobStatus::Kind::savedConverted)
        return std::nullopt;
    // The clip bounds are divided by 1000 to compare with the duration in seconds: 10000 to 25000
    // gives 15 s, and an 18.2 s file gives a lead of 3.2 s.
    const double length = double(job.clip->end - job.clip->start) / 1000;
    // Whatever the file holds beyond the range lies before its start: yt-dlp ends the range where asked.
    return PreciseCut{qMax(0.0, probed.duration - length), length};
}

QStringList conversionArguments(const MediaFacts &facts, const QString &download, const QString &temporary,
                                const std::optional<PreciseCut> &cut)
{
    // ffmpeg never reads standard input, and it overwrites a temporary left by an earlier run.
    QStringList list{QStringLiteral("-nostdin"), QStringLiteral("-y")};
    // Before the input: ffmpeg decodes from the keyframe before and drops what precedes the time.
    if (cut)
        list << QStringLiteral("-ss") << QString::number(cut->lead, 'f', 3);
    // Every input stream is taken but data streams, unknown stream types are skipped rather than
    // failing, tags are copied, and every stream is copied unless an option below overrides it.
    list << QStringList{QStringLiteral("-i"),
                        download,
                        QStringLiteral("-map"),
                        QStringLiteral("0"),
                        QStringLiteral("-dn"),
                        QStringLiteral("-ignore_unknown"),
                        QStringLiteral("-map_metadata"),
                        QStringLiteral("0"),
                        QStringLiteral("-c"),
                        QStringLiteral("copy")};
    // Placed after the input, `-t` limits the length of the output.
    if (cut)
        list << QStringLiteral("-t") << QString::number(cut->length, 'f', 3);
    // "V": the picture that plays, not a cover picture, which stays as it is. 8-bit 4:2:0 is what every
    // H.264 player decodes; a 10-bit HDR source would otherwise give a profile that few of them play.
    if (cut || facts.video != QLatin1String("h264"))
        list << QStringLiteral("-c:V") << QStringLiteral("libx264") << QStringLiteral("-pix_fmt:V")
             << QStringLiteral("yuv420p") << QStringLiteral("-crf") << QStringLiteral("20");
    // Sound is encoded only when the file has some, and only when it is cut or is not AAC.
    if (!facts.audio.isEmpty() && (cut || facts.audio != QLatin1String("aac")))
        list << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a")
             << QStringLiteral("192k");
    // The output path must come last.
    list << temporary;
    return list;
}

namespace {

// Beside the download, hidden, named after the job: no other run writes it.
QString temporaryConversion(const VideoJob &job)
{
    // For "/d/Clip.mkv" this gives "/d/.lumatrek-h264-" followed by the id and ".mkv"; the
    // extension is kept so ffmpeg writes the same container.
    return QFileInfo(job.file).path() + QStringLiteral("/.lumatrek-h264-") + idText(job.id) +
           QLatin1Char('.') + fileExtension(job.file);
}

} // namespace

ConvertRun::ConvertRun(const QString &program, const VideoJob &job, const std::optional<PreciseCut> &cut,
                       const QProcessEnvironment &environment, StopDelays delays)
    : ChildRun(program, conversionArguments(job.media, job.file, temporaryConversion(job), cut), environment,
               ChildProcess::Channels::errorsOnly, delays)
    , m_download(job.file)
    , m_temporary(temporaryConversion(job))
{}

ConvertRun::~ConvertRun()
{
    // A run that is destroyed before or after ffmpeg ends leaves no copy; after a successful
    // replace the file is already gone and the removal does nothing.
    QFile::remove(m_temporary);
}

void ConvertRun::received(const QByteArray &bytes)
{
    // All of ffmpeg's error output is kept, to be added to the log if the run does not finish.
    m_errors += bytes;
}

void ConvertRun::conclude(const ChildProcess::Exit &exit)
{
    // Finished only when ffmpeg succeeded and replaceFile reported no error; otherwise the
    // download is left as it was.
    if (exit.succeeded() && replaceFile(m_temporary, m_download).isEmpty()) {
        emit ended(Outcome::finished, JobDetail::savedConverted, {});
        return;
    }
    QFile::remove(m_temporary);
    // A run that was asked to stop ends as cancelled, any other as failed; the errors go to the
    // log in both cases.
    const auto outcome = stopping() ? Outcome::cancelled : Outcome::failed;
    emit ended(outcome, JobDetail::conversionFailed, QString::fromUtf8(m_errors));
}
