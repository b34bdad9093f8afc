// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadStore.h"

#include "core/Languages.h"
#include "core/QueueFile.h"
#include "engine/CommandLine.h"

#include <QSet>
#include <QUrl>

#include <sys/resource.h>
#include <unistd.h>

DownloadStore::DownloadStore(const QString &saveUrl, const QStringList &toolFolders, QObject *parent)
    : DownloadStore(saveUrl, toolFolders, std::make_unique<ProcessRunFactory>(toolFolders), parent)
{}

DownloadStore::DownloadStore(const QString &saveUrl, const QStringList &toolFolders,
                             std::unique_ptr<RunFactory> runs, QObject *parent)
    : DownloadStore(loadQueueFile(saveUrl, QueueLogs::left), saveUrl, toolFolders, std::move(runs), parent)
{}

DownloadStore::DownloadStore(LoadedQueue loaded, const QString &saveUrl, const QStringList &toolFolders,
                             std::unique_ptr<RunFactory> runs, QObject *parent)
    : QObject(parent)
    , m_saveUrl(saveUrl)
    , m_toolFolders(toolFolders)
    , m_runFactory(std::move(runs))
    , m_writer(saveUrl, [this] {
        QMetaObject::invokeMethod(
            this, [this] { reportSaveFailures(); }, Qt::QueuedConnection);
    })
{
    m_jobs = std::move(loaded.jobs);
    if (!loaded.keptCopy.isEmpty())
        m_notice = {
            {QT_TRID_NOOP("La file enregistrée n’a pas pu être lue ; une copie a été conservée."), {}}};
    rebuildIndex();
    if (!m_jobs.isEmpty()) {
        m_loadedLogs = std::async(std::launch::async, [this, bytes = std::move(loaded.bytes)] {
            // Behind the window's first paint on a busy machine; a lookup that waits for the logs
            // leaves the main thread asleep, so they still come at once.
            setpriority(PRIO_PROCESS, id_t(gettid()), 10);
            auto jobs = decodeQueue(*bytes).value_or(QList<VideoJob>());
            QMetaObject::invokeMethod(this, &DownloadStore::waitForLogs, Qt::QueuedConnection);
            return jobs;
        });
    }
}

void DownloadStore::waitForLogs()
{
    if (!m_loadedLogs.valid())
        return;
    const auto loaded = m_loadedLogs.get();
    for (const auto &job : loaded) {
        const auto row = indexOf(job.id);
        if (row < 0 || job.log.isEmpty())
            continue;
        // Untouched since the load: every edit of a job waits for the logs first.
        m_jobs[row].log = job.log;
        emit jobChanged(row);
    }
}

DownloadStore::~DownloadStore()
{
    if (m_loadedLogs.valid())
        m_loadedLogs.wait();
    // The application quits right after stopAll, usually before the interrupted children have ended.
    // Every run is stopped for good here (its remaining signals sent as their time comes) so that no
    // child outlives the application; the jobs stay as they are, so the next start finds them
    // interrupted. All are interrupted first, so that they wind down together.
    for (auto *run : std::as_const(m_runs)) {
        run->disconnect(this);
        run->stop();
    }
    for (auto *run : std::as_const(m_runs)) {
        run->stopAndWait();
        delete run;
    }
    for (auto *probe : std::as_const(m_probes)) {
        probe->disconnect(this);
        probe->kill();
        probe->waitForFinished();
        delete probe;
    }
}

qsizetype DownloadStore::indexOf(const QUuid &id) const
{
    return m_index.value(id, -1);
}

void DownloadStore::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}

void DownloadStore::setParallel(int parallel)
{
    if (m_parallel == parallel)
        return;
    m_parallel = parallel;
    emit parallelChanged(parallel);
}

QString DownloadStore::notice() const
{
    QStringList parts;
    for (const auto &part : m_notice)
        parts << (part.value.isValid() ? LF(part.key, part.value) : L(part.key));
    return parts.join(QStringLiteral(" · "));
}

void DownloadStore::setNotice(const QList<NoticePart> &notice)
{
    if (m_notice == notice)
        return;
    m_notice = notice;
    emit noticeChanged(this->notice());
}

void DownloadStore::rebuildIndex()
{
    m_index.clear();
    m_index.reserve(m_jobs.size());
    for (qsizetype row = 0; row < m_jobs.size(); ++row)
        m_index.insert(m_jobs.at(row).id, row);
}

namespace {

QStringList splitLinks(const QString &text)
{
    // QChar::isSpace covers tab, line feed, carriage return and every Unicode space and line or
    // paragraph separator; none of them lies outside the BMP.
    QStringList pieces;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || text.at(i).isSpace();
        if (separator && start >= 0) {
            pieces << text.mid(start, i - start);
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return pieces;
}

// Below this many UTF-16 units of text (logs take most of it), encoding and writing the queue costs far
// less than a frame, and the file is written at once.
constexpr qsizetype backgroundSaveSize = 256 * 1024;

qsizetype textSize(const QList<VideoJob> &jobs)
{
    qsizetype size = 0;
    for (const auto &job : jobs)
        size += 256 + job.log.size();
    return size;
}

} // namespace

DownloadStore::Added DownloadStore::add(const QString &text, const QString &quality, const QString &format,
                                        const QString &folder, const Tags &tags, const QString &cover,
                                        FileNaming naming)
{
    QList<Link> links;
    for (auto &piece : splitLinks(text))
        links.append({std::move(piece), {}});
    return add(links, quality, format, folder, tags, cover, naming);
}

DownloadStore::Added DownloadStore::add(const QList<Link> &links, const QString &quality,
                                        const QString &format, const QString &folder, const Tags &tags,
                                        const QString &cover, FileNaming naming)
{
    QList<VideoJob> added;
    Added outcome;
    int duplicates = 0;
    // Two spellings of one video would have two jobs write the same file at once, so links are compared
    // by the video they name. Jobs added earlier in this call take part. A titled link names the job of
    // its video that waits nearest the end of the queue.
    QSet<QString> pending;
    QHash<QString, qsizetype> waitingRows;
    for (qsizetype row = 0; row < m_jobs.size(); ++row) {
        const auto &job = m_jobs.at(row);
        if (job.isPending())
            pending.insert(videoIdentity(job.url));
        if (job.isWaiting())
            waitingRows.insert(videoIdentity(job.url), row);
    }
    QSet<qsizetype> renamed;
    added.reserve(links.size());
    for (const auto &[candidate, knownTitle] : links) {
        // Parsed once: a playlist of thousands is added at once, and parsing is most of the cost.
        const QUrl url(candidate, QUrl::StrictMode);
        if (!validURL(url)) {
            outcome.invalid << candidate;
            continue;
        }
        if (const auto playlist = playlistTarget(candidate, url)) {
            if (!outcome.playlists.contains(*playlist))
                outcome.playlists << *playlist;
            continue;
        }
        const auto identity = videoIdentity(candidate, url);
        if (pending.contains(identity)) {
            ++duplicates;
            const auto row = waitingRows.value(identity, -1);
            if (knownTitle.isEmpty() || row < 0)
                continue;
            // Rows past the queue's end are jobs of this very call, not inserted yet.
            if (row < m_jobs.size()) {
                m_jobs[row].title = knownTitle;
                renamed.insert(row);
            } else {
                added[row - m_jobs.size()].title = knownTitle;
            }
            continue;
        }
        pending.insert(identity);
        waitingRows.insert(identity, m_jobs.size() + added.size());
        auto title = knownTitle.isEmpty() ? url.host() : knownTitle;
        if (title.isEmpty())
            title = QStringLiteral("Vidéo");
        added << VideoJob::create(candidate, title, quality, format, folder, tags, cover, naming);
    }
    for (const auto row : std::as_const(renamed))
        emit jobChanged(row);

    if (!added.isEmpty()) {
        const auto first = m_jobs.size();
        emit jobsAboutToBeInserted(first, first + added.size() - 1);
        m_jobs.reserve(first + added.size());
        m_index.reserve(first + added.size());
        for (auto &job : added) {
            m_index.insert(job.id, m_jobs.size());
            m_jobs.append(std::move(job));
        }
        emit jobsInserted();
    }

    QList<NoticePart> notice{{QT_TRID_NOOP("%d lien(s) ajouté(s)"), int(added.size())}};
    if (!outcome.invalid.isEmpty())
        notice.append({QT_TRID_NOOP("%d lien(s) invalide(s)"), int(outcome.invalid.size())});
    if (duplicates > 0)
        notice.append({QT_TRID_NOOP("%d doublon(s) ignoré(s)"), duplicates});
    if (!outcome.playlists.isEmpty())
        notice.append({QT_TRID_NOOP("%d playlist(s) à parcourir"), int(outcome.playlists.size())});
    setNotice(notice);

    save();
    pump();
    return outcome;
}

void DownloadStore::change(const QUuid &id, const std::function<void(VideoJob &)> &edit)
{
    waitForLogs();
    const auto row = indexOf(id);
    if (row < 0)
        return;
    const auto before = m_jobs.at(row).state;
    edit(m_jobs[row]);
    emit jobChanged(row);
    if (m_jobs.at(row).state != before)
        emit jobStateChanged(row);
}

void DownloadStore::stopRun(const QUuid &id, JobRun *run)
{
    // The end of the run marks the job and saves; until then the row says that it is stopping.
    run->stop();
    change(id, [](VideoJob &job) { job.status = JobDetail::stopping; });
}

void DownloadStore::cancel(const QUuid &id)
{
    if (auto *run = m_runs.value(id)) {
        // A run that stops to wait for another job's file now ends as cancelled.
        if (m_deferred.contains(id))
            m_deferred[id] = QUuid();
        stopRun(id, run);
        return;
    }
    m_deferred.remove(id);
    change(id, [](VideoJob &job) {
        job.state = JobState::cancelled;
        job.status = JobDetail::removed;
    });
    save();
}

void DownloadStore::retry(const QUuid &id)
{
    // Only a job whose run is over is retried (the row offers it only then): during the run, it would
    // start a second process under the same id beside the first, which would then be lost track of.
    if (m_runs.contains(id))
        return;
    change(id, [](VideoJob &job) {
        job.state = JobState::waiting;
        job.progress = 0;
        job.status = {};
    });
    save();
    pump();
}

void DownloadStore::retryInBestQuality(const QUuid &id)
{
    if (m_runs.contains(id))
        return;
    change(id, [](VideoJob &job) { job.quality = QStringLiteral("best"); });
    retry(id);
}

void DownloadStore::stopAll()
{
    setRunning(false);
    for (auto it = m_runs.cbegin(); it != m_runs.cend(); ++it)
        stopRun(it.key(), it.value());
    // The application quits next: the file must be complete before it does.
    save();
    waitForSaved();
}

void DownloadStore::save()
{
    waitForLogs();
    // A short save must not overtake longer ones still on their way.
    if (m_writer.idle() && textSize(m_jobs) < backgroundSaveSize) {
        reportSaveFailure(writeQueueFile(m_saveUrl, encodeQueue(m_jobs)));
        return;
    }
    m_writer.write(m_jobs);
}

void DownloadStore::waitForSaved()
{
    m_writer.wait();
    reportSaveFailures();
}

void DownloadStore::reportSaveFailure(const QString &error)
{
    if (!error.isEmpty())
        setNotice({{QT_TRID_NOOP("Impossible de sauvegarder l’historique : %@"), error}});
}

void DownloadStore::reportSaveFailures()
{
    for (const auto &error : m_writer.takeFailures())
        reportSaveFailure(error);
}

void DownloadStore::removeFinished()
{
    // From the end, so that the rows announced for each block are still the rows observers know.
    qsizetype last = m_jobs.size() - 1;
    while (last >= 0) {
        if (!m_jobs.at(last).isFinished()) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && m_jobs.at(first - 1).isFinished())
            --first;
        emit jobsAboutToBeRemoved(first, last);
        m_jobs.remove(first, last - first + 1);
        rebuildIndex();
        emit jobsRemoved();
        last = first - 1;
    }
}
