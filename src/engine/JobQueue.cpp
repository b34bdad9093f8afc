// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JobQueue.h"

#include "core/Languages.h"
#include "engine/CommandLine.h"

#include <QSet>
#include <QUrl>

#include <sys/resource.h>
#include <unistd.h>

JobQueue::JobQueue(LoadedQueue loaded, QObject *parent)
    : QObject(parent)
    , m_jobs(std::move(loaded.jobs))
{
    if (!loaded.keptCopy.isEmpty())
        m_notice = {
            {QT_TRID_NOOP("La file enregistrée n’a pas pu être lue ; une copie a été conservée."), {}}};
    rebuildIndex();
    if (m_jobs.isEmpty() || !loaded.bytes)
        return;
    m_loadedLogs = std::async(std::launch::async, [this, bytes = std::move(loaded.bytes)] {
        // Behind the window's first paint on a busy machine; a lookup that waits for the logs leaves the
        // main thread asleep, so they still come at once.
        setpriority(PRIO_PROCESS, id_t(gettid()), 10);
        auto jobs = decodeQueue(*bytes).value_or(QList<VideoJob>());
        QMetaObject::invokeMethod(this, &JobQueue::takeLogs, Qt::QueuedConnection);
        return jobs;
    });
}

JobQueue::~JobQueue()
{
    if (m_loadedLogs.valid())
        m_loadedLogs.wait();
}

void JobQueue::takeLogs()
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
        emit jobChanged(row, JobChange::log);
    }
}

const QList<VideoJob> &JobQueue::jobsWithLogs()
{
    takeLogs();
    return m_jobs;
}

QString JobQueue::notice() const
{
    QStringList parts;
    for (const auto &part : m_notice)
        parts << (part.value.isValid() ? LF(part.key, part.value) : L(part.key));
    return parts.join(QStringLiteral(" · "));
}

void JobQueue::setNotice(const QList<NoticePart> &notice)
{
    if (m_notice == notice)
        return;
    m_notice = notice;
    emit noticeChanged(this->notice());
}

void JobQueue::rebuildIndex()
{
    m_index.clear();
    m_index.reserve(m_jobs.size());
    for (qsizetype row = 0; row < m_jobs.size(); ++row)
        m_index.insert(m_jobs.at(row).id, row);
}

JobQueue::Added JobQueue::add(const QList<Link> &links, const Choices &choices)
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
        auto &job =
            added.emplace_back(VideoJob::create(candidate, title, choices.quality, choices.format,
                                                choices.folder, choices.tags, choices.cover, choices.naming));
        job.compatibility = choices.compatibility;
        job.mp3Bitrate = choices.mp3Bitrate;
        job.chapters = choices.chapters;
        job.subtitles = choices.subtitles;
    }
    for (const auto row : std::as_const(renamed))
        emit jobChanged(row, JobChange::title);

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
    return outcome;
}

namespace {

// The members an edit may change, read before it: small values only, so that taking them costs nothing
// beside the edit. The log is told apart by its length and its storage only, since copying it would make
// the next append copy the whole log: an edit that rewrites it in place says so itself.
struct Snapshot
{
    explicit Snapshot(const VideoJob &job)
        : state(job.state)
        , progress(job.progress)
        , status(job.status)
        , title(job.title)
        , file(job.file)
        , logSize(job.log.size())
        , logData(job.log.constData())
        , choices{job.quality,   job.format,     job.folder,     job.tags.artist,
                  job.tags.year, job.tags.genre, job.tags.album, job.cover}
    {}

    JobChanges changesTo(const VideoJob &job) const
    {
        JobChanges changes;
        changes.setFlag(JobChange::state, state != job.state);
        changes.setFlag(JobChange::progress, progress != job.progress);
        changes.setFlag(JobChange::status, status != job.status);
        changes.setFlag(JobChange::title, title != job.title);
        changes.setFlag(JobChange::file, file != job.file);
        changes.setFlag(JobChange::log, logSize != job.log.size() || logData != job.log.constData());
        changes.setFlag(JobChange::choices,
                        choices != QStringList{job.quality, job.format, job.folder, job.tags.artist,
                                               job.tags.year, job.tags.genre, job.tags.album, job.cover});
        return changes;
    }

    JobState state;
    double progress;
    JobStatus status;
    QString title;
    QString file;
    qsizetype logSize;
    const QChar *logData;
    QStringList choices;
};

} // namespace

void JobQueue::edit(const QUuid &id, const std::function<void(VideoJob &)> &edit, JobChanges certain)
{
    takeLogs();
    const auto row = indexOf(id);
    if (row < 0)
        return;
    const Snapshot before(m_jobs.at(row));
    edit(m_jobs[row]);
    if (const auto changes = before.changesTo(m_jobs.at(row)) | certain)
        emit jobChanged(row, changes);
}

void JobQueue::removeFinished()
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

void JobQueue::insertAfter(const QUuid &id, QList<VideoJob> jobs)
{
    takeLogs();
    const auto row = indexOf(id);
    if (row < 0 || jobs.isEmpty())
        return;
    emit jobsAboutToBeInserted(row + 1, row + jobs.size());
    m_jobs.insert(row + 1, jobs.size(), VideoJob());
    std::move(jobs.begin(), jobs.end(), m_jobs.begin() + row + 1);
    rebuildIndex();
    emit jobsInserted();
}
