// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ToolStatus.h"

#include "core/Languages.h"
#include "engine/ChildProcess.h"
#include "engine/CommandLine.h"
#include "engine/ToolContext.h"
#include "engine/ToolCopies.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QRunnable>
#include <QThreadPool>

#include <unistd.h>

namespace {

// No answer of a tool to a question about itself is this long; the rest is read and dropped.
constexpr qsizetype probeOutputLimit = 1024 * 1024;
// A probe past its time is not waited for long: it holds up the whole check.
constexpr StopDelays probeStopDelays{std::chrono::milliseconds(500), std::chrono::milliseconds(500)};

// How a program answered a question about itself.
struct Answer
{
    // answered is a successful exit; failed means the program ran without success; silent means it
    // was stopped before ending; missing, the default, means it could not be started.
    enum class How { answered, failed, silent, missing };
    How how = How::missing;
    QString output; // both channels
};

Answer probe(const QString &program, const QStringList &arguments, ToolProbing probing)
{
    // Both output channels are collected into this buffer, up to probeOutputLimit. The child
    // lowers its own priority by 10 before the program starts.
    QByteArray output;
    // Behind the interface for the processor: the check runs while the first window is drawn.
    const auto exit = runToEnd(
        program, arguments, toolEnvironment({}), probing.limit, &output, probeOutputLimit, probeStopDelays,
        [] {
            if (::nice(10) == -1) {
                // Stays at the normal priority; the answer is the same.
            }
        },
        probing.abandoned);
    // A default Answer means missing, with empty output.
    if (exit.how == ChildProcess::Exit::How::failedToStart)
        return {};
    // A stopped probe keeps none of its output, even a partial line.
    if (exit.stopped)
        return {Answer::How::silent, {}};
    // The output of a failed run is kept so that YtDlpFacts::of() can report its last line as the
    // error.
    return {exit.succeeded() ? Answer::How::answered : Answer::How::failed, QString::fromUtf8(output)};
}

QString firstLine(const QString &text)
{
    // Without a newline, the whole text, trimmed, is the first line.
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The last line that says something, cut to what a sentence can hold (a traceback ends with its error).
QString lastLine(const QString &text)
{
    constexpr qsizetype longest = 160;
    const auto lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const auto said = line->trimmed();
        if (!said.isEmpty())
            return said.size() > longest ? said.first(longest - 1) + QChar(0x2026) : said;
    }
    return {};
}

// A version is one short line; anything else a program prints for it is not one.
QString versionLine(const QString &output)
{
    constexpr qsizetype longest = 64;
    const auto line = firstLine(output);
    // A first line of 65 characters or more yields an empty text, which YtDlpFacts::of() treats as
    // a failure.
    return line.size() <= longest ? line : QString();
}

// The first "major.minor…" number in `text`, and its major part.
std::pair<QString, int> versionNumber(const QString &text)
{
    // "v20.11.1" gives ("20.11.1", 20) and "deno 2.0.0" gives ("2.0.0", 2). Text with no match
    // gives major 0, which fails any positive minimum.
    static const QRegularExpression number(QStringLiteral("(\\d+)\\.\\d+(?:\\.\\d+)?"));
    const auto match = number.match(text);
    if (!match.hasMatch())
        return {{}, 0};
    return {match.captured(0), match.captured(1).toInt()};
}

std::optional<JavaScriptRuntime> versionedRuntime(JavaScriptRuntime::Kind kind, const QString &name,
                                                  const QStringList &arguments, int minimumMajor,
                                                  const QStringList &folders, ToolProbing probing)
{
    const auto path = executable(name, folders);
    if (!path)
        return std::nullopt;
    const auto answer = probe(*path, arguments, probing);
    if (answer.how != Answer::How::answered)
        return std::nullopt;
    // A run that answered without a readable version counts as major 0, so it is rejected.
    const auto [version, major] = versionNumber(versionLine(answer.output));
    if (major < minimumMajor)
        return std::nullopt;
    return JavaScriptRuntime{kind, *path, version};
}

JavaScriptRuntime findRuntime(const QStringList &folders, const QString &ownFolder, ToolProbing probing)
{
    using Kind = JavaScriptRuntime::Kind;
    // The application's own Deno only stands in for one the user has that is older than 2.0: one that
    // works is theirs to keep current.
    auto others = folders;
    // The user's folders are searched first and the application's folder last. A Deno 2 or newer
    // of the user's therefore wins over the application's own.
    others.removeAll(ownFolder);
    for (const auto &where : {others, QStringList{ownFolder}}) {
        if (auto deno = versionedRuntime(Kind::deno, QStringLiteral("deno"), {QStringLiteral("--version")}, 2,
                                         where, probing))
            return *deno;
    }
    // Node is looked for in every folder, including the application's, but only after no Deno
    // qualified.
    if (auto node = versionedRuntime(Kind::node, QStringLiteral("node"), {QStringLiteral("--version")}, 20,
                                     folders, probing))
        return *node;
    // QuickJS is accepted without checking how it answered. Its version is empty when the help
    // output does not match.
    const auto qjs = executable(QStringLiteral("qjs"), folders);
    if (!qjs)
        return {};
    // QuickJS has no version option: both its releases print "…version <v>" first in their help.
    static const QRegularExpression named(QStringLiteral("version\\s+(\\S+)"));
    const auto help = probe(*qjs, {QStringLiteral("-h")}, probing);
    return {Kind::quickjs, *qjs, named.match(versionLine(help.output)).captured(1)};
}

} // namespace

QStringList runtimeArguments(const JavaScriptRuntime &runtime, bool optionKnown)
{
    using Kind = JavaScriptRuntime::Kind;
    // Without a runtime, or when yt-dlp's help lacked the option, yt-dlp gets no runtime option at
    // all.
    if (!optionKnown || runtime.kind == Kind::none)
        return {};
    // A Node at "/usr/bin/node" gives "--js-runtimes" followed by "node:/usr/bin/node".
    const auto name = runtime.kind == Kind::deno   ? QStringLiteral("deno:")
                      : runtime.kind == Kind::node ? QStringLiteral("node:")
                                                   : QStringLiteral("quickjs:");
    return {QStringLiteral("--js-runtimes"), name + runtime.path};
}

std::optional<QDate> versionDate(const QString &version)
{
    // This accepts a stable version "2024.08.06" and one with a build number, "2024.08.06.232617".
    static const QRegularExpression dated(QStringLiteral("^(\\d{4})\\.(\\d{1,2})\\.(\\d{1,2})(?:\\.\\d+)?$"));
    const auto match = dated.match(version);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Numbers that form no real day, such as month 13, give no date.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool isNewerVersion(const QString &candidate, const QString &current)
{
    // Only dated versions take part; if either side is undated, the candidate is not newer.
    const auto numbers = [](const QString &version) -> std::optional<QList<int>> {
        if (!versionDate(version))
            return std::nullopt;
        QList<int> parts;
        for (const auto &part : version.split(QLatin1Char('.')))
            parts << part.toInt();
        // A stable release is its day's first build.
        parts.resize(4);
        return parts;
    };
    const auto newer = numbers(candidate);
    const auto old = numbers(current);
    return newer && old && *newer > *old;
}

QStringList ToolStatus::runtimeArgumentsFor(const QString &program) const
{
    // The runtime found by a check applies only to the yt-dlp that check saw, unchanged since.
    if (program != ytdlpPath || QFileInfo(program).lastModified() != ytdlpModified)
        return {};
    return runtimeArguments(runtime, runtimeOption);
}

QString ToolStatus::problem(const QDate &today) const
{
    // The checks run from most to least serious and the first one that holds is the only one
    // reported; a yt-dlp that does not answer is never also called too old.
    if (ytdlpPath.isEmpty())
        return QString::fromUtf8(QT_TRID_NOOP("yt-dlp est introuvable."));
    if (ytdlpSilent)
        return QString::fromUtf8(QT_TRID_NOOP("yt-dlp ne répond pas."));
    if (ytdlpFailed)
        return QString::fromUtf8(QT_TRID_NOOP("yt-dlp ne fonctionne pas : %@"));
    if (!progressDelta)
        return QString::fromUtf8(QT_TRID_NOOP("Ce yt-dlp est trop ancien pour Lumatrek."));
    // An undated version skips the age check. A dated one is too old once more than maximumAge
    // days separate it from `today`.
    if (const auto date = versionDate(ytdlpVersion); date && date->daysTo(today) > maximumAge)
        return QString::fromUtf8(QT_TRID_NOOP("yt-dlp a plus de 90 jours : mettez-le à jour."));
    if (runtime.kind == JavaScriptRuntime::Kind::none)
        return QString::fromUtf8(QT_TRID_NOOP("Aucun environnement JavaScript : YouTube peut échouer."));
    return {};
}

QString ToolStatus::problemText(const QDate &today) const
{
    // ytdlpError fills the "%@" of the failure text, the only problem text that has one.
    return formatText(L(problem(today)), QLocale(currentLanguage()), {ytdlpError});
}

YtDlpFacts::Facts YtDlpFacts::of(const QString &path, const QDateTime &modified, ToolProbing probing)
{
    {
        // Results are cached per path and stay valid while the modification time is the same, so a
        // replaced file is probed again.
        const QMutexLocker locker(&m_lock);
        const auto known = m_known.constFind(path);
        if (known != m_known.constEnd() && known->first == modified)
            return known->second;
    }
    // Asked without the lock: a slow program must not hold up a check of another one.
    Facts facts;
    const auto version = probe(path, {QStringLiteral("--version")}, probing);
    facts.silent = version.how == Answer::How::silent;
    facts.version = versionLine(version.output);
    // A failure is either an unsuccessful exit or an answer whose first line is not a version. In
    // both cases the error is the last line that says something, and no version is kept.
    if (version.how == Answer::How::failed ||
        (version.how == Answer::How::answered && facts.version.isEmpty())) {
        facts.failed = true;
        facts.error = lastLine(version.output);
        facts.version.clear();
    }
    // Help is asked for only once a version came back. Each flag is just whether the help text
    // names the option.
    if (version.how == Answer::How::answered && !facts.version.isEmpty()) {
        const auto help = probe(path, {QStringLiteral("--help")}, probing);
        facts.progressDelta = help.output.contains(QLatin1String("--progress-delta"));
        facts.runtimeOption = help.output.contains(QLatin1String("--js-runtimes"));
    }
    // An abandoned check's answers may come from probes stopped early, so they are neither cached
    // nor counted.
    if (probing.abandoned && *probing.abandoned)
        return facts;
    const QMutexLocker locker(&m_lock);
    // Counts each result actually probed and stored; cache hits are not counted.
    ++m_asked;
    m_known.insert(path, {modified, facts});
    return facts;
}

int YtDlpFacts::asked() const
{
    const QMutexLocker locker(&m_lock);
    return m_asked;
}

ToolStatus checkTools(const QStringList &toolFolders, const QString &inheritedPath, YtDlpFacts &facts,
                      ToolProbing probing)
{
    ToolStatus status;
    // The status counts as checked even when no yt-dlp is found; the empty path then becomes the
    // first problem.
    status.checked = true;
    if (const auto ytdlp = executable(QStringLiteral("yt-dlp"), toolFolders)) {
        status.ytdlpPath = *ytdlp;
        status.ytdlpModified = QFileInfo(*ytdlp).lastModified();
        const auto known = facts.of(status.ytdlpPath, status.ytdlpModified, probing);
        status.ytdlpVersion = known.version;
        status.ytdlpSilent = known.silent;
        status.ytdlpFailed = known.failed;
        status.ytdlpError = known.error;
        // The previous copy goes through the same cache, and only its version is kept.
        if (const QFileInfo previous(previousCopy(status.ytdlpPath)); previous.exists())
            status.previousYtDlpVersion =
                facts.of(previous.filePath(), previous.lastModified(), probing).version;
        status.progressDelta = known.progressDelta;
        status.runtimeOption = known.runtimeOption;
    }
    // The runtime is searched in childSearchPath() of the tool folders and the given PATH. The
    // application's tools folder is passed as the runtime's own folder.
    status.runtime = findRuntime(childSearchPath(toolFolders, inheritedPath), appToolsFolder(), probing);
    if (const auto ffmpeg = executable(QStringLiteral("ffmpeg"), toolFolders)) {
        status.ffmpegPath = *ffmpeg;
        // "ffmpeg version 5.1.6-0+deb12u1 Copyright …"
        if (const auto answer = probe(*ffmpeg, {QStringLiteral("-version")}, probing);
            answer.how == Answer::How::answered)
            status.ffmpegVersion = versionLine(answer.output).section(QLatin1Char(' '), 2, 2);
    }
    return status;
}

ToolStatusChecker::ToolStatusChecker(ToolContext &tools, QObject *parent)
    : QObject(parent)
    , m_tools(tools)
{}

// The flag is shared with any task still running, so its remaining probes can see it and its
// result is never posted.
ToolStatusChecker::~ToolStatusChecker()
{
    *m_abandoned = true;
}

const ToolStatus &ToolStatusChecker::status() const
{
    return m_tools.status();
}

void ToolStatusChecker::refresh()
{
    // A refresh during a check is remembered only once; finished() then starts exactly one more
    // check.
    if (m_checking) {
        m_again = true;
        return;
    }
    m_checking = true;
    m_tools.setChecking();
    emit checkingChanged(true);
    // PATH is read on this thread before the task starts and handed to it by value.
    const auto inherited = qEnvironmentVariable("PATH");
    QThreadPool::globalInstance()->start(
        QRunnable::create([checker = QPointer<ToolStatusChecker>(this), folders = m_tools.folders(),
                           inherited, facts = m_facts, abandoned = m_abandoned] {
            const auto status = checkTools(folders, inherited, *facts, {.abandoned = abandoned.get()});
            if (*abandoned)
                return;
            // Posted to the application object: the checker may be gone by the time it runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [checker, status] {
                if (checker)
                    checker->finished(status);
            });
        }));
}

void ToolStatusChecker::finished(const ToolStatus &status)
{
    // The context's own statusChanged, and with it any pending whenKnown() call, comes before this
    // checker's signal.
    m_tools.setStatus(status);
    m_checking = false;
    emit statusChanged(status);
    // When a refresh came in meanwhile, the next check starts at once and checkingChanged(false)
    // is not sent. Observers see one unbroken period of checking.
    if (std::exchange(m_again, false)) {
        refresh();
        return;
    }
    emit checkingChanged(false);
}
