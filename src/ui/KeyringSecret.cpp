// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyringSecret.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace {

// These are the service, object and interface names of the freedesktop Secret Service D-Bus API.
const QString service = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString collectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString itemInterface = QStringLiteral("org.freedesktop.Secret.Item");
// The path the keyring gives for "no such object" and "no prompt needed".
const QString none = QStringLiteral("/");

// Decodes a D-Bus array of object paths. SearchItems answers with two such arrays: the unlocked
// items, then the locked ones.
QList<QDBusObjectPath> paths(const QVariant &argument)
{
    QList<QDBusObjectPath> list;
    argument.value<QDBusArgument>() >> list;
    return list;
}

} // namespace

// Writes the Secret Service secret structure field by field: session, parameters, value, content
// type. The reading operator below must keep the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const KeyringValue &secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, KeyringValue &secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

KeyringSecret::KeyringSecret(const QDBusConnection &bus, QString name, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_name(std::move(name))
{
    // Registering these types lets them travel as QVariant arguments in calls and be decoded from
    // replies.
    qDBusRegisterMetaType<KeyringValue>();
    qDBusRegisterMetaType<QMap<QString, QString>>();
}

QMap<QString, QString> KeyringSecret::attributes() const
{
    // One attribute map both labels the stored item and finds it again, so a secret stored under
    // one name is never found under another.
    return {{QStringLiteral("application"), QStringLiteral("Lumatrek")}, {QStringLiteral("secret"), m_name}};
}

// Every call is asynchronous. The watcher belongs to this object and is deleted after its reply.
// An error reply, or no reply within the time limit, runs failed instead of then.
void KeyringSecret::call(const QString &path, const QString &interface, const QString &method,
                         const QVariantList &arguments, Then then, std::function<void()> failed)
{
    auto message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // A keyring that does not answer soon is as good as none: the proxy then works for this run only.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [then = std::move(then), failed = std::move(failed)](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const auto reply = call->reply();
                if (reply.type() == QDBusMessage::ReplyMessage)
                    then(reply);
                else
                    failed();
            });
}

void KeyringSecret::openSession(std::function<void(const QDBusObjectPath &session)> then,
                                std::function<void()> failed)
{
    // Opens a session with the plain algorithm and an empty input. The session's path is the
    // second argument of the reply, and it must be passed to GetSecret and CreateItem.
    call(
        servicePath, serviceInterface, QStringLiteral("OpenSession"),
        {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))},
        [then = std::move(then)](const QDBusMessage &reply) {
            then(reply.arguments().value(1).value<QDBusObjectPath>());
        },
        failed);
}

// The chain runs: open a session, search, then read the first unlocked match. A failure at any
// step emits read with an empty text and false.
void KeyringSecret::load()
{
    const auto failed = [this] { emit read({}, false); };
    openSession(
        [this, failed](const QDBusObjectPath &session) {
            call(
                servicePath, serviceInterface, QStringLiteral("SearchItems"),
                {QVariant::fromValue(attributes())},
                [this, session, failed](const QDBusMessage &reply) {
                    const auto unlocked = paths(reply.arguments().value(0));
                    if (unlocked.isEmpty()) {
                        // A locked one is there but cannot be read without asking the user.
                        emit read({}, paths(reply.arguments().value(1)).isEmpty());
                        return;
                    }
                    // When several unlocked items match, only the first is read.
                    call(
                        unlocked.first().path(), itemInterface, QStringLiteral("GetSecret"),
                        {QVariant::fromValue(session)},
                        [this](const QDBusMessage &secret) {
                            KeyringValue value;
                            secret.arguments().value(0).value<QDBusArgument>() >> value;
                            // The bytes are decoded as UTF-8, matching the toUtf8 used by store.
                            emit read(QString::fromUtf8(value.value), true);
                        },
                        failed);
                },
                failed);
        },
        failed);
}

void KeyringSecret::store(const QString &secret)
{
    const auto failed = [this] { emit stored(false); };
    // An empty secret means removal: matching unlocked items are deleted, and no session is needed
    // for that.
    if (secret.isEmpty()) {
        call(
            servicePath, serviceInterface, QStringLiteral("SearchItems"), {QVariant::fromValue(attributes())},
            [this, failed](const QDBusMessage &reply) {
                const auto unlocked = paths(reply.arguments().value(0));
                // Each deletion is sent without waiting, and its outcome is ignored.
                for (const auto &item : unlocked)
                    call(
                        item.path(), itemInterface, QStringLiteral("Delete"), {}, [](const QDBusMessage &) {},
                        [] {});
                // Nothing is kept any more once the deletions are asked for; none at all is kept too.
                emit stored(false);
            },
            failed);
        return;
    }
    openSession(
        [this, secret, failed](const QDBusObjectPath &session) {
            // Items are created in the collection behind the "default" alias; a reply of "/" means
            // no such collection, which counts as a failure.
            call(
                servicePath, serviceInterface, QStringLiteral("ReadAlias"), {QStringLiteral("default")},
                [this, session, secret, failed](const QDBusMessage &reply) {
                    const auto collection = reply.arguments().value(0).value<QDBusObjectPath>();
                    if (collection.path() == none) {
                        failed();
                        return;
                    }
                    const QVariantMap properties{{QStringLiteral("org.freedesktop.Secret.Item.Label"),
                                                  QStringLiteral("Lumatrek: ") + m_name},
                                                 {QStringLiteral("org.freedesktop.Secret.Item.Attributes"),
                                                  QVariant::fromValue(attributes())}};
                    // The value carries the session, empty parameters, the secret as UTF-8 bytes
                    // and a text/plain content type.
                    const KeyringValue value{session, {}, secret.toUtf8(), QStringLiteral("text/plain")};
                    // The final true is the replace flag of CreateItem, so an item with the same
                    // attributes is replaced rather than duplicated.
                    call(
                        collection.path(), collectionInterface, QStringLiteral("CreateItem"),
                        {QVariant::fromValue(properties), QVariant::fromValue(value), true},
                        [this](const QDBusMessage &created) {
                            // A prompt means the collection is locked: nothing was kept.
                            emit stored(created.arguments().value(1).value<QDBusObjectPath>().path() == none);
                        },
                        failed);
                },
                failed);
        },
        failed);
}
