// SPDX-License-Identifier: GPL-3.0-or-later
// The counts of running and waiting downloads, followed through a real queue of the fake downloader.
#include "EngineFixture.h"
#include "core/Languages.h"
#include "engine/DownloadActivity.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class DownloadActivityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setCurrentLanguage(u"fr"_s); }
    void cleanupTestCase() { setCurrentLanguage({}); }

    // Adds, starts, ends, cancels, retries and clears move jobs between the counts; the many lines of
    // progress of a running download do not count as changes.
    void followsTheQueue()
    {
        StoreFixture f;
        auto &store = f.open();
        store.scheduler().setParallel(2);
        // The queue read at start counts at once.
        f.add(fakeLink(u"before"_s, {u"exit=0"_s}));
        DownloadActivity activity(store.queue());
        QCOMPARE(activity.waiting(), 1);
        QSignalSpy changed(&activity, &DownloadActivity::changed);

        QStringList progress;
        for (int i = 0; i < 40; ++i)
            progress << u"say=CLIP_PROGRESS:  %1.0%|1.00MiB/s|00:10"_s.arg(i);
        f.add(fakeLink(u"talkative"_s, progress + QStringList{u"wait=talkative-go"_s}));
        const auto cancelled = f.add(fakeLink(u"cancelled"_s, {u"wait=never"_s}));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(activity.summary(), u"0 en cours · 3 en attente"_s);

        store.start();
        QTRY_COMPARE(store.queue().jobs().first().state, JobState::finished);
        QTRY_COMPARE(activity.running(), 2);
        QCOMPARE(activity.waiting(), 0);
        QTRY_COMPARE(store.queue().jobs().at(1).progress, 0.39);
        const auto beforeCancel = changed.size();
        store.cancel(cancelled);
        QTRY_COMPARE(activity.running(), 1);
        QCOMPARE(changed.size(), beforeCancel + 1);
        QCOMPARE(activity.summary(), u"1 en cours · 0 en attente"_s);

        store.retry(cancelled);
        QTRY_COMPARE(activity.running(), 2);
        store.cancel(cancelled);
        f.release(u"talkative-go"_s);
        QTRY_COMPARE(activity.running(), 0);
        QCOMPARE(activity.waiting(), 0);
        const auto beforeClear = changed.size();
        store.removeFinished();
        QCOMPARE(changed.size(), beforeClear);
    }

    // Said in the language of the moment, with its digits.
    void summary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French") << u"fr"_s << u"2 en cours · 5 en attente"_s;
        QTest::newRow("English") << u"en"_s << u"2 downloading · 5 waiting"_s;
        QTest::newRow("Arabic") << u"ar"_s << u"٢ قيد التنزيل · ٥ في الانتظار"_s;
    }

    void summary()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        StoreFixture f;
        auto &store = f.open();
        store.scheduler().setParallel(2);
        for (int i = 0; i < 7; ++i)
            f.add(fakeLink(u"job%1"_s.arg(i), {u"wait=never"_s}));
        DownloadActivity activity(store.queue());
        store.start();
        QTRY_COMPARE(activity.running(), 2);
        setCurrentLanguage(language);
        QCOMPARE(activity.summary(), expected);
        setCurrentLanguage(u"fr"_s);
        store.stopAll();
        QTRY_VERIFY(store.scheduler().runCount() == 0);
    }
};

QTEST_GUILESS_MAIN(DownloadActivityTest)
#include "tst_downloadactivity.moc"
