// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/DenoInstaller.h"

#include "core/Languages.h"
#include "services/LumatrekServices.h"
#include "services/ZipExtract.h"

#include <QRegularExpression>

namespace {

// Describes the Deno release to ToolInstaller: the archive name, a checksum file named after it,
// the download's size limit, a reader for the version line and the step that unpacks the program.
ToolInstaller::Release denoRelease()
{
    const auto archive = QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
    return {QStringLiteral("deno"), archive, archive + QStringLiteral(".sha256sum"),
            DenoInstaller::archiveLimit, false,
            // "deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)"; yt-dlp takes no Deno before 2.0.
            [](const QString &line) -> std::optional<QString> {
                // Only major version 2 passes, and the version must be followed by a space or the
                // end of the line. "deno 2.1.4 (stable, …)" gives "2.1.4", while "deno 1.46.3" and
                // "deno 2.1.4-rc" give nothing.
                static const QRegularExpression two(QStringLiteral("^deno (2\\.\\d+\\.\\d+)(?:\\s|$)"));
                const auto match = two.match(line);
                if (!match.hasMatch())
                    return std::nullopt;
                return match.captured(1);
            },
            [](const QString &release, const QString &program,
               const std::atomic<bool> &abandoned) -> std::optional<ToolInstaller::Outcome> {
                // The `deno` entry is extracted with programLimit as its size bound, and the
                // abandon flag is passed through.
                switch (extractSoleEntry(release, QStringLiteral("deno"), program,
                                         DenoInstaller::programLimit, abandoned)) {
                case ZipExtraction::extracted:
                    // Nothing to report: the extraction succeeded.
                    return std::nullopt;
                case ZipExtraction::refused:
                    return ToolInstaller::Outcome::badArchive;
                case ZipExtraction::writeFailure:
                    // A write failure, like any value outside the three cases, ends in
                    // writeFailure below.
                    break;
                }
                return ToolInstaller::Outcome::writeFailure;
            }};
}

} // namespace

// value_or evaluates its argument every time, so the build-time address is read even when
// `releaseBase` is given; it is simply not used then.
DenoInstaller::DenoInstaller(QString toolsFolder, const ToolContext &tools,
                             std::optional<QString> releaseBase, QList<QSslCertificate> extraCertificates,
                             std::chrono::milliseconds versionTimeout, QObject *parent)
    : ToolInstaller(denoRelease(), std::move(toolsFolder), tools,
                    releaseBase.value_or(LumatrekServices::configuredDenoReleaseUrl()),
                    std::move(extraCertificates), versionTimeout, parent)
{}

QString DenoInstaller::message(Outcome outcome, const QString &version) const
{
    switch (outcome) {
    case Outcome::installed:
        return LF(QT_TRID_NOOP("Deno %@ est installé."), version);
    case Outcome::cancelled:
        return L("Installation annulée.");
    // Both Python outcomes fall through to the empty string at the end.
    case Outcome::noPython:
    case Outcome::pythonSilent:
        // Deno needs no Python; nothing leads here.
        break;
    case Outcome::insecure:
        return L("Téléchargement refusé : l’adresse n’est pas en HTTPS.");
    case Outcome::networkFailure:
        return L("Impossible de télécharger Deno. Vérifiez la connexion et réessayez.");
    case Outcome::tooLarge:
        // The sizes in these texts, 128 Mio and 256 Mio, repeat archiveLimit and programLimit and
        // must change with them.
        return L("Téléchargement refusé : l’archive de Deno dépasse 128 Mio.");
    case Outcome::noChecksum:
        return L("La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.");
    case Outcome::checksumMismatch:
        return L("Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.");
    case Outcome::badArchive:
        return L("L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien "
                 "n’a été installé.");
    case Outcome::doesNotRun:
        return L("Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.");
    case Outcome::writeFailure:
        return L("Impossible d’écrire dans le dossier des outils : rien n’a été installé.");
    }
    return {};
}
