// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/PlaylistReader.h"

#include "core/Languages.h"
#include "engine/FailureCause.h"
#include "search/SearchTarget.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QSet>

#include <memory>

#include <unistd.h>

namespace {

QStringList readArguments(const QString &link, const QStringList &options)
{
    // --lazy-playlist has each entry printed as soon as its page of the list is read, rather than once
    // the whole list is.
    return QStringList{QStringLiteral("--ignore-config"),     QStringLiteral("--flat-playlist"),
                       QStringLiteral("--lazy-playlist"),     QStringLiteral("--dump-json"),
                       QStringLiteral("--skip-download"),     QStringLiteral("--no-warnings"),
                       QStringLiteral("--socket-timeout"),    QStringLiteral("15"),
                       QStringLiteral("--retries"),           QStringLiteral("1"),
                       QStringLiteral("--extractor-retries"), QStringLiteral("1")}
           << options << QStringLiteral("--") << link;
}

} // namespace

// What the decoder of one read keeps between its batches; touched by the decoder's one thread only.
struct PlaylistDecodeState
{
    QString playlist;
    QSet<QString> seen;
};

PlaylistReader::PlaylistReader(const ToolContext &tools, std::chrono::milliseconds timeLimit,
                               StopDelays stopDelays, QObject *parent)
    : QObject(parent)
    , m_tools(tools)
    , m_timeLimit(timeLimit)
    , m_stopDelays(stopDelays)
{
    // One thread: the batches of a read are decoded, and arrive, in the order of their lines.
    m_decoder.setMaxThreadCount(1);
    m_batch.setSingleShot(true);
    m_batch.setInterval(batchInterval);
    connect(&m_batch, &QTimer::timeout, this, [this] { flush(false); });
}

PlaylistReader::~PlaylistReader()
{
    m_decoder.waitForDone();
}

void PlaylistReader::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void PlaylistReader::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged(message);
}

void PlaylistReader::read(const QString &link)
{
    // Not cancel(): a read that waited for the tool check and starts now stays busy throughout, so
    // that whoever waits for its end is not told of one.
    stop();
    // Nothing of an earlier list arrives from now on.
    m_generation = QUuid::createUuid();
    setMessage({});
    m_count = 0;
    m_partial = false;
    m_handedOver = 0;
    const auto program = m_tools.program(QStringLiteral("yt-dlp"));
    if (!program) {
        setBusy(false);
        setMessage(
            QString::fromUtf8(QT_TRID_NOOP("Le moteur de recherche est introuvable sur cet ordinateur.")));
        return;
    }
    const auto token = m_generation;
    if (!m_tools.knows(*program)) {
        setBusy(true);
        m_tools.whenKnown(*program, this, [this, token, link] {
            // Not after a cancel, nor once another list was asked for.
            if (token == m_generation && m_busy)
                read(link);
        });
        return;
    }
    auto *query = new ToolQuery(*program, readArguments(link, m_tools.ytdlpOptions(*program)),
                                m_tools.environment(), m_stopDelays, this);
    connect(query, &ToolQuery::output, this, [this](const QByteArray &bytes) {
        m_pending.append(bytes);
        // Only the new bytes are looked at, however long a line grows.
        const auto newline = bytes.lastIndexOf('\n');
        m_unfinished = newline >= 0 ? bytes.size() - newline - 1 : m_unfinished + bytes.size();
        if (m_unfinished > pendingLimit) {
            cancel();
            setMessage(QString::fromUtf8(QT_TRID_NOOP("La réponse de la playlist est trop volumineuse.")));
            return;
        }
        // The first entries go at once, so that the list shows without delay; then a batch every
        // interval, or sooner once it is as large as a worker decodes in a few milliseconds, so that the
        // rows keep coming while a fast yt-dlp floods the event loop.
        if (m_handedOver == 0 || m_pending.size() - m_unfinished >= batchSize)
            flush(false);
        else if (!m_batch.isActive())
            m_batch.start();
    });
    connect(query, &ToolQuery::finished, this, [this, token](int exitStatus, const QString &errors) {
        flush(true);
        // After the last batch, through the same thread.
        m_decoder.start([runner = QPointer<PlaylistReader>(this), token, exitStatus, errors] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [=] {
                    if (runner)
                        runner->complete(token, exitStatus, errors);
                },
                Qt::QueuedConnection);
        });
    });
    connect(query, &ToolQuery::failedToStart, this, [this](const QString &description) {
        m_query = nullptr;
        setBusy(false);
        setMessage(description);
    });
    connect(query, &ToolQuery::timedOut, this, [this] {
        cancel();
        setMessage(QString::fromUtf8(QT_TRID_NOOP("La playlist ne répond plus. Réessayez plus tard.")));
    });

    if (m_lowPriority)
        query->setChildSetup([] { [[maybe_unused]] const int niceness = ::nice(10); });
    m_state = std::make_shared<PlaylistDecodeState>(PlaylistDecodeState{link, {}});
    m_query = query;
    query->start(m_timeLimit, ToolQuery::Limit::fromLastOutput);
    setBusy(true);
}

void PlaylistReader::cancel()
{
    stop();
    setBusy(false);
}

void PlaylistReader::stop()
{
    // The entries read so far still arrive; the stopped process says nothing more.
    flush(false);
    m_pending.clear();
    m_unfinished = 0;
    if (m_query)
        m_query->stop();
    m_query = nullptr;
}

void PlaylistReader::flush(bool all)
{
    m_batch.stop();
    const auto end = m_pending.size() - (all ? 0 : m_unfinished);
    if (end <= 0)
        return;
    auto lines = m_pending.left(end);
    m_pending.remove(0, end);
    m_handedOver += end;
    if (all)
        m_unfinished = 0;
    m_decoder.start([runner = QPointer<PlaylistReader>(this), token = m_generation, state = m_state,
                     lines = std::move(lines)] {
        QList<FoundVideo> entries;
        for (const auto &line : lines.split('\n')) {
            auto entry = decodePlaylistEntry(line.trimmed(), state->playlist);
            if (entry && !state->seen.contains(entry->id)) {
                state->seen.insert(entry->id);
                entries.append(std::move(*entry));
            }
        }
        if (entries.isEmpty())
            return;
        // Posted to the application object: the reader may be gone by the time it runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                if (!runner || token != runner->m_generation)
                    return;
                runner->m_count += entries.size();
                emit runner->entriesArrived(entries);
            },
            Qt::QueuedConnection);
    });
}

void PlaylistReader::complete(const QUuid &token, int exitStatus, const QString &errors)
{
    // A read cancelled after its end was already on its way has said what it had to.
    if (token != m_generation || !m_busy)
        return;
    m_query = nullptr;
    // Said before the end, so that whoever waits for the end finds why.
    if (exitStatus == 0) {
        if (m_count == 0)
            setMessage(QString::fromUtf8(QT_TRID_NOOP("Cette playlist ne contient aucune vidéo.")));
        setBusy(false);
        return;
    }
    // A failure after some entries (a page of the list refused, say) leaves the list cut short: the rows
    // are still there to pick from, but the user must know that the rest is missing, and why.
    m_partial = m_count > 0;
    const auto cause = failureText(failureCauseOfOutput(errors), errors);
    setMessage((m_partial ? L("Seules les premières vidéos de la playlist ont pu être lues.")
                          : L("Impossible de lire cette playlist.")) +
               QLatin1Char('\n') + (cause.isEmpty() ? lastCharacters(errors, 500) : cause));
    setBusy(false);
}
