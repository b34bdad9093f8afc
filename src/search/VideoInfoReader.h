// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ProcessGroup.h"
#include "engine/ToolContext.h"
#include "engine/VideoInfo.h"
#include "search/ToolQuery.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <chrono>

// Reads what one video offers (formats, subtitle tracks, chapters) with `yt-dlp -J`, under the rules of
// a search: the tool check is waited for, the runtime and cookie options are passed, a time limit guards
// it and cancel() ends it. The answer, a few megabytes for a long video, is decoded on a worker so that
// the window never waits. Used on the main thread.
class VideoInfoReader : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultTimeLimit{60000};
    // No video's description is larger; a larger answer is refused rather than held.
    static constexpr qsizetype answerLimit = 64 * 1024 * 1024;

    explicit VideoInfoReader(const ToolContext &tools, std::chrono::milliseconds timeLimit = defaultTimeLimit,
                             StopDelays stopDelays = {}, QObject *parent = nullptr);
    ~VideoInfoReader() override;

    bool busy() const { return m_busy; }

    // Starts reading `link`; a read under way is cancelled first.
    void read(const QString &link);
    // Stops the read under way, if any; nothing more is told of it.
    void cancel();

signals:
    void finished(const VideoInfo &info);
    // Why the video could not be read, in the interface language.
    void failed(const QString &message);
    void busyChanged(bool busy);

private:
    void setBusy(bool busy);
    void fail(const QString &message);
    void decode(int exitStatus, const QString &errors);

    const ToolContext &m_tools;
    const std::chrono::milliseconds m_timeLimit;
    const StopDelays m_stopDelays;
    bool m_busy = false;
    // Changes with every read, so that the answer of an abandoned one is dropped.
    quint64 m_generation = 0;
    QPointer<ToolQuery> m_query;
    QByteArray m_answer;
    QThreadPool m_decoder;
};
