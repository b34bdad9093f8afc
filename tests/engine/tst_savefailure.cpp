// SPDX-License-Identifier: GPL-3.0-or-later
// Saves on a really full file system: the queue file keeps the last good queue byte for byte and the
// notice says why, for a save on the main thread, on the writer thread and at quit.
#include "EngineFixture.h"

#include "core/Languages.h"

#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QList<VideoJob> queueOf(int count, qsizetype logLength)
{
    QList<VideoJob> jobs;
    for (int i = 0; i < count; ++i) {
        auto job = VideoJob::create(u"https://example.org/%1"_s.arg(i), u"Vidéo %1"_s.arg(i), u"best"_s,
                                    u"MP4"_s, u"/tmp/x"_s);
        job.state = JobState::failed;
        job.log = QString(logLength, QChar(u'a' + i % 26));
        jobs << job;
    }
    return jobs;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SaveFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setCurrentLanguage(u"fr"_s);
    }

    void cleanupTestCase() { setCurrentLanguage({}); }

    void fullDiskKeepsTheLastGoodFile_data()
    {
        QTest::addColumn<int>("logLength");
        QTest::addColumn<bool>("quit");
        // 40 logs of 16,000 characters go to the writer thread; 40 empty ones are written at once.
        QTest::newRow("main thread, change") << 0 << false;
        QTest::newRow("main thread, quit") << 0 << true;
        QTest::newRow("writer thread, change") << 16000 << false;
        QTest::newRow("writer thread, quit") << 16000 << true;
    }

    void fullDiskKeepsTheLastGoodFile()
    {
        QFETCH(int, logLength);
        QFETCH(bool, quit);
        StoreFixture fixture;
        const auto folder = QFileInfo(fixture.queuePath()).path();
        QVERIFY(QDir().mkpath(folder));
        const PrivateTmpfs tmpfs(folder, 2048);
        if (!tmpfs.error().isEmpty())
            QSKIP(qPrintable(tmpfs.error()));
        QCOMPARE(writeQueueFile(fixture.queuePath(), encodeQueue(queueOf(40, logLength))), QString());
        const auto good = contents(fixture.queuePath());

        auto &store = fixture.open();
        QVERIFY(fillFileSystem(folder));
        // The store goes before the file system it writes to.
        const auto closeStore = qScopeGuard([&] { fixture.store.reset(); });
        store.queue().edit(store.queue().jobs().at(0).id, [](VideoJob &job) { job.title = u"changed"_s; });
        if (quit) {
            store.stopAll();
        } else {
            store.persistence().save();
            store.persistence().waitForSaved();
        }

        QCOMPARE(contents(fixture.queuePath()), good);
        QCOMPARE(store.queue().notice(), LF(QT_TRID_NOOP("Impossible de sauvegarder l’historique : %@"),
                                            QString::fromLocal8Bit(std::strerror(ENOSPC))));
        // Nothing half written is left beside it either.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"filler"_s, u"queue.json"_s}));

        // Once there is room again, the next save goes through.
        QVERIFY(QFile::remove(QDir(folder).filePath(u"filler"_s)));
        store.persistence().save();
        store.persistence().waitForSaved();
        QCOMPARE(fixture.saved().at(0).title, u"changed"_s);
    }
};

QTEST_GUILESS_MAIN(SaveFailureTest)
#include "tst_savefailure.moc"
