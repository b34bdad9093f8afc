// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/VideoInfoReader.h"

#include "core/Languages.h"
#include "engine/FailureCause.h"

#include <QCoreApplication>

VideoInfoReader::VideoInfoReader(const ToolContext &tools, std::chrono::milliseconds timeLimit,
                                 StopDelays stopDelays, QObject *parent)
    : QObject(parent)
    , m_tools(tools)
    , m_timeLimit(timeLimit)
    , m_stopDelays(stopDelays)
{
    // With one worker thread, answers are decoded one at a time, in the order their reads
    // finished.
    m_decoder.setMaxThreadCount(1);
}

VideoInfoReader::~VideoInfoReader()
{
    // A decode still running is waited for before the reader's members go away.
    m_decoder.waitForDone();
}

void VideoInfoReader::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void VideoInfoReader::fail(const QString &message)
{
    setBusy(false);
    emit failed(message);
}

void VideoInfoReader::cancel()
{
    // Bumping the generation voids any decode already queued and any pending whenKnown retry,
    // because both compare it before acting.
    ++m_generation;
    if (m_query)
        m_query->stop();
    m_query = nullptr;
    m_answer.clear();
    setBusy(false);
}

void VideoInfoReader::read(const QString &link)
{
    // cancel() also bumps the generation, which the token captured below relies on: only the
    // newest read is retried or finished.
    cancel();
    const auto program = m_tools.program(QStringLiteral("yt-dlp"));
    if (!program) {
        fail(L("Le moteur de recherche est introuvable sur cet ordinateur."));
        return;
    }
    // Busy is set before the wait for the tool check, so the retry below runs only if no cancel()
    // or newer read has intervened.
    setBusy(true);
    const auto generation = m_generation;
    if (!m_tools.knows(*program)) {
        m_tools.whenKnown(*program, this, [this, generation, link] {
            if (generation == m_generation && m_busy)
                read(link);
        });
        return;
    }
    const QStringList arguments = QStringList{QStringLiteral("--ignore-config"),
                                              QStringLiteral("--dump-single-json"),
                                              QStringLiteral("--no-playlist"),
                                              QStringLiteral("--skip-download"),
                                              QStringLiteral("--no-warnings"),
                                              QStringLiteral("--socket-timeout"),
                                              QStringLiteral("15"),
                                              QStringLiteral("--retries"),
                                              QStringLiteral("1")}
                                  << m_tools.ytdlpOptions(*program) << QStringLiteral("--") << link;
    auto *query = new ToolQuery(*program, arguments, m_tools.environment(), m_stopDelays, this);
    connect(query, &ToolQuery::output, this, [this](const QByteArray &bytes) {
        m_answer.append(bytes);
        // Past 64 MiB the read is abandoned at once. cancel() already clears busy and the partial
        // answer, so the failure is emitted directly.
        if (m_answer.size() > answerLimit) {
            cancel();
            emit failed(L("La réponse de yt-dlp est trop volumineuse."));
        }
    });
    connect(query, &ToolQuery::finished, this, &VideoInfoReader::decode);
    connect(query, &ToolQuery::failedToStart, this, [this](const QString &description) {
        // The query deletes itself after this, so it is dropped before fail() reports the
        // process's own description.
        m_query = nullptr;
        fail(description);
    });
    connect(query, &ToolQuery::timedOut, this, [this] {
        // The query has already stopped itself. cancel() bumps the generation and clears the
        // partial answer before the failure is told.
        cancel();
        emit failed(L("La vidéo ne répond plus. Réessayez plus tard."));
    });
    m_query = query;
    query->start(m_timeLimit, ToolQuery::Limit::fromStart);
}

void VideoInfoReader::decode(int exitStatus, const QString &errors)
{
    m_query = nullptr;
    if (exitStatus != 0) {
        // A recognised cause gives its own sentence. Otherwise the last 500 characters of yt-dlp's
        // error output are shown.
        const auto cause = failureText(failureCauseOfOutput(errors), errors);
        fail(L("Impossible de lire les formats de cette vidéo.") + QLatin1Char('\n') +
             (cause.isEmpty() ? lastCharacters(errors, 500) : cause));
        return;
    }
    // std::exchange moves the answer out and leaves m_answer empty for the next read. The
    // generation is captured now, so a read started in the meantime drops this result.
    m_decoder.start([runner = QPointer<VideoInfoReader>(this), generation = m_generation,
                     answer = std::exchange(m_answer, {})] {
        auto info = readVideoInfo(answer);
        // Posted to the application object: the reader may be gone by the time it runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [runner, generation, info = std::move(info)] {
                // The result is dropped when the reader is gone, when a newer read or cancel() has
                // changed the generation, or when busy was cleared.
                if (!runner || generation != runner->m_generation || !runner->m_busy)
                    return;
                if (!info) {
                    runner->fail(L("Impossible de lire les formats de cette vidéo."));
                    return;
                }
                runner->setBusy(false);
                emit runner->finished(*info);
            },
            Qt::QueuedConnection);
    });
}
