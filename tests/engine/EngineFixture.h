// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TestSupport.h"
#include "core/QueueFile.h"
#include "engine/DownloadStore.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// A link that makes tests/engine/fake-yt-dlp run `steps` ("key=value" each) in order.
inline QString fakeLink(const QString &name, const QStringList &steps)
{
    QStringList query;
    for (const auto &step : steps) {
        const auto equals = step.indexOf(QLatin1Char('='));
        query << step.left(equals) + QLatin1Char('=') +
                     QString::fromLatin1(QUrl::toPercentEncoding(step.sliced(equals + 1)));
    }
    return QStringLiteral("http://127.0.0.1/") + name + QLatin1Char('?') + query.join(QLatin1Char('&'));
}

// Real runs, each of them also kept track of in `made`.
class KeptRuns : public ProcessRunFactory
{
public:
    KeptRuns(const ToolContext &tools, StopDelays delays, std::shared_ptr<QList<QPointer<JobRun>>> made)
        : ProcessRunFactory(tools, delays)
        , m_made(std::move(made))
    {}
    std::unique_ptr<JobRun> download(const QString &program, const QStringList &arguments,
                                     const QString &folder) override
    {
        return kept(ProcessRunFactory::download(program, arguments, folder));
    }
    std::unique_ptr<JobRun> cover(const QString &program, const VideoJob &job, const QString &cover) override
    {
        return kept(ProcessRunFactory::cover(program, job, cover));
    }

private:
    std::unique_ptr<JobRun> kept(std::unique_ptr<JobRun> run)
    {
        m_made->append(run.get());
        return run;
    }

    std::shared_ptr<QList<QPointer<JobRun>>> m_made;
};

// A store over a queue file and a download folder of its own, with the fake downloader and a real or
// fake ffmpeg as its only tools.
struct StoreFixture
{
    explicit StoreFixture(const QString &ytDlp = testsDir() + QStringLiteral("/engine/fake-yt-dlp"),
                          const QString &ffmpeg = QStringLiteral("/usr/bin/ffmpeg"))
    {
        tools.link(QStringLiteral("yt-dlp"), ytDlp);
        tools.link(QStringLiteral("ffmpeg"), ffmpeg);
        QDir().mkpath(downloads());
    }

    QString queuePath() const { return dir.filePath(QStringLiteral("state/queue.json")); }
    QString downloads() const { return dir.filePath(QStringLiteral("downloads")); }

    // A store whose runs stop with these delays between the signals.
    DownloadStore &open(StopDelays delays = {})
    {
        store = std::make_unique<DownloadStore>(queuePath(), tools.context(),
                                                std::make_unique<KeptRuns>(tools.context(), delays, made));
        return *store;
    }

    // The runs the store made that still exist.
    qsizetype runsAlive() const
    {
        return std::count_if(made->cbegin(), made->cend(), [](const auto &run) { return !run.isNull(); });
    }

    // Adds one link the way the add panel does (quality "best", format "MP4", no tags, no cover).
    QUuid add(const QString &link, const QString &folder = {}, const QString &cover = {},
              const QString &format = QStringLiteral("MP4"))
    {
        store->add(link,
                   {QStringLiteral("best"), format, folder.isEmpty() ? downloads() : folder, {}, cover});
        return store->queue().jobs().constLast().id;
    }

    // Lets a fake run that waits for `name` go on.
    void release(const QString &name) const
    {
        QFile file(QDir(downloads()).filePath(name));
        file.open(QIODevice::WriteOnly);
    }

    QList<VideoJob> saved() const
    {
        QFile file(queuePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return decodeQueue(file.readAll()).value_or(QList<VideoJob>());
    }

    QTemporaryDir dir;
    ToolFolder tools;
    std::shared_ptr<QList<QPointer<JobRun>>> made = std::make_shared<QList<QPointer<JobRun>>>();
    std::unique_ptr<DownloadStore> store;
};
