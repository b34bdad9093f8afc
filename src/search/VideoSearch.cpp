// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/VideoSearch.h"

#include "core/Languages.h"
#include "engine/FailureCause.h"
#include "search/SearchTarget.h"
#include "search/ToolQuery.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>

#include <memory>

namespace {

// Builds the arguments of one search: a flat list of at most 20 entries as one JSON document on
// standard output, with single retries so that a failing site answers quickly. After "--" the
// target cannot be read as an option.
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

} // namespace

VideoSearch::VideoSearch(const ToolContext &tools, std::chrono::milliseconds timeLimit, QObject *parent)
    : VideoSearch(tools, timeLimit, StopDelays{}, parent)
{}

VideoSearch::VideoSearch(const ToolContext &tools, std::chrono::milliseconds timeLimit, StopDelays stopDelays,
                         QObject *parent)
    : QObject(parent)
    , m_tools(tools)
    , m_timeLimit(timeLimit)
    , m_stopDelays(stopDelays)
{}

void VideoSearch::setResults(const QList<FoundVideo> &results)
{
    // Equal values emit nothing; setMessage and setBusy keep the same guard.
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
    // Any search under way is voided first, and the previous outcome is cleared even when the new
    // terms are empty.
    cancel();
    setResults({});
    setMessage({});
    const auto terms = query.trimmed();
    // Blank terms end here with no message and no busy state.
    if (terms.isEmpty())
        return;
    const auto program = m_tools.program(QStringLiteral("yt-dlp"));
    if (!program) {
        setMessage(
            QString::fromUtf8(QT_TRID_NOOP("Le moteur de recherche est introuvable sur cet ordinateur.")));
        return;
    }
    // The token is taken before the wait, so a cancel() or newer search changes m_generation and
    // the retry below is skipped. The retry passes the untrimmed query, which search() trims
    // again.
    const auto token = m_generation;
    if (!m_tools.knows(*program)) {
        setBusy(true);
        m_tools.whenKnown(*program, this, [this, token, query, source] {
            if (token == m_generation)
                search(query, source);
        });
        return;
    }

    auto *run = new ToolQuery(*program, searchArguments(terms, source, m_tools.ytdlpOptions(*program)),
                              m_tools.environment(), m_stopDelays, this);
    // The buffer is shared between the output handler and the worker that decodes it, so the bytes
    // outlive this call.
    const auto output = std::make_shared<QByteArray>();
    connect(run, &ToolQuery::output, this, [this, output](const QByteArray &bytes) {
        // The check runs before appending. With 32 MiB as the limit, a chunk that would bring the
        // total to 32 MiB plus one byte is refused and the buffer freed. cancel() then silences
        // the query and voids the token.
        if (output->size() + bytes.size() > outputLimit) {
            output->clear();
            cancel();
            setMessage(QString::fromUtf8(
                QT_TRID_NOOP("La réponse de la recherche est trop volumineuse. Précisez les termes.")));
            return;
        }
        output->append(bytes);
    });
    connect(
        run, &ToolQuery::finished, this,
        [runner = QPointer<VideoSearch>(this), output, source, token](int exitStatus, const QString &errors) {
            // Decoding runs on the global pool. Only the list, or nothing when the document was
            // not the expected shape, is carried back; the SearchError itself is dropped.
            QThreadPool::globalInstance()->start(QRunnable::create([=] {
                const auto decoded = decodeSearch(*output, source);
                std::optional<QList<FoundVideo>> results;
                if (const auto *list = std::get_if<QList<FoundVideo>>(&decoded))
                    results = *list;
                // Posted to the application object: the runner may be gone by the time it runs.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [=] {
                        // complete() itself drops the answer when its token is no longer current.
                        if (runner)
                            runner->complete(token, results, exitStatus, errors, source);
                    },
                    Qt::QueuedConnection);
            }));
        });
    connect(run, &ToolQuery::failedToStart, this, [this](const QString &description) {
        // The failed query deletes itself; the message shown is the process's own description.
        m_query = nullptr;
        setBusy(false);
        setMessage(description);
    });
    connect(run, &ToolQuery::timedOut, this, [this, token] { timeLimitReached(token); });
    run->start(m_timeLimit, ToolQuery::Limit::fromStart);
    m_query = run;
    setBusy(true);
}

void VideoSearch::cancel()
{
    // A fresh UUID makes every token captured so far stop matching: those held by the retry, the
    // decode and the time-limit handler.
    m_generation = QUuid::createUuid();
    if (m_query)
        m_query->stop();
    m_query = nullptr;
    setBusy(false);
}

void VideoSearch::complete(const QUuid &token, const std::optional<QList<FoundVideo>> &results,
                           int exitStatus, const QString &errors, const QString &source)
{
    // A stale answer is dropped whole, and results, message and busy stay as the newer search left
    // them.
    if (token != m_generation)
        return;
    m_query = nullptr;
    setBusy(false);
    // Results win over the exit status, so a run that exits non-zero but printed a usable list
    // still shows it. Otherwise a sign-in or outdated-tool cause gets its own sentence. Any other
    // failure gets the generic text plus the last 500 characters of the errors. An unreadable
    // document after success gets its own message, and an empty list gets "no result".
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
    // The busy check skips a search that has already ended under the same token.
    if (token != m_generation || !m_busy)
        return;
    // cancel() clears busy and voids the token before the message is set.
    cancel();
    setMessage(QString::fromUtf8(
        QT_TRID_NOOP("La recherche prend trop de temps. Réessayez ou collez directement un lien.")));
}
