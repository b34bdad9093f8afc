// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ToolInstaller.h"

#include "engine/ChildProcess.h"
#include "engine/CommandLine.h"
#include "engine/ToolContext.h"
#include "engine/ToolCopies.h"
#include "services/LumatrekServices.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QRunnable>
#include <QThreadPool>
#include <QUuid>

#include <cstdio>

namespace {

// A sums listing names a few dozen release files at most.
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

// An answer that is not the file itself: an error, or a redirection left over once the allowed
// number has been followed.
bool answered(QNetworkReply *reply)
{
    return reply->error() == QNetworkReply::NoError &&
           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

} // namespace

ToolInstaller::ToolInstaller(Release release, QString toolsFolder, const ToolContext &tools,
                             QString releaseBase, QList<QSslCertificate> extraCertificates,
                             std::chrono::milliseconds versionTimeout, QObject *parent)
    : QObject(parent)
    , m_release(std::move(release))
    , m_toolsFolder(std::move(toolsFolder))
    , m_tools(tools)
    , m_releaseBase(std::move(releaseBase))
    , m_extraCertificates(std::move(extraCertificates))
    , m_versionTimeout(versionTimeout)
{}

ToolInstaller::~ToolInstaller()
{
    if (m_busy)
        finish(Outcome::cancelled);
}

QString ToolInstaller::target() const
{
    return m_toolsFolder + QLatin1Char('/') + m_release.program;
}

void ToolInstaller::start()
{
    if (m_busy)
        return;
    m_busy = true;
    emit busyChanged(true);
    auto base = m_releaseBase;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    m_base = QUrl(base, QUrl::StrictMode);
    if (!LumatrekServices::secure(m_base)) {
        finish(Outcome::insecure);
        return;
    }
    prepare();
}

void ToolInstaller::cancel()
{
    if (m_busy)
        finish(Outcome::cancelled);
}

void ToolInstaller::run(const QString &program, const QStringList &arguments, Outcome failure,
                        Outcome silence, std::function<void(const QByteArray &output)> succeeded)
{
    // What a version check prints is a line or two; the rest of a flood is dropped.
    constexpr qsizetype outputLimit = 64 * 1024;
    // The install waits for it: a program that ignores the interrupt is not waited for long.
    constexpr StopDelays stopDelays{std::chrono::milliseconds(500), std::chrono::milliseconds(500)};
    auto *child = new ChildProcess(program, arguments, m_tools.environment(), ChildProcess::Channels::merged,
                                   stopDelays, this);
    child->setTimeLimit(m_versionTimeout);
    auto output = std::make_shared<QByteArray>();
    connect(child, &ChildProcess::output, this, [output](const QByteArray &bytes) {
        output->append(
            bytes.first(std::min(bytes.size(), std::max<qsizetype>(0, outputLimit - output->size()))));
    });
    connect(child, &ChildProcess::finished, this,
            [this, child, output, failure, silence,
             succeeded = std::move(succeeded)](const ChildProcess::Exit &exit) {
                m_process = nullptr;
                child->deleteLater();
                if (exit.timedOut)
                    finish(silence);
                else if (!exit.succeeded())
                    finish(failure);
                else
                    succeeded(*output);
            });
    m_process = child;
    child->start();
}

QNetworkReply *ToolInstaller::get(const QString &name)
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

void ToolInstaller::fetch()
{
    // A manager of its own per install: nothing (cookies, credentials, connections) outlives it.
    m_manager = new QNetworkAccessManager(this);
    m_manager->setProxy(m_tools.connection().networkProxy());
    m_manager->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
            [](QNetworkReply *reply, QAuthenticator *) { reply->abort(); });
    m_sums.clear();
    m_reply = get(m_release.sums);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_sums += m_reply->readAll();
        if (m_sums.size() > sumsLimit) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &ToolInstaller::sumsFinished);
}

ToolInstaller::Outcome ToolInstaller::transferFailure(QNetworkReply *reply) const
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

void ToolInstaller::sumsFinished()
{
    auto *reply = m_reply.data();
    reply->deleteLater();
    if (!answered(reply)) {
        finish(transferFailure(reply));
        return;
    }
    m_sums += reply->readAll();
    const auto sum = listedSum(m_sums, m_release.file);
    if (!sum) {
        finish(Outcome::noChecksum);
        return;
    }
    m_expectedSum = *sum;
    fetchFile();
}

std::unique_ptr<QFile> ToolInstaller::newFile(const QString &suffix) const
{
    // Hidden, and named for no program, so that no tool lookup ever finds a copy still being made.
    return std::make_unique<QFile>(m_toolsFolder + QStringLiteral("/.") + m_release.program +
                                   QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                   suffix);
}

void ToolInstaller::fetchFile()
{
    if (!QDir().mkpath(m_toolsFolder)) {
        finish(Outcome::writeFailure);
        return;
    }
    // Not a QTemporaryFile: that keeps its descriptor open after close(), and a file open for writing
    // cannot be run.
    m_file = newFile(m_release.unpack ? QStringLiteral(".download") : QString());
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        finish(Outcome::writeFailure);
        return;
    }
    m_hash.reset();
    m_received = 0;
    m_reply = get(m_release.file);
    connect(m_reply, &QNetworkReply::readyRead, this, &ToolInstaller::readFile);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64, qint64 total) { emit progress(m_received, total > 0 ? total : -1); });
    connect(m_reply, &QNetworkReply::finished, this, &ToolInstaller::fileFinished);
}

void ToolInstaller::readFile()
{
    // The body of a redirection or of an error page is not the file.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        m_reply->readAll();
        return;
    }
    if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_release.sizeLimit) {
        m_tooLarge = true;
        m_reply->abort();
        return;
    }
    const auto chunk = m_reply->readAll();
    m_received += chunk.size();
    if (m_received > m_release.sizeLimit) {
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

void ToolInstaller::fileFinished()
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
    // Closed before it is read again or run: a file still open for writing cannot be executed.
    const bool written = m_file->flush();
    m_file->close();
    if (!written) {
        finish(Outcome::writeFailure);
        return;
    }
    if (m_release.unpack) {
        unpackFile();
        return;
    }
    m_program = std::move(m_file);
    tryNewCopy();
}

void ToolInstaller::unpackFile()
{
    m_program = newFile({});
    m_unpackAbandoned = std::make_shared<std::atomic<bool>>(false);
    // Inflating a large archive takes longer than the interface may wait.
    QThreadPool::globalInstance()->start(QRunnable::create(
        [installer = QPointer<ToolInstaller>(this), unpack = m_release.unpack, release = m_file->fileName(),
         program = m_program->fileName(), abandoned = m_unpackAbandoned] {
            const auto failure = unpack(release, program, *abandoned);
            // Posted to the application object: the installer may be gone by the time it runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [installer, failure, program, abandoned] {
                if (*abandoned) {
                    // The install ended while this ran; what it wrote goes.
                    QFile::remove(program);
                    return;
                }
                if (installer)
                    installer->unpacked(failure);
            });
        }));
}

void ToolInstaller::unpacked(std::optional<Outcome> failure)
{
    m_unpackAbandoned.reset();
    if (failure) {
        finish(*failure);
        return;
    }
    m_file->remove();
    m_file.reset();
    tryNewCopy();
}

void ToolInstaller::tryNewCopy()
{
    if (!m_program->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)) {
        finish(Outcome::writeFailure);
        return;
    }
    run(m_program->fileName(), {QStringLiteral("--version")}, Outcome::doesNotRun, Outcome::doesNotRun,
        [this](const QByteArray &output) { newCopyAnswered(output); });
}

void ToolInstaller::newCopyAnswered(const QByteArray &output)
{
    const auto version =
        m_release.version(QString::fromUtf8(output).section(QLatin1Char('\n'), 0, 0).trimmed());
    if (!version) {
        finish(Outcome::doesNotRun);
        return;
    }
    // rename(2) replaces the previous copy in one step; a running job keeps the file it started.
    if ((m_release.keepsPrevious && !keepAsPrevious(target())) ||
        std::rename(QFile::encodeName(m_program->fileName()).constData(),
                    QFile::encodeName(target()).constData()) != 0) {
        finish(Outcome::writeFailure);
        return;
    }
    m_program.reset();
    finish(Outcome::installed, *version);
}

void ToolInstaller::finish(Outcome outcome, const QString &version)
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    // Ended with its whole group: nothing it started outlives the install, nor the application.
    if (m_process) {
        m_process->disconnect(this);
        m_process->stopAndWait();
        m_process->deleteLater();
        m_process = nullptr;
    }
    if (m_manager) {
        m_manager->deleteLater();
        m_manager = nullptr;
    }
    // Set before the files go: an unpack still running removes what it writes after this.
    if (m_unpackAbandoned) {
        *m_unpackAbandoned = true;
        m_unpackAbandoned.reset();
    }
    // The unfinished copies, if any, go.
    for (auto *file : {&m_file, &m_program}) {
        if (*file) {
            (*file)->remove();
            file->reset();
        }
    }
    m_sums.clear();
    m_refusedRedirect = m_tooLarge = m_writeFailed = false;
    m_busy = false;
    emit busyChanged(false);
    emit finished(outcome, version);
}
