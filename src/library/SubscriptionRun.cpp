// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SubscriptionRun.h"

#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/DownloadStore.h"
#include "engine/FromPreferences.h"
#include "library/Library.h"
#include "library/SubscriptionChecker.h"

qsizetype queueSubscriptionVideos(DownloadStore &store, const Library &library,
                                  const Preferences &preferences, const Subscription &subscription,
                                  const QList<FoundVideo> &videos)
{
    QList<DownloadStore::Link> links;
    for (const auto &video : videos) {
        // Downloaded already, by hand or by another list that holds it.
        if (!library.isDownloaded(video.url))
            links.append({video.url, video.title});
    }
    // With nothing left after the archive check, no job choices are built and nothing reaches the
    // store, so the caller reports zero.
    if (links.isEmpty())
        return 0;
    // The codecs and bitrate come from the preferences; quality, format and folder are then
    // overridden by the subscription, and compatibility follows the subscription's format.
    auto choices = newJobChoices(preferences);
    choices.quality = subscription.quality;
    choices.format = subscription.format;
    choices.compatibility = preferences.compatibilityFor(subscription.format);
    choices.folder = subscription.folder;
    store.add(links, choices);
    store.persistence().waitForSaved();
    return links.size();
}

SubscriptionRun::SubscriptionRun(DownloadStore &store, Library &library, SubscriptionChecker &checker,
                                 const Preferences &preferences, Say say, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_library(library)
    , m_checker(checker)
    , m_preferences(preferences)
    , m_say(std::move(say))
{
    // Same thread, so queue() runs inside the emission, before the checker goes on to store the
    // videos as seen.
    connect(&m_checker, &SubscriptionChecker::found, this, &SubscriptionRun::queue);
    connect(&m_checker, &SubscriptionChecker::failed, this,
            [this](const Subscription &subscription, const QString &message) {
                m_failed = true;
                m_say(LF(QT_TRID_NOOP("%@ : la vérification a échoué : %@"), subscription.title, L(message)));
            });
    // Emitted as checks start and end; checksEnded() returns early while the checker is still
    // busy.
    connect(&m_checker, &SubscriptionChecker::checkingChanged, this, &SubscriptionRun::checksEnded);
    connect(&m_store.queue(), &JobQueue::jobChanged, this, [this](qsizetype row, JobChanges changes) {
        // Progress and other changes are ignored: only a change of state can end a job.
        if (changes.testFlag(JobChange::state))
            jobChanged(row);
    });
}

void SubscriptionRun::start(std::chrono::minutes interval)
{
    const auto run = [this, interval] {
        m_checker.checkDue(interval);
        // Nothing due: the checker never got busy.
        checksEnded();
    };
    // The checks wait for the library to load; the single-shot connection runs them once.
    if (m_library.isLoaded())
        run();
    else
        connect(&m_library, &Library::loaded, this, run, Qt::SingleShotConnection);
}

void SubscriptionRun::checksEnded()
{
    // m_checked makes this happen once, so later checkingChanged emissions neither start the store
    // again nor end the run twice.
    if (m_checker.busy() || m_checked)
        return;
    m_checked = true;
    // As "Tout télécharger": what waited in the queue before starts as well, but the run ends with its
    // own downloads.
    m_store.start();
    // When no video was queued, m_pending is empty and finished is emitted at once.
    endIfDone();
}

void SubscriptionRun::queue(const Subscription &subscription, const QList<FoundVideo> &videos)
{
    const auto &jobs = m_store.queue().jobs();
    const auto before = jobs.size();
    const auto queued = queueSubscriptionVideos(m_store, m_library, m_preferences, subscription, videos);
    m_say(LF(QT_TRID_NOOP("%@ : %d nouvelle(s) vidéo(s)"), subscription.title, int(queued)));
    // The rows past the old count are taken as this call's jobs: with 3 jobs before and 2 queued,
    // rows 3 and 4.
    for (auto row = before; row < jobs.size(); ++row)
        m_pending.insert(jobs.at(row).id);
}

void SubscriptionRun::jobChanged(qsizetype row)
{
    const auto &job = m_store.queue().jobs().at(row);
    // Jobs still waiting or running are skipped, and remove() fails for jobs of other origin or
    // already reported, so each job is reported once.
    if (job.isPending() || !m_pending.remove(job.id))
        return;
    if (job.isFinished()) {
        m_say(LF(QT_TRID_NOOP("Téléchargée : %@"), job.file.isEmpty() ? job.title : job.file));
    } else {
        m_failed = true;
        m_say(LF(QT_TRID_NOOP("Échec du téléchargement : %@"), job.title));
    }
    endIfDone();
}

void SubscriptionRun::endIfDone()
{
    // Status 1 if any check or download failed, else 0.
    if (m_checked && m_pending.isEmpty())
        emit finished(m_failed ? 1 : 0);
}
