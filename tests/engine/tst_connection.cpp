// SPDX-License-Identifier: GPL-3.0-or-later
// What the user's connection settings make of a text and of a download's options and environment.
#include "engine/Connection.h"

#include <QTest>

using namespace Qt::StringLiterals;

class ConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void proxyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("proxy"); // empty: refused
        QTest::newRow("http with a port") << u"http://127.0.0.1:8080"_s << u"http://127.0.0.1:8080"_s;
        QTest::newRow("https, blanks around")
            << u"  https://proxy.example:3128/ "_s << u"https://proxy.example:3128"_s;
        QTest::newRow("socks5 with credentials")
            << u"socks5://me:p%40ss@10.0.0.1:1080"_s << u"socks5://me:p%40ss@10.0.0.1:1080"_s;
        QTest::newRow("no scheme") << u"127.0.0.1:8080"_s << QString();
        QTest::newRow("socks4") << u"socks4://127.0.0.1:1080"_s << QString();
        QTest::newRow("ftp") << u"ftp://127.0.0.1"_s << QString();
        QTest::newRow("no host") << u"http://:8080"_s << QString();
        QTest::newRow("a path") << u"http://127.0.0.1:8080/proxy.pac"_s << QString();
        QTest::newRow("a query") << u"http://127.0.0.1:8080?x=1"_s << QString();
        QTest::newRow("a port out of range") << u"http://127.0.0.1:70000"_s << QString();
        QTest::newRow("a blank in the host") << u"http://a b:80"_s << QString();
    }

    void proxyText()
    {
        QFETCH(QString, text);
        QFETCH(QString, proxy);
        const auto read = proxyUrl(text);
        QCOMPARE(read ? read->toString(QUrl::FullyEncoded) : QString(), proxy);
    }

    // The limit and the fragments reach a download only when they change something; the proxy only
    // through the environment, where it replaces whatever proxy was inherited.
    void downloadsAndEnvironment()
    {
        Connection none;
        QCOMPARE(none.downloadOptions(), QStringList());
        QProcessEnvironment inherited;
        inherited.insert(u"HTTPS_PROXY"_s, u"http://elsewhere:1"_s);
        inherited.insert(u"PATH"_s, u"/usr/bin"_s);
        none.addProxyTo(inherited);
        QCOMPARE(inherited.keys(), QStringList{u"PATH"_s});

        Connection chosen;
        chosen.speedLimit = 512;
        chosen.fragments = 4;
        chosen.proxy = proxyUrl(u"socks5://me@127.0.0.1:1080"_s).value();
        chosen.proxy.setPassword(u"p@ss word"_s);
        QCOMPARE(chosen.downloadOptions(),
                 (QStringList{u"--limit-rate"_s, u"524288"_s, u"--concurrent-fragments"_s, u"4"_s}));
        QProcessEnvironment environment;
        chosen.addProxyTo(environment);
        for (const auto &name : {u"http_proxy"_s, u"https_proxy"_s, u"all_proxy"_s})
            QCOMPARE(environment.value(name), u"socks5://me:p%40ss%20word@127.0.0.1:1080"_s);
        const auto network = chosen.networkProxy();
        QCOMPARE(network.type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(network.password(), u"p@ss word"_s);
        QCOMPARE(network.port(), 1080);

        // Hidden as typed and as written in a URL.
        QCOMPARE(chosen.hidePassword(u"proxy p@ss word and socks5://me:p%40ss%20word@127.0.0.1"_s),
                 u"proxy •••• and socks5://me:••••@127.0.0.1"_s);
    }
};

QTEST_GUILESS_MAIN(ConnectionTest)
#include "tst_connection.moc"
