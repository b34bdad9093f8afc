// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "engine/ToolContext.h"
#include "services/DenoInstaller.h"
#include "services/ZipExtract.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Outcome = ToolInstaller::Outcome;

namespace {

const auto archiveName = u"deno-x86_64-unknown-linux-gnu.zip"_s;
const QByteArray previousCopy = "#!/bin/sh\necho 'deno 2.0.0 (stable, release, x86_64-unknown-linux-gnu)'\n";

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class DenoInstallerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ReleaseServer> m_server;
    QList<QSslCertificate> m_trusted;

    QString root() const { return m_dir.filePath(u"root"_s); }

    // A tools folder, with a working previous copy when `existing`.
    static bool toolsFolder(const QString &path, bool existing)
    {
        QDir(path).removeRecursively();
        if (!QDir().mkpath(path))
            return false;
        if (!existing)
            return true;
        QFile file(path + u"/deno"_s);
        if (!file.open(QIODevice::WriteOnly) || file.write(previousCopy) != previousCopy.size())
            return false;
        file.close();
        return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_trusted = makeCertificate(m_dir.path());
        QCOMPARE(m_trusted.size(), 1);
        // Every archive is made here, by Python's zipfile, as the release's own builders make them.
        int exitCode = -1;
        runProgram(u"/usr/bin/python3"_s, {testsDir() + u"/services/deno_releases.py"_s, root()}, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY(QDir(root()).mkpath(u"nosums"_s));
        QVERIFY(QFile::copy(root() + u"/good/"_s + archiveName, root() + u"/nosums/"_s + archiveName));
        m_server = std::make_unique<ReleaseServer>(root(), m_dir.filePath(u"cert.pem"_s),
                                                   m_dir.filePath(u"cert.key"_s));
        QVERIFY(m_server->port() > 0);
    }

    // One install against each kind of release; whatever fails, the previous copy stays as it was and
    // nothing but the copy is left in the tools folder: no archive, no half-unpacked program.
    void install_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<Outcome>("outcome");
        const auto url = [this](const QString &path) { return m_server->url(path); };
        QTest::newRow("honest archive") << url(u"good"_s) << true << Outcome::installed;
        QTest::newRow("honest archive, first install") << url(u"good/"_s) << false << Outcome::installed;
        QTest::newRow("wrong checksum") << url(u"wrongsum"_s) << true << Outcome::checksumMismatch;
        QTest::newRow("checksum of another archive") << url(u"noline"_s) << true << Outcome::noChecksum;
        QTest::newRow("no checksum file") << url(u"nosums"_s) << true << Outcome::networkFailure;
        QTest::newRow("a second entry") << url(u"second"_s) << true << Outcome::badArchive;
        QTest::newRow("a path that climbs out") << url(u"climbing"_s) << true << Outcome::badArchive;
        QTest::newRow("a path from the root") << url(u"rooted"_s) << true << Outcome::badArchive;
        QTest::newRow("a folder") << url(u"folder"_s) << true << Outcome::badArchive;
        QTest::newRow("a link") << url(u"link"_s) << true << Outcome::badArchive;
        QTest::newRow("a link, first install") << url(u"link"_s) << false << Outcome::badArchive;
        QTest::newRow("no archive at all") << url(u"notzip"_s) << true << Outcome::badArchive;
        QTest::newRow("over 256 MiB unpacked") << url(u"huge"_s) << true << Outcome::badArchive;
        QTest::newRow("over 256 MiB unpacked, headers saying 1000 bytes")
            << url(u"lying"_s) << true << Outcome::badArchive;
        QTest::newRow("archive over the cap") << url(u"declared/good"_s) << true << Outcome::tooLarge;
        QTest::newRow("redirect to plain http") << url(u"to-http/good"_s) << true << Outcome::insecure;
        QTest::newRow("redirect to another https host")
            << url(u"to-localhost/good"_s) << true << Outcome::installed;
        QTest::newRow("fails --version") << url(u"mute"_s) << true << Outcome::doesNotRun;
        QTest::newRow("prints no version") << url(u"noversion"_s) << true << Outcome::doesNotRun;
        QTest::newRow("prints a version 1") << url(u"old"_s) << true << Outcome::doesNotRun;
        QTest::newRow("hangs on --version") << url(u"hangs"_s) << true << Outcome::doesNotRun;
    }

    void install()
    {
        QFETCH(QString, base);
        QFETCH(bool, existing);
        QFETCH(Outcome, outcome);
        const auto tools = m_dir.filePath(u"tools"_s);
        QVERIFY(toolsFolder(tools, existing));
        const ToolContext context(QStringList{tools});
        DenoInstaller installer(tools, context, base, m_trusted, 2s);
        QSignalSpy finished(&installer, &DenoInstaller::finished);
        installer.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 90000);
        QVERIFY(!installer.busy());
        QCOMPARE(finished.at(0).at(0).value<Outcome>(), outcome);

        const auto target = tools + u"/deno"_s;
        QCOMPARE(installer.target(), target);
        if (outcome == Outcome::installed) {
            QCOMPARE(finished.at(0).at(1).toString(), u"2.1.4"_s);
            QCOMPARE(QFile::permissions(target) & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther),
                     QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
            QVERIFY(runProgram(target, {u"--version"_s}).startsWith("deno 2.1.4 (stable"));
        } else if (existing) {
            QCOMPARE(contents(target), previousCopy);
        }
        QCOMPARE(everything(tools),
                 existing || outcome == Outcome::installed ? QStringList{u"deno"_s} : QStringList());
        QVERIFY(!installer.message(outcome, u"2.1.4"_s).isEmpty());
    }

    // An unpack whose install has ended meanwhile stops and takes away what it wrote.
    void abandonedUnpackLeavesNothing()
    {
        QTemporaryDir out;
        const auto destination = out.filePath(u"deno"_s);
        const std::atomic<bool> abandoned{true};
        QCOMPARE(extractSoleEntry(root() + u"/good/"_s + archiveName, u"deno"_s, destination,
                                  DenoInstaller::programLimit, abandoned),
                 ZipExtraction::refused);
        QCOMPARE(everything(out.path()), QStringList());

        const std::atomic<bool> wanted{false};
        QCOMPARE(extractSoleEntry(root() + u"/good/"_s + archiveName, u"deno"_s, destination,
                                  DenoInstaller::programLimit, wanted),
                 ZipExtraction::extracted);
        QVERIFY(contents(destination).startsWith("#!/bin/sh\necho 'deno 2.1.4"));
    }
};

QTEST_GUILESS_MAIN(DenoInstallerTest)
#include "tst_denoinstaller.moc"
