// SPDX-License-Identifier: GPL-3.0-or-later
// The daily look for a newer yt-dlp against a release location on 127.0.0.1 whose "latest" address
// leads to a tag's folder, as the official one does.
#include "common/TestSupport.h"
#include "engine/ToolContext.h"
#include "engine/ToolStatus.h"
#include "services/YtDlpReleaseCheck.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Runs YtDlpReleaseCheck against a local HTTPS server built on m_dir, and checks isNewerVersion on
// pairs of version strings.
class YtDlpReleaseCheckTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Serves the files under m_dir/root. It is created once in initTestCase and shared by every
    // data row, each of which asks it for a different path.
    std::unique_ptr<ReleaseServer> m_server;
    // The certificates each YtDlpReleaseCheck is given to accept. initTestCase requires exactly
    // one.
    QList<QSslCertificate> m_trusted;

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so the run leaves the user's own
        // folders alone.
        QStandardPaths::setTestModeEnabled(true);
        // Writes cert.pem and cert.key into m_dir. The server below is started with those two
        // files.
        m_trusted = makeCertificate(m_dir.path());
        QCOMPARE(m_trusted.size(), 1);
        // A tag with its listing, and folders that name no version or hold no listing.
        for (const auto &release : {u"2099.01.02"_s, u"garbage"_s, u"2098.05.06"_s}) {
            // 2099.01.02 and garbage each get a listing. 2098.05.06 is skipped by the continue and
            // stays an empty folder, which is the "tag without its files" row.
            QVERIFY(QDir(m_dir.path()).mkpath(u"root/"_s + release));
            if (release == u"2098.05.06")
                continue;
            QFile listing(m_dir.filePath(u"root/"_s + release + u"/SHA2-256SUMS"_s));
            QVERIFY(listing.open(QIODevice::WriteOnly));
            // Sixty-four characters, two spaces and the file name: one line in the layout of a
            // SHA-256 sum listing.
            listing.write(QByteArray(64, 'a') + "  yt-dlp\n");
        }
        m_server = std::make_unique<ReleaseServer>(m_dir.filePath(u"root"_s), m_dir.filePath(u"cert.pem"_s),
                                                   m_dir.filePath(u"cert.key"_s));
        // A port of zero would mean the server is not listening, and every row would then fail for
        // the wrong reason.
        QVERIFY(m_server->port() > 0);
    }

    // Each row pairs a server path with the version the check must report. An empty string means
    // no version is expected.
    void latestVersion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("version");
        QTest::newRow("a newer release") << u"latest-of/2099.01.02"_s << u"2099.01.02"_s;
        QTest::newRow("a tag without its files") << u"latest-of/2098.05.06"_s << QString();
        QTest::newRow("a folder that names no version") << u"latest-of/garbage"_s << QString();
        QTest::newRow("led to plain HTTP") << u"to-http/latest-of/2099.01.02"_s << QString();
        QTest::newRow("nothing there") << u"missing"_s << QString();
    }

    void latestVersion()
    {
        QFETCH(QString, path);
        QFETCH(QString, version);
        // The check is built over an empty list of tool folders.
        const ToolContext tools(QStringList{});
        YtDlpReleaseCheck check(tools, m_trusted);
        QSignalSpy answered(&check, &YtDlpReleaseCheck::answered);
        check.check(m_server->url(path));
        // busy() is true right after check() returns and false once answered has been emitted, so
        // the request completes in the event loop.
        QVERIFY(check.busy());
        // Waits up to 30 seconds. The version is the first argument of the first emission.
        QVERIFY(answered.wait(30000));
        QCOMPARE(answered.at(0).at(0).toString(), version);
        QVERIFY(!check.busy());
    }

    // Each row gives a candidate, the version in use, and whether the candidate must count as
    // newer.
    void newer_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("newer");
        QTest::newRow("a later day") << u"2025.11.12"_s << u"2025.10.22"_s << true;
        QTest::newRow("the same version") << u"2025.11.12"_s << u"2025.11.12"_s << false;
        QTest::newRow("an older one") << u"2025.09.05"_s << u"2025.10.22"_s << false;
        // A fourth, nightly part ranks above the same day's release. The reverse row shows that
        // the release does not rank above its nightly.
        QTest::newRow("a nightly of the same day") << u"2025.11.12.232947"_s << u"2025.11.12"_s << true;
        QTest::newRow("the day's release after its nightly")
            << u"2025.11.12"_s << u"2025.11.12.232947"_s << false;
        // The expected true holds only if the parts compare as numbers: compared as text, "9"
        // sorts after "1".
        QTest::newRow("single-digit month") << u"2025.12.1"_s << u"2025.9.30"_s << true;
        QTest::newRow("garbage") << u"latest"_s << u"2025.10.22"_s << false;
        // With no known version in use, nothing counts as newer.
        QTest::newRow("unknown version in use") << u"2025.11.12"_s << QString() << false;
    }

    void newer()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, current);
        QFETCH(bool, newer);
        QCOMPARE(isNewerVersion(candidate, current), newer);
    }
};

QTEST_MAIN(YtDlpReleaseCheckTest)
#include "tst_ytdlpreleasecheck.moc"
