// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class ToolContext;

#include <atomic>
#include <chrono>
#include <optional>

// The JavaScript runtime that yt-dlp needs for full YouTube support.
struct JavaScriptRuntime
{
    enum class Kind { none, deno, node, quickjs };
    Kind kind = Kind::none;
    QString path;
    QString version;
};

// What yt-dlp must be told about `runtime`: nothing for no runtime, nothing when this yt-dlp does not
// know the option; otherwise "--js-runtimes" and "deno:<path>", "node:<path>" or "quickjs:<path>".
// Deno is named too, though yt-dlp looks for it by itself: along the children's PATH it would find the
// application's own copy first, even where another one was chosen.
QStringList runtimeArguments(const JavaScriptRuntime &runtime, bool optionKnown);

// Whether the yt-dlp version `candidate` ("2025.11.12", a nightly's "2025.11.12.232947") comes after
// `current`; false when either is no such version.
bool isNewerVersion(const QString &candidate, const QString &current);

// The date a yt-dlp version names ("2025.11.12", a nightly's "2025.11.12.232947"), if it names one.
std::optional<QDate> versionDate(const QString &version);

// The outside programs as one check found them. A missing program has an empty path.
struct ToolStatus
{
    bool checked = false;
    QString ytdlpPath;
    QDateTime ytdlpModified;
    QString ytdlpVersion;
    // Set when the yt-dlp found did not answer in time, or answered with a failure or with no version:
    // then the last line it printed.
    bool ytdlpSilent = false;
    bool ytdlpFailed = false;
    QString ytdlpError;
    // The version of the copy kept beside the yt-dlp in use when it was last replaced, if one is.
    QString previousYtDlpVersion;
    bool progressDelta = false; // without it every download fails
    bool runtimeOption = false; // knows --js-runtimes
    JavaScriptRuntime runtime;
    QString ffmpegPath;
    QString ffmpegVersion;

    static constexpr int maximumAge = 90;

    // The runtime option for the yt-dlp at `program`, only while that is still the file checked.
    QStringList runtimeArgumentsFor(const QString &program) const;
    // The French key of the first thing that keeps downloads from working well, or an empty text.
    QString problem(const QDate &today = QDate::currentDate()) const;
    // That problem as the interface says it, with what the program printed where it names it.
    QString problemText(const QDate &today = QDate::currentDate()) const;
};

// How the tools are asked about themselves: each program within `limit` (long enough for a cold Python
// start on a slow disk, short enough that a hung program cannot keep the status from arriving), and
// ended with its whole process group at once when `abandoned` is set.
struct ToolProbing
{
    std::chrono::milliseconds limit{15000};
    const std::atomic<bool> *abandoned = nullptr;
};

// What a yt-dlp file says of itself, kept per path and modification time: asking costs a Python start.
class YtDlpFacts
{
public:
    struct Facts
    {
        QString version;
        bool progressDelta = false;
        bool runtimeOption = false;
        bool silent = false; // it did not answer within the probe's time
        bool failed = false; // it answered with a failure, or with no version
        QString error;       // then its last line
    };
    // Blocks while a yt-dlp not seen before is asked; for worker threads only. Facts asked while the
    // probing was abandoned are neither kept nor meaningful.
    Facts of(const QString &path, const QDateTime &modified, ToolProbing probing = {});
    // How many times a program was actually asked.
    int asked() const;

private:
    mutable QMutex m_lock;
    QHash<QString, std::pair<QDateTime, Facts>> m_known;
    int m_asked = 0;
};

// Looks for every tool and asks each one its version. The runtime is the first Deno 2 or later found
// outside appToolsFolder(), else the one in it, else the first Node 20 or later, else QuickJS. Blocks
// for as long as the programs take to answer (the probing's limit at most each); for worker threads
// only. Once the probing is abandoned the check returns at once, its result meaningless.
ToolStatus checkTools(const QStringList &toolFolders, const QString &inheritedPath, YtDlpFacts &facts,
                      ToolProbing probing = {});

// Keeps the last status of the tools and renews it on a worker thread, so that no check ever holds up
// the interface. Used on the main thread.
class ToolStatusChecker : public QObject
{
    Q_OBJECT

public:
    // The status found goes into `tools`, for everything that starts a tool.
    explicit ToolStatusChecker(ToolContext &tools, QObject *parent = nullptr);
    // A check under way is abandoned: its programs are ended, so that the application's end never
    // waits for a tool that hangs.
    ~ToolStatusChecker() override;

    const ToolStatus &status() const;
    bool checking() const { return m_checking; }
    const YtDlpFacts &facts() const { return *m_facts; }

    // Starts a check; one asked for while another runs starts when that one ends.
    void refresh();

signals:
    void checkingChanged(bool checking);
    void statusChanged(const ToolStatus &status);

private:
    void finished(const ToolStatus &status);

    ToolContext &m_tools;
    const std::shared_ptr<YtDlpFacts> m_facts = std::make_shared<YtDlpFacts>();
    const std::shared_ptr<std::atomic<bool>> m_abandoned = std::make_shared<std::atomic<bool>>(false);
    bool m_checking = false;
    bool m_again = false;
};
