// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DownloadStore.h"

// Runs come from a ProcessRunFactory built on the same tools that the scheduler is given.
DownloadStore::DownloadStore(const QString &saveUrl, const ToolContext &tools, QObject *parent)
    : DownloadStore(saveUrl, tools, std::make_unique<ProcessRunFactory>(tools), parent)
{}

// The queue file at saveUrl is read here, with QueueLogs::left, before any member is built, so
// that the queue starts from it.
DownloadStore::DownloadStore(const QString &saveUrl, const ToolContext &tools,
                             std::unique_ptr<RunFactory> runs, QObject *parent)
    : DownloadStore(loadQueueFile(saveUrl, QueueLogs::left), saveUrl, tools, std::move(runs), parent)
{}

// Members are built in declaration order, and the persistence and the scheduler both take m_queue
// (the scheduler takes m_persistence too), so each must be declared after what it takes.
DownloadStore::DownloadStore(LoadedQueue loaded, const QString &saveUrl, const ToolContext &tools,
                             std::unique_ptr<RunFactory> runs, QObject *parent)
    : QObject(parent)
    , m_queue(std::move(loaded))
    , m_persistence(m_queue, saveUrl)
    , m_scheduler(m_queue, m_persistence, tools, std::move(runs))
{}

namespace {

// Cuts text at each run of whitespace and keeps the non-empty pieces: for " a  b", "a" starts at 1
// and ends at 2, and "b" starts at 4 and ends at 5. Text that is empty or all spaces gives an
// empty list.
QStringList splitLinks(const QString &text)
{
    // QChar::isSpace covers tab, line feed, carriage return and every Unicode space and line or
    // paragraph separator; none of them lies outside the BMP.
    QStringList pieces;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a separator, so a last piece with nothing after it is
        // still kept.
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

} // namespace

DownloadStore::Added DownloadStore::add(const QString &text, const Choices &choices)
{
    QList<Link> links;
    // Each piece becomes a link whose second field is left empty.
    for (auto &piece : splitLinks(text))
        links.append({std::move(piece), {}});
    return add(links, choices);
}

DownloadStore::Added DownloadStore::add(const QList<Link> &links, const Choices &choices)
{
    // The new jobs are saved before pump() can launch some of them and edit their rows.
    auto added = m_queue.add(links, choices);
    m_persistence.save();
    m_scheduler.pump();
    return added;
}

void DownloadStore::start()
{
    m_scheduler.start();
}

void DownloadStore::cancel(const QUuid &id)
{
    // Without a run there is no end to mark the job, so it is marked removed and saved here; with
    // one, the run's end does this.
    if (m_scheduler.stop(id))
        return;
    m_queue.edit(id, [](VideoJob &job) {
        job.state = JobState::cancelled;
        job.status = JobDetail::removed;
    });
    m_persistence.save();
}

void DownloadStore::retry(const QUuid &id)
{
    // During the run, it would start a second process under the same id beside the first, which would
    // then be lost track of.
    if (m_scheduler.runOf(id))
        return;
    m_queue.edit(id, [](VideoJob &job) {
        job.state = JobState::waiting;
        job.progress = 0;
        job.status = {};
        job.retryAt = {};
    });
    m_persistence.save();
    // Only pumps: the job starts only if the queue is already running.
    m_scheduler.pump();
}

void DownloadStore::retryAt(const QUuid &id, const QDateTime &when)
{
    if (m_scheduler.runOf(id))
        return;
    m_queue.edit(id, [&](VideoJob &job) {
        job.state = JobState::waiting;
        job.progress = 0;
        job.status = JobDetail::retryLater;
        job.retryAt = when;
    });
    m_persistence.save();
    // Starts the queue rather than only pumping. pump() holds the job until `when` and arms its
    // timer for it. start() refuses and shows a notice when yt-dlp or FFmpeg is missing.
    m_scheduler.start();
}

void DownloadStore::retryInBestQuality(const QUuid &id)
{
    if (m_scheduler.runOf(id))
        return;
    m_queue.edit(id, [](VideoJob &job) { job.quality = QStringLiteral("best"); });
    retry(id);
}

void DownloadStore::chooseFormats(const QUuid &id, const QString &ids, const QString &label,
                                  Compatibility compatibility)
{
    // An empty ids clears the chosen formats and their label; a non-empty one must be a valid list
    // of format ids.
    if (m_scheduler.runOf(id) || (!ids.isEmpty() && !isFormatIdList(ids)))
        return;
    const auto index = m_queue.indexOf(id);
    if (index < 0)
        return;
    // Read before the edit: a failed job is retried with the new choices, while any other job is
    // only saved.
    const bool failed = m_queue.jobs().at(index).hasFailed();
    m_queue.edit(
        id,
        [&](VideoJob &job) {
            job.chosenFormats = ids;
            job.chosenFormatsLabel = ids.isEmpty() ? QString() : label;
            job.compatibility = compatibility;
        },
        JobChange::choices);
    if (failed)
        retry(id);
    else
        m_persistence.save();
}

void DownloadStore::retryWithUsualChoices(const QUuid &id)
{
    if (m_scheduler.runOf(id))
        return;
    m_queue.edit(
        id,
        [](VideoJob &job) {
            job.chosenFormats.clear();
            job.chosenFormatsLabel.clear();
        },
        JobChange::choices);
    retry(id);
}

bool DownloadStore::setSubtitles(const QUuid &id, const SubtitleChoice &subtitles)
{
    const auto row = m_queue.indexOf(id);
    if (row < 0 || m_scheduler.runOf(id))
        return false;
    const auto &job = m_queue.jobs().at(row);
    if (!job.isWaiting() && !job.hasFailed())
        return false;
    m_queue.edit(
        id, [&](VideoJob &edited) { edited.subtitles = subtitles; }, JobChange::choices);
    m_persistence.save();
    return true;
}

void DownloadStore::removeFinished()
{
    m_queue.removeFinished();
    m_persistence.save();
}

// The first clip stays on the job. Each further clip goes to a copy with a new id and an empty
// log, inserted after it. With three clips, the job keeps clip 0 and two copies take clips 1 and
// 2. An empty list clears the clip.
void DownloadStore::setClips(const QUuid &id, const QList<Clip> &clips)
{
    const auto row = m_queue.indexOf(id);
    if (row < 0 || !m_queue.jobs().at(row).isWaiting())
        return;
    QList<VideoJob> copies;
    for (qsizetype i = 1; i < clips.size(); ++i) {
        // Copied from the row as it is before the edit, so each copy carries the job's other
        // choices.
        auto &copy = copies.emplace_back(m_queue.jobs().at(row));
        copy.id = QUuid::createUuid();
        copy.clip = clips.at(i);
        copy.log.clear();
    }
    m_queue.edit(
        id, [&](VideoJob &job) { job.clip = clips.isEmpty() ? std::nullopt : std::optional(clips.first()); },
        JobChange::choices);
    m_queue.insertAfter(id, std::move(copies));
    m_persistence.save();
    m_scheduler.pump();
}

void DownloadStore::setChapters(const QUuid &id, ChapterHandling chapters)
{
    // As the other choices: before a run, or for the next one after a failure.
    const auto row = m_queue.indexOf(id);
    if (row < 0 || m_scheduler.runOf(id) ||
        !(m_queue.jobs().at(row).isWaiting() || m_queue.jobs().at(row).hasFailed()))
        return;
    m_queue.edit(
        id, [&](VideoJob &job) { job.chapters = chapters; }, JobChange::choices);
    m_persistence.save();
}

void DownloadStore::stopAll()
{
    m_scheduler.stopAll();
    m_persistence.save();
    // Waits so that the queue is on disk before the application goes on to quit.
    m_persistence.waitForSaved();
}
