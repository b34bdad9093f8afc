// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CommandLine.h"
#include "engine/ProcessGroup.h"
#include "engine/ToolContext.h"
#include "search/FoundVideo.h"
#include "search/ToolQuery.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>

#include <chrono>
#include <memory>

struct PlaylistDecodeState;

// Reads the videos of one playlist or channel through yt-dlp, under the rules of a search (a ToolQuery),
// and hands them over as they come: yt-dlp prints one line per entry, the lines are gathered for a
// short while and decoded in batches on a worker of their own (so that they arrive in their order), and
// each batch reaches the main thread as one `entriesArrived`. A list of thousands thus fills in steps
// that a view takes in at once, and the window never waits. Used on the main thread.
class PlaylistReader : public QObject
{
    Q_OBJECT

public:
    // The longest yt-dlp may stay silent; a long list takes longer than this to read, but keeps talking.
    static constexpr std::chrono::milliseconds defaultTimeLimit{50000};
    // How long arriving lines are gathered before they are decoded.
    static constexpr std::chrono::milliseconds batchInterval{50};
    // A batch goes to the decoder before its interval is over once it holds this many bytes of lines.
    static constexpr qsizetype batchSize = 256 * 1024;
    // Past this much output not yet cut into entries, the answer is refused: no entry is that large.
    static constexpr qsizetype pendingLimit = 32 * 1024 * 1024;

    explicit PlaylistReader(const ToolContext &tools, std::chrono::milliseconds timeLimit = defaultTimeLimit,
                            StopDelays stopDelays = {}, QObject *parent = nullptr);
    ~PlaylistReader() override;

    // Reads from now on run at a lower scheduling priority: checks in the background, which must not
    // slow what the user does.
    void setLowPriority() { m_lowPriority = true; }
    bool busy() const { return m_busy; }
    // Empty, or why the list could not be read (in full): a French key to pass through L() when shown,
    // or a text already translated.
    const QString &message() const { return m_message; }
    // Whether the read failed after some entries had come: they are only the beginning of the list.
    bool partial() const { return m_partial; }

    // Starts reading `link` (what playlistTarget gave); a read under way is cancelled first.
    void read(const QString &link);
    // Stops the read under way, if any; the entries already read still arrive.
    void cancel();

signals:
    void entriesArrived(const QList<FoundVideo> &entries);
    void busyChanged(bool busy);
    void messageChanged(const QString &message);

private:
    void setBusy(bool busy);
    // Ends the yt-dlp under way, if any, and keeps what it printed; busy() is left as it is.
    void stop();
    void setMessage(const QString &message);
    // Hands the complete lines gathered so far, or with `all` everything, to the decoder.
    void flush(bool all);
    void complete(const QUuid &token, int exitStatus, const QString &errors);

    const ToolContext &m_tools;
    const std::chrono::milliseconds m_timeLimit;
    const StopDelays m_stopDelays;
    bool m_busy = false;
    bool m_lowPriority = false;
    QString m_message;
    qsizetype m_count = 0;
    bool m_partial = false;
    QPointer<ToolQuery> m_query;
    QUuid m_generation = QUuid::createUuid();
    std::shared_ptr<PlaylistDecodeState> m_state;
    // Output not yet decoded, of which the last `m_unfinished` bytes are a line still to be ended.
    QByteArray m_pending;
    qsizetype m_unfinished = 0;
    // Bytes of this read handed to the decoder so far.
    qsizetype m_handedOver = 0;
    QTimer m_batch;
    QThreadPool m_decoder;
};
