// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QProcess;
class QFile;

// Installs the official platform-independent yt-dlp release into the application's tools folder, one
// install at a time: checks that Python can run it, fetches the file and its SHA2-256SUMS over HTTPS
// only, checks the sum, checks that the new copy answers --version, and only then renames it over the
// previous copy. Nothing is written outside the tools folder, and every failure leaves the previous copy
// as it was. Used on the main thread; nothing here blocks it.
class YtDlpInstaller : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        installed,
        cancelled,
        noPython,
        insecure,
        networkFailure,
        tooLarge,
        noChecksum,
        checksumMismatch,
        doesNotRun,
        writeFailure,
    };
    Q_ENUM(Outcome)

    static constexpr qint64 sizeLimit = 64 * 1024 * 1024;
    static constexpr int redirectLimit = 5;

    // Without `releaseBase` the address configured at build time is used. `toolFolders` make the
    // environment the new copy is tried in, as downloads will run it. `extraCertificates` are trusted
    // besides the system's authorities (tests serve the release with their own certificate).
    explicit YtDlpInstaller(QString toolsFolder, QStringList toolFolders,
                            std::optional<QString> releaseBase = std::nullopt,
                            QList<QSslCertificate> extraCertificates = {},
                            std::chrono::milliseconds versionTimeout = std::chrono::seconds(20),
                            QObject *parent = nullptr);
    ~YtDlpInstaller() override;

    bool busy() const { return m_busy; }
    // Where the application's own copy is, whether or not it exists yet.
    QString target() const;

public slots:
    void start();
    void cancel();

signals:
    void busyChanged(bool busy);
    // `total` is -1 while the size is not known.
    void progress(qint64 received, qint64 total);
    // `version` is the installed copy's, for `installed`.
    void finished(YtDlpInstaller::Outcome outcome, const QString &version);

private:
    QNetworkReply *get(const QString &name);
    void checkPython();
    void fetchSums();
    void sumsFinished();
    void fetchFile();
    void readFile();
    void fileFinished();
    void tryNewCopy();
    void newCopyFinished();
    // The outcome of a transfer that ended badly.
    Outcome transferFailure(QNetworkReply *reply) const;
    void finish(Outcome outcome, const QString &version = {});

    const QString m_toolsFolder;
    const QStringList m_toolFolders;
    const std::optional<QString> m_releaseBase;
    const QList<QSslCertificate> m_extraCertificates;
    const std::chrono::milliseconds m_versionTimeout;

    bool m_busy = false;
    QUrl m_base;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QPointer<QProcess> m_process;
    QTimer m_processDeadline;
    QByteArray m_expectedSum;
    QByteArray m_sums;
    std::unique_ptr<QFile> m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_received = 0;
    bool m_refusedRedirect = false;
    bool m_tooLarge = false;
    bool m_writeFailed = false;
};

// The one sentence shown for an outcome, in the interface language.
QString installMessage(YtDlpInstaller::Outcome outcome, const QString &version);
