// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/Subscription.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <chrono>
#include <functional>

class DownloadStore;
class Library;
class Preferences;
class SubscriptionChecker;

// Queues what a check of `subscription` found, with the subscription's quality, format and folder,
// leaving out what the archive holds; returns how many were queued. Written to the queue file before it
// returns: a check stores its videos as seen only afterwards, so a crash in between finds them again.
qsizetype queueSubscriptionVideos(DownloadStore &store, const Library &library,
                                  const Preferences &preferences, const Subscription &subscription,
                                  const QList<FoundVideo> &videos);

// One run of the due checks and of the downloads they queue, without a window (`lumatrek
// --check-subscriptions`, started by a timer on a machine with nobody at it): each check and each
// download ends with a line handed to `say`, and `finished` gives the status to end with, 1 when a check
// or a download failed.
class SubscriptionRun : public QObject
{
    Q_OBJECT

public:
    using Say = std::function<void(const QString &line)>;

    // `preferences` give the queued jobs the codecs and MP3 bitrate chosen in the window.
    SubscriptionRun(DownloadStore &store, Library &library, SubscriptionChecker &checker,
                    const Preferences &preferences, Say say, QObject *parent = nullptr);

    // Checks what was not checked within `interval`, every subscription for none.
    void start(std::chrono::minutes interval);

signals:
    void finished(int status);

private:
    void queue(const Subscription &subscription, const QList<FoundVideo> &videos);
    // Once every check has ended: the downloads start.
    void checksEnded();
    void jobChanged(qsizetype row);
    void endIfDone();

    DownloadStore &m_store;
    Library &m_library;
    SubscriptionChecker &m_checker;
    const Preferences &m_preferences;
    const Say m_say;
    bool m_checked = false;
    bool m_failed = false;
    // The jobs this run queued that have not ended yet.
    QSet<QUuid> m_pending;
};
