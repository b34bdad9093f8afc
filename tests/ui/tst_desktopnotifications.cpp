// SPDX-License-Identifier: GPL-3.0-or-later
// Notifications against a notification service of our own, on a session bus of the test's own.
#include "ui/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// One record per Notify call, holding what the fake received; the records are kept in the order
// the calls arrived.
struct Shown
{
    QString application;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
};

// What the desktop's notification daemon answers: an id for each notification, and signals on demand.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Filled only by Notify. Its size after each append also gives the id that call hands back.
    QList<Shown> shown;

public slots:
    // Exported as a D-Bus method through ExportAllSlots. The unnamed uint and int arguments are
    // ignored. The id is 100 plus the count after appending, so the first notification gets 101
    // and the second 102, which are the ids the test later puts in its signals.
    uint Notify(const QString &application, uint, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int)
    {
        shown.append({application, icon, summary, body, actions, hints});
        return uint(100 + shown.size());
    }
};

} // namespace

// Runs a private dbus-daemon and opens every connection to it by address, so both the fake service
// and the client under test live on that bus alone.
class DesktopNotificationsTest : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    // The address the daemon printed at start. Each connectToBus in the tests uses it.
    QString m_address;

    // Sends a signal as if the notification daemon emitted it: the object path and interface are
    // those the fake is registered under, and `arguments` are passed in order as the signal's
    // values.
    void emitSignal(const QDBusConnection &bus, const QString &name, const QVariantList &arguments)
    {
        auto message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                  QStringLiteral("org.freedesktop.Notifications"), name);
        message.setArguments(arguments);
        QVERIFY(bus.send(message));
    }

private slots:
    // --print-address makes the daemon write its address as its first line of output. --nofork
    // keeps it as this process's child, so cleanupTestCase can stop it.
    void initTestCase()
    {
        const auto daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is missing (Debian package dbus-daemon)");
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address")});
        QVERIFY(m_daemon.waitForStarted());
        // The address is written asynchronously, so this polls until a whole line is readable.
        QTRY_VERIFY(m_daemon.canReadLine());
        // The line ends in a newline, which trimmed() drops before the address is used.
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        QVERIFY(!m_address.isEmpty());
    }

    // Stops the private bus once all tests are done. Waiting keeps the daemon from outliving the
    // test process.
    void cleanupTestCase()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void aClickCallsBack()
    {
        auto service = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
        FakeNotificationService fake;
        // The object is exported before the well-known name is taken, so any call the client makes
        // to that name already finds the fake's Notify.
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

        // A second connection under its own name, so the client's calls travel over the bus
        // instead of staying inside one connection.
        DesktopNotifications notifications(
            QDBusConnection::connectToBus(m_address, QStringLiteral("client")));
        int firstClicks = 0;
        int secondClicks = 0;
        notifications.notify(QStringLiteral("File de téléchargements"),
                             QStringLiteral("3 terminées, 1 en erreur"), [&] { ++firstClicks; });
        notifications.notify(QStringLiteral("Nuit étoilée"), QStringLiteral("Erreur"),
                             [&] { ++secondClicks; });
        // The Notify calls are asynchronous, so this waits until both have reached the fake.
        QTRY_COMPARE(fake.shown.size(), 2);
        const auto &first = fake.shown.constFirst();
        QCOMPARE(first.application, QStringLiteral("Lumatrek"));
        QCOMPARE(first.summary, QStringLiteral("File de téléchargements"));
        QCOMPARE(first.body, QStringLiteral("3 terminées, 1 en erreur"));
        QCOMPARE(first.actions.value(0), QStringLiteral("default"));
        QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("app.lumatrek.Lumatrek"));
        // The ids the service gave reach the client before the user can click.
        QTest::qWait(100);

        // Another button, or the click of a notification of someone else, does nothing.
        emitSignal(service, QStringLiteral("ActionInvoked"), {102u, QStringLiteral("other")});
        // Id 7 was never handed out, so this click belongs to a notification the client did not
        // send.
        emitSignal(service, QStringLiteral("ActionInvoked"), {7u, QStringLiteral("default")});
        // 102 is the id returned for the second notify, so only its callback may run.
        emitSignal(service, QStringLiteral("ActionInvoked"), {102u, QStringLiteral("default")});
        QTRY_COMPARE(secondClicks, 1);
        QCOMPARE(firstClicks, 0);
        // A closed notification cannot be clicked any more.
        emitSignal(service, QStringLiteral("NotificationClosed"), {101u, 2u});
        emitSignal(service, QStringLiteral("ActionInvoked"), {101u, QStringLiteral("default")});
        // Nothing is expected to happen here, so there is nothing to poll for; the fixed wait
        // gives any wrongly delivered click time to arrive.
        QTest::qWait(200);
        QCOMPARE(firstClicks, 0);
        service.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        // Dropping the named connections frees these names for any later connection in the same
        // process.
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // Without the service, or without a bus, nothing is shown and nothing fails.
    void withoutTheService()
    {
        // A real connection to the private bus, but no object owns the notifications name on it.
        DesktopNotifications onBus(QDBusConnection::connectToBus(m_address, QStringLiteral("lonely")));
        bool clicked = false;
        onBus.notify(QStringLiteral("Lumatrek"), QStringLiteral("x"), [&] { clicked = true; });
        // A connection looked up by a name that was never connected, so it is not connected to any
        // bus.
        DesktopNotifications offBus(QDBusConnection(QStringLiteral("no bus")));
        offBus.notify(QStringLiteral("Lumatrek"), QStringLiteral("x"), [&] { clicked = true; });
        // Gives any reply or error from the lonely bus time to come back before the callbacks are
        // checked.
        QTest::qWait(300);
        QVERIFY(!clicked);
        QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    }
};

// Uses a core application without widgets; the test needs only the event loop and D-Bus.
QTEST_GUILESS_MAIN(DesktopNotificationsTest)
#include "tst_desktopnotifications.moc"
