// SPDX-License-Identifier: GPL-3.0-or-later
// The queue file survives the application being killed in the middle of a save: after every kill it
// holds one complete version that was written, never nothing and never a mixture.
#include "QueueVersions.h"
#include "core/QueueFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <thread>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

class QueueCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void killedWhileSaving()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("queue.json"));
        std::mt19937 random(20261213);
        std::uniform_int_distribution<int> delayUs(0, 4000);
        quint32 next = 1;
        for (int round = 0; round < 500; ++round) {
            QProcess saver;
            saver.start(QStringLiteral(QUEUE_SAVER), {path, QString::number(next)});
            QVERIFY(saver.waitForStarted(10000));
            // From its first complete save on, a version of this round is on disk; kill it a little later.
            while (!saver.canReadLine())
                QVERIFY2(saver.waitForReadyRead(10000), saver.readAllStandardError().constData());
            QCOMPARE(saver.readLine(), QByteArray("SAVED\n"));
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(10000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto bytes = file.readAll();
            const auto jobs = decodeQueue(bytes);
            QVERIFY2(
                jobs.has_value(),
                qPrintable(
                    QStringLiteral("round %1: %2 bytes that do not parse").arg(round).arg(bytes.size())));
            const auto version = versionOf(*jobs);
            QVERIFY2(version >= next, qPrintable(QStringLiteral("round %1: version %2 is older than %3")
                                                     .arg(round)
                                                     .arg(version)
                                                     .arg(next)));
            QCOMPARE(bytes, encodeQueue(queueVersion(version)));
            next = version + 1;
        }
        // A kill between the temporary file getting its name and replacing the queue leaves that
        // temporary behind; it is never read, and counted here for the record.
        const auto left = QDir(dir.path())
                              .entryList(QDir::Files | QDir::Hidden)
                              .filter(QRegularExpression(u"^(?!queue\\.json$)"_s));
        qInfo("500 kills survived, versions 1 to %u committed, %lld temporary files left: %s", next - 1,
              qlonglong(left.size()), qPrintable(left.join(u' ')));
    }

    // A file size limit makes the write fail part way, as a full disk does: the save reports it and the
    // file keeps the previous queue.
    void writeCutShortKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("queue.json"));
        const auto previous = encodeQueue(queueVersion(1));
        QCOMPARE(writeQueueFile(path, previous), QString());
        QVERIFY(encodeQueue(queueVersion(39)).size() > 4 * 4096);

        QProcess saver;
        saver.setChildProcessModifier([] {
            // Past the limit, write() fails with EFBIG instead of the process being ended by SIGXFSZ.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        saver.start(QStringLiteral(QUEUE_SAVER), {path, QStringLiteral("39"), QStringLiteral("once")});
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(saver.readAllStandardOutput()),
                 QString::fromLocal8Bit(std::strerror(EFBIG)));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), previous);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"queue.json"_s});
    }
};

QTEST_GUILESS_MAIN(QueueCrashTest)
#include "tst_queuecrash.moc"
