// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JobStatus.h"
#include "engine/ToolContext.h"

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Readable states and statuses for failure messages; QCOMPARE finds the toString overloads.
QString nameOf(JobState state);
QString nameOf(const JobStatus &status);
char *toString(JobState state);
char *toString(const JobStatus &status);

// The test folder of the source tree (fixtures and helper scripts).
QString testsDir();

// A python http.server on 127.0.0.1 serving `root`; stops with the object.
class LocalServer
{
public:
    explicit LocalServer(const QString &root, const QStringList &extraArguments = {});
    ~LocalServer();
    bool isRunning() const { return m_port > 0; }
    quint16 port() const { return m_port; }
    QString url(const QString &path) const;

private:
    QProcess m_process;
    quint16 m_port = 0;
};

// tests/services/release_server.py over HTTPS, standing in for a release address; stops with the object.
class ReleaseServer
{
public:
    ReleaseServer(const QString &root, const QString &certificate, const QString &key);
    ~ReleaseServer();
    int port() const { return m_port; }
    QString url(const QString &path) const;

private:
    QProcess m_process;
    int m_port = 0;
};

// A self-signed certificate for 127.0.0.1 and localhost, written by openssl as cert.pem (and its key as
// cert.key) into `folder`; the certificate, or nothing when openssl failed.
QList<QSslCertificate> makeCertificate(const QString &folder);

// Makes a clip with ffmpeg's test sources: `seconds` of video (320x240, 25 fps) with a sine sound.
// `extraArguments` go before the output (for example a bit rate). Returns false when ffmpeg failed.
bool makeClip(const QString &path, double seconds, const QStringList &extraArguments = {});

// A folder that stands for the program folders: each entry is linked under its tool name
// (for example {"yt-dlp", "<tests>/engine/fake-yt-dlp"}).
class ToolFolder
{
public:
    ToolFolder();
    bool link(const QString &toolName, const QString &target);
    QString path() const { return m_dir.path(); }
    QStringList folders() const { return {m_dir.path()}; }
    // What the engine starts its tools with: this folder only.
    ToolContext &context() { return m_context; }

private:
    QTemporaryDir m_dir;
    ToolContext m_context{folders()};
};

// Runs a program to its end and returns its standard output (empty when it failed to start).
QByteArray runProgram(const QString &program, const QStringList &arguments, int *exitCode = nullptr);

// What the scheduler does once a job's download is done, for `file` (the download): ffprobe reads it and,
// for a precise clip, ffmpeg cuts it with the very arguments of the application's conversion. Empty
// when that went well or there was nothing to cut; else what failed.
QString cutAsTheSchedulerDoes(const VideoJob &job, const QString &file);

// Open file descriptors of this process, to compare before and after a run.
qsizetype openDescriptors();
// Processes whose parent is this one, zombies included ("pid state" each).
QStringList childProcesses();
// Whether a process named in the file `pidFile` (process ids separated by blanks) still runs: one that
// is gone, or a zombie that nothing waits for any more, does not. No file, none.
bool anyRunning(const QString &pidFile);

// A tmpfs of `kibibytes` mounted over the folder `path` inside a mount namespace private to this
// process, so that nothing outside sees it; unmounted when the object goes (declare it after the
// folder's owner). `error()` says why it could not be mounted here (tests then skip).
class PrivateTmpfs
{
public:
    PrivateTmpfs(const QString &path, int kibibytes, bool readOnly = false);
    ~PrivateTmpfs();
    QString error() const { return m_error; }
    // Makes it read-only with what it holds; false when that failed.
    bool remountReadOnly();

private:
    QByteArray m_path;
    QString m_error;
};
// Writes a filler file into `folder` until its file system has no byte left.
bool fillFileSystem(const QString &folder);
