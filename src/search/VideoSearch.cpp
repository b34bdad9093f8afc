// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/VideoSearch.h"

#include "core/Languages.h"
#include "engine/BrowserCookies.h"
#include "engine/FailureCause.h"
#include "search/SearchErrorBuffer.h"
#include "search/SearchTarget.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QTextBoundaryFinder>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace {

QStringList searchArguments(const QString &query, const QString &source, const QStringList &options)
{
    return QStringList{QStringLiteral("--ignore-config"),
                       QStringLiteral("--flat-playlist"),
                       QStringLiteral("--dump-single-json"),
                       QStringLiteral("--skip-download"),
                       QStringLiteral("--no-warnings"),
                       QStringLiteral("--playlist-end"),
                       QStringLiteral("20"),
                       QStringLiteral("--socket-timeout"),
                       QStringLiteral("15"),
                       QStringLiteral("--retries"),
                       QStringLiteral("1"),
                       QStringLiteral("--extractor-retries"),
                       QStringLiteral("1")}
           << options << QStringLiteral("--") << searchTarget(query, source);
}

// The last `count` user-perceived characters, so that an accent or an emoji is never cut in two.
QString lastCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    for (int i = 0; i < count; ++i) {
        if (finder.toPreviousBoundary() <= 0)
            return text;
    }
    return text.mid(finder.position());
}

} // namespace

VideoSearch::VideoSearch(QStringList toolFolders, std::chrono::milliseconds timeLimit, QObject *parent)
    : VideoSearch(std::move(toolFolders), timeLimit, StopDelays{}, parent)
{}

VideoSearch::VideoSearch(QStringList toolFolders, std::chrono::milliseconds timeLimit, StopDelays stopDelays,
                         QObject *parent)
    : QObject(parent)
    , m_toolFolders(std::move(toolFolders))
    , m_timeLimit(timeLimit)
    , m_stopDelays(stopDelays)
{}

VideoSearch::~VideoSearch()
{
    // Searches still running (the current one or cancelled ones not yet gone) end with the runner.
    const auto processes = findChildren<QProcess *>(Qt::FindDirectChildrenOnly);
    for (auto *process : processes) {
        process->disconnect(this);
        process->findChild<GroupStop *>()->wait(process->processId(), [process](
                                                                          std::chrono::milliseconds slice) {
            return process->state() == QProcess::NotRunning || process->waitForFinished(int(slice.count()));
        });
    }
}

void VideoSearch::stopProcess(QProcess *process)
{
    if (process->state() == QProcess::NotRunning)
        return;
    // What it still prints is not wanted.
    process->closeReadChannel(QProcess::StandardOutput);
    process->findChild<GroupStop *>()->begin(process->processId());
}

void VideoSearch::setResults(const QList<FoundVideo> &results)
{
    if (results == m_results)
        return;
    m_results = results;
    emit resultsChanged(m_results);
}

void VideoSearch::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged(m_message);
}

void VideoSearch::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(m_busy);
}

void VideoSearch::search(const QString &query, const QString &source)
{
    cancel();
    setResults({});
    setMessage({});
    const auto terms = query.trimmed();
    if (terms.isEmpty())
        return;
    const auto program = executable(QStringLiteral("yt-dlp"), m_toolFolders);
    if (!program) {
        setMessage(QString::fromUtf8(QT_TRID_NOOP("Le moteur de recherche est introuvable sur ce Mac.")));
        return;
    }
    const auto token = m_generation;

    auto *process = new QProcess(this);
    process->setProgram(*program);
    process->setArguments(searchArguments(
        terms, source, m_toolStatus.runtimeArgumentsFor(*program) + cookieArguments(m_cookiesBrowser)));
    process->setProcessEnvironment(toolEnvironment(m_toolFolders));
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto *stop = new GroupStop(m_stopDelays, process);

    // Both pipes are drained as they fill, so that a talkative process never blocks on them: of the
    // errors only the end is kept, and the answer is kept only up to its limit.
    const auto errors = std::make_shared<SearchErrorBuffer>();
    const auto output = std::make_shared<QByteArray>();
    connect(process, &QProcess::readyReadStandardError, this, [process, errors] {
        const auto bytes = process->readAllStandardError();
        if (!bytes.isEmpty())
            errors->append(bytes);
    });
    // False once the answer has grown past its limit: the search is then over.
    const auto takeOutput = [this, process, output, token] {
        const auto bytes = process->readAllStandardOutput();
        if (token != m_generation)
            return false;
        if (output->size() + bytes.size() > outputLimit) {
            output->clear();
            cancel();
            setMessage(QString::fromUtf8(
                QT_TRID_NOOP("La réponse de la recherche est trop volumineuse. Précisez les termes.")));
            return false;
        }
        output->append(bytes);
        return true;
    };
    connect(process, &QProcess::readyReadStandardOutput, this, takeOutput);
    connect(process, &QProcess::finished, this,
            [runner = QPointer<VideoSearch>(this), process, stop, errors, output, takeOutput, source,
             token](int exitCode, QProcess::ExitStatus status) {
                stop->finish();
                errors->append(process->readAllStandardError());
                process->deleteLater();
                if (!takeOutput())
                    return;
                const int exitStatus = status == QProcess::NormalExit ? exitCode : -1;
                QThreadPool::globalInstance()->start(QRunnable::create([=] {
                    const auto decoded = decodeSearch(*output, source);
                    std::optional<QList<FoundVideo>> results;
                    if (const auto *list = std::get_if<QList<FoundVideo>>(&decoded))
                        results = *list;
                    const auto errorText = errors->text();
                    // Posted to the application object: the runner may be gone by the time it runs.
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [=] {
                            if (runner)
                                runner->complete(token, results, exitStatus, errorText, source);
                        },
                        Qt::QueuedConnection);
                }));
            });
    // Queued: a failed fork reports from inside start(). A program that cannot be run reports later,
    // so the window never waits for the start.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, process, token](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            if (token != m_generation)
                return;
            m_process = nullptr;
            setBusy(false);
            setMessage(process->errorString());
        },
        Qt::QueuedConnection);

    startInOwnGroup(*process);
    m_process = process;
    setBusy(true);
    QTimer::singleShot(m_timeLimit, [runner = QPointer<VideoSearch>(this), token] {
        if (runner)
            runner->timeLimitReached(token);
    });
}

void VideoSearch::cancel()
{
    m_generation = QUuid::createUuid();
    if (m_process)
        stopProcess(m_process);
    m_process = nullptr;
    setBusy(false);
}

void VideoSearch::complete(const QUuid &token, const std::optional<QList<FoundVideo>> &results,
                           int exitStatus, const QString &errors, const QString &source)
{
    if (token != m_generation)
        return;
    m_process = nullptr;
    setBusy(false);
    if (results && !results->isEmpty()) {
        setResults(*results);
        setMessage(LF(QT_TRID_NOOP("%d vidéos trouvées sur %@."), results->size(), source));
    } else if (const auto cause = failureCauseOfOutput(errors);
               exitStatus != 0 && (cause == FailureCause::signIn || cause == FailureCause::outdated)) {
        setMessage(QString::fromUtf8(failureSentence(cause)));
    } else if (exitStatus != 0) {
        setMessage(
            LF(QT_TRID_NOOP("Recherche indisponible sur %@. Réessayez ou utilisez un lien direct."), source) +
            QLatin1Char('\n') + lastCharacters(errors, 500));
    } else if (!results) {
        setMessage(QString::fromUtf8(QT_TRID_NOOP("Réponse de recherche non reconnue.")));
    } else {
        setMessage(QString::fromUtf8(QT_TRID_NOOP("Aucun résultat. Essayez un autre artiste ou titre.")));
    }
}

void VideoSearch::timeLimitReached(const QUuid &token)
{
    if (token != m_generation || !m_busy)
        return;
    cancel();
    setMessage(QString::fromUtf8(
        QT_TRID_NOOP("La recherche prend trop de temps. Réessayez ou collez directement un lien.")));
}
