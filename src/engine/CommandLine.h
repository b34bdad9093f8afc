// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SponsorBlock.h"
#include "core/VideoJob.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The application's own copy of its tools (an installed yt-dlp): Lumatrek/tools in the user's data
// folder, beside the queue file's.
QString appToolsFolder();

// The folders searched for the outside programs, in this order: the application's tools folder, the
// user's ~/.local/bin (where pipx puts a current yt-dlp), then the system's program folders.
QStringList defaultToolFolders();

// The children's PATH: `toolFolders`, then ~/.deno/bin and the system folders, then every entry of
// `inherited` (a PATH text) not already listed. yt-dlp finds its JavaScript runtime and Python there.
QStringList childSearchPath(const QStringList &toolFolders, const QString &inherited);

// The application's own environment with PATH set to childSearchPath and PYTHONUNBUFFERED to 1.
QProcessEnvironment toolEnvironment(const QStringList &toolFolders);

// Full path of the first executable file `name` in `folders`; the process's own PATH plays no part.
std::optional<QString> executable(const QString &name, const QStringList &folders = defaultToolFolders());

// Whether `text` may be queued: an absolute http(s) link with a host and no user name or password.
bool validURL(const QString &text);
bool validURL(const QUrl &url);
// `text` taken as one link, whole (a command-line argument): as it is when validURL takes it; else,
// when that makes it one, with what a link cannot hold as it is (a blank, a quote) percent-encoded, as
// a browser writes it; else as it is, for validURL to refuse.
QString wholeLink(const QString &text);

// What tells one video from another for the duplicate rule of the queue: for YouTube, Dailymotion and
// Vimeo links, the platform and the video's identifier, whatever the spelling of the link (short
// host, mobile host, embed or shorts page, extra parameters); for any other link, the link itself.
QString videoIdentity(const QString &link);
// The same for a link already parsed (in QUrl::StrictMode), as a queue add of thousands does.
QString videoIdentity(const QString &link, const QUrl &url);

// For a link that names a list of videos rather than one (a YouTube playlist or channel, a Dailymotion
// playlist, a Vimeo showcase, album or channel), the link yt-dlp is given to read its entries: the
// link itself, or for a YouTube channel's home page its videos tab. Nothing for any other link, a
// YouTube video played from a playlist ("watch?v=…&list=…") included. Judged from the link alone.
std::optional<QString> playlistTarget(const QString &link);
std::optional<QString> playlistTarget(const QString &link, const QUrl &url);

// Whether a job of this format keeps the sound only: "MP3", "M4A", "OPUS" or "FLAC".
bool isAudioFormat(const QString &format);

// The format selection of a job's arguments: the formats to fetch, how they are sorted, and the
// container or audio format they end in.
QStringList formatArguments(const VideoJob &job);

// The options that make yt-dlp act on the SponsorBlock segments of a job's video, asking `service` for
// them; none for a job that is not a whole YouTube video.
QStringList sponsorBlockArguments(const VideoJob &job, const SponsorBlock &sponsorBlock,
                                  const QString &service);
// Whether a job fetches subtitles alone, without the video.
bool subtitlesOnly(const VideoJob &job);

// The subtitles a job fetches: those it asks for, but none where they would have to be embedded in a
// sound-only file, which no such format holds.
SubtitleChoice fetchedSubtitles(const VideoJob &job);

// The subtitle options of a job's arguments: nothing when it fetches none.
QStringList subtitleArguments(const VideoJob &job);

// The exact yt-dlp argument list for a job (the program itself not included). `extraOptions` (the
// JavaScript runtime and browser cookie options, or nothing) go just before "--"; the link always comes
// after "--", so it is never read as an option.
QStringList arguments(const VideoJob &job, const QStringList &toolFolders = defaultToolFolders(),
                      const QStringList &extraOptions = {});
