// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/LumatrekServices.h"

#include "core/Files.h"

#include "core/Languages.h"
#include "core/VideoJob.h"
#include "services/ServiceDialogs.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSysInfo>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace LumatrekServices {

namespace {

// The configuration is read from the application's resources on every call. A missing file, or a
// document that is not an object, gives an empty object, so every key then reads as an empty
// string.
QJsonObject configuration()
{
    QFile file(QStringLiteral(":/services/configuration.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString configured(const QString &key)
{
    return configuration().value(key).toString();
}

std::optional<QUrl> parsedUrl(const QString &text)
{
    // Strict mode makes text with invalid characters fail here, rather than letting tolerant
    // parsing repair it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// The release announced for Linux: its version text, download page address and notes, none of them
// checked yet.
struct Release
{
    QString version;
    QString downloadPage;
    QString notes;
};

// The release announced for this platform; any other key of the manifest is ignored.
std::optional<Release> decodeManifest(const QByteArray &body)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(body, &error);
    // Malformed JSON or a top-level array rejects the whole manifest.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const auto release = document.object().value(QLatin1String("linux"));
    if (!release.isObject())
        return std::nullopt;
    const auto object = release.toObject();
    const auto announced = object.value(QLatin1String("version"));
    const auto page = object.value(QLatin1String("download_page"));
    const auto notes = object.value(QLatin1String("notes"));
    if (!announced.isString() || !page.isString())
        return std::nullopt;
    // Notes may be absent or null and then read as empty; any other non-string type rejects the
    // manifest.
    if (!notes.isUndefined() && !notes.isNull() && !notes.isString())
        return std::nullopt;
    return Release{announced.toString(), page.toString(), notes.toString()};
}

} // namespace

const QString &version()
{
    // Read once and kept for the program's lifetime, unlike the release addresses below, which
    // reread the resource on each call.
    static const QString value = configured(QStringLiteral("version"));
    return value;
}

const QString &support()
{
    static const QString value = configured(QStringLiteral("support"));
    return value;
}

QString configuredFeedUrl()
{
    return configured(QStringLiteral("UpdateFeedURL"));
}

QString configuredYtDlpReleaseUrl()
{
    return configured(QStringLiteral("ytdlpReleaseURL"));
}

QString configuredYtDlpNightlyReleaseUrl()
{
    return configured(QStringLiteral("ytdlpNightlyReleaseURL"));
}

QString configuredDenoReleaseUrl()
{
    return configured(QStringLiteral("denoReleaseURL"));
}

std::optional<VersionParts> versionParts(const QString &text)
{
    // Anchored with \A and \z: a plain $ would let a trailing line break through.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,6}(\\.[0-9]{1,6}){1,3}")));
    // The pattern accepts two to four dot-separated groups of one to six digits, so each toInt()
    // fits in an int and the index never passes 3. Parts left unset stay zero. For example, "1.10"
    // gives 1, 10, 0, 0, numerically above the 1, 9 of "1.9", where a text comparison would say
    // the opposite.
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    VersionParts parts{};
    const auto groups = text.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < groups.size(); ++i)
        parts[static_cast<size_t>(i)] = groups.at(i).toInt();
    return parts;
}

bool isNewer(const VersionParts &own, const VersionParts &announced)
{
    // Only a strictly older own version counts; equal versions are up to date.
    return own < announced;
}

bool secure(const QUrl &url)
{
    // Besides HTTPS with a host, user info and a fragment are refused, so an address cannot carry
    // credentials.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userName().isEmpty() && url.password().isEmpty() && !url.hasFragment();
}

QNetworkRequest statelessRequest(const QUrl &url, int transferTimeoutMs,
                                 const QList<QSslCertificate> &extraCertificates)
{
    // Every request made with this goes to the network and saves nothing to the cache. Cookies are
    // neither sent nor stored automatically, and credentials are not reused.
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    // Extra certificates are added to a copy of the default configuration, for this request only.
    if (!extraCertificates.isEmpty()) {
        auto ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(extraCertificates);
        request.setSslConfiguration(ssl);
    }
    return request;
}

qsizetype userCharacters(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Counts grapheme boundaries after the start, so a letter with a combining accent, or a
    // composed emoji, counts as one.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

UpdateOutcome evaluate(const FinishedRequest &request, const QUrl &feed, bool downloading)
{
    using Kind = UpdateOutcome::Kind;
    const UpdateOutcome failed;
    // Each check below fails the whole evaluation: transport and status, body size, manifest
    // shape, version syntax, page address, notes length.
    if (request.transportError || request.status != 200)
        return failed;
    if (request.body.isEmpty() || request.body.size() > manifestLimit)
        return failed;
    const auto release = decodeManifest(request.body);
    if (!release)
        return failed;
    const auto announced = versionParts(release->version);
    const auto own = versionParts(version());
    if (!announced || !own)
        return failed;
    const auto page = parsedUrl(release->downloadPage);
    // The page must parse strictly and pass secure(), then match the feed's host and port, with
    // 443 standing for an absent port. A page on port 8443 beside a feed on the default port is
    // refused.
    if (!page || !secure(*page))
        return failed;
    // Only a page beside the manifest is offered: a tampered manifest cannot send the user elsewhere.
    if (page->host(QUrl::FullyEncoded) != feed.host(QUrl::FullyEncoded) || page->port(443) != feed.port(443))
        return failed;
    // Notes are limited in user-perceived characters, not UTF-16 units.
    if (userCharacters(release->notes) > notesLimit)
        return failed;
    if (!isNewer(*own, *announced))
        return {Kind::upToDate, {}, {}, {}};
    // A newer release is offered only when no download is running; the caller passes that state.
    if (downloading)
        return {Kind::waiting, {}, {}, {}};
    return {Kind::offer, release->version, release->notes, *page};
}

bool anyDownloading(const QList<VideoJob> &jobs)
{
    // True as soon as one job is running; an empty list gives false.
    return std::any_of(jobs.cbegin(), jobs.cend(), [](const VideoJob &job) { return job.isRunning(); });
}

void present(const UpdateOutcome &outcome, ServiceDialogs &dialogs)
{
    switch (outcome.kind) {
    case UpdateOutcome::Kind::failed:
        dialogs.notice(noticeTitle, L("Vérification impossible. Réessaie plus tard."));
        return;
    case UpdateOutcome::Kind::upToDate:
        dialogs.notice(noticeTitle, LF(QT_TRID_NOOP("Lumatrek est à jour (version %@)."), version()));
        return;
    case UpdateOutcome::Kind::waiting:
        dialogs.notice(noticeTitle, L("Une mise à jour est disponible. Attends la fin des téléchargements "
                                      "avant de l’installer."));
        return;
    case UpdateOutcome::Kind::offer:
        // The page opens only when the user accepts; nothing is downloaded or installed here.
        if (dialogs.askUpdate(
                LF(QT_TRID_NOOP("Mise à jour Lumatrek %@"), outcome.version), outcome.notes,
                L("Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras "
                  "ensuite l’installation.")))
            dialogs.openUrl(outcome.downloadPage);
        return;
    }
}

bool validDescription(const QString &description)
{
    // The length is counted after trimming, so a description of spaces alone is refused. The limit
    // must stay in step with the 1 800 in report()'s message.
    const auto length = userCharacters(description.trimmed());
    return length >= 1 && length <= descriptionLimit;
}

QString reportText(const QString &description, const QString &languageCode, const QString &systemText)
{
    // The description is trimmed here too, so the report holds exactly the text that was
    // validated.
    return QStringLiteral("Lumatrek ") + version() + QStringLiteral(" — Linux\nSystème : ") + systemText +
           QStringLiteral("\nLangue : ") + languageCode +
           QStringLiteral("\n\nDescription fournie par l’utilisateur :\n") + description.trimmed() +
           QLatin1Char('\n');
}

QUrl mailtoUrl(const QString &report)
{
    // Encoded by hand: QUrlQuery would leave '&', '+' and '=' of the description as delimiters.
    const auto subject = QStringLiteral("Lumatrek ") + version() + QStringLiteral(" — signalement");
    // '@' is kept literal in the address, while the subject and body are encoded whole; a line
    // break in the report becomes %0A.
    const auto encoded = QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(support(), "@") +
                         QByteArrayLiteral("?subject=") + QUrl::toPercentEncoding(subject) +
                         QByteArrayLiteral("&body=") + QUrl::toPercentEncoding(report);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void report(ServiceDialogs &dialogs)
{
    const auto answer = dialogs.askReport();
    if (answer.choice == ServiceDialogs::ReportChoice::cancel)
        return;
    if (!validDescription(answer.text)) {
        dialogs.notice(noticeTitle, L("Décris le problème en 1 à 1 800 caractères."));
        return;
    }
    const auto text = reportText(answer.text, currentLanguage(), QSysInfo::prettyProductName());

    if (answer.choice == ServiceDialogs::ReportChoice::save) {
        const auto path = dialogs.askSaveFile(QStringLiteral("Lumatrek-signalement.txt"));
        // An empty path means the save dialog was dismissed, and nothing is said.
        if (path.isEmpty())
            return;
        // A non-empty result from writeFileAtomically is taken as a failure.
        if (!writeFileAtomically(path, text.toUtf8()).isEmpty())
            dialogs.notice(noticeTitle, L("Impossible d’enregistrer le signalement."));
        return;
    }

    const auto url = mailtoUrl(text);
    // An address that fails strict parsing is dropped without a notice.
    if (!url.isValid())
        return;
    // No mail handler, or one that fails to open the address, leads to a notice suggesting the
    // report be saved and attached instead.
    if (!dialogs.hasMailHandler() || !dialogs.openUrl(url))
        dialogs.notice(noticeTitle, LF(QT_TRID_NOOP("Aucune application e-mail disponible. Enregistre le "
                                                    "signalement puis joins-le à un e-mail pour %@."),
                                       support()));
}

} // namespace LumatrekServices
