// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SponsorBlock.h"
#include "core/VideoJob.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// The user's choices that outlive a run, each with its typed getter, setter and change signal. They live
// in the INI file that QSettings kept them in before (same keys, same form), so that no setting is lost
// and QSettings still reads what is written here. Every change rewrites the whole file through
// writeFileAtomically: a write that fails leaves the previous file as it was, and says so through
// saveFailed. A preference never chosen is not written; its getter gives the default.
// Made once by the application and handed to those who need it; everything here runs on one thread.
class Preferences : public QObject
{
    Q_OBJECT

public:
    explicit Preferences(const QString &path = defaultPath(), QObject *parent = nullptr);

    // ~/.config/Lumatrek/Lumatrek.conf (following XDG_CONFIG_HOME).
    static QString defaultPath();
    static constexpr int defaultParallel = 3;
    static constexpr int mostParallel = 30;
    static constexpr int defaultFragments = 4;
    static constexpr int mostFragments = 16;

    // Light or dark: as the desktop says, or one of them whatever it says.
    enum class Appearance { system, light, dark };
    Q_ENUM(Appearance)
    // What closing the window does while downloads wait or run, on a desktop with a system tray.
    enum class CloseWithDownloads { ask, background, quit };
    Q_ENUM(CloseWithDownloads)

    QString path() const { return m_path; }

    // A code of lumatrekLanguages() (or whatever was stored); while none is chosen, the system's
    // preferred language, which is then not written.
    QString language() const;
    void setLanguage(const QString &code);
    // The quality given to new jobs: "best", "2160", "1440" (the default), "1080" or "720".
    QString quality() const;
    void setQuality(const QString &quality);
    // The container given to new jobs: "MP4" (the default), "MKV", or the sound alone in "MP3", "M4A",
    // "OPUS" or "FLAC".
    QString format() const;
    void setFormat(const QString &format);
    // The codecs asked of new video jobs; until one is chosen, the format's own: H.264 and AAC for MP4,
    // any codec otherwise.
    Compatibility compatibility() const { return compatibilityFor(format()); }
    // The same for jobs of `format` (a followed channel's own).
    Compatibility compatibilityFor(const QString &format) const;
    void setCompatibility(Compatibility compatibility);
    // The bitrate of new MP3 jobs in kbit/s (128, 192, 256 or 320); 0, the default, for the best variable
    // bitrate.
    int mp3Bitrate() const;
    void setMp3Bitrate(int kilobits);
    // The subtitles asked of new jobs: the languages (codes such as "en", none by default), whether the
    // site's automatic ones are taken (off by default), and how they come (embedded by default).
    SubtitleChoice subtitles() const;
    QStringList subtitleLanguages() const;
    void setSubtitleLanguages(const QStringList &codes);
    bool automaticSubtitles() const;
    void setAutomaticSubtitles(bool automatic);
    SubtitleMode subtitleMode() const;
    void setSubtitleMode(SubtitleMode mode);
    // The folder new jobs download to; by default "Lumatrek" in the desktop's Videos folder.
    QString folder() const;
    void setFolder(const QString &folder);
    // How many downloads run at once, 1 to mostParallel.
    int parallel() const;
    void setParallel(int parallel);
    // How the files of new jobs are named; today's "Titre [identifiant]" until another is chosen.
    FileNaming fileNaming() const;
    void setFileNaming(FileNaming naming);
    // The browser whose cookies yt-dlp reads (its yt-dlp value), "" for none.
    QString cookiesBrowser() const;
    void setCookiesBrowser(const QString &browser);
    // The main window's QWidget::saveGeometry(), empty until it is first closed.
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray &geometry);
    // These three write nothing and say nothing when the value is already the one read (the default
    // included); a word of another version reads as the default.
    // By default, the desktop's choice.
    Appearance appearance() const;
    void setAppearance(Appearance appearance);
    // By default the question is asked each time.
    CloseWithDownloads closeWithDownloads() const;
    void setCloseWithDownloads(CloseWithDownloads choice);
    // Whether the computer is kept from sleeping while a download runs; on by default.
    bool preventSleep() const;
    void setPreventSleep(bool prevent);
    // The most each download may receive, in kibibytes per second; 0 (the default) for no limit.
    int speedLimit() const;
    void setSpeedLimit(int kibibytesPerSecond);
    // The proxy every connection goes through, as checked by proxyUrl() but without its password (kept
    // in the desktop's keyring); empty (the default) for none.
    QString proxy() const;
    void setProxy(const QString &proxy);
    // How many fragments of a stream cut in fragments are fetched at once, 1 to mostFragments.
    int fragments() const;
    void setFragments(int fragments);
    // Which releases of yt-dlp the application's own copy follows.
    enum class YtDlpChannel { stable, nightly };
    Q_ENUM(YtDlpChannel)
    YtDlpChannel ytdlpChannel() const;
    void setYtDlpChannel(YtDlpChannel channel);
    // Whether a newer yt-dlp is installed without asking, when no download runs; off by default.
    bool ytdlpAutoUpdate() const;
    void setYtDlpAutoUpdate(bool automatic);
    // The day the release location was last asked for the latest yt-dlp, and what it said then.
    QDate ytdlpLastLook() const;
    QString ytdlpLatest() const;
    void setYtDlpLook(const QDate &day, const QString &latest);
    // Hours between two checks of each followed channel while the application runs: 1, 6 (the default)
    // or 24, or 0 for never.
    int subscriptionCheckHours() const;
    void setSubscriptionCheckHours(int hours);
    // Whether a check starts the downloads it queues, even when the queue is not running; off by default.
    bool downloadNewVideos() const;
    void setDownloadNewVideos(bool download);
    // What new jobs do with their video's chapters; embedded until another is chosen.
    ChapterHandling chapters() const;
    void setChapters(ChapterHandling chapters);
    // What downloads of YouTube videos do with SponsorBlock's segments; until chosen, they are marked as
    // chapters, of every category.
    SponsorBlock sponsorBlock() const;
    void setSponsorBlock(const SponsorBlock &sponsorBlock);

signals:
    void languageChanged(const QString &code);
    void qualityChanged(const QString &quality);
    void formatChanged(const QString &format);
    void compatibilityChanged(Compatibility compatibility);
    void mp3BitrateChanged(int kilobits);
    void subtitleLanguagesChanged(const QStringList &codes);
    void automaticSubtitlesChanged(bool automatic);
    void subtitleModeChanged(SubtitleMode mode);
    void folderChanged(const QString &folder);
    void parallelChanged(int parallel);
    void fileNamingChanged(FileNaming naming);
    void cookiesBrowserChanged(const QString &browser);
    void windowGeometryChanged(const QByteArray &geometry);
    void appearanceChanged(Preferences::Appearance appearance);
    void closeWithDownloadsChanged(Preferences::CloseWithDownloads choice);
    void preventSleepChanged(bool prevent);
    void speedLimitChanged(int kibibytesPerSecond);
    void proxyChanged(const QString &proxy);
    void fragmentsChanged(int fragments);
    void ytdlpChannelChanged(Preferences::YtDlpChannel channel);
    void ytdlpAutoUpdateChanged(bool automatic);
    void subscriptionCheckHoursChanged(int hours);
    void chaptersChanged(ChapterHandling chapters);
    void sponsorBlockChanged(const SponsorBlock &sponsorBlock);
    // A change could not be written (the system's description of why); it still holds for this run.
    void saveFailed(const QString &error);

private:
    // Keeps `value` under `key` and writes the file; false when it was already the stored value.
    bool store(const QString &key, const QVariant &value);
    QVariant stored(const QString &key) const { return m_values.value(key); }

    QString m_path;
    // The stored values by key, those this version does not know included: texts (numbers written
    // out), and bytes where the file has them in the "@ByteArray(…)" form.
    QMap<QString, QVariant> m_values;
};
