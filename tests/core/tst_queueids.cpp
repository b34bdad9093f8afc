// SPDX-License-Identifier: GPL-3.0-or-later
// A queue file in which two jobs share an id is refused as a whole: the store keys jobs and their
// processes by id, and its scheduler would start the same waiting job again and again.
#include "core/QueueFile.h"

#include <QStandardPaths>
#include <QTest>

class QueueIdsTest : public QObject
{
    Q_OBJECT

    static QByteArray jobText(const QString &id, const QString &url)
    {
        auto job = VideoJob::create(url, QStringLiteral("t"), QStringLiteral("best"), QStringLiteral("MP4"),
                                    QStringLiteral("/tmp"));
        return encodeQueue({job}).replace(idText(job.id).toLatin1(), id.toLatin1()).chopped(1).sliced(1);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void sharedIds_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("accepted");

        const auto id = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
        QTest::newRow("one id twice") << id << id << false;
        QTest::newRow("one id in both letter cases") << id << id.toLower() << false;
        QTest::newRow("ids one digit apart")
            << id << QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FE") << true;
    }

    void sharedIds()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, accepted);
        const auto file = '[' + jobText(first, QStringLiteral("https://a.b/1")) + ',' +
                          jobText(second, QStringLiteral("https://a.b/2")) + ']';
        const auto jobs = decodeQueue(file);
        QCOMPARE(jobs.has_value(), accepted);
        if (accepted)
            QCOMPARE(jobs->size(), 2);
    }
};

QTEST_GUILESS_MAIN(QueueIdsTest)
#include "tst_queueids.moc"
