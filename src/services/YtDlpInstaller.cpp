// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/YtDlpInstaller.h"

#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "services/LumatrekServices.h"

#include <QAuthenticator>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <cstdio>

namespace {

const QString programName = QStringLiteral("yt-dlp");
const QString sumsName = QStringLiteral("SHA2-256SUMS");
// The sums file lists a few dozen release files.
constexpr qint64 sumsLimit = 1024 * 1024;
// Only silence counts: a slow but steady transfer may take as long as it needs.
constexpr int transferTimeout = 30000;

// The hexadecimal SHA-256 given for `name` in a sha256sum listing ("<hex>  <name>", or "<hex> *<name>").
std::optional<QByteArray> listedSum(const QByteArray &sums, const QString &name)
{
    static const QRegularExpression entry(QStringLiteral("^([0-9A-Fa-f]{64}) [ *](.+)$"));
    for (const auto &line : sums.split('\n')) {
        const auto match = entry.match(QString::fromUtf8(line).trimmed());
        if (match.hasMatch() && match.captured(2) == name)
            return match.captured(1).toLatin1().toLower();
    }
    return std::nullopt;
}

} // namespace

YtDlpInstaller::YtDlpInstaller(QString toolsFolder, QStringList toolFolders,
                               std::optional<QString> releaseBase, QList<QSslCertificate> extraCertificates,
                               std::chrono::milliseconds versionTimeout, QObject *parent)
    : QObject(parent)
    , m_toolsFolder(std::move(toolsFolder))
    , m_toolFolders(std::move(toolFolders))
    , m_releaseBase(std::move(releaseBase))
    , m_extraCertificates(std::move(extraCertificates))
    , m_versionTimeout(versionTimeout)
{
    m_processDeadline.setSingleShot(true);
    connect(&m_processDeadline, &QTimer::timeout, this,
            [this] { finish(m_file ? Outcome::doesNotRun : Outcome::noPython); });
}

YtDlpInstaller::~YtDlpInstaller()
{
    if (m_busy)
        finish(Outcome::cancelled);
}

QString YtDlpInstaller::target() const
{
    return m_toolsFolder + QLatin1Char('/') + programName;
}

void YtDlpInstaller::start()
{
    if (m_busy)
        return;
    m_busy = true;
    emit busyChanged(true);
    auto base = m_releaseBase.value_or(LumatrekServices::configuredYtDlpReleaseUrl());
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    m_base = QUrl(base, QUrl::StrictMode);
    if (!LumatrekServices::secure(m_base)) {
        finish(Outcome::insecure);
        return;
    }
    checkPython();
}

void YtDlpInstaller::cancel()
{
    if (m_busy)
        finish(Outcome::cancelled);
}

void YtDlpInstaller::checkPython()
{
    // The release file is a Python zip application started through "env python3", so it is the
    // python3 that the children's PATH finds first that has to be recent enough.
    const auto environment = toolEnvironment(m_toolFolders);
    const auto python = executable(QStringLiteral("python3"),
                                   environment.value(QStringLiteral("PATH")).split(QLatin1Char(':')));
    if (!python) {
        finish(Outcome::noPython);
        return;
    }
    m_process = new QProcess(this);
    m_process->setProgram(*python);
    m_process->setArguments(
        {QStringLiteral("-c"), QStringLiteral("import sys; sys.exit(sys.version_info < (3, 10))")});
    m_process->setProcessEnvironment(environment);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        m_processDeadline.stop();
        m_process->deleteLater();
        if (status != QProcess::NormalExit || exitCode != 0) {
            finish(Outcome::noPython);
            return;
        }
        fetchSums();
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(Outcome::noPython);
    });
    m_processDeadline.start(m_versionTimeout);
    m_process->start();
}

QNetworkReply *YtDlpInstaller::get(const QString &name)
{
    auto request = LumatrekServices::statelessRequest(QUrl(m_base.toString() + QLatin1Char('/') + name),
                                                      transferTimeout, m_extraCertificates);
    request.setMaximumRedirectsAllowed(redirectLimit);
    auto *reply = m_manager->get(request);
    // Release files move to another host by redirection; every step must stay HTTPS.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &to) {
        if (to.scheme() == QLatin1String("https")) {
            emit reply->redirectAllowed();
            return;
        }
        m_refusedRedirect = true;
        reply->abort();
    });
    return reply;
}

void YtDlpInstaller::fetchSums()
{
    // A manager of its own per install: nothing (cookies, credentials, connections) outlives it.
    m_manager = new QNetworkAccessManager(this);
    m_manager->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
            [](QNetworkReply *reply, QAuthenticator *) { reply->abort(); });
    m_sums.clear();
    m_reply = get(sumsName);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_sums += m_reply->readAll();
        if (m_sums.size() > sumsLimit) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &YtDlpInstaller::sumsFinished);
}

YtDlpInstaller::Outcome YtDlpInstaller::transferFailure(QNetworkReply *reply) const
{
    if (m_refusedRedirect)
        return Outcome::insecure;
    if (m_tooLarge)
        return Outcome::tooLarge;
    if (m_writeFailed)
        return Outcome::writeFailure;
    if (reply->error() == QNetworkReply::InsecureRedirectError)
        return Outcome::insecure;
    return Outcome::networkFailure;
}

namespace {

// An answer that is not the file itself: an error, or a redirection left over once the allowed
// number has been followed.
bool answered(QNetworkReply *reply)
{
    return reply->error() == QNetworkReply::NoError &&
           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

} // namespace

void YtDlpInstaller::sumsFinished()
{
    auto *reply = m_reply.data();
    reply->deleteLater();
    if (!answered(reply)) {
        finish(transferFailure(reply));
        return;
    }
    m_sums += reply->readAll();
    const auto sum = listedSum(m_sums, programName);
    if (!sum) {
        finish(Outcome::noChecksum);
        return;
    }
    m_expectedSum = *sum;
    fetchFile();
}

void YtDlpInstaller::fetchFile()
{
    // The new copy is written beside the old one, so that the last step is a rename within one folder.
    if (!QDir().mkpath(m_toolsFolder)) {
        finish(Outcome::writeFailure);
        return;
    }
    // Not a QTemporaryFile: that keeps its descriptor open after close(), and a file open for writing
    // cannot be run.
    m_file = std::make_unique<QFile>(m_toolsFolder + QStringLiteral("/.yt-dlp-") +
                                     QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        finish(Outcome::writeFailure);
        return;
    }
    m_hash.reset();
    m_received = 0;
    m_reply = get(programName);
    connect(m_reply, &QNetworkReply::readyRead, this, &YtDlpInstaller::readFile);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64, qint64 total) { emit progress(m_received, total > 0 ? total : -1); });
    connect(m_reply, &QNetworkReply::finished, this, &YtDlpInstaller::fileFinished);
}

void YtDlpInstaller::readFile()
{
    // The body of a redirection or of an error page is not the file.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        m_reply->readAll();
        return;
    }
    if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > sizeLimit) {
        m_tooLarge = true;
        m_reply->abort();
        return;
    }
    const auto chunk = m_reply->readAll();
    m_received += chunk.size();
    if (m_received > sizeLimit) {
        m_tooLarge = true;
        m_reply->abort();
        return;
    }
    m_hash.addData(chunk);
    if (m_file->write(chunk) != chunk.size()) {
        m_writeFailed = true;
        m_reply->abort();
    }
}

void YtDlpInstaller::fileFinished()
{
    auto *reply = m_reply.data();
    reply->deleteLater();
    if (!answered(reply)) {
        finish(transferFailure(reply));
        return;
    }
    readFile();
    if (m_tooLarge || m_writeFailed) {
        finish(transferFailure(reply));
        return;
    }
    if (m_hash.result().toHex() != m_expectedSum) {
        finish(Outcome::checksumMismatch);
        return;
    }
    // Closed before it runs: a file still open for writing cannot be executed.
    const bool written = m_file->flush();
    m_file->close();
    if (!written ||
        !m_file->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)) {
        finish(Outcome::writeFailure);
        return;
    }
    tryNewCopy();
}

void YtDlpInstaller::tryNewCopy()
{
    m_process = new QProcess(this);
    m_process->setProgram(m_file->fileName());
    m_process->setArguments({QStringLiteral("--version")});
    m_process->setProcessEnvironment(toolEnvironment(m_toolFolders));
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::finished, this, &YtDlpInstaller::newCopyFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(Outcome::doesNotRun);
    });
    m_processDeadline.start(m_versionTimeout);
    m_process->start();
}

void YtDlpInstaller::newCopyFinished()
{
    m_processDeadline.stop();
    m_process->deleteLater();
    static const QRegularExpression dated(QStringLiteral("^\\d{4}\\.\\d{1,2}\\.\\d{1,2}(\\.\\d+)?$"));
    const auto version = QString::fromUtf8(m_process->readAll()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0 ||
        !dated.match(version).hasMatch()) {
        finish(Outcome::doesNotRun);
        return;
    }
    // rename(2) replaces the previous copy in one step; a running job keeps the file it started.
    if (std::rename(QFile::encodeName(m_file->fileName()).constData(),
                    QFile::encodeName(target()).constData()) != 0) {
        finish(Outcome::writeFailure);
        return;
    }
    m_file.reset();
    finish(Outcome::installed, version);
}

void YtDlpInstaller::finish(Outcome outcome, const QString &version)
{
    m_processDeadline.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process->deleteLater();
    }
    if (m_manager) {
        m_manager->deleteLater();
        m_manager = nullptr;
    }
    // The unfinished copy, if any, goes.
    if (m_file) {
        m_file->remove();
        m_file.reset();
    }
    m_sums.clear();
    m_refusedRedirect = m_tooLarge = m_writeFailed = false;
    m_busy = false;
    emit busyChanged(false);
    emit finished(outcome, version);
}

QString installMessage(YtDlpInstaller::Outcome outcome, const QString &version)
{
    using Outcome = YtDlpInstaller::Outcome;
    switch (outcome) {
    case Outcome::installed:
        return LF(QT_TRID_NOOP("yt-dlp %@ est installé."), version);
    case Outcome::cancelled:
        return L("Installation annulée.");
    case Outcome::noPython:
        return L("yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.");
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
    case Outcome::doesNotRun:
        return L("Le yt-dlp téléchargé ne répond pas : rien n’a été installé.");
    case Outcome::writeFailure:
        return L("Impossible d’écrire dans le dossier des outils : rien n’a été installé.");
    }
    return {};
}
