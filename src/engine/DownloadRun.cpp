// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadRun.h"

#include "core/Languages.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

// Names in a folder, to tell the files a run creates from those that were there before it.
QSet<QString> fileNames(const QString &folder)
{
    const auto names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return {names.cbegin(), names.cend()};
}

QString signalName(int signal)
{
    if (const char *abbreviation = ::sigabbrev_np(signal))
        return QStringLiteral("SIG") + QString::fromLatin1(abbreviation);
    return QString::number(signal);
}

} // namespace

DownloadRun::DownloadRun(const QString &program, const QStringList &arguments, const QString &folder,
                         const QProcessEnvironment &environment, StopDelays delays)
    : ChildRun(program, arguments, environment, ChildProcess::Channels::merged, delays)
    , m_folder(QDir(folder).absolutePath())
{}

void DownloadRun::start()
{
    m_existing = fileNames(m_folder);
    ChildRun::start();
}

void DownloadRun::received(const QByteArray &bytes)
{
    m_partial += bytes;
    qsizetype start = 0;
    for (qsizetype end; (end = m_partial.indexOf('\n', start)) >= 0; start = end + 1)
        emitLine(QByteArrayView(m_partial.constData() + start, end - start));
    m_partial.remove(0, start);
}

void DownloadRun::emitLine(QByteArrayView bytes)
{
    auto line = readOutputLine(decodeOutputLine(bytes));
    if (const auto &named = line.destination; !named.isEmpty())
        m_named << QDir(m_folder).absoluteFilePath(named);
    emit lineRead(line);
}

QStringList DownloadRun::createdFiles() const
{
    const auto now = fileNames(m_folder);
    QStringList created;
    for (const auto &path : m_named) {
        const QFileInfo info(path);
        if (info.absolutePath() != m_folder)
            continue;
        const auto formatPrefix = info.completeBaseName() + QStringLiteral(".f");
        for (const auto &name : now) {
            const bool isFormat = name.startsWith(formatPrefix) &&
                                  name.indexOf(QLatin1Char('.'), formatPrefix.size()) > 0 &&
                                  !name.endsWith(QLatin1String(".part"));
            if ((name == info.fileName() || isFormat) && !m_existing.contains(name))
                created << QDir(m_folder).filePath(name);
        }
    }
    return created;
}

void DownloadRun::conclude(const ChildProcess::Exit &exit)
{
    if (exit.how == ChildProcess::Exit::How::failedToStart) {
        emit ended(Outcome::failed, JobStatus::systemText(exit.error), {});
        return;
    }
    if (!m_partial.isEmpty())
        emitLine(std::exchange(m_partial, {}));
    // A signal that Lumatrek did not send (the system out of memory, another program) says nothing in
    // the output itself; the log says it. For QProcess, the exit code of such a run is the signal.
    if (exit.how == ChildProcess::Exit::How::crashed && !stopping()) {
        emit lineRead(readOutputLine(LF(
            QT_TRID_NOOP("Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek."),
            signalName(exit.code))));
    }
    // A stopped run is cancelled whatever its exit status.
    if (stopping())
        emit ended(Outcome::cancelled, JobDetail::stopped, {});
    else if (exit.succeeded())
        emit ended(Outcome::finished, JobDetail::saved, {});
    else
        emit ended(Outcome::failed, JobDetail::failedSeeDetails, {});
}
