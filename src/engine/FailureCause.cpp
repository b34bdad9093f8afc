// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FailureCause.h"

#include <QRegularExpression>

#include <initializer_list>

namespace {

bool containsAny(QStringView text, std::initializer_list<const char *> phrases)
{
    for (const auto *phrase : phrases) {
        if (text.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The cause one error message tells, in the order of precedence within a message: a private video
// also says "Sign in", a 403 may come with "Unable to extract".
FailureCause causeOfMessage(QStringView message)
{
    if (containsAny(message, {"Sign in to confirm", "members-only", "Private video",
                              "only available for registered users", "playlist is private"}))
        return FailureCause::signIn;
    if (containsAny(message,
                    {"no such option", "No supported JavaScript runtime", "Signature extraction failed",
                     "nsig extraction failed", "Unable to extract", "HTTP Error 403"}))
        return FailureCause::outdated;
    if (containsAny(message, {"Requested format is not available"}))
        return FailureCause::formatUnavailable;
    if (containsAny(message, {"Video unavailable", "This video has been removed", "HTTP Error 404",
                              "Unsupported URL", "playlist does not exist"}))
        return FailureCause::unavailable;
    static const QRegularExpression drm(QStringLiteral("\\bDRM\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (drm.match(message).hasMatch())
        return FailureCause::drm;
    if (containsAny(message, {"ffmpeg not found"}))
        return FailureCause::ffmpegMissing;
    if (containsAny(message, {"No space left on device", "Errno 28"}))
        return FailureCause::diskFull;
    if (containsAny(message, {"Permission denied", "Errno 13"}))
        return FailureCause::notWritable;
    if (containsAny(message, {"HTTP Error 429", "Too Many Requests"}))
        return FailureCause::rateLimited;
    if (containsAny(message, {"Unable to download webpage"}) &&
        containsAny(message, {"Name or service not known", "Temporary failure in name resolution",
                              "timed out", "Connection refused", "Network is unreachable"}))
        return FailureCause::offline;
    return FailureCause::unknown;
}

} // namespace

FailureCause failureCauseOfOutput(QStringView output)
{
    // "ERROR: [site] id: …" from yt-dlp's reports, "yt-dlp: error: …" from its option parser.
    static const QRegularExpression errorLine(QStringLiteral("^(?:[\\w.-]+: )?error:"),
                                              QRegularExpression::CaseInsensitiveOption);
    auto cause = FailureCause::unknown;
    for (const auto line : output.split(QLatin1Char('\n'))) {
        const auto match = errorLine.match(line);
        if (!match.hasMatch())
            continue;
        if (const auto found = causeOfMessage(line.sliced(match.capturedLength()));
            found != FailureCause::unknown)
            cause = found;
    }
    return cause;
}

FailureCause failureCause(const VideoJob &job)
{
    if (!job.hasFailed())
        return FailureCause::unknown;
    if (!job.log.isEmpty())
        return failureCauseOfOutput(job.log);
    // Nothing ran: the detail is the system's text, from QProcess ("execvp: …") when the program could
    // not be started, or from the making of the destination folder.
    static const QRegularExpression startFailure(QStringLiteral("^exec\\w*: "));
    if (startFailure.match(job.status.text()).hasMatch())
        return FailureCause::cannotStart;
    const auto cause = causeOfMessage(job.status.text());
    return cause == FailureCause::diskFull || cause == FailureCause::notWritable ? cause
                                                                                 : FailureCause::unknown;
}

const char *failureSentence(FailureCause cause)
{
    switch (cause) {
    case FailureCause::unknown:
        return nullptr;
    case FailureCause::signIn:
        return QT_TRID_NOOP("Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, "
                            "vidéo privée ou réservée aux membres).");
    case FailureCause::outdated:
        return QT_TRID_NOOP("yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.");
    case FailureCause::formatUnavailable:
        return QT_TRID_NOOP("Cette qualité n’est pas proposée pour cette vidéo.");
    case FailureCause::unavailable:
        return QT_TRID_NOOP("Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.");
    case FailureCause::drm:
        return QT_TRID_NOOP("Cette vidéo est protégée par DRM et ne peut pas être enregistrée.");
    case FailureCause::ffmpegMissing:
        return QT_TRID_NOOP("FFmpeg est introuvable : installez le paquet Debian « ffmpeg » "
                            "(sudo apt install ffmpeg).");
    case FailureCause::diskFull:
        return QT_TRID_NOOP("Le disque du dossier de téléchargement est plein.");
    case FailureCause::notWritable:
        return QT_TRID_NOOP("Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.");
    case FailureCause::rateLimited:
        return QT_TRID_NOOP(
            "Le site limite les téléchargements pour le moment : patientez un peu, puis réessayez.");
    case FailureCause::offline:
        return QT_TRID_NOOP("Le site est injoignable : vérifiez la connexion à Internet.");
    case FailureCause::cannotStart:
        return QT_TRID_NOOP("yt-dlp n’a pas pu démarrer.");
    }
    return nullptr;
}

FailureFix failureFix(FailureCause cause)
{
    switch (cause) {
    case FailureCause::signIn:
        return FailureFix::useBrowserCookies;
    case FailureCause::outdated:
        return FailureFix::updateYtDlp;
    case FailureCause::formatUnavailable:
        return FailureFix::retryInBestQuality;
    case FailureCause::diskFull:
    case FailureCause::notWritable:
        return FailureFix::chooseFolder;
    case FailureCause::cannotStart:
        return FailureFix::installYtDlp;
    default:
        return FailureFix::none;
    }
}

const char *fixLabel(FailureFix fix)
{
    switch (fix) {
    case FailureFix::none:
        return nullptr;
    case FailureFix::useBrowserCookies:
        return QT_TRID_NOOP("Utiliser les cookies du navigateur");
    case FailureFix::updateYtDlp:
        return QT_TRID_NOOP("Mettre à jour yt-dlp");
    case FailureFix::retryInBestQuality:
        return QT_TRID_NOOP("Réessayer en qualité Meilleure");
    case FailureFix::chooseFolder:
        return QT_TRID_NOOP("Choisir le dossier de téléchargement");
    case FailureFix::installYtDlp:
        return QT_TRID_NOOP("Installer la dernière version de yt-dlp");
    }
    return nullptr;
}
