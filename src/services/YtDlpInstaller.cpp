// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/YtDlpInstaller.h"

#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "engine/ToolContext.h"
#include "services/LumatrekServices.h"

#include <QRegularExpression>

namespace {

// Builds the fixed description of the yt-dlp release that the constructor hands to ToolInstaller.
// The lambda keeps a line only when the whole line is a dated version, and returns it unchanged.
// For example, "2025.11.12" and "2025.11.12.232947" pass, while "v2025.11.12" or a version
// followed by more text fails, because the pattern is anchored at both ends.
ToolInstaller::Release ytdlpRelease()
{
    const auto program = QStringLiteral("yt-dlp");
    return {program,
            program,
            QStringLiteral("SHA2-256SUMS"),
            YtDlpInstaller::sizeLimit,
            true,
            [](const QString &line) -> std::optional<QString> {
                // Static, so the pattern is compiled once and shared by every call of the lambda.
                static const QRegularExpression dated(
                    QStringLiteral("^\\d{4}\\.\\d{1,2}\\.\\d{1,2}(\\.\\d+)?$"));
                if (!dated.match(line).hasMatch())
                    return std::nullopt;
                return line;
            },
            {}};
}

} // namespace

// The configured release address is read only when the caller passes no `releaseBase`.
YtDlpInstaller::YtDlpInstaller(QString toolsFolder, const ToolContext &tools,
                               std::optional<QString> releaseBase, QList<QSslCertificate> extraCertificates,
                               std::chrono::milliseconds versionTimeout, QObject *parent)
    : ToolInstaller(ytdlpRelease(), std::move(toolsFolder), tools,
                    releaseBase.value_or(LumatrekServices::configuredYtDlpReleaseUrl()),
                    std::move(extraCertificates), versionTimeout, parent)
{}

void YtDlpInstaller::prepare()
{
    // The release file is a Python zip application started through "env python3", so it is the
    // python3 that the children's PATH finds first that has to be recent enough.
    const auto path = tools().environment().value(QStringLiteral("PATH"));
    // PATH is split on ':' in its own order, so the search follows the same order the children's
    // PATH lookup would.
    const auto python = executable(QStringLiteral("python3"), path.split(QLatin1Char(':')));
    // With no python3 on that PATH, the installer ends here, and nothing is fetched.
    if (!python) {
        finish(Outcome::noPython);
        return;
    }
    // The comparison yields a bool, and sys.exit maps True to exit status 1 and False to 0. For
    // example, Python 3.9 gives (3, 9, …) < (3, 10), which is True, so the status is 1. Python
    // 3.12 gives status 0. Only then does the continuation call fetch().
    run(*python, {QStringLiteral("-c"), QStringLiteral("import sys; sys.exit(sys.version_info < (3, 10))")},
        Outcome::noPython, Outcome::pythonSilent, [this](const QByteArray &) { fetch(); });
}

// Turns each outcome into the text shown to the user. `version` is used only for the installed
// case.
QString YtDlpInstaller::message(Outcome outcome, const QString &version) const
{
    switch (outcome) {
    case Outcome::installed:
        return LF(QT_TRID_NOOP("yt-dlp %@ est installé."), version);
    case Outcome::cancelled:
        return L("Installation annulée.");
    case Outcome::noPython:
        return L("yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.");
    case Outcome::pythonSilent:
        return L("python3 ne répond pas.");
    case Outcome::insecure:
        return L("Téléchargement refusé : l’adresse n’est pas en HTTPS.");
    case Outcome::networkFailure:
        return L("Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.");
    case Outcome::tooLarge:
        return L("Téléchargement refusé : le fichier dépasse 64 Mio.");
    case Outcome::noChecksum:
        return L("La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.");
    case Outcome::checksumMismatch:
        return L("Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.");
    case Outcome::badArchive:
        // The release is no archive; nothing leads here.
        break;
    case Outcome::doesNotRun:
        return L("Le yt-dlp téléchargé ne répond pas : rien n’a été installé.");
    case Outcome::writeFailure:
        return L("Impossible d’écrire dans le dossier des outils : rien n’a été installé.");
    }
    // Reached only through badArchive, which leaves an empty text.
    return {};
}
