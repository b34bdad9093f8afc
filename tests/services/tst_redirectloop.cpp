// SPDX-License-Identifier: GPL-3.0-or-later
// An update server that redirects without end: the check asks once, refuses the redirect and fails,
// however the loop is built.
#include "FakeDialogs.h"
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "services/UpdateChecker.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class RedirectLoopTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_server;
    int m_port = 0;
    QList<QSslCertificate> m_trusted;

    QStringList requests() const
    {
        QFile file(m_dir.filePath(u"requests.log"_s));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The texts compared are the French keys.
        setCurrentLanguage(QStringLiteral("fr"));
        QVERIFY(m_dir.isValid());
        int exitCode = -1;
        runProgram(u"/usr/bin/openssl"_s,
                   {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                    u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s,
                    u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s, u"-keyout"_s,
                    m_dir.filePath(u"loop.key"_s), u"-out"_s, m_dir.filePath(u"loop.pem"_s)},
                   &exitCode);
        QCOMPARE(exitCode, 0);
        m_trusted = QSslCertificate::fromPath(m_dir.filePath(u"loop.pem"_s));
        QCOMPARE(m_trusted.size(), 1);

        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(u"/usr/bin/python3"_s,
                       {testsDir() + u"/services/redirect_loop_server.py"_s, u"--log"_s,
                        m_dir.filePath(u"requests.log"_s), u"--cert"_s, m_dir.filePath(u"loop.pem"_s),
                        u"--key"_s, m_dir.filePath(u"loop.key"_s)});
        QVERIFY(m_server.waitForStarted(5000));
        while (!m_server.canReadLine())
            QVERIFY(m_server.waitForReadyRead(10000));
        const auto line = QString::fromUtf8(m_server.readLine()).trimmed();
        QVERIFY(line.startsWith(u"PORT "_s));
        m_port = line.sliced(5).toInt();
    }

    void cleanupTestCase()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }

    void endlessRedirects_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("each answer sends on to the next") << u"/loop/0"_s;
        QTest::newRow("the answer sends back to itself") << u"/self"_s;
    }

    void endlessRedirects()
    {
        QFETCH(QString, path);
        const auto before = requests().size();
        FakeDialogs dialogs;
        UpdateChecker checker(dialogs, nullptr, u"https://127.0.0.1:%1"_s.arg(m_port) + path,
                              std::chrono::seconds(15), m_trusted);
        checker.check();
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown(), 1, 60000);
        QCOMPARE(dialogs.notices, QStringList{u"Vérification impossible. Réessaie plus tard."_s});
        QVERIFY(!checker.checking());
        // Asked once: the redirect was never followed.
        QCOMPARE(requests().mid(before), QStringList{path});
    }
};

QTEST_GUILESS_MAIN(RedirectLoopTest)
#include "tst_redirectloop.moc"
