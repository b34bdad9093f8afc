// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "engine/ToolContext.h"
#include "services/YtDlpInstaller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Outcome = YtDlpInstaller::Outcome;

namespace {

// Tests YtDlpInstaller against a local HTTPS release server whose self-signed certificate is the
// only one trusted. initTestCase lays out one folder per kind of release under root, each with a
// yt-dlp script and a SHA2-256SUMS listing, then starts the ReleaseServer. Each test prepares a
// tools folder, with or without a working previous copy, runs one install and reads the finished
// signal's outcome. It then checks the file left at tools/yt-dlp, its execute bits, what it prints
// for --version and what else remains in the folder.
const QByteArray workingCopy = "#!/usr/bin/env python3\nprint(\"2026.01.02\")\n";
const QByteArray previousCopy = "#!/bin/sh\necho 2020.01.01\n";

QByteArray sumLine(const QByteArray &body, const QByteArray &name)
{
    // A sha256sum-style line: lowercase hex digest, two spaces, the file name and a newline.
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "  " + name + "\n";
}

} // namespace

class YtDlpInstallerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ReleaseServer> m_server;
    QList<QSslCertificate> m_trusted;

    bool release(const QString &name, const QByteArray &file, const QByteArray &sums)
    {
        // Writes root/<name>/yt-dlp and its listing; returns false if the folder cannot be made or
        // either write is short.
        const QDir root(m_dir.filePath(u"root"_s));
        if (!root.mkpath(name))
            return false;
        QFile binary(root.filePath(name + u"/yt-dlp"_s));
        QFile listing(root.filePath(name + u"/SHA2-256SUMS"_s));
        if (!binary.open(QIODevice::WriteOnly) || !listing.open(QIODevice::WriteOnly))
            return false;
        return binary.write(file) == file.size() && listing.write(sums) == sums.size();
    }

    // A tools folder, with a working previous copy when `existing`.
    static bool toolsFolder(const QString &path, bool existing)
    {
        // Removed first so leftovers from earlier rows, such as yt-dlp.previous, cannot pass for
        // this install's files.
        QDir(path).removeRecursively();
        if (!QDir().mkpath(path))
            return false;
        if (!existing)
            return true;
        QFile file(path + u"/yt-dlp"_s);
        if (!file.open(QIODevice::WriteOnly) || file.write(previousCopy) != previousCopy.size())
            return false;
        file.close();
        // Only the owner may execute the previous copy; an install must widen this to group and
        // others.
        return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // An unreadable file gives an empty array, which never equals the non-empty expected
        // copies.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_trusted = makeCertificate(m_dir.path());
        QCOMPARE(m_trusted.size(), 1);

        // Other assets are listed before the real line, so the installer must pick the line named
        // exactly yt-dlp, not the first one.
        const auto others = sumLine("other", "yt-dlp.exe") + sumLine("other", "yt-dlp_linux");
        QVERIFY(release(u"good"_s, workingCopy, others + sumLine(workingCopy, "yt-dlp")));
        // The listed digest is of different bytes, so the download cannot match it.
        QVERIFY(release(u"wrongsum"_s, workingCopy, sumLine(workingCopy + "x", "yt-dlp")));
        // The listing names only other files, yt-dlp.tar.gz among them, so there is no line for
        // yt-dlp itself.
        QVERIFY(release(u"noline"_s, workingCopy, others + sumLine(workingCopy, "yt-dlp.tar.gz")));
        const QByteArray mute = "#!/bin/sh\nexit 1\n";
        // Three scripts with correct sums that fail at --version: one exits 1, one prints no
        // version, one sleeps far past the 2 s limit used in install().
        QVERIFY(release(u"mute"_s, mute, sumLine(mute, "yt-dlp")));
        const QByteArray talks = "#!/bin/sh\necho 'Usage: yt-dlp [OPTIONS] URL'\n";
        QVERIFY(release(u"talks"_s, talks, sumLine(talks, "yt-dlp")));
        const QByteArray hangs = "#!/bin/sh\nsleep 30\n";
        QVERIFY(release(u"hangs"_s, hangs, sumLine(hangs, "yt-dlp")));
        // An empty folder, so fetching the sums file fails.
        QVERIFY(QDir(m_dir.filePath(u"root"_s)).mkpath(u"nosums"_s));
        // Long enough to take ten seconds at the drip's pace.
        const auto padded = workingCopy + QByteArray(20000, '#') + '\n';
        // workingCopy plus 20,001 bytes, which cancelDuringASlowTransfer expects as the announced
        // total.
        QVERIFY(release(u"padded"_s, padded, sumLine(padded, "yt-dlp")));

        m_server = std::make_unique<ReleaseServer>(m_dir.filePath(u"root"_s), m_dir.filePath(u"cert.pem"_s),
                                                   m_dir.filePath(u"cert.key"_s));
        QVERIFY(m_server->port() > 0);
    }

    // One install against each kind of release address; whatever fails, the previous copy stays as it
    // was and nothing but the copy is left in the tools folder.
    void install_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<Outcome>("outcome");
        // Prefixes such as to-localhost/, endless/, declared/, to-http/ and loop/ choose how the
        // server answers before the release folder.
        const auto url = [this](const QString &path) { return m_server->url(path); };
        QTest::newRow("good file") << url(u"good"_s) << true << Outcome::installed;
        // A trailing slash on the base address must work as well.
        QTest::newRow("good file, first install") << url(u"good/"_s) << false << Outcome::installed;
        QTest::newRow("redirect to another https host")
            << url(u"to-localhost/good"_s) << true << Outcome::installed;
        QTest::newRow("wrong checksum") << url(u"wrongsum"_s) << true << Outcome::checksumMismatch;
        QTest::newRow("no yt-dlp line") << url(u"noline"_s) << true << Outcome::noChecksum;
        QTest::newRow("no sums file") << url(u"nosums"_s) << true << Outcome::networkFailure;
        QTest::newRow("body over the cap, no length") << url(u"endless/good"_s) << true << Outcome::tooLarge;
        QTest::newRow("length over the cap") << url(u"declared/good"_s) << true << Outcome::tooLarge;
        QTest::newRow("redirect to http") << url(u"to-http/good"_s) << true << Outcome::insecure;
        QTest::newRow("endless redirects") << url(u"loop/good"_s) << true << Outcome::networkFailure;
        QTest::newRow("http address")
            << u"http://127.0.0.1:%1/good"_s.arg(m_server->port()) << true << Outcome::insecure;
        QTest::newRow("fails --version") << url(u"mute"_s) << true << Outcome::doesNotRun;
        QTest::newRow("answers --version without a version")
            << url(u"talks"_s) << true << Outcome::doesNotRun;
        QTest::newRow("hangs on --version") << url(u"hangs"_s) << true << Outcome::doesNotRun;
        QTest::newRow("fails --version, first install") << url(u"mute"_s) << false << Outcome::doesNotRun;
    }

    void install()
    {
        QFETCH(QString, base);
        QFETCH(bool, existing);
        QFETCH(Outcome, outcome);
        const auto tools = m_dir.filePath(u"tools"_s);
        QVERIFY(toolsFolder(tools, existing));
        const ToolContext context(QStringList{tools});
        // Two seconds is the limit for the downloaded copy's --version run.
        YtDlpInstaller installer(tools, context, base, m_trusted, 2s);
        QSignalSpy finished(&installer, &YtDlpInstaller::finished);
        installer.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QVERIFY(!installer.busy());
        QCOMPARE(finished.at(0).at(0).value<Outcome>(), outcome);

        const auto target = tools + u"/yt-dlp"_s;
        QCOMPARE(installer.target(), target);
        if (outcome == Outcome::installed) {
            QCOMPARE(finished.at(0).at(1).toString(), u"2026.01.02"_s);
            QCOMPARE(contents(target), workingCopy);
            // All three execute bits must be set on the new copy.
            QCOMPARE(QFile::permissions(target) & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther),
                     QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
            QCOMPARE(runProgram(target, {u"--version"_s}).trimmed(), "2026.01.02");
        } else if (existing) {
            QCOMPARE(contents(target), previousCopy);
            QCOMPARE(runProgram(target, {u"--version"_s}).trimmed(), "2020.01.01");
        } else {
            QVERIFY(!QFile::exists(target));
        }
        // An update keeps the copy it replaced beside the new one, the way back.
        QStringList kept;
        // What must remain: the copy whenever one existed or was installed, plus the replaced copy
        // only after a successful update.
        if (existing || outcome == Outcome::installed)
            kept << u"yt-dlp"_s;
        if (existing && outcome == Outcome::installed) {
            kept << u"yt-dlp.previous"_s;
            QCOMPARE(contents(target + u".previous"_s), previousCopy);
        }
        // Hidden entries are listed too, so leftover dot files would break the comparison.
        const auto left = QDir(tools).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, kept);
    }

    // A python3 that hangs when asked its version is named for it at the time limit; an install that the
    // application's end cuts short ends that python3 and what it started at once.
    void hangingPython()
    {
        QTemporaryDir bin;
        const auto pids = bin.filePath(u"pids"_s);
        QFile python(bin.filePath(u"python3"_s));
        QVERIFY(python.open(QIODevice::WriteOnly));
        // The fake python3 starts a background sleep, records its own PID and the sleep's PID,
        // then waits, so it never answers.
        python.write("#!/bin/sh\nsleep 60 &\necho $$ $! > '" + pids.toUtf8() + "'\nwait\n");
        python.close();
        QVERIFY(python.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const auto tools = m_dir.filePath(u"tools"_s);
        QVERIFY(toolsFolder(tools, true));
        const ToolContext context(QStringList{bin.path()});
        {
            // With a 1 s limit the silent python3 must end the install as pythonSilent.
            YtDlpInstaller installer(tools, context, m_server->url(u"good"_s), m_trusted, 1s);
            QSignalSpy finished(&installer, &YtDlpInstaller::finished);
            installer.start();
            QVERIFY(finished.wait(20000));
            QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::pythonSilent);
            // The message is checked in French, then the language is reset so later tests see the
            // default.
            setCurrentLanguage(u"fr"_s);
            QCOMPARE(installer.message(Outcome::pythonSilent, {}), u"python3 ne répond pas."_s);
            setCurrentLanguage({});
        }
        // Removing the PID file makes its reappearance proof that the second install started
        // python3.
        QFile::remove(pids);
        {
            // A 60 s limit keeps the install running until the scope closes; destroying the
            // installer must end python3 and the sleep it started.
            YtDlpInstaller installer(tools, context, m_server->url(u"good"_s), m_trusted, 60s);
            installer.start();
            QTRY_VERIFY(QFileInfo(pids).size() > 0);
        }
        QVERIFY(QFile::exists(pids));
        // Both recorded processes must be gone right after destruction.
        QVERIFY(!anyRunning(pids));
        QCOMPARE(contents(tools + u"/yt-dlp"_s), previousCopy);
    }

    void cancelDuringASlowTransfer()
    {
        const auto tools = m_dir.filePath(u"tools"_s);
        QVERIFY(toolsFolder(tools, true));
        const ToolContext context(QStringList{tools});
        // The drip path slows the transfer so there is time to cancel mid-download.
        YtDlpInstaller installer(tools, context, m_server->url(u"drip/padded"_s), m_trusted);
        QSignalSpy progress(&installer, &YtDlpInstaller::progress);
        QSignalSpy finished(&installer, &YtDlpInstaller::finished);
        installer.start();
        // Waits for a progress report with bytes received before cancelling.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() > 0, 30000);
        // The announced total is workingCopy's size plus the 20,000 padding bytes and the newline.
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(workingCopy.size() + 20001));
        QCOMPARE(finished.size(), 0);
        installer.cancel();
        // cancel() emits finished synchronously, before returning.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::cancelled);
        QVERIFY(!installer.busy());
        QCOMPARE(contents(tools + u"/yt-dlp"_s), previousCopy);
        // Only the previous copy remains: no partial download and no backup copy.
        QCOMPARE(QDir(tools).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"yt-dlp"_s});
    }
};

// Runs the tests under a QCoreApplication; no GUI is involved.
QTEST_GUILESS_MAIN(YtDlpInstallerTest)
#include "tst_ytdlpinstaller.moc"
