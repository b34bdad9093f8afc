// SPDX-License-Identifier: GPL-3.0-or-later
// The look against a desktop portal of our own, on a session bus of the test's own.
#include "core/Preferences.h"
#include "ui/Style.h"
#include "ui/Theme.h"
#include "ui/ThemeFollower.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const auto portalService = u"org.freedesktop.portal.Desktop"_s;
const auto portalPath = u"/org/freedesktop/portal/desktop"_s;

// The settings of a portal of version 2: "ReadOne" gives the value as it is.
class FakeSettings : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint colorScheme = 0;
    int reads = 0;

public slots:
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        ++reads;
        if (group == "org.freedesktop.appearance"_L1 && key == "color-scheme"_L1)
            return QDBusVariant(colorScheme);
        return QDBusVariant(QString());
    }
};

// A portal before version 2: only "Read", whose value comes wrapped in one variant more.
class OldFakeSettings : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint colorScheme = 0;

public slots:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group == "org.freedesktop.appearance"_L1 && key == "color-scheme"_L1)
            return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme)));
        return QDBusVariant(QString());
    }
};

Theme::Look applicationLook()
{
    return Theme::lookOf(QApplication::palette());
}

} // namespace

Q_DECLARE_METATYPE(Theme::Look)

class ThemeFollowerTest : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;
    QTemporaryDir m_dir;

    // A portal on its own connection, which the follower reaches by name like the desktop's.
    QDBusConnection startPortal(QObject *settings, const QString &connection)
    {
        auto bus = QDBusConnection::connectToBus(m_address, connection);
        bus.registerObject(portalPath, settings, QDBusConnection::ExportAllSlots);
        bus.registerService(portalService);
        return bus;
    }

    void stopPortal(const QString &connection)
    {
        QDBusConnection(connection).unregisterService(portalService);
        QDBusConnection::disconnectFromBus(connection);
    }

    void changeSetting(const QDBusConnection &bus, const QString &group, const QString &key, uint value)
    {
        auto message =
            QDBusMessage::createSignal(portalPath, u"org.freedesktop.portal.Settings"_s, u"SettingChanged"_s);
        message << group << key << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(bus.send(message));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        applyLumatrekStyle();
        const auto daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is missing (Debian package dbus-daemon)");
        m_daemon.start(daemon, {u"--session"_s, u"--nofork"_s, u"--print-address"_s});
        QVERIFY(m_daemon.waitForStarted());
        QTRY_VERIFY(m_daemon.canReadLine());
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void cleanup() { applyLook(Theme::Look::dark); }

    // A light desktop makes the application light from the start, and a change of the desktop's choice
    // is followed while it runs; changes of other settings are not.
    void startsLightAndFollowsLive()
    {
        FakeSettings settings;
        settings.colorScheme = 2;
        const auto portal = startPortal(&settings, u"portal"_s);
        Preferences preferences(m_dir.filePath(u"live.conf"_s));
        ThemeFollower follower(preferences, QDBusConnection::connectToBus(m_address, u"follower"_s));
        QSignalSpy changed(&follower, &ThemeFollower::lookChanged);
        QTRY_COMPARE(follower.look(), Theme::Look::light);
        QCOMPARE(applicationLook(), Theme::Look::light);
        QCOMPARE(settings.reads, 1);

        changeSetting(portal, u"org.freedesktop.appearance"_s, u"color-scheme"_s, 1);
        QTRY_COMPARE(applicationLook(), Theme::Look::dark);
        changeSetting(portal, u"org.gnome.desktop.interface"_s, u"color-scheme"_s, 2);
        changeSetting(portal, u"org.freedesktop.appearance"_s, u"accent-color"_s, 2);
        changeSetting(portal, u"org.freedesktop.appearance"_s, u"color-scheme"_s, 2);
        QTRY_COMPARE(applicationLook(), Theme::Look::light);
        // No preference, or a value a later portal may give, is the application's own dark.
        changeSetting(portal, u"org.freedesktop.appearance"_s, u"color-scheme"_s, 0);
        QTRY_COMPARE(applicationLook(), Theme::Look::dark);
        changeSetting(portal, u"org.freedesktop.appearance"_s, u"color-scheme"_s, 2);
        QTRY_COMPARE(applicationLook(), Theme::Look::light);
        changeSetting(portal, u"org.freedesktop.appearance"_s, u"color-scheme"_s, 7);
        QTRY_COMPARE(follower.desktopScheme(), ThemeFollower::DesktopScheme::none);
        QCOMPARE(applicationLook(), Theme::Look::dark);
        QCOMPARE(changed.size(), 6);
        QCOMPARE(settings.reads, 1);
        stopPortal(u"portal"_s);
        QDBusConnection::disconnectFromBus(u"follower"_s);
    }

    // The user's own choice holds whatever the desktop says, and "Selon le système" goes back to it.
    void theChoiceOfTheUser_data()
    {
        QTest::addColumn<uint>("desktop");
        QTest::addColumn<Preferences::Appearance>("appearance");
        QTest::addColumn<Theme::Look>("look");
        QTest::newRow("light chosen on a dark desktop")
            << 1u << Preferences::Appearance::light << Theme::Look::light;
        QTest::newRow("dark chosen on a light desktop")
            << 2u << Preferences::Appearance::dark << Theme::Look::dark;
        QTest::newRow("light chosen, no preference")
            << 0u << Preferences::Appearance::light << Theme::Look::light;
    }

    void theChoiceOfTheUser()
    {
        QFETCH(uint, desktop);
        QFETCH(Preferences::Appearance, appearance);
        QFETCH(Theme::Look, look);
        FakeSettings settings;
        settings.colorScheme = desktop;
        const auto portal = startPortal(&settings, u"portal"_s);
        QTemporaryDir dir;
        Preferences preferences(dir.filePath(u"choice.conf"_s));
        preferences.setAppearance(appearance);
        ThemeFollower follower(preferences, QDBusConnection::connectToBus(m_address, u"follower"_s));
        // Applied before any answer could come.
        QCOMPARE(applicationLook(), look);
        QTRY_COMPARE(follower.desktopScheme(), ThemeFollower::DesktopScheme(desktop));
        QCOMPARE(applicationLook(), look);
        const auto desktopLook = desktop == 2 ? Theme::Look::light : Theme::Look::dark;
        preferences.setAppearance(Preferences::Appearance::system);
        QCOMPARE(applicationLook(), desktopLook);
        preferences.setAppearance(appearance);
        QCOMPARE(applicationLook(), look);
        stopPortal(u"portal"_s);
        QDBusConnection::disconnectFromBus(u"follower"_s);
    }

    // A portal from before "ReadOne" is read with "Read".
    void anOlderPortal()
    {
        OldFakeSettings settings;
        settings.colorScheme = 2;
        startPortal(&settings, u"old portal"_s);
        Preferences preferences(m_dir.filePath(u"old.conf"_s));
        ThemeFollower follower(preferences, QDBusConnection::connectToBus(m_address, u"follower"_s));
        QTRY_COMPARE(applicationLook(), Theme::Look::light);
        stopPortal(u"old portal"_s);
        QDBusConnection::disconnectFromBus(u"follower"_s);
    }

    // Without a portal, or without a session bus, the application stays dark.
    void withoutAPortal()
    {
        Preferences preferences(m_dir.filePath(u"none.conf"_s));
        ThemeFollower onBus(preferences, QDBusConnection::connectToBus(m_address, u"lonely"_s));
        ThemeFollower offBus(preferences, QDBusConnection(u"no bus"_s));
        QSignalSpy changed(&onBus, &ThemeFollower::lookChanged);
        // Long enough for the bus to say that no portal is there.
        QTest::qWait(500);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(onBus.look(), Theme::Look::dark);
        QCOMPARE(offBus.look(), Theme::Look::dark);
        QCOMPARE(applicationLook(), Theme::Look::dark);
        QDBusConnection::disconnectFromBus(u"lonely"_s);
    }
};

QTEST_MAIN(ThemeFollowerTest)
#include "tst_themefollower.moc"
