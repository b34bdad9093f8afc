// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ToolStatus.h"

#include "engine/ChildProcess.h"
#include "engine/CommandLine.h"
#include "engine/ToolContext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QRunnable>
#include <QThreadPool>

#include <unistd.h>

namespace {

// Long enough for a cold Python start on a slow disk, short enough that a hung program cannot keep
// the status from arriving.
constexpr std::chrono::milliseconds probeTimeout{15000};
// No answer of a tool to a question about itself is this long; the rest is read and dropped.
constexpr qsizetype probeOutputLimit = 1024 * 1024;
// A probe past its time is not waited for long: it holds up the whole check.
constexpr StopDelays probeStopDelays{std::chrono::milliseconds(500), std::chrono::milliseconds(500)};

// The output (both channels) of `program` run with `arguments`, or nothing when it could not run or
// did not end in time.
std::optional<QString> probe(const QString &program, const QStringList &arguments)
{
    QByteArray output;
    // Behind the interface for the processor: the check runs while the first window is drawn.
    const auto exit = runToEnd(program, arguments, toolEnvironment({}), probeTimeout, &output,
                               probeOutputLimit, probeStopDelays, [] {
                                   if (::nice(10) == -1) {
                                       // Stays at the normal priority; the answer is the same.
                                   }
                               });
    if (exit.how == ChildProcess::Exit::How::failedToStart || exit.timedOut)
        return std::nullopt;
    return QString::fromUtf8(output);
}

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The first "major.minor…" number in `text`, and its major part.
std::pair<QString, int> versionNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)\\.\\d+(?:\\.\\d+)?"));
    const auto match = number.match(text);
    if (!match.hasMatch())
        return {{}, 0};
    return {match.captured(0), match.captured(1).toInt()};
}

std::optional<JavaScriptRuntime> versionedRuntime(JavaScriptRuntime::Kind kind, const QString &name,
                                                  const QStringList &arguments, int minimumMajor,
                                                  const QStringList &folders)
{
    const auto path = executable(name, folders);
    if (!path)
        return std::nullopt;
    const auto output = probe(*path, arguments);
    if (!output)
        return std::nullopt;
    const auto [version, major] = versionNumber(firstLine(*output));
    if (major < minimumMajor)
        return std::nullopt;
    return JavaScriptRuntime{kind, *path, version};
}

JavaScriptRuntime findRuntime(const QStringList &folders, const QString &ownFolder)
{
    using Kind = JavaScriptRuntime::Kind;
    // The application's own Deno only stands in for one the user has that is older than 2.0: one that
    // works is theirs to keep current.
    auto others = folders;
    others.removeAll(ownFolder);
    for (const auto &where : {others, QStringList{ownFolder}}) {
        if (auto deno =
                versionedRuntime(Kind::deno, QStringLiteral("deno"), {QStringLiteral("--version")}, 2, where))
            return *deno;
    }
    if (auto node =
            versionedRuntime(Kind::node, QStringLiteral("node"), {QStringLiteral("--version")}, 20, folders))
        return *node;
    const auto qjs = executable(QStringLiteral("qjs"), folders);
    if (!qjs)
        return {};
    // QuickJS has no version option: both its releases print "…version <v>" first in their help.
    static const QRegularExpression named(QStringLiteral("version\\s+(\\S+)"));
    const auto help = probe(*qjs, {QStringLiteral("-h")});
    return {Kind::quickjs, *qjs, help ? named.match(*help).captured(1) : QString()};
}

} // namespace

QStringList runtimeArguments(const JavaScriptRuntime &runtime, bool optionKnown)
{
    using Kind = JavaScriptRuntime::Kind;
    if (!optionKnown || runtime.kind == Kind::none)
        return {};
    const auto name = runtime.kind == Kind::deno   ? QStringLiteral("deno:")
                      : runtime.kind == Kind::node ? QStringLiteral("node:")
                                                   : QStringLiteral("quickjs:");
    return {QStringLiteral("--js-runtimes"), name + runtime.path};
}

std::optional<QDate> versionDate(const QString &version)
{
    static const QRegularExpression dated(QStringLiteral("^(\\d{4})\\.(\\d{1,2})\\.(\\d{1,2})(?:\\.\\d+)?$"));
    const auto match = dated.match(version);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QStringList ToolStatus::runtimeArgumentsFor(const QString &program) const
{
    if (program != ytdlpPath || QFileInfo(program).lastModified() != ytdlpModified)
        return {};
    return runtimeArguments(runtime, runtimeOption);
}

QString ToolStatus::problem(const QDate &today) const
{
    if (ytdlpPath.isEmpty())
        return QString::fromUtf8(QT_TRID_NOOP("yt-dlp est introuvable."));
    if (!progressDelta)
        return QString::fromUtf8(QT_TRID_NOOP("Ce yt-dlp est trop ancien pour Lumatrek."));
    if (const auto date = versionDate(ytdlpVersion); date && date->daysTo(today) > maximumAge)
        return QString::fromUtf8(QT_TRID_NOOP("yt-dlp a plus de 90 jours : mettez-le à jour."));
    if (runtime.kind == JavaScriptRuntime::Kind::none)
        return QString::fromUtf8(QT_TRID_NOOP("Aucun environnement JavaScript : YouTube peut échouer."));
    return {};
}

YtDlpFacts::Facts YtDlpFacts::of(const QString &path, const QDateTime &modified)
{
    {
        const QMutexLocker locker(&m_lock);
        const auto known = m_known.constFind(path);
        if (known != m_known.constEnd() && known->first == modified)
            return known->second;
    }
    // Asked without the lock: a slow program must not hold up a check of another one.
    Facts facts;
    if (const auto version = probe(path, {QStringLiteral("--version")}))
        facts.version = firstLine(*version);
    if (const auto help = probe(path, {QStringLiteral("--help")})) {
        facts.progressDelta = help->contains(QLatin1String("--progress-delta"));
        facts.runtimeOption = help->contains(QLatin1String("--js-runtimes"));
    }
    const QMutexLocker locker(&m_lock);
    ++m_asked;
    m_known.insert(path, {modified, facts});
    return facts;
}

int YtDlpFacts::asked() const
{
    const QMutexLocker locker(&m_lock);
    return m_asked;
}

ToolStatus checkTools(const QStringList &toolFolders, const QString &inheritedPath, YtDlpFacts &facts)
{
    ToolStatus status;
    status.checked = true;
    if (const auto ytdlp = executable(QStringLiteral("yt-dlp"), toolFolders)) {
        status.ytdlpPath = *ytdlp;
        status.ytdlpModified = QFileInfo(*ytdlp).lastModified();
        const auto known = facts.of(status.ytdlpPath, status.ytdlpModified);
        status.ytdlpVersion = known.version;
        status.progressDelta = known.progressDelta;
        status.runtimeOption = known.runtimeOption;
    }
    status.runtime = findRuntime(childSearchPath(toolFolders, inheritedPath), appToolsFolder());
    if (const auto ffmpeg = executable(QStringLiteral("ffmpeg"), toolFolders)) {
        status.ffmpegPath = *ffmpeg;
        // "ffmpeg version 5.1.6-0+deb12u1 Copyright …"
        if (const auto output = probe(*ffmpeg, {QStringLiteral("-version")}))
            status.ffmpegVersion = firstLine(*output).section(QLatin1Char(' '), 2, 2);
    }
    return status;
}

ToolStatusChecker::ToolStatusChecker(ToolContext &tools, QObject *parent)
    : QObject(parent)
    , m_tools(tools)
{}

const ToolStatus &ToolStatusChecker::status() const
{
    return m_tools.status();
}

void ToolStatusChecker::refresh()
{
    if (m_checking) {
        m_again = true;
        return;
    }
    m_checking = true;
    emit checkingChanged(true);
    const auto inherited = qEnvironmentVariable("PATH");
    QThreadPool::globalInstance()->start(
        QRunnable::create([checker = QPointer<ToolStatusChecker>(this), folders = m_tools.folders(),
                           inherited, facts = m_facts] {
            const auto status = checkTools(folders, inherited, *facts);
            // Posted to the application object: the checker may be gone by the time it runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [checker, status] {
                if (checker)
                    checker->finished(status);
            });
        }));
}

void ToolStatusChecker::finished(const ToolStatus &status)
{
    m_tools.setStatus(status);
    m_checking = false;
    emit statusChanged(status);
    if (std::exchange(m_again, false)) {
        refresh();
        return;
    }
    emit checkingChanged(false);
}
