// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeDialogs.h"
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "engine/DownloadStore.h"
#include "services/LumatrekServices.h"
#include "services/UpdateChecker.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Tests UpdateChecker end to end against a local HTTPS manifest server. Each test writes a
// manifest into a temporary root and builds a checker pointed at it, trusting only the generated
// certificate. It then runs one check and compares what FakeDialogs recorded (notices, offers,
// opened pages) with the expected French text. Two server processes share the same root: one
// presents the trusted certificate, the other a second self-signed one the checker is never given.
// initTestCase must run first, since it switches the language, creates both certificates and
// starts both servers, whose request logs show which paths were fetched.
const QString upToDate = QStringLiteral("Lumatrek est à jour (version 0.9.2).");
const QString failed = QStringLiteral("Vérification impossible. Réessaie plus tard.");
const QString notConfigured =
    QStringLiteral("Le service de mises à jour n’est pas encore configuré dans cette version.");
const QString waiting = QStringLiteral(
    "Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.");
const QString offerQuestion = QStringLiteral("Attends la fin de tes téléchargements. Ouvrir la page "
                                             "officielle ? Tu lanceras ensuite l’installation.");

// Makes a self-signed certificate for 127.0.0.1 in `folder` as <name>.pem and <name>.key.
bool makeCertificate(const QString &folder, const QString &name)
{
    // Starts non-zero so the function returns false unless runProgram stores a zero exit status.
    int exitCode = -1;
    runProgram(QStringLiteral("/usr/bin/openssl"),
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                folder + QLatin1Char('/') + name + QStringLiteral(".key"), QStringLiteral("-out"),
                folder + QLatin1Char('/') + name + QStringLiteral(".pem")},
               &exitCode);
    return exitCode == 0;
}

// tests/services/manifest_server.py over HTTPS, serving the files of `root`.
class ManifestServer
{
public:
    // Starts the Python server and blocks until its first stdout line; the port stays 0 if the
    // process does not start within 5 s or that line is not "PORT n", which initTestCase catches
    // with port() > 0.
    ManifestServer(const QString &root, const QString &certificate, const QString &key, const QString &log)
        : m_log(log)
    {
        // Stderr goes straight to the test's stderr, so only stdout is buffered here and
        // diagnostics cannot come before the port line.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {testsDir() + QStringLiteral("/services/manifest_server.py"),
                         QStringLiteral("--root"), root, QStringLiteral("--log"), log,
                         QStringLiteral("--cert"), certificate, QStringLiteral("--key"), key});
        if (!m_process.waitForStarted(5000))
            return;
        // Empty body on purpose: waits in 10 s slices until a whole line is buffered, and gives up
        // as soon as waitForReadyRead returns false.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
        }
        const auto line = QString::fromUtf8(m_process.readLine()).trimmed();
        // For example "PORT 43121" gives mid(5) == "43121", so m_port becomes 43121.
        if (line.startsWith(QLatin1String("PORT ")))
            m_port = line.mid(5).toInt();
    }
    ~ManifestServer()
    {
        // Kills and then waits so the process has ended before the QProcess member is destroyed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    int port() const { return m_port; }
    // The origin matters: manifestOutcome expects download pages on any other host, port or scheme
    // to be refused.
    QString origin() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    QString url(const QString &path) const { return origin() + path; }
    // Re-reads the whole log on every call; an unopenable or not yet created log gives an empty
    // list. Tests use QStringList::contains, an exact match, so each log line is compared with a
    // bare request path such as "/manifest/x.json".
    QStringList requests() const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QProcess m_process;
    QString m_log;
    int m_port = 0;
};

// A manifest announcing `version` for Linux; `notes` left invalid is left out.
QByteArray manifest(const QString &version, const QString &page,
                    const QJsonValue &notes = QJsonValue::Undefined)
{
    QJsonObject release{{QStringLiteral("version"), version}, {QStringLiteral("download_page"), page}};
    // Undefined omits the key entirely, while Null is inserted as a JSON null; offer() expects
    // both to show no notes.
    if (!notes.isUndefined())
        release.insert(QStringLiteral("notes"), notes);
    // Compact output keeps the byte size small and predictable for padded().
    return QJsonDocument(QJsonObject{{QStringLiteral("linux"), release}}).toJson(QJsonDocument::Compact);
}

// Pads a JSON document with trailing white space to exactly `size` bytes.
QByteArray padded(QByteArray json, qsizetype size)
{
    // Requires size >= json.size(); trailing spaces keep the JSON valid, so a padded body can only
    // be refused for its size.
    json.append(QByteArray(size - json.size(), ' '));
    return json;
}

} // namespace

// Shares one temporary root, two servers and one trusted list across all rows; test functions
// create their own FakeDialogs and checker per run.
class UpdateCheckTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // m_server presents the trusted certificate; m_untrusted serves the same root with a
    // certificate absent from m_trusted.
    std::unique_ptr<ManifestServer> m_server;
    std::unique_ptr<ManifestServer> m_untrusted;
    // The only certificate list passed to every checker; it holds exactly the one from
    // trusted.pem.
    QList<QSslCertificate> m_trusted;
    // Counter behind serve(), so each served file gets a fresh name.
    int m_files = 0;

    // The default download page sits on the trusted server's own origin, the one origin the rows
    // accept for pages.
    QString page(const QString &path = QStringLiteral("/telecharger")) const { return m_server->url(path); }

    // Serves `body` under a new name and returns that name.
    QString serve(const QByteArray &body)
    {
        // Names run manifest-1.json, manifest-2.json and so on, so rows never reuse a file and
        // per-path request counts start at zero.
        const auto name = QStringLiteral("manifest-%1.json").arg(++m_files);
        QFile file(m_dir.filePath(QStringLiteral("root/") + name));
        if (file.open(QIODevice::WriteOnly))
            file.write(body);
        return name;
    }

    std::unique_ptr<UpdateChecker> checker(FakeDialogs &dialogs, const QString &feed,
                                           std::chrono::milliseconds timeout = 15s,
                                           const JobQueue *downloads = nullptr)
    {
        // A null downloads pointer gives the checker no queue to consult, so nothing holds an
        // offer back.
        return std::make_unique<UpdateChecker>(dialogs, downloads, feed, timeout, m_trusted);
    }

    // Runs one check and waits for what it shows.
    static void runCheck(UpdateChecker &checker, FakeDialogs &dialogs)
    {
        // check() must report checking() at once while the answer arrives asynchronously; the
        // first dialog shown marks the end, after which checking() must be false.
        checker.check();
        QVERIFY(checker.checking());
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.shown() > 0, 60000);
        QVERIFY(!checker.checking());
    }

private slots:
    void initTestCase()
    {
        // Test mode points standard locations at test folders, so anything the checker stores does
        // not touch the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // The texts compared are the French keys.
        setCurrentLanguage(QStringLiteral("fr"));
        // Certificates, keys, the served root and both request logs all live in this temporary
        // folder.
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("root")));
        QVERIFY(makeCertificate(m_dir.path(), QStringLiteral("trusted")));
        QVERIFY(makeCertificate(m_dir.path(), QStringLiteral("untrusted")));
        // trusted.pem must parse to exactly one certificate, or no check could succeed.
        m_trusted = QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("trusted.pem")));
        QCOMPARE(m_trusted.size(), 1);
        // Both servers serve the same root but log to separate files, so requests() on m_server
        // never counts the untrusted server's traffic.
        m_server = std::make_unique<ManifestServer>(
            m_dir.filePath(QStringLiteral("root")), m_dir.filePath(QStringLiteral("trusted.pem")),
            m_dir.filePath(QStringLiteral("trusted.key")), m_dir.filePath(QStringLiteral("requests.log")));
        m_untrusted = std::make_unique<ManifestServer>(
            m_dir.filePath(QStringLiteral("root")), m_dir.filePath(QStringLiteral("untrusted.pem")),
            m_dir.filePath(QStringLiteral("untrusted.key")), m_dir.filePath(QStringLiteral("untrusted.log")));
        // A port of 0 means a server did not start or did not announce its port.
        QVERIFY(m_server->port() > 0);
        QVERIFY(m_untrusted->port() > 0);
    }

    // One manifest, one message: every check of the answer in order, and the version comparison.
    void manifestOutcome_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // notice text, or the offer's message text

        // Every valid row uses this page; the failing rows vary one part of it at a time.
        const auto ok = page();
        QTest::newRow("same version") << manifest(QStringLiteral("0.9.2"), ok) << upToDate;
        QTest::newRow("same version padded") << manifest(QStringLiteral("0.9.2.0"), ok) << upToDate;
        QTest::newRow("older version") << manifest(QStringLiteral("0.9.1"), ok) << upToDate;
        QTest::newRow("next patch offered")
            << manifest(QStringLiteral("0.9.3"), ok) << QStringLiteral("Mise à jour Lumatrek 0.9.3");
        QTest::newRow("0.10 offered")
            << manifest(QStringLiteral("0.10"), ok) << QStringLiteral("Mise à jour Lumatrek 0.10");
        QTest::newRow("version shown as written")
            << manifest(QStringLiteral("007.1"), ok) << QStringLiteral("Mise à jour Lumatrek 007.1");

        // Only two to four dot-separated numeric groups are accepted: a "v" prefix, a single
        // group, a suffix or a fifth group all fail the check.
        QTest::newRow("v prefix") << manifest(QStringLiteral("v1.0"), ok) << failed;
        QTest::newRow("one group") << manifest(QStringLiteral("1"), ok) << failed;
        QTest::newRow("pre-release") << manifest(QStringLiteral("1.0-beta"), ok) << failed;
        QTest::newRow("five groups") << manifest(QStringLiteral("1.2.3.4.5"), ok) << failed;

        // The page must be absolute https on exactly the feed's host and port, with no user info
        // and no fragment; "localhost" fails although it reaches the same machine.
        const auto port = m_server->port();
        QTest::newRow("page on another host")
            << manifest(QStringLiteral("0.9.3"), QStringLiteral("https://localhost:%1/t").arg(port))
            << failed;
        QTest::newRow("page on another port")
            << manifest(QStringLiteral("0.9.3"), QStringLiteral("https://127.0.0.1:%1/t").arg(port + 1))
            << failed;
        QTest::newRow("page on the default port")
            << manifest(QStringLiteral("0.9.3"), QStringLiteral("https://127.0.0.1/t")) << failed;
        QTest::newRow("page over http")
            << manifest(QStringLiteral("0.9.3"), QStringLiteral("http://127.0.0.1:%1/t").arg(port)) << failed;
        QTest::newRow("page with credentials")
            << manifest(QStringLiteral("0.9.3"), QStringLiteral("https://u:p@127.0.0.1:%1/t").arg(port))
            << failed;
        QTest::newRow("page with a fragment")
            << manifest(QStringLiteral("0.9.3"), ok + QStringLiteral("#x")) << failed;
        QTest::newRow("relative page") << manifest(QStringLiteral("0.9.3"), QStringLiteral("/t")) << failed;

        // Notes may hold up to 10,000 characters. The decomposed row is 20,000 UTF-16 units (e
        // plus a combining accent, repeated) yet passes, so the limit is not the raw UTF-16
        // length.
        QTest::newRow("notes of 10,000 characters")
            << manifest(QStringLiteral("0.9.3"), ok, QString(10000, QLatin1Char('n')))
            << QStringLiteral("Mise à jour Lumatrek 0.9.3");
        QTest::newRow("notes of 10,001 characters")
            << manifest(QStringLiteral("0.9.3"), ok, QString(10001, QLatin1Char('n'))) << failed;
        QTest::newRow("notes of 10,000 decomposed accents")
            << manifest(QStringLiteral("0.9.3"), ok, QStringLiteral("e\u0301").repeated(10000))
            << QStringLiteral("Mise à jour Lumatrek 0.9.3");
        // Notes present but of another JSON type make the whole check fail rather than being
        // ignored.
        QTest::newRow("notes not a text") << manifest(QStringLiteral("0.9.3"), ok, QJsonValue(3)) << failed;

        // The row names give manifestLimit as 262,144 bytes: padding to exactly the limit passes,
        // and one more byte fails.
        const auto limit = LumatrekServices::manifestLimit;
        QTest::newRow("body of 262,144 bytes")
            << padded(manifest(QStringLiteral("0.9.2"), ok), limit) << upToDate;
        QTest::newRow("body of 262,145 bytes")
            << padded(manifest(QStringLiteral("0.9.2"), ok), limit + 1) << failed;

        // Only the "linux" member is read, so a release listed for another platform alone counts
        // as a failed check.
        QTest::newRow("release for macOS only")
            << QByteArray(R"({"macos":{"version":"0.9.3","download_page":")" + ok.toUtf8() + R"("}})")
            << failed;
        QTest::newRow("release not an object") << QByteArrayLiteral(R"({"linux":"0.9.3"})") << failed;
        QTest::newRow("no download page") << QByteArrayLiteral(R"({"linux":{"version":"0.9.3"}})") << failed;
        QTest::newRow("not JSON") << QByteArrayLiteral("<html>0.9.3</html>") << failed;
        QTest::newRow("empty body") << QByteArray() << failed;
    }

    void manifestOutcome()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        FakeDialogs dialogs;
        auto check = checker(dialogs, m_server->url(QStringLiteral("/manifest/") + serve(body)));
        runCheck(*check, dialogs);
        // Rows whose expected text starts with the offer title must produce one offer and no
        // notice; any other row must produce exactly one notice, titled "Lumatrek".
        if (expected.startsWith(QStringLiteral("Mise à jour Lumatrek "))) {
            QCOMPARE(dialogs.offers, QStringList{expected});
            QCOMPARE(dialogs.notices, QStringList());
        } else {
            QCOMPARE(dialogs.notices, QStringList{expected});
            QCOMPARE(dialogs.noticeTitles, QStringList{QStringLiteral("Lumatrek")});
            QCOMPARE(dialogs.offers, QStringList());
        }
        // With acceptUpdate left at its default, no row opens a page, not even the offers.
        QCOMPARE(dialogs.opened, QList<QUrl>());
    }

    void offer_data()
    {
        QTest::addColumn<QJsonValue>("notes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shownNotes");

        // Notes reach the dialog unchanged, newline included; absent and null notes both show an
        // empty string.
        QTest::newRow("notes, accepted") << QJsonValue(QStringLiteral("Plus rapide.\nMoins d’erreurs."))
                                         << true << QStringLiteral("Plus rapide.\nMoins d’erreurs.");
        QTest::newRow("notes, later")
            << QJsonValue(QStringLiteral("Plus rapide.")) << false << QStringLiteral("Plus rapide.");
        QTest::newRow("no notes") << QJsonValue(QJsonValue::Undefined) << true << QString();
        QTest::newRow("null notes") << QJsonValue(QJsonValue::Null) << true << QString();
    }

    void offer()
    {
        QFETCH(QJsonValue, notes);
        QFETCH(bool, accepted);
        QFETCH(QString, shownNotes);
        FakeDialogs dialogs;
        // The fake dialog's answer decides whether the offer's page is opened.
        dialogs.acceptUpdate = accepted;
        const auto body =
            manifest(QStringLiteral("0.9.3"), page(QStringLiteral("/telecharger?canal=linux")), notes);
        auto check = checker(dialogs, m_server->url(QStringLiteral("/manifest/") + serve(body)));
        runCheck(*check, dialogs);
        QCOMPARE(dialogs.offerNotes, QStringList{shownNotes});
        // The same question is asked whether or not notes exist and whatever the answer.
        QCOMPARE(dialogs.offerQuestions, QStringList{offerQuestion});
        // Accepting opens exactly the manifest's page, once; declining opens nothing.
        QCOMPARE(dialogs.opened, accepted
                                     ? QList<QUrl>{QUrl(page(QStringLiteral("/telecharger?canal=linux")))}
                                     : QList<QUrl>());
        QCOMPARE(dialogs.notices, QStringList());
    }

    // Refused for their status, though their body or the redirect's target is valid.
    void refusedAnswer_data()
    {
        // Paths under /redirect/ and /status/ tell the server which status to send before the
        // named file.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("notRequested"); // a path that must never be asked for

        // A 301 or 302 is not followed: the check fails and the target path must never appear in
        // the log.
        QTest::newRow("301 to a valid manifest")
            << QStringLiteral("/redirect/301/valid.json") << QStringLiteral("/manifest/valid.json");
        QTest::newRow("302 to a valid manifest")
            << QStringLiteral("/redirect/302/valid.json") << QStringLiteral("/manifest/valid.json");
        // Status rows have nothing to forbid; an empty notRequested never matches because
        // requests() skips empty lines.
        QTest::newRow("404 with a valid manifest") << QStringLiteral("/status/404/valid.json") << QString();
        // A 203 is refused like a 404 even with a valid body.
        QTest::newRow("203 with a valid manifest") << QStringLiteral("/status/203/valid.json") << QString();
    }

    void refusedAnswer()
    {
        QFETCH(QString, path);
        QFETCH(QString, notRequested);
        // valid.json announces the running version, so a followed redirect or an accepted body
        // would show upToDate instead of the failure notice.
        QFile valid(m_dir.filePath(QStringLiteral("root/valid.json")));
        QVERIFY(valid.open(QIODevice::WriteOnly));
        valid.write(manifest(QStringLiteral("0.9.2"), page()));
        valid.close();

        FakeDialogs dialogs;
        auto check = checker(dialogs, m_server->url(path));
        runCheck(*check, dialogs);
        QCOMPARE(dialogs.notices, QStringList{failed});
        // The refused path itself must have been requested, so the failure comes from its answer
        // and not from an earlier step.
        QVERIFY(m_server->requests().contains(path));
        QVERIFY(!m_server->requests().contains(notRequested));
    }

    // With a proxy chosen, the check goes through it (a tunnel to the HTTPS feed), with its credentials.
    void throughTheProxy()
    {
        QTemporaryDir logs;
        // A LocalServer in proxy mode, given the credentials it expects; it logs each tunnel
        // request to proxy.log in its folder.
        LocalServer proxy(logs.path(), {QStringLiteral("--proxy"), QStringLiteral("user:p@ss")});
        QVERIFY(proxy.isRunning());
        FakeDialogs dialogs;
        auto check = checker(dialogs, m_server->url(QStringLiteral("/manifest/") +
                                                    serve(manifest(QStringLiteral("0.9.2"), page()))));
        // The proxy address and credentials match what the LocalServer was started with.
        check->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port(),
                                      QStringLiteral("user"), QStringLiteral("p@ss")));
        runCheck(*check, dialogs);
        QCOMPARE(dialogs.notices, QStringList{upToDate});
        QFile log(logs.filePath(QStringLiteral("proxy.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Exactly one CONNECT line, to the manifest server's port, shows the HTTPS request was
        // tunnelled and was the only one made.
        QCOMPARE(log.readAll(), "CONNECT 127.0.0.1:" + QByteArray::number(m_server->port()) + '\n');
    }

    void hugeBodyIsCutOff()
    {
        FakeDialogs dialogs;
        // /big sends a body far larger than manifestLimit.
        auto check = checker(dialogs, m_server->url(QStringLiteral("/big")));
        runCheck(*check, dialogs);
        QCOMPARE(dialogs.notices, QStringList{failed});
        // It read past the limit, then stopped long before the 10 MB were in.
        QVERIFY2(check->bytesReceived() > LumatrekServices::manifestLimit,
                 qPrintable(QString::number(check->bytesReceived())));
        QVERIFY2(check->bytesReceived() < 2 * LumatrekServices::manifestLimit,
                 qPrintable(QString::number(check->bytesReceived())));
    }

    void slowServer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("timeoutMs");

        // Silence ends with the transfer time-out; a drip of valid bytes with the whole-exchange limit.
        QTest::newRow("never answers") << QStringLiteral("/silent") << 1000;
        // Each dripped byte restarts an idle timer, so only a limit on the whole exchange, here 2
        // s, can end this one.
        QTest::newRow("drips a valid manifest") << QStringLiteral("/drip/drip.json") << 2000;
    }

    void slowServer()
    {
        QFETCH(QString, path);
        QFETCH(int, timeoutMs);
        // drip.json is a valid up-to-date manifest, so the failure notice can only come from the
        // time limits.
        QFile drip(m_dir.filePath(QStringLiteral("root/drip.json")));
        QVERIFY(drip.open(QIODevice::WriteOnly));
        drip.write(manifest(QStringLiteral("0.9.2"), page()));
        drip.close();

        FakeDialogs dialogs;
        auto check = checker(dialogs, m_server->url(path), std::chrono::milliseconds(timeoutMs));
        runCheck(*check, dialogs);
        QCOMPARE(dialogs.notices, QStringList{failed});
    }

    void untrustedCertificate()
    {
        // Even the page is on the untrusted origin, so the certificate is the only reason this
        // check can fail.
        const auto name = serve(manifest(QStringLiteral("0.9.2"), m_untrusted->url(QStringLiteral("/t"))));
        FakeDialogs dialogs;
        auto check = checker(dialogs, m_untrusted->url(QStringLiteral("/manifest/") + name));
        runCheck(*check, dialogs);
        QCOMPARE(dialogs.notices, QStringList{failed});
    }

    void secondCheckWhileOneRuns()
    {
        const auto path = QStringLiteral("/manifest/") + serve(manifest(QStringLiteral("0.9.2"), page()));
        FakeDialogs dialogs;
        auto check = checker(dialogs, m_server->url(path));
        // The second call comes while the first runs and must be ignored: one notice and one
        // request to the path.
        check->check();
        check->check();
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.shown() > 0, 60000);
        QCOMPARE(dialogs.notices, QStringList{upToDate});
        QCOMPARE(m_server->requests().count(path), 1);

        // Once the first has ended, a new check runs again.
        check->check();
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown(), 2, 60000);
        QCOMPARE(m_server->requests().count(path), 2);
    }

    void unconfiguredFeed_data()
    {
        QTest::addColumn<QString>("feed");

        // Each feed is refused before any request: empty, unparsable, plain http, with
        // credentials, or with a fragment.
        QTest::newRow("empty") << QString();
        QTest::newRow("not a URL") << QStringLiteral("https://exa mple.org/u.json");
        QTest::newRow("http") << QStringLiteral("http://127.0.0.1:%1/manifest/valid.json");
        QTest::newRow("credentials") << QStringLiteral("https://u:p@127.0.0.1:%1/manifest/valid.json");
        QTest::newRow("fragment") << QStringLiteral("https://127.0.0.1:%1/manifest/valid.json#x");
    }

    void unconfiguredFeed()
    {
        QFETCH(QString, feed);
        // Rows with a %1 placeholder get the live server's port so they would be reachable if
        // fetched.
        if (feed.contains(QLatin1String("%1")))
            feed = feed.arg(m_server->port());
        // The request count taken beforehand must not grow, proving nothing was fetched.
        const auto before = m_server->requests().size();
        FakeDialogs dialogs;
        auto check = checker(dialogs, feed);
        check->check();
        // Told at once, and no network access was even set up.
        QVERIFY(!check->checking());
        QCOMPARE(dialogs.notices, QStringList{notConfigured});
        // The refusal happens before any QNetworkAccessManager child is created.
        QVERIFY(check->findChildren<QNetworkAccessManager *>().isEmpty());
        QCOMPARE(m_server->requests().size(), before);
    }

    void buildWithoutFeed()
    {
        // Only meaningful when the build has no feed URL, since the two-argument constructor uses
        // that built-in value.
        if (!LumatrekServices::configuredFeedUrl().isEmpty())
            QSKIP("this build is configured with an update feed");
        FakeDialogs dialogs;
        UpdateChecker check(dialogs, nullptr);
        check.check();
        QVERIFY(!check.checking());
        QCOMPARE(dialogs.notices, QStringList{notConfigured});
    }

    // Only a running download holds the offer back.
    void activeDownloads_data()
    {
        QTest::addColumn<JobState>("state");
        QTest::addColumn<bool>("held");

        QTest::newRow("downloading") << JobState::downloading << true;
        QTest::newRow("waiting") << JobState::waiting << false;
        QTest::newRow("finished") << JobState::finished << false;
        QTest::newRow("failed") << JobState::failed << false;
        QTest::newRow("cancelled") << JobState::cancelled << false;
    }

    void activeDownloads()
    {
        QFETCH(JobState, state);
        QFETCH(bool, held);
        QTemporaryDir folder;
        ToolContext tools(QStringList{});
        DownloadStore store(folder.filePath(QStringLiteral("queue.json")), tools);
        // One add with two space-separated URLs yields two jobs; only the last is given the row's
        // state.
        store.add(QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa https://vimeo.com/1"),
                  {QStringLiteral("best"), QStringLiteral("MP4"), folder.path(), {}, {}});
        QCOMPARE(store.queue().jobs().size(), 2);
        store.queue().edit(store.queue().jobs().last().id, [&](VideoJob &job) { job.state = state; });

        FakeDialogs dialogs;
        auto check = checker(
            dialogs,
            m_server->url(QStringLiteral("/manifest/") + serve(manifest(QStringLiteral("0.9.3"), page()))),
            15s, &store.queue());
        runCheck(*check, dialogs);
        // Only a downloading job makes the checker show the waiting notice in place of the offer;
        // every other state lets the offer through.
        QCOMPARE(dialogs.notices, held ? QStringList{waiting} : QStringList());
        QCOMPARE(dialogs.offers.size(), held ? 0 : 1);
    }
};

// Runs the tests under a QCoreApplication, since every dialog is faked.
QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
