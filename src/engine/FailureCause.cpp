// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FailureCause.h"

#include "core/Languages.h"
#include "engine/BrowserCookies.h"

#include <QRegularExpression>

#include <initializer_list>

namespace {

// Case-insensitive substring search that stops at the first phrase found, so the order of
// `phrases` never changes the result, only the cost.
bool containsAny(QStringView text, std::initializer_list<const char *> phrases)
{
    for (const auto *phrase : phrases) {
        if (text.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// yt-dlp's words when it cannot read a browser's cookies; the first group is the browser as it names it.
const QRegularExpression &unreadableCookies()
{
    // Built once and shared by causeOfMessage and failureText. Each alternative has its own
    // capture group, so a match fills exactly one of the three groups and leaves the other two
    // empty.
    static const QRegularExpression pattern(
        QStringLiteral("could not find (\\w+) cookies database|could not copy (\\w+) cookie database|"
                       "unsupported browser specified for cookies: \"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The cause one error message tells, in the order of precedence within a message: a private video
// also says "Sign in", a 403 may come with "Unable to extract", and YouTube opens a country lock, a
// rate limit and a removal with the same "Video unavailable" as a plain missing video.
FailureCause causeOfMessage(QStringView message)
{
    // Tested before every phrase list, so a cookie message that also carries words such as "Sign
    // in" is still reported as unreadable cookies.
    if (unreadableCookies().match(message).hasMatch())
        return FailureCause::cookiesUnreadable;
    // A private video's message also says "Sign in", so this runs before the other kinds. For
    // example, "Private video. Sign in if you've been granted access" gives signIn.
    if (containsAny(message, {"Sign in to confirm", "members-only", "Private video",
                              "only available for registered users", "playlist is private"}))
        return FailureCause::signIn;
    // The rate limit comes ahead of the "HTTP Error 403" and "Video unavailable" tests below, so a
    // throttled request is not taken for an outdated tool or a missing video.
    if (containsAny(message, {"HTTP Error 429", "Too Many Requests", "rate-limited"}))
        return FailureCause::rateLimited;
    // Checked before the plain "Video unavailable" test further down. "Video unavailable. The
    // uploader has not made this video available in your country" therefore gives geoBlocked
    // rather than unavailable.
    if (containsAny(message, {"made this video available in your country", "not available from your location",
                              "not available in your country"}))
        return FailureCause::geoBlocked;
    if (containsAny(message, {"This live event will begin", "Premieres in ", "Premiere will begin"}))
        return FailureCause::notYetLive;
    // "Unable to extract" and "HTTP Error 403" land here only once sign-in, rate limit, location
    // and premiere have been ruled out.
    if (containsAny(message, {"no such option", "Signature extraction failed", "nsig extraction failed",
                              "Unable to extract", "HTTP Error 403"}))
        return FailureCause::outdated;
    // failureCause may later narrow this cause to chosenFormatsGone, and failureCauseOfOutput may
    // narrow it to noJavaScriptRuntime.
    if (containsAny(message, {"Requested format is not available"}))
        return FailureCause::formatUnavailable;
    // Ahead of the generic unavailable test, so "Video unavailable. This video has been removed by
    // the uploader" gives removed.
    if (containsAny(message, {"This video has been removed", "account associated with this video has been",
                              "This account has been terminated"}))
        return FailureCause::removed;
    if (containsAny(message, {"Unsupported URL"}))
        return FailureCause::unsupportedUrl;
    if (containsAny(message, {"Video unavailable", "HTTP Error 404", "playlist does not exist"}))
        return FailureCause::unavailable;
    // The word boundaries keep "DRM" from matching inside a longer word. The pattern is compiled
    // once, on the first message that gets this far.
    static const QRegularExpression drm(QStringLiteral("\\bDRM\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (drm.match(message).hasMatch())
        return FailureCause::drm;
    if (containsAny(message, {"ffmpeg not found", "ffprobe not found", "ffmpeg is not installed"}))
        return FailureCause::ffmpegMissing;
    if (containsAny(message, {"No space left on device", "Errno 28"}))
        return FailureCause::diskFull;
    if (containsAny(message, {"Permission denied", "Errno 13"}))
        return FailureCause::notWritable;
    if (containsAny(message, {"CERTIFICATE_VERIFY_FAILED", "certificate verify failed"}))
        return FailureCause::certificate;
    // "Unable to download webpage", "… API page", "… video data", "… JSON metadata".
    if (containsAny(message, {"Unable to download"}) &&
        containsAny(message,
                    {"Name or service not known", "Temporary failure in name resolution", "Failed to resolve",
                     "timed out", "Connection refused", "Network is unreachable"}))
        return FailureCause::offline;
    // Also the result for an empty message, because no phrase is found in it.
    return FailureCause::unknown;
}

} // namespace

FailureCause failureCauseOfOutput(QStringView output)
{
    // "ERROR: [site] id: …" from yt-dlp's reports, "yt-dlp: error: …" from its option parser.
    static const QRegularExpression errorLine(QStringLiteral("^(?:[\\w.-]+: )?error:"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Case-sensitive and anchored, so only a line that starts with uppercase "WARNING:" counts.
    static const QRegularExpression warningLine(QStringLiteral("^WARNING:"));
    // "[youtube] [jsc:deno] Solving JS challenges using deno", "… using "node" provider: …": a runtime
    // was there and tried.
    static const QRegularExpression runtimeAtWork(QStringLiteral("\\[jsc:\\w+\\]|using \"\\w+\" provider"));
    auto cause = FailureCause::unknown;
    auto warned = FailureCause::unknown;
    bool failed = false;
    bool noRuntime = false;
    bool challengeUnsolved = false;
    bool runtimeTried = false;
    // The three runtime flags are gathered from every line, whether or not it is an error or
    // warning line, because yt-dlp reports the challenge on info lines.
    for (const auto line : output.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("No supported JavaScript runtime could be found")))
            noRuntime = true;
        if (containsAny(line, {"challenge solving failed", "Signature solving failed"}))
            challengeUnsolved = true;
        if (runtimeAtWork.match(line).hasMatch())
            runtimeTried = true;
        if (const auto match = errorLine.match(line); match.hasMatch()) {
            failed = true;
            // The slice drops the matched prefix, so only the message is classified. A later line
            // with a known cause replaces an earlier one, while an unrecognised error line leaves
            // it. For example, "ERROR: [youtube] abc: Private video" gives signIn.
            if (const auto found = causeOfMessage(line.sliced(match.capturedLength()));
                found != FailureCause::unknown)
                cause = found;
        } else if (warningLine.match(line).hasMatch()) {
            // yt-dlp retries an unreachable site with warnings, then fails with words of its own.
            if (const auto found = causeOfMessage(line.sliced(8));
                found == FailureCause::offline || found == FailureCause::certificate)
                warned = found;
        }
    }
    // `cause` is only ever set by an error line. Output without one therefore yields unknown,
    // whatever its warnings say.
    if (!failed)
        return cause;
    // Without a runtime YouTube offers images only, and yt-dlp then finds no format to fetch. A runtime
    // that was there and failed all the same points at the solver, which comes with yt-dlp.
    if (cause == FailureCause::unknown || cause == FailureCause::formatUnavailable ||
        cause == FailureCause::outdated) {
        // For example, "No supported JavaScript runtime could be found" followed by "ERROR: …
        // Requested format is not available" gives noJavaScriptRuntime. If "challenge solving
        // failed" appears next to "[jsc:deno]", a runtime was tried, so the next test gives
        // outdated instead.
        if (noRuntime || (challengeUnsolved && !runtimeTried))
            return FailureCause::noJavaScriptRuntime;
        if (challengeUnsolved)
            return FailureCause::outdated;
    }
    // An error line that named no known cause falls back to the last offline or certificate
    // warning, or to unknown.
    return cause == FailureCause::unknown ? warned : cause;
}

FailureCause failureCause(const VideoJob &job)
{
    // A job that has not failed has no cause, even if its log contains error lines.
    if (!job.hasFailed())
        return FailureCause::unknown;
    if (!job.log.isEmpty()) {
        const auto cause = failureCauseOfOutput(job.log);
        // The same message points to a different fix when the user had picked formats. In that
        // case the answer is to retry with the usual choices rather than in best quality.
        return cause == FailureCause::formatUnavailable && !job.chosenFormats.isEmpty()
                   ? FailureCause::chosenFormatsGone
                   : cause;
    }
    // Nothing ran: the detail is the system's text, from QProcess ("execvp: …") when the program could
    // not be started, or from the making of the destination folder.
    static const QRegularExpression startFailure(QStringLiteral("^exec\\w*: "));
    // A status such as "execvp: No such file or directory" means the program was never started.
    if (startFailure.match(job.status.text()).hasMatch())
        return FailureCause::cannotStart;
    // Only disk-full and not-writable are trusted from the status text. Any other cause it happens
    // to name is reported as unknown.
    const auto cause = causeOfMessage(job.status.text());
    return cause == FailureCause::diskFull || cause == FailureCause::notWritable ? cause
                                                                                 : FailureCause::unknown;
}

const char *failureSentence(FailureCause cause)
{
    // Each returned string is a translation id that QT_TRID_NOOP marks for extraction and returns
    // unchanged. Translation happens in failureText.
    switch (cause) {
    case FailureCause::unknown:
        // Turned into an empty text by failureText, and into no fixes by failureFixes.
        return nullptr;
    case FailureCause::signIn:
        return QT_TRID_NOOP("Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, "
                            "vidéo privée ou réservée aux membres).");
    case FailureCause::outdated:
        return QT_TRID_NOOP("yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.");
    case FailureCause::noJavaScriptRuntime:
        return QT_TRID_NOOP(
            "YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.");
    case FailureCause::formatUnavailable:
        return QT_TRID_NOOP("Cette qualité n’est pas proposée pour cette vidéo.");
    case FailureCause::chosenFormatsGone:
        return QT_TRID_NOOP("Ces formats ne sont plus proposés.");
    case FailureCause::unavailable:
        return QT_TRID_NOOP("Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.");
    case FailureCause::removed:
        return QT_TRID_NOOP("Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.");
    case FailureCause::unsupportedUrl:
        return QT_TRID_NOOP("Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris "
                            "en charge.");
    case FailureCause::geoBlocked:
        return QT_TRID_NOOP("Cette vidéo n’est pas disponible dans votre pays.");
    case FailureCause::notYetLive:
        return QT_TRID_NOOP("Ce direct n’a pas encore commencé.");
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
        return QT_TRID_NOOP("Le site limite les téléchargements : réessayez plus tard.");
    case FailureCause::offline:
        return QT_TRID_NOOP("Le site est injoignable : vérifiez la connexion à Internet.");
    case FailureCause::certificate:
        return QT_TRID_NOOP(
            "Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par "
            "un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.");
    case FailureCause::cookiesUnreadable:
        // The "%@" is filled with the browser's name by failureText. This is the only sentence
        // with a placeholder.
        return QT_TRID_NOOP("Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et "
                            "a-t-il déjà été ouvert ?");
    case FailureCause::cannotStart:
        return QT_TRID_NOOP("yt-dlp n’a pas pu démarrer.");
    }
    // Reached only for a value outside the enumerators, since every enumerator returns inside the
    // switch.
    return nullptr;
}

QString failureText(FailureCause cause, QStringView output)
{
    const auto *sentence = failureSentence(cause);
    if (!sentence)
        return {};
    // Every sentence except the cookie one is translated without arguments.
    if (cause != FailureCause::cookiesUnreadable)
        return L(sentence);
    QString browser;
    // All matches are scanned and the last one is kept, so the browser named last in the output
    // wins. Concatenating the three groups yields whichever one that match filled.
    for (auto matches = unreadableCookies().globalMatch(output); matches.hasNext();) {
        const auto match = matches.next();
        browser = match.captured(1) + match.captured(2) + match.captured(3);
    }
    return LF(sentence, browserName(browser));
}

QList<FailureFix> failureFixes(FailureCause cause)
{
    // Causes listed here without their own fix, such as unavailable or drm, fall to the default
    // and get no button.
    switch (cause) {
    case FailureCause::signIn:
        return {FailureFix::useBrowserCookies};
    case FailureCause::outdated:
        return {FailureFix::updateYtDlp};
    case FailureCause::noJavaScriptRuntime:
        return {FailureFix::installDeno};
    case FailureCause::formatUnavailable:
        return {FailureFix::retryInBestQuality};
    case FailureCause::chosenFormatsGone:
        return {FailureFix::retryWithUsualChoices};
    case FailureCause::diskFull:
    case FailureCause::notWritable:
        return {FailureFix::chooseFolder};
    case FailureCause::cookiesUnreadable:
        // The two fixes are offered in this order.
        return {FailureFix::chooseOtherBrowser, FailureFix::stopUsingCookies};
    case FailureCause::cannotStart:
        return {FailureFix::installYtDlp};
    case FailureCause::rateLimited:
        return {FailureFix::retryLater};
    default:
        return {};
    }
}

const char *fixLabel(FailureFix fix)
{
    switch (fix) {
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
    case FailureFix::installDeno:
        return QT_TRID_NOOP("Installer Deno");
    case FailureFix::chooseOtherBrowser:
        return QT_TRID_NOOP("Choisir un autre navigateur");
    case FailureFix::stopUsingCookies:
        return QT_TRID_NOOP("Ne plus utiliser de cookies");
    case FailureFix::retryLater:
        return QT_TRID_NOOP("Réessayer dans 10 minutes");
    case FailureFix::retryWithUsualChoices:
        return QT_TRID_NOOP("Réessayer avec les choix habituels");
    }
    // Reached only for a value outside the enumerators.
    return nullptr;
}
