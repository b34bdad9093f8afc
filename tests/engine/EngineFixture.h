// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TestSupport.h"
#include "core/QueueFile.h"
#include "engine/DownloadStore.h"

#include <QDir>
#include <QFile>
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

    DownloadStore &open()
    {
        store = std::make_unique<DownloadStore>(queuePath(), tools.folders());
        return *store;
    }

    // A store whose runs stop with these delays between the signals.
    DownloadStore &open(StopDelays delays)
    {
        store = std::make_unique<DownloadStore>(queuePath(), tools.folders(),
                                                std::make_unique<ProcessRunFactory>(tools.folders(), delays));
        return *store;
    }

    // Adds one link the way the add panel does (quality "best", format "MP4", no tags, no cover).
    QUuid add(const QString &link, const QString &folder = {}, const QString &cover = {},
              const QString &format = QStringLiteral("MP4"))
    {
        store->add(link, QStringLiteral("best"), format, folder.isEmpty() ? downloads() : folder, {}, cover);
        return store->jobs().constLast().id;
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
    std::unique_ptr<DownloadStore> store;
};
