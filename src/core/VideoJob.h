// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clip.h"
#include "core/JobStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <optional>

struct Tags
{
    QString artist;
    QString year;
    QString genre;
    QString album;

    bool isEmpty() const { return artist.isEmpty() && year.isEmpty() && genre.isEmpty() && album.isEmpty(); }
};

// How yt-dlp names a job's file, the pattern of its output template; the path itself is yt-dlp's.
enum class FileNaming {
    titleAndId,    // "Titre [identifiant]"
    title,         // "Titre"
    channelFolder, // "Chaîne / Titre": a folder per channel
    dateAndTitle,  // "Date - Titre"
};

// The word that the queue file and the preferences store for a naming, and back: nothing for a word
// that names none.
QString tokenOfNaming(FileNaming naming);
std::optional<FileNaming> namingOfToken(QStringView token);

// Which codecs a video job asks for.
enum class Compatibility {
    bestQuality,     // the best at or under the height, whatever the codec
    playsEverywhere, // H.264 video and AAC audio, converted with ffmpeg when the site offers neither
    lighter,         // the smallest modern codecs (AV1, VP9, Opus)
};

// The word that the queue file and the preferences store for a compatibility, and back.
QString tokenOfCompatibility(Compatibility compatibility);
std::optional<Compatibility> compatibilityOfToken(QStringView token);

// What becomes of a video's chapters.
enum class ChapterHandling {
    embed,  // kept as chapters of the file
    split,  // one file per chapter as well, in a folder named after the video
    ignore, // left out of the file
};

// The word that the queue file and the preferences store for a handling, and back.
QString tokenOfChapters(ChapterHandling chapters);
std::optional<ChapterHandling> chaptersOfToken(QStringView token);
// How a job's subtitles come: embedded in the video file, as SRT files beside it, or alone, without the
// video.
enum class SubtitleMode { embed, beside, only };

QString tokenOfSubtitleMode(SubtitleMode mode);
std::optional<SubtitleMode> subtitleModeOfToken(QStringView token);

// Whether `code` has the form of a language code as sites and ffprobe give them ("en", "fil", "en-US",
// "zh-Hans"): also what makes it safe inside yt-dlp's language patterns.
bool isLanguageCode(QStringView code);
// A code and, where its language had another ISO 639-1 code before ("he" and "iw"), the code in that
// spelling too, region kept: sites still give either.
QStringList languageSpellings(QStringView code);
// Whether two codes name the same language, whatever their region and their two- or three-letter form
// ("en-GB" and "eng", "iw" and "he").
bool sameLanguage(QStringView one, QStringView other);

// The subtitles a job asks for: no language, none at all.
struct SubtitleChoice
{
    // Language codes as the user chose them ("en", "fr"); each also stands for its regional forms.
    QStringList languages;
    // Whether subtitles that the site makes itself (speech recognition, translation) are taken where
    // nobody wrote any.
    bool automatic = false;
    SubtitleMode mode = SubtitleMode::embed;

    bool isEmpty() const { return languages.isEmpty(); }
    bool operator==(const SubtitleChoice &other) const = default;
};

// The choice in the one-line form the queue file keeps ("embed/manual/en,fr"), and back: nothing for a
// text of another form; a mode of a later version reads as embedded, codes that are none are dropped.
QString textOfSubtitles(const SubtitleChoice &choice);
std::optional<SubtitleChoice> subtitlesOfText(QStringView text);

// What a finished file holds, as ffprobe read it: codec names as ffprobe gives them ("h264", "aac"),
// empty for a stream the file lacks; a height of 0 for a file without a picture; a size of -1 when
// unknown.
struct MediaFacts
{
    QString video;
    QString audio;
    int height = 0;
    qint64 size = -1;
    // The languages of the subtitles the file holds (as ffprobe tags them, "eng"), and of the SRT files
    // beside it (as the site named them, "en-US").
    QStringList subtitles = {};

    bool isEmpty() const { return video.isEmpty() && audio.isEmpty() && subtitles.isEmpty(); }
    bool operator==(const MediaFacts &other) const = default;
};

// The facts in the one-line form the queue file keeps ("h264/aac/1080/123456", then "/eng,fra" when it
// holds subtitles), and back: nothing for a text of another form.
QString textOfFacts(const MediaFacts &facts);
std::optional<MediaFacts> factsOfText(QStringView text);

struct VideoJob
{
    QUuid id = QUuid::createUuid();
    QString url;
    QString title;
    QString quality;
    QString format;
    QString folder;
    Tags tags;
    QString cover;
    FileNaming naming = FileNaming::titleAndId;
    // Jobs from before the choice existed take any codec, as they did.
    Compatibility compatibility = Compatibility::bestQuality;
    // The MP3 bitrate in kbit/s; 0 for the best variable bitrate.
    int mp3Bitrate = 0;
    // The formats the user picked from the video's own list, as yt-dlp's format ids ("137+140"), and
    // how they were shown ("1080p · AV1 + Opus · 412 Mo"); empty while the quality and codecs choose.
    QString chosenFormats;
    QString chosenFormatsLabel;
    // Only this part of the video; none for the whole.
    std::optional<Clip> clip;
    ChapterHandling chapters = ChapterHandling::embed;
    SubtitleChoice subtitles;
    JobState state = JobState::waiting;
    double progress = 0;
    JobStatus status;
    QString file;
    QString log;
    // What the finished file holds; empty until it has been read.
    MediaFacts media;
    // A waiting job does not start before this time (a site that limits downloads asked to wait);
    // invalid for at once.
    QDateTime retryAt;

    bool isWaiting() const { return state == JobState::waiting; }
    bool isRunning() const { return state == JobState::downloading; }
    bool isPending() const { return ::isPending(state); }
    bool isFinished() const { return state == JobState::finished; }
    bool hasFailed() const { return state == JobState::failed; }
    bool isCancelled() const { return state == JobState::cancelled; }

    static VideoJob create(const QString &url, const QString &title, const QString &quality,
                           const QString &format, const QString &folder, const Tags &tags = {},
                           const QString &cover = {}, FileNaming naming = FileNaming::titleAndId);
};

// Whether `ids` is a list of yt-dlp format ids joined by "+" ("137+140", "hls-720p"), the only form of
// chosen formats a job passes on: nothing of a selector's syntax (filters, fallbacks) gets through.
bool isFormatIdList(const QString &ids);

// The canonical upper-case 36-character text of an id, as the queue file and temporary names use it.
QString idText(const QUuid &id);
