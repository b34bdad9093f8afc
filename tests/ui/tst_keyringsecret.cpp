// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy's password against a keyring of our own on the test's session bus: kept, read back by a new
// start, removed; and a locked keyring or none at all, which keep nothing and say so.
#include "ui/KeyringSecret.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The part of the freedesktop Secret Service that Lumatrek uses, one collection, kept in memory.
class FakeKeyring : public QDBusVirtualObject
{
public:
    // One stored secret: the attributes it is searched by, its label and its raw bytes.
    struct Item
    {
        QMap<QString, QString> attributes;
        QString label;
        QByteArray secret;
    };
    // locked makes searches return their matches as locked and CreateItem answer with a prompt and
    // no item.
    QMap<QString, Item> items; // by path
    bool locked = false;

    QString introspect(const QString &) const override { return {}; }

    // Calls are answered by member name, whatever path or interface they were sent to; GetSecret
    // and Delete act on the message's path, and unknown members return false so the bus treats
    // them as unhandled.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &bus) override
    {
        const auto member = message.member();
        const auto arguments = message.arguments();
        QVariantList reply;
        if (member == u"OpenSession") {
            // An empty output and a fixed session path.
            reply = {QVariant::fromValue(QDBusVariant(QString())),
                     QVariant::fromValue(QDBusObjectPath(u"/s/1"_s))};
        } else if (member == u"SearchItems") {
            // Items whose attributes equal the wanted map exactly; the reply is the unlocked list
            // then the locked one, so when locked every match goes in the second list.
            QMap<QString, QString> wanted;
            arguments.value(0).value<QDBusArgument>() >> wanted;
            QList<QDBusObjectPath> found;
            for (auto item = items.cbegin(); item != items.cend(); ++item) {
                if (item->attributes == wanted)
                    found << QDBusObjectPath(item.key());
            }
            reply = {QVariant::fromValue(locked ? QList<QDBusObjectPath>() : found),
                     QVariant::fromValue(locked ? found : QList<QDBusObjectPath>())};
        } else if (member == u"ReadAlias") {
            // Every alias reads as the login collection.
            reply = {QVariant::fromValue(QDBusObjectPath(u"/org/freedesktop/secrets/collection/login"_s))};
        } else if (member == u"CreateItem") {
            if (locked) {
                // No item ("/") and a prompt path; no prompt is served here, and the test expects
                // the store to fail.
                reply = {QVariant::fromValue(QDBusObjectPath(u"/"_s)),
                         QVariant::fromValue(QDBusObjectPath(u"/p/1"_s))};
            } else {
                QVariantMap properties;
                arguments.value(0).value<QDBusArgument>() >> properties;
                KeyringValue value;
                arguments.value(1).value<QDBusArgument>() >> value;
                Item item;
                properties.value(u"org.freedesktop.Secret.Item.Attributes"_s).value<QDBusArgument>() >>
                    item.attributes;
                item.label = properties.value(u"org.freedesktop.Secret.Item.Label"_s).toString();
                item.secret = value.value;
                // Replaced when the attributes are the same, as the "replace" flag asks.
                QString path = u"/org/freedesktop/secrets/collection/login/%1"_s.arg(items.size() + 1);
                for (auto known = items.cbegin(); known != items.cend(); ++known) {
                    if (known->attributes == item.attributes)
                        path = known.key();
                }
                items.insert(path, item);
                reply = {QVariant::fromValue(QDBusObjectPath(path)),
                         QVariant::fromValue(QDBusObjectPath(u"/"_s))};
            }
        } else if (member == u"GetSecret") {
            // Session taken from the call, empty parameters, the item's bytes and a text content
            // type; an unknown path yields an empty secret.
            const KeyringValue value{arguments.value(0).value<QDBusObjectPath>(),
                                     {},
                                     items.value(message.path()).secret,
                                     u"text/plain"_s};
            reply = {QVariant::fromValue(value)};
        } else if (member == u"Delete") {
            // "/" as the prompt path means deleted with no prompt.
            items.remove(message.path());
            reply = {QVariant::fromValue(QDBusObjectPath(u"/"_s))};
        } else {
            return false;
        }
        bus.send(message.createReply(reply));
        return true;
    }
};

} // namespace

class KeyringSecretTest : public QObject
{
    Q_OBJECT

    FakeKeyring m_keyring;

    // The read signal's text and success flag, or "no answer" and false after ten seconds of
    // silence.
    static std::pair<QString, bool> load()
    {
        KeyringSecret secret(QDBusConnection::sessionBus(), u"proxy-password"_s);
        QSignalSpy read(&secret, &KeyringSecret::read);
        secret.load();
        if (!read.wait(10000))
            return {u"no answer"_s, false};
        return {read.at(0).at(0).toString(), read.at(0).at(1).toBool()};
    }

    // True only if stored reports success within ten seconds.
    static bool store(const QString &password)
    {
        KeyringSecret secret(QDBusConnection::sessionBus(), u"proxy-password"_s);
        QSignalSpy stored(&secret, &KeyringSecret::stored);
        secret.store(password);
        return stored.wait(10000) && stored.at(0).at(0).toBool();
    }

private slots:
    void initTestCase()
    {
        // Both types are registered for marshalling before any call; the SubPath object answers
        // every path under /org/freedesktop/secrets, and the service name routes Secret Service
        // calls to this process.
        qDBusRegisterMetaType<KeyringValue>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        auto bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(
            bus.registerVirtualObject(u"/org/freedesktop/secrets"_s, &m_keyring, QDBusConnection::SubPath));
        QVERIFY(bus.registerService(u"org.freedesktop.secrets"_s));
    }

    void keptReadRemoved()
    {
        // Nothing stored on an unlocked keyring reads back as an empty password with success.
        QCOMPARE(load(), std::make_pair(QString(), true));
        QVERIFY(store(u"p@ss wörd"_s));
        QCOMPARE(m_keyring.items.size(), 1);
        const auto item = m_keyring.items.first();
        // The item is found by these exact two attributes.
        QCOMPARE(item.attributes, (QMap<QString, QString>{{u"application"_s, u"Lumatrek"_s},
                                                          {u"secret"_s, u"proxy-password"_s}}));
        QCOMPARE(load(), std::make_pair(u"p@ss wörd"_s, true));
        // Storing again replaces the item rather than adding one.
        QVERIFY(store(u"another"_s));
        QCOMPARE(m_keyring.items.size(), 1);
        QCOMPARE(load(), std::make_pair(u"another"_s, true));

        // An empty password removes the item and reports false; QTRY_VERIFY keeps processing
        // events until the item is gone.
        QVERIFY(!store({}));
        QTRY_VERIFY(m_keyring.items.isEmpty());
        QCOMPARE(load(), std::make_pair(QString(), true));
    }

    // Unlocking asks the user, which is the desktop's business: a locked keyring keeps nothing here.
    void lockedOrAbsent()
    {
        // Keyring state carries over from the previous test, which left it empty.
        QVERIFY(store(u"kept"_s));
        m_keyring.locked = true;
        // Locked: the read fails and the store fails, yet the kept value returns unchanged once
        // unlocked.
        QCOMPARE(load(), std::make_pair(QString(), false));
        QVERIFY(!store(u"new"_s));
        m_keyring.locked = false;
        QCOMPARE(load(), std::make_pair(u"kept"_s, true));

        // With no service on the bus, reading and storing fail the same way.
        QVERIFY(QDBusConnection::sessionBus().unregisterService(u"org.freedesktop.secrets"_s));
        QCOMPARE(load(), std::make_pair(QString(), false));
        QVERIFY(!store(u"new"_s));
    }
};

QTEST_GUILESS_MAIN(KeyringSecretTest)
#include "tst_keyringsecret.moc"
