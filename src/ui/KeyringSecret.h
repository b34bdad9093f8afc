// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class QDBusMessage;

// A secret as the desktop's keyring (the freedesktop Secret Service) hands it over: unencrypted within
// the session's "plain" transfer, which only the user's own bus carries.
struct KeyringValue
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};
Q_DECLARE_METATYPE(KeyringValue)
QDBusArgument &operator<<(QDBusArgument &argument, const KeyringValue &secret);
const QDBusArgument &operator>>(const QDBusArgument &argument, KeyringValue &secret);

// One secret of Lumatrek's, such as the proxy's password, kept in the desktop's keyring rather than in
// the preferences file that any program of the user can read. Found by the attributes application
// "Lumatrek" and secret `name`. Without a keyring that answers, or with its collection locked (unlocking
// asks the user, which is the desktop's business at login), the secret is not kept, and the answers say
// so. Every call is asynchronous.
class KeyringSecret : public QObject
{
    Q_OBJECT

public:
    KeyringSecret(const QDBusConnection &bus, QString name, QObject *parent = nullptr);

    // Reads the secret: `read` follows, with the secret ("" when none is kept).
    void load();
    // Keeps `secret`, or removes it when empty: `stored` follows, saying whether the keyring has it.
    void store(const QString &secret);

signals:
    void read(const QString &secret, bool keyring);
    void stored(bool kept);

private:
    using Then = std::function<void(const QDBusMessage &reply)>;
    // Calls `method` of `interface` on the keyring's object `path`; `then` gets the reply, or nothing is
    // called back but `failed`.
    void call(const QString &path, const QString &interface, const QString &method,
              const QVariantList &arguments, Then then, std::function<void()> failed);
    void openSession(std::function<void(const QDBusObjectPath &session)> then, std::function<void()> failed);
    QMap<QString, QString> attributes() const;

    QDBusConnection m_bus;
    const QString m_name;
};
