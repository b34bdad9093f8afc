// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"

#include "engine/MediaFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

// Maps each of the five states to its own name; a value outside them falls out of the switch and
// gives an empty string.
QString nameOf(JobState state)
{
    switch (state) {
    case JobState::waiting:
        return QStringLiteral("waiting");
    case JobState::downloading:
        return QStringLiteral("downloading");
    case JobState::finished:
        return QStringLiteral("finished");
    case JobState::failed:
        return QStringLiteral("failed");
    case JobState::cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

// The kind is shown as its number, so a status of kind 2 with text "no file" reads: status 2 "no
// file".
QString nameOf(const JobStatus &status)
{
    return QStringLiteral("status %1 \"%2\"").arg(int(status.kind())).arg(status.text());
}

// QTest frees what toString returns with delete[], hence a qstrdup copy rather than a pointer into
// the temporary UTF-8 array.
char *toString(JobState state)
{
    return qstrdup(nameOf(state).toUtf8().constData());
}

char *toString(const JobStatus &status)
{
    return qstrdup(nameOf(status).toUtf8().constData());
}

QString testsDir()
{
    // The path is fixed when this file is compiled, from the LUMATREK_TESTS_DIR macro.
    return QStringLiteral(LUMATREK_TESTS_DIR);
}

LocalServer::LocalServer(const QString &root, const QStringList &extraArguments)
{
    // The server's standard error goes straight to the test's, so standard output carries only the
    // lines read below.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(
        QStringLiteral("/usr/bin/python3"),
        QStringList{testsDir() + QStringLiteral("/common/serve.py"), QStringLiteral("--root"), root} +
            extraArguments);
    // When python3 does not start within 5 s, the port stays 0 and isRunning() is false.
    if (!m_process.waitForStarted(5000))
        return;
    // Each wait allows 10 s of silence; partial output loops back until a whole line is in. Only
    // the first line counts: "PORT 8123" gives port 8123, any other line leaves 0.
    while (m_process.waitForReadyRead(10000)) {
        if (!m_process.canReadLine())
            continue;
        const auto line = QString::fromUtf8(m_process.readLine()).trimmed();
        if (line.startsWith(QLatin1String("PORT ")))
            m_port = static_cast<quint16>(line.mid(5).toUInt());
        break;
    }
}

LocalServer::~LocalServer()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString LocalServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
}

ReleaseServer::ReleaseServer(const QString &root, const QString &certificate, const QString &key)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {testsDir() + QStringLiteral("/services/release_server.py"), QStringLiteral("--root"),
                     root, QStringLiteral("--cert"), certificate, QStringLiteral("--key"), key});
    if (!m_process.waitForStarted(5000))
        return;
    // Waits until a whole line is buffered or 10 s pass with no output; the line read then may be
    // empty, which leaves the port 0.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
    }
    const auto line = QString::fromUtf8(m_process.readLine()).trimmed();
    if (line.startsWith(QLatin1String("PORT ")))
        m_port = line.mid(5).toInt();
}

ReleaseServer::~ReleaseServer()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString ReleaseServer::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_port) + path;
}

QList<QSslCertificate> makeCertificate(const QString &folder)
{
    const QDir dir(folder);
    // Stays -1 when openssl cannot be run to its end, so the check below also covers that.
    int exitCode = -1;
    runProgram(QStringLiteral("/usr/bin/openssl"),
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"),
                dir.filePath(QStringLiteral("cert.key")), QStringLiteral("-out"),
                dir.filePath(QStringLiteral("cert.pem"))},
               &exitCode);
    if (exitCode != 0)
        return {};
    return QSslCertificate::fromPath(dir.filePath(QStringLiteral("cert.pem")));
}

bool makeClip(const QString &path, double seconds, const QStringList &extraArguments)
{
    // QString::number gives the shortest form, so 2.5 seconds becomes "2.5" in both filters.
    const auto duration = QString::number(seconds);
    // Two lavfi inputs, a test pattern and a 440 Hz tone, each cut to the same duration, so the
    // clip has a video and an audio stream.
    QStringList arguments{
        QStringLiteral("-nostdin"),  QStringLiteral("-y"),
        QStringLiteral("-loglevel"), QStringLiteral("error"),
        QStringLiteral("-f"),        QStringLiteral("lavfi"),
        QStringLiteral("-i"),        QStringLiteral("testsrc=size=320x240:rate=25:duration=") + duration,
        QStringLiteral("-f"),        QStringLiteral("lavfi"),
        QStringLiteral("-i"),        QStringLiteral("sine=frequency=440:duration=") + duration};
    // The extra arguments come after the inputs and before the output, so they apply to the
    // output.
    arguments << extraArguments << path;
    int exitCode = -1;
    runProgram(QStringLiteral("/usr/bin/ffmpeg"), arguments, &exitCode);
    // The file must exist as well, not just the exit status be 0.
    return exitCode == 0 && QFile::exists(path);
}

ToolFolder::ToolFolder() = default;

bool ToolFolder::link(const QString &toolName, const QString &target)
{
    // A symbolic link named after the tool inside the temporary folder, pointing at `target`;
    // false when the link cannot be made, for example when the name is already taken.
    return QFile::link(target, m_dir.filePath(toolName));
}

QByteArray runProgram(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    // Allows 5 s to start and 2 minutes to finish; either timeout gives exit code -1 and no
    // output.
    if (!process.waitForStarted(5000) || !process.waitForFinished(120000)) {
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

qsizetype openDescriptors()
{
    // Each entry of /proc/self/fd is one descriptor; QDir::System is needed because entries for
    // pipes and sockets are links to no real file.
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

QStringList childProcesses()
{
    // As bytes, to compare with the parent field read from each stat file.
    const auto self = QByteArray::number(QCoreApplication::applicationPid());
    QStringList children;
    const auto pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const auto &pid : pids) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its last parenthesis.
        const auto fields = stat.readAll().split(')').last().trimmed().split(' ');
        if (fields.size() > 1 && fields.at(1) == self)
            children << pid + QLatin1Char(' ') + QString::fromLatin1(fields.at(0));
    }
    return children;
}

PrivateTmpfs::PrivateTmpfs(const QString &path, int kibibytes, bool readOnly)
    : m_path(QFile::encodeName(path))
{
    // MS_PRIVATE keeps the mount from reaching the namespace the test was started in.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        // Without a private namespace nothing is mounted at all; the error set here also keeps the
        // destructor from unmounting.
        m_error = QStringLiteral("no private mount namespace here: ") +
                  QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // For example 64 kibibytes give the option "size=64k".
    const auto options = QStringLiteral("size=%1k").arg(kibibytes).toLatin1();
    if (::mount("lumatrek-test", m_path.constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                options.constData()) != 0)
        m_error = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
}

PrivateTmpfs::~PrivateTmpfs()
{
    // Unmounts only when both steps succeeded; MNT_DETACH lets it go even while a file inside is
    // still open.
    if (m_error.isEmpty())
        ::umount2(m_path.constData(), MNT_DETACH);
}

bool PrivateTmpfs::remountReadOnly()
{
    // False at once when the tmpfs was never mounted.
    return m_error.isEmpty() &&
           ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool fillFileSystem(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    // Unbuffered, so each write reaches the file system at once and a full disk shows in its
    // return value rather than at a later flush.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    // Whole 4 KiB blocks until one goes in short or fails.
    while (filler.write(block) == block.size()) {
    }
    // The last block may have gone in part; bytes one at a time take what is left.
    while (filler.write("f", 1) == 1) {
    }
    // True only when the writing ended on an error, which is what a full file system gives.
    return filler.error() != QFileDevice::NoError;
}

bool anyRunning(const QString &pidFile)
{
    QFile pids(pidFile);
    if (!pids.open(QIODevice::ReadOnly))
        return false;
    // simplified() folds newlines and runs of blanks, so "12\n 34\n" gives the ids 12 and 34.
    for (const auto &pid : pids.readAll().simplified().split(' ')) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
        // The third field of stat is the state; an id whose stat cannot be opened is gone, and one
        // in state "Z" is a zombie, and neither counts.
        if (stat.open(QIODevice::ReadOnly) && stat.readAll().split(' ').value(2) != "Z")
            return true;
    }
    return false;
}

QString cutAsTheSchedulerDoes(const VideoJob &job, const QString &file)
{
    int exitCode = -1;
    const auto probed =
        readProbe(runProgram(QStringLiteral("/usr/bin/ffprobe"), probeArguments(file), &exitCode));
    if (exitCode != 0 || !probed)
        return QStringLiteral("ffprobe could not read ") + file;
    const auto cut = preciseCut(job, *probed);
    // No precise cut for this job: nothing to do, which counts as success.
    if (!cut)
        return {};
    // Keeps the suffix, so "a.mp4" becomes "a.mp4.cut.mp4" and ffmpeg writes the same container.
    const auto temporary = file + QStringLiteral(".cut.") + QFileInfo(file).suffix();
    runProgram(QStringLiteral("/usr/bin/ffmpeg"), conversionArguments(probed->facts, file, temporary, cut),
               &exitCode);
    if (exitCode != 0)
        return QStringLiteral("ffmpeg could not cut ") + file;
    // Removed first because QFile::rename does not replace an existing file.
    QFile::remove(file);
    return QFile::rename(temporary, file) ? QString() : QStringLiteral("could not replace ") + file;
}
