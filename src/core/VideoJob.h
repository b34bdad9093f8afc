// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtGlobal>

#include <optional>

// The stored texts of a job's state and status. They stay French in the queue file whatever the
// interface language and double as translation keys when shown (QT_TRID_NOOP marks them for lupdate).
namespace JobState {
inline const QString waiting = QString::fromUtf8(QT_TRID_NOOP("En attente"));
inline const QString downloading = QString::fromUtf8(QT_TRID_NOOP("Téléchargement"));
inline const QString finished = QString::fromUtf8(QT_TRID_NOOP("Terminé"));
inline const QString failed = QString::fromUtf8(QT_TRID_NOOP("Erreur"));
inline const QString cancelled = QString::fromUtf8(QT_TRID_NOOP("Annulé"));

// What a stored state means, decided here only: the texts are for the file and the eye. Views that
// hold only the text (a model role) ask these; code that holds a job asks the job's own predicates.
inline bool isWaiting(const QString &state)
{
    return state == waiting;
}
inline bool isRunning(const QString &state)
{
    return state == downloading;
}
// Waiting or running: not over yet.
inline bool isPending(const QString &state)
{
    return isWaiting(state) || isRunning(state);
}
inline bool isFinished(const QString &state)
{
    return state == finished;
}
inline bool hasFailed(const QString &state)
{
    return state == failed;
}
inline bool isCancelled(const QString &state)
{
    return state == cancelled;
}
} // namespace JobState

namespace JobDetail {
inline const QString interrupted = QString::fromUtf8(QT_TRID_NOOP("Interrompu à la fermeture"));
inline const QString analysing = QString::fromUtf8(QT_TRID_NOOP("Analyse du lien…"));
inline const QString postProcessing = QString::fromUtf8(QT_TRID_NOOP("Assemblage, tags et pochette…"));
inline const QString addingCover = QString::fromUtf8(QT_TRID_NOOP("Ajout de la pochette…"));
inline const QString saved = QString::fromUtf8(QT_TRID_NOOP("Vidéo et métadonnées enregistrées"));
inline const QString savedWithCover = QString::fromUtf8(QT_TRID_NOOP("Vidéo, tags et pochette enregistrés"));
inline const QString failedSeeDetails =
    QString::fromUtf8(QT_TRID_NOOP("Échec : consulter les détails ou réessayer"));
inline const QString coverNotStarted =
    QString::fromUtf8(QT_TRID_NOOP("Vidéo téléchargée, pochette non ajoutée"));
inline const QString coverFailed = QString::fromUtf8(QT_TRID_NOOP("Vidéo conservée ; pochette non ajoutée"));
inline const QString stopped = QString::fromUtf8(QT_TRID_NOOP("Téléchargement arrêté"));
inline const QString removed = QString::fromUtf8(QT_TRID_NOOP("Retiré de la file"));
inline const QString stopping = QString::fromUtf8(QT_TRID_NOOP("Arrêt…"));
} // namespace JobDetail

struct Tags
{
    QString artist;
    QString year;
    QString genre;
    QString album;

    bool isEmpty() const { return artist.isEmpty() && year.isEmpty() && genre.isEmpty() && album.isEmpty(); }
    QJsonObject toJson() const;
    static std::optional<Tags> fromJson(const QJsonValue &value);
};

struct VideoJob
{
    QUuid id = QUuid::createUuid();
    QString url;
    QString title;
    QString quality;
    QString format;
    QString folder;
    Tags tags;
    QString cover;
    QString state = JobState::waiting;
    double progress = 0;
    QString detail;
    QString file;
    QString log;

    bool isWaiting() const { return JobState::isWaiting(state); }
    bool isRunning() const { return JobState::isRunning(state); }
    bool isPending() const { return JobState::isPending(state); }
    bool isFinished() const { return JobState::isFinished(state); }
    bool hasFailed() const { return JobState::hasFailed(state); }
    bool isCancelled() const { return JobState::isCancelled(state); }

    static VideoJob create(const QString &url, const QString &title, const QString &quality,
                           const QString &format, const QString &folder, const Tags &tags = {},
                           const QString &cover = {});

    QJsonObject toJson() const;
    // Every member is required with its JSON type; anything else yields nothing.
    static std::optional<VideoJob> fromJson(const QJsonValue &value);
};

// The canonical upper-case 36-character text of an id, as the queue file and temporary names use it.
QString idText(const QUuid &id);

QJsonArray jobsToJson(const QList<VideoJob> &jobs);
std::optional<QList<VideoJob>> jobsFromJson(const QJsonValue &value);
