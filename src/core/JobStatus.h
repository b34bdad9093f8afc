// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where a job is in its life. Stored as a French word in the queue file (QueueFile only) and shown
// translated by the list model only.
enum class JobState { waiting, downloading, finished, failed, cancelled };

// Waiting or running: not over yet.
inline bool isPending(JobState state)
{
    return state == JobState::waiting || state == JobState::downloading;
}

// What a job's row says beside its state: one of the engine's own messages, the progress fields that
// the downloader printed, or a text from the system (why a folder could not be made, a program could not
// start), kept as the system wrote it.
class JobStatus
{
public:
    enum class Kind {
        none,
        interrupted,
        analysing,
        postProcessing,
        addingCover,
        saved,
        savedWithCover,
        failedSeeDetails,
        coverNotStarted,
        coverFailed,
        stopped,
        removed,
        stopping,
        sameFileAsAnotherJob,
        checkingTools,
        retryLater,
        converting,
        savedConverted,
        conversionFailed,
        savedWithoutSponsorBlock,
        subtitlesSaved,
        noSubtitles,
        progress,
        systemText,
    };

    JobStatus() = default;
    // One of the engine's own messages: every kind but progress and systemText.
    JobStatus(Kind kind)
        : m_kind(kind)
    {}
    // The downloader's progress fields (percentage, speed, time left) as it printed them.
    static JobStatus progress(QStringList fields);
    static JobStatus systemText(QString text);

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::none; }
    // The progress fields, or the system's text; empty for the engine's own messages.
    const QStringList &fields() const { return m_fields; }
    // The system's text, or the progress fields joined by " · ".
    QString text() const;

    bool operator==(const JobStatus &other) const = default;

private:
    Kind m_kind = Kind::none;
    QStringList m_fields;
};

// Names kept from when statuses were texts: the engine and its tests read better with them.
namespace JobDetail {
inline const JobStatus interrupted{JobStatus::Kind::interrupted};
inline const JobStatus analysing{JobStatus::Kind::analysing};
inline const JobStatus postProcessing{JobStatus::Kind::postProcessing};
inline const JobStatus addingCover{JobStatus::Kind::addingCover};
inline const JobStatus saved{JobStatus::Kind::saved};
inline const JobStatus savedWithCover{JobStatus::Kind::savedWithCover};
inline const JobStatus failedSeeDetails{JobStatus::Kind::failedSeeDetails};
inline const JobStatus coverNotStarted{JobStatus::Kind::coverNotStarted};
inline const JobStatus coverFailed{JobStatus::Kind::coverFailed};
inline const JobStatus stopped{JobStatus::Kind::stopped};
inline const JobStatus removed{JobStatus::Kind::removed};
inline const JobStatus stopping{JobStatus::Kind::stopping};
inline const JobStatus sameFileAsAnotherJob{JobStatus::Kind::sameFileAsAnotherJob};
inline const JobStatus checkingTools{JobStatus::Kind::checkingTools};
inline const JobStatus retryLater{JobStatus::Kind::retryLater};
inline const JobStatus converting{JobStatus::Kind::converting};
inline const JobStatus savedConverted{JobStatus::Kind::savedConverted};
inline const JobStatus conversionFailed{JobStatus::Kind::conversionFailed};
inline const JobStatus savedWithoutSponsorBlock{JobStatus::Kind::savedWithoutSponsorBlock};
inline const JobStatus subtitlesSaved{JobStatus::Kind::subtitlesSaved};
inline const JobStatus noSubtitles{JobStatus::Kind::noSubtitles};
} // namespace JobDetail
