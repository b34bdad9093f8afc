// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobListModel.h"

#include "engine/VideoInfo.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "engine/FailureCause.h"
#include "engine/JobQueue.h"
#include "engine/MediaFile.h"
#include "ui/LanguageNames.h"

#include <QHash>
#include <QLocale>

// Each about-to/done signal pair of the queue maps onto one begin/end pair here, so views see the
// same row ranges the queue changes. The queue's qsizetype rows are narrowed to int.
JobListModel::JobListModel(const JobQueue *queue, QObject *parent)
    : QAbstractListModel(parent)
    , m_queue(queue)
{
    connect(queue, &JobQueue::jobsAboutToBeInserted, this,
            [this](qsizetype first, qsizetype last) { beginInsertRows({}, int(first), int(last)); });
    connect(queue, &JobQueue::jobsInserted, this, [this] { endInsertRows(); });
    connect(queue, &JobQueue::jobsAboutToBeRemoved, this,
            [this](qsizetype first, qsizetype last) { beginRemoveRows({}, int(first), int(last)); });
    connect(queue, &JobQueue::jobsRemoved, this, [this] { endRemoveRows(); });
    // Any change other than a log-only one reports the whole row changed, with all roles at once.
    connect(queue, &JobQueue::jobChanged, this, [this](qsizetype row, JobChanges changes) {
        // No role shows the log: most output lines change nothing on screen.
        if (changes == JobChange::log)
            return;
        // The range is a single cell, because the list has one column.
        const auto changed = index(int(row));
        emit dataChanged(changed, changed);
    });
}

int JobListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_queue->jobs().size());
}

namespace {

// Empty fields are skipped so that no separator is doubled: artist "X" and year "2001" with no
// album or genre give "X · 2001".
QString tagsLine(const Tags &tags)
{
    QStringList parts;
    for (const auto *part : {&tags.artist, &tags.album, &tags.year, &tags.genre}) {
        if (!part->isEmpty())
            parts << *part;
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace

// The switch names every state; the empty string after it is reached only by a value outside the
// enum.
QString JobListModel::stateText(JobState state)
{
    switch (state) {
    case JobState::waiting:
        return L("En attente");
    case JobState::downloading:
        return L("Téléchargement");
    case JobState::finished:
        return L("Terminé");
    case JobState::failed:
        return L("Erreur");
    case JobState::cancelled:
        return L("Annulé");
    }
    return {};
}

// Example: "MP3" with a bitrate of 192 gives "MP3 192 kbit/s", and with a bitrate of 0 gives just
// "MP3". "MP4" with playsEverywhere gives "MP4 H.264".
QString JobListModel::formatText(const VideoJob &job)
{
    // The one format whose name is not its stored word in capitals.
    const auto format = job.format == QLatin1String("OPUS") ? QStringLiteral("Opus") : job.format;
    if (job.format == QLatin1String("MP3") && job.mp3Bitrate > 0)
        return format + QLatin1Char(' ') + LF(QT_TRID_NOOP("%d kbit/s"), job.mp3Bitrate);
    // Audio formats have no video codec, so the compatibility choice adds nothing to them.
    if (isAudioFormat(job.format))
        return format;
    switch (job.compatibility) {
    case Compatibility::bestQuality:
        return format;
    case Compatibility::playsEverywhere:
        return format + QStringLiteral(" H.264");
    case Compatibility::lighter:
        return format + QStringLiteral(" AV1/VP9");
    }
    return format;
}

QString JobListModel::mediaText(const MediaFacts &facts)
{
    // Nothing was read of the file, so no part is shown.
    if (facts.isEmpty())
        return {};
    QStringList parts;
    if (facts.height > 0)
        parts << QString::number(facts.height) + QLatin1Char('p');
    QStringList codecs;
    for (const auto *codec : {&facts.video, &facts.audio}) {
        if (!codec->isEmpty())
            codecs << codecName(*codec);
    }
    // With no codec known this adds an empty part, which the removeAll below drops.
    parts << codecs.join(QStringLiteral(" + "));
    // A negative size stands for an unknown one; a size of zero is still shown.
    if (facts.size >= 0)
        parts << QLocale(currentLanguage()).formattedDataSize(facts.size);
    if (!facts.subtitles.isEmpty())
        parts << LF(QT_TRID_NOOP("Sous-titres : %@"), languageList(facts.subtitles));
    // Empty parts are dropped so that no separator is doubled. For example, facts with only a size
    // give just the formatted size.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" · "));
}

QString JobListModel::clipText(const VideoJob &job)
{
    if (!job.clip)
        return {};
    // Left to right: in Arabic the times read as a clock writes them.
    return LF(QT_TRID_NOOP("Extrait %@"),
              leftToRight(displayTime(job.clip->start) + QStringLiteral(" – ") + displayTime(job.clip->end)));
}

QString JobListModel::languageList(const QStringList &codes)
{
    // Each code is named in the interface language, and that language's locale joins the names
    // into a list in words.
    const auto language = currentLanguage();
    QStringList names;
    for (const auto &code : codes)
        names << languageName(code, language);
    return QLocale(language).createSeparatedList(names);
}

QString JobListModel::missingSubtitlesText(const VideoJob &job)
{
    const auto missing = missingSubtitles(job);
    return missing.isEmpty()
               ? QString()
               : LF(QT_TRID_NOOP("Sous-titres absents de la vidéo : %@"), languageList(missing));
}

QString JobListModel::statusText(const VideoJob &job)
{
    // A retry with a known time shows that time in local short form. Without a valid time, the
    // status alone gives the general "Nouvel essai prévu".
    if (job.status.kind() == JobStatus::Kind::retryLater && job.retryAt.isValid()) {
        const QLocale locale(currentLanguage());
        return LF(QT_TRID_NOOP("Nouvel essai à %@"),
                  locale.toString(job.retryAt.toLocalTime().time(), QLocale::ShortFormat));
    }
    return statusText(job.status);
}

// The status kinds are worded in the interface language here. Only progress and systemText carry
// text of their own.
QString JobListModel::statusText(const JobStatus &status)
{
    using Kind = JobStatus::Kind;
    switch (status.kind()) {
    case Kind::none:
        return {};
    case Kind::interrupted:
        return L("Interrompu à la fermeture");
    case Kind::analysing:
        return L("Analyse du lien…");
    case Kind::postProcessing:
        return L("Assemblage, tags et pochette…");
    case Kind::addingCover:
        return L("Ajout de la pochette…");
    case Kind::saved:
        return L("Vidéo et métadonnées enregistrées");
    case Kind::savedWithCover:
        return L("Vidéo, tags et pochette enregistrés");
    case Kind::failedSeeDetails:
        return L("Échec : consulter les détails ou réessayer");
    case Kind::coverNotStarted:
        return L("Vidéo téléchargée, pochette non ajoutée");
    case Kind::coverFailed:
        return L("Vidéo conservée ; pochette non ajoutée");
    case Kind::stopped:
        return L("Téléchargement arrêté");
    case Kind::removed:
        return L("Retiré de la file");
    case Kind::stopping:
        return L("Arrêt…");
    case Kind::sameFileAsAnotherJob:
        return L("Déjà téléchargée par une autre tâche");
    case Kind::checkingTools:
        return L("Vérification des outils…");
    case Kind::retryLater:
        return L("Nouvel essai prévu");
    case Kind::converting:
        return L("Conversion en H.264…");
    case Kind::savedConverted:
        return L("Vidéo convertie en H.264 + AAC et enregistrée");
    case Kind::conversionFailed:
        return L("Conversion en H.264 impossible ; vidéo conservée telle quelle");
    case Kind::savedWithoutSponsorBlock:
        return L("Vidéo enregistrée ; SponsorBlock indisponible");
    case Kind::subtitlesSaved:
        return L("Sous-titres enregistrés");
    case Kind::noSubtitles:
        return L("Aucun des sous-titres demandés n’existe pour cette vidéo");
    case Kind::progress:
    case Kind::systemText:
        // The downloader's figures and the system's own words are shown as they were written.
        return status.text();
    }
    return {};
}

QVariant JobListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index, or one with a parent, is rejected, so at() below is only reached with a
    // row of the root.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &job = m_queue->jobs().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return displayTitle(job.title);
    // A failure explanation wins over missing subtitles; a job with neither has no tooltip.
    case Qt::ToolTipRole:
        // What a failure means, when its cause is one a person knows what to do about.
        if (const auto text = failureText(failureCause(job), job.log); !text.isEmpty())
            return text;
        // What a finished job still lacks of what it asked for.
        if (const auto text = missingSubtitlesText(job); !text.isEmpty())
            return text;
        return {};
    case Qt::AccessibleTextRole: {
        // Title and state come first. The percentage appears only while the job runs: progress
        // 0.426 rounds to 43 and takes the locale's percent sign. Empty parts are removed before
        // the parts are joined with commas.
        QStringList parts{displayTitle(job.title), stateText(job.state)};
        if (job.isRunning()) {
            const QLocale locale(currentLanguage());
            parts << locale.toString(qRound(job.progress * 100)) + locale.percent();
        }
        parts << clipText(job) << statusText(job) << mediaText(job.media) << missingSubtitlesText(job);
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    }
    case IdRole:
        return job.id;
    case UrlRole:
        return job.url;
    case ArtistRole:
        return job.tags.artist;
    case TagsLineRole: {
        // Until the tags come, the link: three hundred waiting rows from one site must not look alike.
        const auto tags = tagsLine(job.tags);
        // The link is kept left to right, so it reads the same in right-to-left languages.
        return tags.isEmpty() ? leftToRight(job.url) : tags;
    }
    case StateRole:
        return QVariant::fromValue(job.state);
    case StateTextRole:
        return stateText(job.state);
    case ProgressRole:
        return job.progress;
    case StatusTextRole:
        return statusText(job);
    case FormatRole:
        return formatText(job);
    case QualityRole:
        return job.quality;
    case MediaRole:
        return mediaText(job.media);
    case ChosenFormatsRole:
        return job.chosenFormatsLabel;
    case ClipRole:
        return clipText(job);
    case FileRole:
        return job.file;
    case FolderRole:
        return job.folder;
    default:
        return {};
    }
}
