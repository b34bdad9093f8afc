// SPDX-License-Identifier: GPL-3.0-or-later
// The inhibitor lock against a logind of our own, on a bus of the test's own: real downloads (of the
// fake yt-dlp) start and end, and the lock is seen from logind's side, as the end of a pipe.
#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/DownloadActivity.h"
#include "engine/EngineFixture.h"
#include "ui/SleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const auto logindService = u"org.freedesktop.login1"_s;

// What logind does with Inhibit: a pipe whose write end goes to the caller; the lock holds until every
// copy of it is closed, which its read end sees as a hang-up.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    struct Lock
    {
        QStringList arguments;
        int readEnd = -1;
    };
    QList<Lock> locks;
    // While set, requests wait for answer() rather than being answered at once, or are refused.
    bool answerLater = false;
    bool refuse = false;
    QList<QDBusMessage> waiting;
    int requests = 0;

    ~FakeLogind() override
    {
        for (const auto &lock : std::as_const(locks))
            ::close(lock.readEnd);
    }

    bool held(qsizetype index) const
    {
        pollfd end{locks.at(index).readEnd, POLLIN, 0};
        return ::poll(&end, 1, 0) == 0;
    }

    int heldCount() const
    {
        int count = 0;
        for (qsizetype i = 0; i < locks.size(); ++i)
            count += held(i);
        return count;
    }

    void answer(const QDBusConnection &bus)
    {
        for (const auto &request : std::as_const(waiting))
            bus.send(request.createReply(QVariant::fromValue(newLock(request.arguments()))));
        waiting.clear();
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &, const QString &, const QString &, const QString &,
                                    const QDBusMessage &request)
    {
        ++requests;
        if (refuse) {
            request.setDelayedReply(true);
            QDBusConnection(u"logind"_s)
                .send(
                    request.createErrorReply(u"org.freedesktop.DBus.Error.AccessDenied"_s, u"Not allowed"_s));
            return {};
        }
        if (answerLater) {
            request.setDelayedReply(true);
            waiting.append(request);
            return {};
        }
        return newLock(request.arguments());
    }

private:
    QDBusUnixFileDescriptor newLock(const QVariantList &arguments)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        QStringList texts;
        for (const auto &argument : arguments)
            texts << argument.toString();
        locks.append({texts, ends[0]});
        // The reply carries a copy; this one goes now.
        QDBusUnixFileDescriptor lock(ends[1]);
        ::close(ends[1]);
        return lock;
    }
};

} // namespace

class SleepInhibitorTest : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;

    struct Fixture
    {
        StoreFixture files;
        DownloadStore &store = files.open();
        Preferences preferences{files.dir.filePath(u"Lumatrek.conf"_s)};
        DownloadActivity activity{store.queue()};
    };

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setCurrentLanguage(u"fr"_s);
        const auto daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is missing (Debian package dbus-daemon)");
        // A bus like the system's, reached by its address alone.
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

    // One lock from the first download to start until the last one ends, whatever runs in between.
    void heldFromTheFirstStartToTheLastEnd()
    {
        FakeLogind logind;
        auto service = QDBusConnection::connectToBus(m_address, u"logind"_s);
        QVERIFY(
            service.registerObject(u"/org/freedesktop/login1"_s, &logind, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(logindService));
        Fixture f;
        SleepInhibitor inhibitor(f.activity, f.preferences,
                                 QDBusConnection::connectToBus(m_address, u"client"_s));
        f.store.scheduler().setParallel(2);
        f.files.add(fakeLink(u"first"_s, {u"wait=first-go"_s}));
        f.files.add(fakeLink(u"second"_s, {u"wait=second-go"_s}));
        f.files.add(fakeLink(u"third"_s, {u"wait=third-go"_s}));
        QTest::qWait(200);
        QCOMPARE(logind.locks.size(), 0);

        f.store.start();
        QTRY_VERIFY(inhibitor.held());
        QCOMPARE(logind.locks.size(), 1);
        QCOMPARE(logind.locks.first().arguments,
                 (QStringList{u"sleep"_s, u"Lumatrek"_s, u"Téléchargements en cours"_s, u"block"_s}));
        QVERIFY(logind.held(0));

        // The third takes the place of the first; the lock stays the same.
        f.files.release(u"first-go"_s);
        QTRY_COMPARE(f.store.queue().jobs().first().state, JobState::finished);
        QTRY_COMPARE(f.activity.running(), 2);
        f.files.release(u"second-go"_s);
        QTRY_COMPARE(f.activity.running(), 1);
        QVERIFY(logind.held(0));
        f.files.release(u"third-go"_s);
        QTRY_COMPARE(f.activity.running(), 0);
        QTRY_VERIFY(!logind.held(0));
        QVERIFY(!inhibitor.held());
        QCOMPARE(logind.locks.size(), 1);

        // Downloads started again take a new lock.
        f.files.add(fakeLink(u"fourth"_s, {u"wait=fourth-go"_s}));
        f.store.start();
        QTRY_COMPARE(logind.heldCount(), 1);
        QCOMPARE(logind.locks.size(), 2);
        f.files.release(u"fourth-go"_s);
        QTRY_COMPARE(logind.heldCount(), 0);
        service.unregisterService(logindService);
        QDBusConnection::disconnectFromBus(u"logind"_s);
        QDBusConnection::disconnectFromBus(u"client"_s);
    }

    // A cancel that stops the last download lets the lock go; so does a cancel that comes while logind
    // has not answered yet, once it answers.
    void releasedAtCancel_data()
    {
        QTest::addColumn<bool>("answerLater");
        QTest::newRow("lock held") << false;
        QTest::newRow("lock on its way") << true;
    }

    void releasedAtCancel()
    {
        QFETCH(bool, answerLater);
        FakeLogind logind;
        logind.answerLater = answerLater;
        auto service = QDBusConnection::connectToBus(m_address, u"logind"_s);
        QVERIFY(
            service.registerObject(u"/org/freedesktop/login1"_s, &logind, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(logindService));
        Fixture f;
        SleepInhibitor inhibitor(f.activity, f.preferences,
                                 QDBusConnection::connectToBus(m_address, u"client"_s));
        const auto id = f.files.add(fakeLink(u"long"_s, {u"wait=never"_s}));
        f.store.start();
        if (answerLater) {
            QTRY_COMPARE(logind.waiting.size(), 1);
        } else {
            QTRY_VERIFY(inhibitor.held());
        }
        f.store.cancel(id);
        QTRY_COMPARE(f.store.queue().jobs().first().state, JobState::cancelled);
        logind.answer(service);
        QTRY_COMPARE(logind.locks.size(), 1);
        QTRY_VERIFY(!logind.held(0));
        QVERIFY(!inhibitor.held());
        service.unregisterService(logindService);
        QDBusConnection::disconnectFromBus(u"logind"_s);
        QDBusConnection::disconnectFromBus(u"client"_s);
    }

    // When the application quits, the lock goes at once, though the downloads are still stopping.
    void releasedAtQuit()
    {
        FakeLogind logind;
        auto service = QDBusConnection::connectToBus(m_address, u"logind"_s);
        QVERIFY(
            service.registerObject(u"/org/freedesktop/login1"_s, &logind, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(logindService));
        Fixture f;
        SleepInhibitor inhibitor(f.activity, f.preferences,
                                 QDBusConnection::connectToBus(m_address, u"client"_s));
        f.files.add(fakeLink(u"long"_s, {u"wait=never"_s}));
        f.store.start();
        QTRY_VERIFY(inhibitor.held());

        // The application's own end: its event loop is left.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!inhibitor.held());
        QTRY_VERIFY(!logind.held(0));
        QCOMPARE(f.activity.running(), 1);
        f.store.stopAll();
        service.unregisterService(logindService);
        QDBusConnection::disconnectFromBus(u"logind"_s);
        QDBusConnection::disconnectFromBus(u"client"_s);
    }

    // The preference turns it off and on, downloads running or not.
    void followsThePreference()
    {
        FakeLogind logind;
        auto service = QDBusConnection::connectToBus(m_address, u"logind"_s);
        QVERIFY(
            service.registerObject(u"/org/freedesktop/login1"_s, &logind, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(logindService));
        Fixture f;
        f.preferences.setPreventSleep(false);
        SleepInhibitor inhibitor(f.activity, f.preferences,
                                 QDBusConnection::connectToBus(m_address, u"client"_s));
        f.files.add(fakeLink(u"long"_s, {u"wait=go"_s}));
        f.store.start();
        QTRY_COMPARE(f.activity.running(), 1);
        QTest::qWait(200);
        QCOMPARE(logind.locks.size(), 0);
        f.preferences.setPreventSleep(true);
        QTRY_COMPARE(logind.heldCount(), 1);
        f.preferences.setPreventSleep(false);
        QTRY_COMPARE(logind.heldCount(), 0);
        f.preferences.setPreventSleep(true);
        QTRY_COMPARE(logind.heldCount(), 1);
        f.files.release(u"go"_s);
        QTRY_COMPARE(logind.heldCount(), 0);
        QCOMPARE(logind.locks.size(), 2);
        service.unregisterService(logindService);
        QDBusConnection::disconnectFromBus(u"logind"_s);
        QDBusConnection::disconnectFromBus(u"client"_s);
    }

    // Without logind on the bus, or without a bus, downloads run and end as they would.
    void withoutLogind()
    {
        Fixture f;
        SleepInhibitor onBus(f.activity, f.preferences,
                             QDBusConnection::connectToBus(m_address, u"lonely"_s));
        SleepInhibitor offBus(f.activity, f.preferences, QDBusConnection(u"no bus"_s));
        f.files.add(fakeLink(u"first"_s, {u"wait=first-go"_s}));
        f.store.start();
        QTRY_COMPARE(f.activity.running(), 1);
        QTest::qWait(200);
        f.files.release(u"first-go"_s);
        QTRY_COMPARE(f.store.queue().jobs().last().state, JobState::finished);
        QVERIFY(!onBus.held());
        QVERIFY(!offBus.held());
        QDBusConnection::disconnectFromBus(u"lonely"_s);
    }

    // A logind that refuses is not asked again at every change of the queue while downloads run.
    void aRefusalHoldsWhileDownloadsRun()
    {
        FakeLogind logind;
        logind.refuse = true;
        auto service = QDBusConnection::connectToBus(m_address, u"logind"_s);
        QVERIFY(
            service.registerObject(u"/org/freedesktop/login1"_s, &logind, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(logindService));
        Fixture f;
        SleepInhibitor inhibitor(f.activity, f.preferences,
                                 QDBusConnection::connectToBus(m_address, u"client"_s));
        f.store.scheduler().setParallel(2);
        f.files.add(fakeLink(u"first"_s, {u"wait=first-go"_s}));
        f.store.start();
        QTRY_COMPARE(logind.requests, 1);
        f.files.add(fakeLink(u"second"_s, {u"wait=second-go"_s}));
        f.store.start();
        QTRY_COMPARE(f.activity.running(), 2);
        f.files.release(u"first-go"_s);
        QTRY_COMPARE(f.activity.running(), 1);
        QTest::qWait(200);
        QCOMPARE(logind.requests, 1);
        QVERIFY(!inhibitor.held());
        f.files.release(u"second-go"_s);
        QTRY_COMPARE(f.activity.running(), 0);
        service.unregisterService(logindService);
        QDBusConnection::disconnectFromBus(u"logind"_s);
        QDBusConnection::disconnectFromBus(u"client"_s);
    }
};

QTEST_MAIN(SleepInhibitorTest)
#include "tst_sleepinhibitor.moc"
