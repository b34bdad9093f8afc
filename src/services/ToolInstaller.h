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

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class ChildProcess;
class ToolContext;
class QFile;

// Installs one outside program from its official release into the application's tools folder, one
// install at a time: fetches the release file and the listing of SHA-256 sums published beside it over
// HTTPS only, checks the sum, unpacks the program when the release is an archive, checks that the new
// copy answers --version, and only then renames it over the previous copy. Nothing is written outside
// the tools folder, and every failure leaves the previous copy as it was and no partial file behind.
// Used on the main thread; nothing here blocks it.
class ToolInstaller : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        installed,
        cancelled,
        noPython,
        pythonSilent,
        insecure,
        networkFailure,
        tooLarge,
        noChecksum,
        checksumMismatch,
        badArchive,
        doesNotRun,
        writeFailure,
    };
    Q_ENUM(Outcome)

    static constexpr int redirectLimit = 5;

    // What one program's release is made of, and how a new copy proves itself.
    struct Release
    {
        QString program;            // its name in the tools folder
        QString file;               // the release file, by its published name
        QString sums;               // the sha256sum listing published beside it
        qint64 sizeLimit{0};        // of the release file
        bool keepsPrevious = false; // the copy replaced stays as "<program>.previous", for a way back
        // The version a first line of `--version` output names, or nothing when it names none that
        // the application accepts.
        std::function<std::optional<QString>(const QString &line)> version;
        // Turns the checked release file into the program at `program` (created here, not there yet).
        // Runs on a worker thread and may take seconds; once `abandoned` is set it stops early and leaves
        // nothing behind. Empty when the release file is the program itself.
        // Gives the outcome of a failure, or nothing once the program is in place.
        std::function<std::optional<Outcome>(const QString &release, const QString &program,
                                             const std::atomic<bool> &abandoned)>
            unpack;
    };

    ~ToolInstaller() override;

    bool busy() const { return m_busy; }
    // Where the application's own copy is, whether or not it exists yet.
    QString target() const;
    // Where the next install fetches the release from (another channel's).
    void setReleaseBase(const QString &releaseBase) { m_releaseBase = releaseBase; }
    // The one sentence shown for an outcome, in the interface language.
    virtual QString message(Outcome outcome, const QString &version) const = 0;

public slots:
    void start();
    void cancel();

signals:
    void busyChanged(bool busy);
    // `total` is -1 while the size is not known.
    void progress(qint64 received, qint64 total);
    // `version` is the installed copy's, for `installed`.
    void finished(ToolInstaller::Outcome outcome, const QString &version);

protected:
    // `releaseBase` is the folder the release's files are found in by their names. `tools` give the
    // environment the new copy is tried in, as downloads will run it, and the proxy the transfers go
    // through. `extraCertificates` are trusted besides the system's authorities (tests serve the release
    // with their own certificate).
    ToolInstaller(Release release, QString toolsFolder, const ToolContext &tools, QString releaseBase,
                  QList<QSslCertificate> extraCertificates, std::chrono::milliseconds versionTimeout,
                  QObject *parent);

    const ToolContext &tools() const { return m_tools; }
    // What comes before the transfer; it ends with fetch() or finish(). Nothing by default.
    virtual void prepare() { fetch(); }
    // Runs `program` with `arguments` in the children's environment, in a process group of its own with
    // nothing on its input. Once it has exited with status 0 within the time limit, `succeeded` gets its
    // output; the time limit ends the install with `silence`, anything else (no start, a crash, another
    // status) with `failure`.
    void run(const QString &program, const QStringList &arguments, Outcome failure, Outcome silence,
             std::function<void(const QByteArray &output)> succeeded);
    void fetch();
    void finish(Outcome outcome, const QString &version = {});

private:
    QNetworkReply *get(const QString &name);
    void sumsFinished();
    void fetchFile();
    void readFile();
    void fileFinished();
    void unpackFile();
    void unpacked(std::optional<Outcome> failure);
    void tryNewCopy();
    void newCopyAnswered(const QByteArray &output);
    // The outcome of a transfer that ended badly.
    Outcome transferFailure(QNetworkReply *reply) const;
    // A file for the new copy beside the old one, so that the last step is a rename within one folder.
    std::unique_ptr<QFile> newFile(const QString &suffix) const;

    const Release m_release;
    const QString m_toolsFolder;
    const ToolContext &m_tools;
    QString m_releaseBase;
    const QList<QSslCertificate> m_extraCertificates;
    const std::chrono::milliseconds m_versionTimeout;

    bool m_busy = false;
    QUrl m_base;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    ChildProcess *m_process = nullptr;
    QByteArray m_expectedSum;
    QByteArray m_sums;
    // The release file as it arrives, and the program once unpacked from it (the same file when the
    // release is the program itself).
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QFile> m_program;
    // Set when the install ends while an unpack runs: the worker then removes what it wrote.
    std::shared_ptr<std::atomic<bool>> m_unpackAbandoned;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_received = 0;
    bool m_refusedRedirect = false;
    bool m_tooLarge = false;
    bool m_writeFailed = false;
};
