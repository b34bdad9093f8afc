// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StartArguments.h"

#include "core/Languages.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

QString helpText(const QString &program)
{
    // A field width of -13 pads the option names on the right to at least 13 characters, so the
    // texts line up in a column: "-h, --help" has 10 characters and gains three spaces.
    const auto option = [](const char *names, const QString &text) {
        return QStringLiteral("  %1  %2\n").arg(QLatin1String(names), -13).arg(text);
    };
    return LF(QT_TRID_NOOP("Utilisation : %@ [option] [lien…]"), program) + QStringLiteral("\n\n") +
           L("Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, "
             "comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.") +
           QStringLiteral("\n\n") + option("-h, --help", L("Affiche cette aide.")) +
           option("-v, --version", L("Affiche la version.")) +
           option("--check-subscriptions",
                  L("Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.")) +
           option("--", L("Termine les options : chaque argument qui suit est un lien, même s’il commence "
                          "par un tiret."));
}

} // namespace

StartRequest parseStartArguments(const QStringList &arguments, const QString &version)
{
    // Only the file name of the program's own path names it in messages, so "/usr/bin/lumatrek"
    // reads as "lumatrek"; an empty list falls back to that same name.
    const auto program =
        arguments.isEmpty() ? QStringLiteral("lumatrek") : QFileInfo(arguments.constFirst()).fileName();
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(showVersion);
    const QCommandLineOption checkSubscriptions(QStringLiteral("check-subscriptions"));
    parser.addOption(checkSubscriptions);
    // parse() stops at the first problem. unknownOptionNames gives names without dashes, so one
    // dash is put back for a one-letter name and two otherwise: "x" shows as "-x" and "foo" as
    // "--foo".
    if (!parser.parse(arguments)) {
        const auto unknown = parser.unknownOptionNames();
        const auto error =
            unknown.isEmpty()
                ? parser.errorText()
                : LF(QT_TRID_NOOP("Option inconnue : %@"),
                     (unknown.constFirst().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                         unknown.constFirst());
        return {StartRequest::Action::fail,
                {},
                program + QStringLiteral(": ") + error + QLatin1Char('\n') +
                    LF(QT_TRID_NOOP("Voir « %@ --help »."), program) + QLatin1Char('\n')};
    }
    // The order of these checks decides what wins: help over version, and both over
    // --check-subscriptions, when several are given. Links given beside any of them are ignored.
    if (parser.isSet(help))
        return {StartRequest::Action::print, {}, helpText(program)};
    if (parser.isSet(showVersion))
        return {StartRequest::Action::print, {}, QStringLiteral("Lumatrek ") + version + QLatin1Char('\n')};
    if (parser.isSet(checkSubscriptions))
        return {StartRequest::Action::checkSubscriptions, {}, {}};
    // The positional arguments include everything after "--", so a link that begins with a dash
    // still arrives here as a link.
    return {StartRequest::Action::open, parser.positionalArguments(), {}};
}
