// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CommandLine.h"

#include "engine/OutputProtocol.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <optional>

QString appToolsFolder()
{
    auto base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Lumatrek/tools");
}

QStringList defaultToolFolders()
{
    return {appToolsFolder(), QDir::homePath() + QStringLiteral("/.local/bin"),
            QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")};
}

QStringList childSearchPath(const QStringList &toolFolders, const QString &inherited)
{
    auto folders = toolFolders;
    folders << QDir::homePath() + QStringLiteral("/.deno/bin") << QStringLiteral("/bin")
            << QStringLiteral("/usr/sbin") << QStringLiteral("/sbin");
    // An empty entry would mean the working folder, which no child should search.
    for (const auto &entry : inherited.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!folders.contains(entry))
            folders << entry;
    }
    return folders;
}

QProcessEnvironment toolEnvironment(const QStringList &toolFolders)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    const auto path = childSearchPath(toolFolders, environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("PATH"), path.join(QLatin1Char(':')));
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    return environment;
}

std::optional<QString> executable(const QString &name, const QStringList &folders)
{
    for (const auto &folder : folders) {
        const QFileInfo candidate(folder + QLatin1Char('/') + name);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.filePath();
    }
    return std::nullopt;
}

bool validURL(const QString &text)
{
    return validURL(QUrl(text, QUrl::StrictMode));
}

bool validURL(const QUrl &url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const auto scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return !url.host().isEmpty() && url.userName().isEmpty() && url.password().isEmpty();
}

QString wholeLink(const QString &text)
{
    if (validURL(text))
        return text;
    const QUrl tolerant(text, QUrl::TolerantMode);
    const auto encoded = tolerant.toString(QUrl::FullyEncoded);
    return tolerant.isValid() && validURL(encoded) ? encoded : text;
}

namespace {

bool isHostOf(const QString &host, QLatin1String domain)
{
    return host.endsWith(domain) &&
           (host.size() == domain.size() || host.at(host.size() - domain.size() - 1) == QLatin1Char('.'));
}

std::optional<QString> youTubeId(const QUrl &url, const QStringList &path)
{
    const auto host = url.host();
    if (host == QLatin1String("youtu.be"))
        return path.value(0);
    if (!isHostOf(host, QLatin1String("youtube.com")) &&
        !isHostOf(host, QLatin1String("youtube-nocookie.com")))
        return std::nullopt;
    if (path.value(0) == QLatin1String("watch"))
        return QUrlQuery(url).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    static const QStringList pages{QStringLiteral("shorts"), QStringLiteral("embed"), QStringLiteral("live"),
                                   QStringLiteral("v")};
    if (pages.contains(path.value(0)))
        return path.value(1);
    return std::nullopt;
}

std::optional<QString> dailymotionId(const QUrl &url, const QStringList &path)
{
    const auto host = url.host();
    if (host == QLatin1String("dai.ly"))
        return path.value(0);
    if (!isHostOf(host, QLatin1String("dailymotion.com")))
        return std::nullopt;
    // "/video/x8abc12", also with the old title suffix "_some-title", or "/embed/video/x8abc12".
    const auto at = path.indexOf(QStringLiteral("video"));
    if (at < 0 || at > 1 || (at == 1 && path.value(0) != QLatin1String("embed")))
        return std::nullopt;
    return path.value(at + 1).section(QLatin1Char('_'), 0, 0);
}

std::optional<QString> vimeoId(const QUrl &url, const QStringList &path)
{
    if (!isHostOf(url.host(), QLatin1String("vimeo.com")))
        return std::nullopt;
    // The first all-digit segment: "/123", "/channels/staffpicks/123", "/video/123" on the player host;
    // a segment after it (the key of an unlisted video) names no other video.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (const auto &segment : path) {
        if (digits.match(segment).hasMatch())
            return segment;
    }
    return std::nullopt;
}

std::optional<QString> youTubePlaylist(const QString &link, const QUrl &url, const QStringList &path)
{
    if (!isHostOf(url.host(), QLatin1String("youtube.com")))
        return std::nullopt;
    const auto first = path.value(0);
    if (first == QLatin1String("playlist"))
        return QUrlQuery(url).hasQueryItem(QStringLiteral("list")) ? std::optional(link) : std::nullopt;
    // A channel is "/@name", "/channel/ID", "/c/name" or "/user/name", then perhaps one of its tabs; only
    // the tabs that list videos count. Its home page lists those tabs rather than videos, so it is read
    // through its videos tab.
    static const QStringList named{QStringLiteral("channel"), QStringLiteral("c"), QStringLiteral("user")};
    const qsizetype tab = first.startsWith(QLatin1Char('@')) && first.size() > 1 ? 1
                          : named.contains(first) && path.size() > 1             ? 2
                                                                                 : -1;
    if (tab < 0 || path.size() > tab + 1)
        return std::nullopt;
    if (path.size() == tab) {
        auto videos = url;
        auto channel = url.path(QUrl::FullyDecoded);
        if (!channel.endsWith(QLatin1Char('/')))
            channel += QLatin1Char('/');
        videos.setPath(channel + QStringLiteral("videos"));
        videos.setQuery(QString());
        videos.setFragment(QString());
        return videos.toString(QUrl::FullyEncoded);
    }
    static const QStringList tabs{QStringLiteral("videos"), QStringLiteral("shorts"),
                                  QStringLiteral("streams")};
    return tabs.contains(path.value(tab)) ? std::optional(link) : std::nullopt;
}

bool isDailymotionPlaylist(const QUrl &url, const QStringList &path)
{
    return isHostOf(url.host(), QLatin1String("dailymotion.com")) && path.size() >= 2 &&
           path.value(0) == QLatin1String("playlist");
}

bool isVimeoList(const QUrl &url, const QStringList &path)
{
    const auto host = url.host();
    if (host != QLatin1String("vimeo.com") && host != QLatin1String("www.vimeo.com"))
        return false;
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    const auto first = path.value(0);
    if ((first == QLatin1String("showcase") || first == QLatin1String("album")) && path.size() >= 2)
        return digits.match(path.value(1)).hasMatch();
    // "/channels/name/123" is one video of the channel.
    if (first == QLatin1String("channels") && path.size() >= 2)
        return path.size() == 2 || (path.size() == 3 && path.value(2) == QLatin1String("videos"));
    return false;
}

QString heightLimit(const QString &quality)
{
    if (quality == QLatin1String("best"))
        return {};
    // An optional sign and digits, nothing else; anything else falls back to 1440.
    // Anchored as a whole: "$" alone would also accept a line break at the end.
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    bool ok = decimal.match(quality).hasMatch();
    const auto height = ok ? quality.toLongLong(&ok) : 0;
    return QStringLiteral("[height<=?%1]").arg(ok ? height : 1440);
}

// The audio formats: what yt-dlp's --audio-format calls each, and the source codec that a copy keeps
// (the selector takes such a source first, so that nothing is encoded when a copy gives the format).
struct AudioFormat
{
    QLatin1String format;
    QLatin1String extractedAs;
    QLatin1String selector;
};

constexpr AudioFormat audioFormats[] = {
    {QLatin1String("MP3"), QLatin1String("mp3"), QLatin1String("ba[acodec^=mp3]/ba/b")},
    {QLatin1String("M4A"), QLatin1String("m4a"), QLatin1String("ba[acodec^=mp4a]/ba/b")},
    {QLatin1String("OPUS"), QLatin1String("opus"), QLatin1String("ba[acodec=opus]/ba/b")},
    {QLatin1String("FLAC"), QLatin1String("flac"), QLatin1String("ba[acodec=flac]/ba/b")},
};

// The name of the job's file without its extension.
QString nameTemplate(const VideoJob &job)
{
    QString name;
    switch (job.naming) {
    case FileNaming::titleAndId:
        name = QStringLiteral("%(title)s [%(id)s]");
        break;
    case FileNaming::title:
        name = QStringLiteral("%(title)s");
        break;
    case FileNaming::channelFolder:
        name = QStringLiteral("%(channel,uploader)s/%(title)s");
        break;
    case FileNaming::dateAndTitle:
        name = QStringLiteral("%(upload_date>%Y-%m-%d)s - %(title)s");
        break;
    }
    // The range is digits, "h", "m", "." and a dash only: nothing that a template reads as a field.
    if (job.clip)
        name += QLatin1Char(' ') + fileTime(job.clip->start) + QChar(0x2013) + fileTime(job.clip->end);
    return name;
}

QStringList chapterArguments(const VideoJob &job)
{
    // yt-dlp embeds the whole video's chapter list in a clip, and a file split off a file with chapters
    // keeps that list too: MP4 then counts the chapters' track in the file's length, and a 20-second clip
    // says it lasts as long as the video. Neither gets chapters.
    if (job.clip)
        return {QStringLiteral("--no-embed-chapters")};
    switch (job.chapters) {
    case ChapterHandling::embed:
        // --embed-metadata embeds them.
        return {};
    case ChapterHandling::ignore:
        return {QStringLiteral("--no-embed-chapters")};
    case ChapterHandling::split:
        // Numbered so that the files sort in the video's order, in a folder named as the video's file.
        return {QStringLiteral("--no-embed-chapters"), QStringLiteral("--split-chapters"),
                QStringLiteral("-o"),
                QStringLiteral("chapter:") + nameTemplate(job) +
                    QStringLiteral("/%(section_number)02d - %(section_title)s.%(ext)s")};
    }
    Q_UNREACHABLE();
    return {};
}

QString quotedMetadata(const QString &key, const QString &value)
{
    auto item = key + QLatin1Char('=') + value;
    item.replace(QLatin1String("'"), QLatin1String("'\\''"));
    return QLatin1Char('\'') + item + QLatin1Char('\'');
}

// The format, tags and picture options of a job that fetches the video.
QStringList mediaArguments(const VideoJob &job)
{
    auto list = formatArguments(job);
    // Only the range is fetched: ffmpeg reads from the keyframe before it on. A precise clip is cut at
    // its very times once it is here (the scheduler's conversion), rather than by yt-dlp's
    // --force-keyframes-at-cuts, whose encoding while it downloads reads megabytes ahead.
    if (job.clip)
        list << QStringLiteral("--download-sections") << sectionText(*job.clip);
    list << chapterArguments(job);
    list << QStringLiteral("--embed-metadata") << QStringLiteral("--embed-thumbnail")
         << QStringLiteral("--convert-thumbnails") << QStringLiteral("jpg")
         << QStringLiteral("--parse-metadata") << QStringLiteral("%(artist,creator|)s:(?P<meta_artist>.*)")
         << QStringLiteral("--parse-metadata")
         << QStringLiteral("%(release_year,release_date|)s:(?P<meta_date>\\d{4}|)");

    if (job.cover.isEmpty())
        list << QStringLiteral("--write-thumbnail");

    if (!job.tags.isEmpty()) {
        const std::pair<QString, QString> pairs[] = {
            {QStringLiteral("artist"), job.tags.artist},
            {QStringLiteral("date"), job.tags.year},
            {QStringLiteral("genre"), job.tags.genre},
            {QStringLiteral("album"), job.tags.album},
        };
        QStringList options;
        for (const auto &[key, value] : pairs) {
            if (!value.isEmpty())
                options << QStringLiteral("-metadata") << quotedMetadata(key, value);
        }
        list << QStringLiteral("--postprocessor-args")
             << QStringLiteral("Metadata+ffmpeg_o:") + options.join(QLatin1Char(' '));
    }
    return list;
}

} // namespace

bool isAudioFormat(const QString &format)
{
    return std::any_of(std::begin(audioFormats), std::end(audioFormats),
                       [&](const AudioFormat &audio) { return audio.format == format; });
}

QStringList formatArguments(const VideoJob &job)
{
    for (const auto &audio : audioFormats) {
        if (audio.format != job.format)
            continue;
        // A bitrate only matters where the audio is encoded; yt-dlp ignores it for a copy.
        const auto quality = job.format == QLatin1String("MP3") && job.mp3Bitrate > 0
                                 ? QString::number(job.mp3Bitrate) + QLatin1Char('K')
                                 : QStringLiteral("0");
        return {QStringLiteral("-f"),
                job.chosenFormats.isEmpty() ? QString(audio.selector) : job.chosenFormats,
                QStringLiteral("-x"),
                QStringLiteral("--audio-format"),
                audio.extractedAs,
                QStringLiteral("--audio-quality"),
                quality};
    }
    const auto limit = heightLimit(job.quality);
    const auto container = job.format.toLower();
    QStringList list{QStringLiteral("-f"), job.chosenFormats.isEmpty()
                                               ? QStringLiteral("bv*%1+ba/b%1").arg(limit)
                                               : job.chosenFormats};
    // Sorting rather than filtering: a site without the wanted codecs still gives its best, which the
    // scheduler converts where the file is sold as playing everywhere.
    switch (job.compatibility) {
    case Compatibility::bestQuality:
        break;
    case Compatibility::playsEverywhere:
        list << QStringLiteral("-S") << QStringLiteral("vcodec:h264,lang,quality,res,fps,hdr:12,acodec:aac");
        break;
    case Compatibility::lighter:
        list << QStringLiteral("-S")
             << QStringLiteral("lang,res,hdr:sdr,vcodec:av01,acodec:opus,+size,+br,fps");
        break;
    }
    list << QStringLiteral("--merge-output-format") << container;
    // A file of another container than the one asked for (a site's single WebM, say) is re-encoded by
    // yt-dlp into H.264 and AAC where it must play everywhere: its codecs may not even fit the container
    // (Vorbis in MP4). A file already in the container keeps its streams here; the scheduler reads it
    // and converts what is still not H.264 or AAC.
    if (job.compatibility == Compatibility::playsEverywhere)
        list << QStringLiteral("--recode-video") << container << QStringLiteral("--postprocessor-args")
             << QStringLiteral("VideoConvertor:-c:v libx264 -pix_fmt yuv420p -crf 20 -c:a aac -b:a 192k");
    else
        list << QStringLiteral("--remux-video") << container;
    return list;
}

bool subtitlesOnly(const VideoJob &job)
{
    return !job.subtitles.isEmpty() && job.subtitles.mode == SubtitleMode::only;
}

SubtitleChoice fetchedSubtitles(const VideoJob &job)
{
    if (job.subtitles.mode == SubtitleMode::embed && isAudioFormat(job.format))
        return {};
    return job.subtitles;
}

QStringList subtitleArguments(const VideoJob &job)
{
    const auto wanted = fetchedSubtitles(job);
    if (wanted.isEmpty())
        return {};
    // yt-dlp takes each entry as a pattern of the whole code. Sites name a language with its region
    // ("en-US", "pt-BR") or without, and YouTube adds "en-orig" beside "en" among its automatic ones: a
    // language stands for all of its forms but that duplicate.
    QStringList patterns;
    for (const auto &code : wanted.languages) {
        const auto spellings = languageSpellings(code);
        patterns << (spellings.size() > 1
                         ? QLatin1Char('(') + spellings.join(QLatin1Char('|')) + QLatin1Char(')')
                         : spellings.first()) +
                        QStringLiteral("(-.+)?");
    }
    if (wanted.automatic)
        patterns << QStringLiteral("-.+-orig");
    QStringList list{QStringLiteral("--write-subs")};
    if (wanted.automatic)
        list << QStringLiteral("--write-auto-subs");
    list << QStringLiteral("--sub-langs") << patterns.join(QLatin1Char(','));
    if (wanted.mode == SubtitleMode::embed) {
        // Text formats that ffmpeg turns into MP4's mov_text and that Matroska keeps as they are. yt-dlp
        // keeps the files it embedded when asked to write them, unless told otherwise.
        list << QStringLiteral("--sub-format") << QStringLiteral("srt/vtt/best")
             << QStringLiteral("--compat-options") << QStringLiteral("no-keep-subs")
             << QStringLiteral("--embed-subs");
    } else {
        list << QStringLiteral("--sub-format") << QStringLiteral("srt/best")
             << QStringLiteral("--convert-subs") << QStringLiteral("srt");
    }
    return list;
}

QStringList arguments(const VideoJob &job, const QStringList &toolFolders, const QStringList &extraOptions)
{
    QStringList list{
        QStringLiteral("--ignore-config"),
        QStringLiteral("--no-playlist"),
        QStringLiteral("--no-colors"),
        QStringLiteral("--newline"),
        QStringLiteral("--progress"),
        QStringLiteral("--progress-delta"),
        QStringLiteral("0.5"),
        QStringLiteral("--socket-timeout"),
        QStringLiteral("25"),
        QStringLiteral("--retries"),
        QStringLiteral("3"),
        QStringLiteral("--no-overwrites"),
        QStringLiteral("--windows-filenames"),
        QStringLiteral("--trim-filenames"),
        QStringLiteral("180"),
        QStringLiteral("-P"),
        job.folder,
        QStringLiteral("-o"),
        nameTemplate(job) + QStringLiteral(".%(ext)s"),
    };
    // yt-dlp keeps a field made only of dots as it is (and drops the control characters and blanks
    // around them): a channel named ".." would put its folder's files beside the chosen folder, "." in
    // the root. Such a name becomes "_" before the path is made.
    if (job.naming == FileNaming::channelFolder)
        list << QStringLiteral("--replace-in-metadata") << QStringLiteral("channel,uploader")
             << QStringLiteral("^[\\s._\\-\\x00-\\x1f\\x7f]*$") << QStringLiteral("_");
    list << markerArguments() << QStringLiteral("--no-simulate");

    // Subtitles alone: nothing of the video is fetched, nor its picture or tags.
    if (subtitlesOnly(job)) {
        list << QStringLiteral("--skip-download");
    } else {
        list << mediaArguments(job);
    }
    list << subtitleArguments(job);

    if (const auto ffmpeg = executable(QStringLiteral("ffmpeg"), toolFolders))
        list << QStringLiteral("--ffmpeg-location") << QFileInfo(*ffmpeg).path();

    list << extraOptions << QStringLiteral("--") << job.url;
    return list;
}

QStringList sponsorBlockArguments(const VideoJob &job, const SponsorBlock &sponsorBlock,
                                  const QString &service)
{
    // yt-dlp asks SponsorBlock about YouTube videos only. Removing segments from a clip would shift its
    // range, and marking them adds little to a few seconds.
    if (sponsorBlock.mode == SponsorBlock::Mode::off || sponsorBlock.categories.isEmpty() || job.clip ||
        !videoIdentity(job.url).startsWith(QLatin1String("youtube:")))
        return {};
    return {sponsorBlock.mode == SponsorBlock::Mode::mark ? QStringLiteral("--sponsorblock-mark")
                                                          : QStringLiteral("--sponsorblock-remove"),
            sponsorBlock.categories.join(QLatin1Char(',')), QStringLiteral("--sponsorblock-api"), service};
}

QString videoIdentity(const QString &link)
{
    return videoIdentity(link, QUrl(link, QUrl::StrictMode));
}

QString videoIdentity(const QString &link, const QUrl &url)
{
    const auto path = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const std::pair<QLatin1String, std::optional<QString>> platforms[] = {
        {QLatin1String("youtube"), youTubeId(url, path)},
        {QLatin1String("dailymotion"), dailymotionId(url, path)},
        {QLatin1String("vimeo"), vimeoId(url, path)},
    };
    for (const auto &[platform, id] : platforms) {
        if (id && !id->isEmpty())
            return platform + QLatin1Char(':') + *id;
    }
    return link;
}

std::optional<QString> playlistTarget(const QString &link)
{
    return playlistTarget(link, QUrl(link, QUrl::StrictMode));
}

std::optional<QString> playlistTarget(const QString &link, const QUrl &url)
{
    if (!validURL(url))
        return std::nullopt;
    const auto path = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (const auto youTube = youTubePlaylist(link, url, path))
        return youTube;
    if (isDailymotionPlaylist(url, path) || isVimeoList(url, path))
        return link;
    return std::nullopt;
}
