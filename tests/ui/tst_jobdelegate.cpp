// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Languages.h"
#include "engine/DownloadStore.h"
#include "ui/JobDelegate.h"
#include "ui/JobListModel.h"
#include "ui/JobListView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

// Each test builds a store with one job, a model over its queue and a shown JobListView, then
// drives the view the way a user does. All store files go in one temporary folder that lives as
// long as the test object, so each test names its own file.
class JobDelegateTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Test mode keeps QStandardPaths away from the user's own folders for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // What a user finds by pointing at and clicking each icon of a row, in the order seen on screen.
    void rowButtonsByState_data()
    {
        // Each row gives the state of the only job, the layout direction and the signal names
        // expected from left to right on screen.
        QTest::addColumn<JobState>("state");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QStringList>("buttons");
        const auto cancel = QStringLiteral("cancel");
        const auto retry = QStringLiteral("retry");
        const auto showFile = QStringLiteral("showFile");
        const auto details = QStringLiteral("details");
        // Waiting and downloading offer cancel, finished offers showFile, failed and cancelled
        // offer retry, and every state keeps details.
        QTest::newRow("waiting") << JobState::waiting << Qt::LeftToRight << QStringList{cancel, details};
        QTest::newRow("downloading") << JobState::downloading << Qt::LeftToRight
                                     << QStringList{cancel, details};
        QTest::newRow("finished") << JobState::finished << Qt::LeftToRight << QStringList{showFile, details};
        QTest::newRow("failed") << JobState::failed << Qt::LeftToRight << QStringList{retry, details};
        QTest::newRow("cancelled") << JobState::cancelled << Qt::LeftToRight << QStringList{retry, details};
        // Mirrored: in right-to-left layout details sits at the left edge and the state's own
        // button at the right.
        QTest::newRow("waiting, right to left")
            << JobState::waiting << Qt::RightToLeft << QStringList{details, cancel};
        QTest::newRow("failed, right to left")
            << JobState::failed << Qt::RightToLeft << QStringList{details, retry};
    }

    void rowButtonsByState()
    {
        QFETCH(JobState, state);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QStringList, buttons);

        ToolContext tools{QStringList()};
        // One store file per data tag, so no row reloads another row's queue from the shared
        // folder.
        DownloadStore store(
            m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".json")), tools);
        store.add(QStringLiteral("https://example.org/v/1"),
                  {QStringLiteral("best"), QStringLiteral("MP4"), m_dir.path(), {}, {}});
        const auto id = store.queue().jobs().first().id;
        store.queue().edit(id, [&](VideoJob &job) { job.state = state; });
        JobListModel model(&store.queue());
        JobListView view;
        view.setLayoutDirection(direction);
        view.setModel(&model);
        view.resize(720, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Spies on the four request signals; they are heap-allocated to live in the hash and are
        // freed by the scope guard on every exit, including a failing check that returns early.
        auto *delegate = view.jobDelegate();
        const QHash<QString, QSignalSpy *> spies{
            {QStringLiteral("cancel"), new QSignalSpy(delegate, &JobDelegate::cancelRequested)},
            {QStringLiteral("retry"), new QSignalSpy(delegate, &JobDelegate::retryRequested)},
            {QStringLiteral("showFile"), new QSignalSpy(delegate, &JobDelegate::showFileRequested)},
            {QStringLiteral("details"), new QSignalSpy(delegate, &JobDelegate::detailsRequested)},
        };
        const auto cleanup = qScopeGuard([&] { qDeleteAll(spies); });
        // The signals since the last call, each for the row's job.
        const auto emitted = [&] {
            QStringList names;
            for (auto it = spies.cbegin(); it != spies.cend(); ++it) {
                for (const auto &arguments : std::as_const(*it.value()))
                    names << (arguments.at(0).toUuid() == id ? it.key() : QStringLiteral("another job"));
                it.value()->clear();
            }
            return names;
        };

        const auto index = model.index(0);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = view.visualRect(index);
        // buttons() returns action and rectangle pairs for the row; sorting by left edge gives
        // screen order whatever order the delegate lists them in, which is what makes the
        // right-to-left rows come out reversed.
        auto painted = delegate->buttons(option, index);
        std::sort(painted.begin(), painted.end(),
                  [](const auto &a, const auto &b) { return a.second.left() < b.second.left(); });

        QStringList found;
        for (const auto &[action, rect] : std::as_const(painted)) {
            // The button must lie inside its row, so a click at its centre reaches this row and no
            // other.
            QVERIFY(option.rect.contains(rect));
            const auto centre = rect.center();
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
            const auto names = emitted();
            // One click, one signal: none means a dead button, two mean overlapping hit areas.
            QCOMPARE(names.size(), 1);
            found << names.first();

            // A tooltip event at the same point; ShowFile must show no tip, and every other button
            // must show exactly JobDelegate::tip for its action.
            QHelpEvent help(QEvent::ToolTip, centre, view.viewport()->mapToGlobal(centre));
            QCoreApplication::sendEvent(view.viewport(), &help);
            const auto tip = QToolTip::isVisible() ? QToolTip::text() : QString();
            if (action == JobDelegate::Action::ShowFile)
                QVERIFY(tip.isEmpty());
            else
                QCOMPARE(tip, JobDelegate::tip(action));
            QVERIFY(!tip.isEmpty() || action == JobDelegate::Action::ShowFile);
        }
        QCOMPARE(found, buttons);

        // The badge and the text are not buttons.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, option.rect.center());
        // A point 40 pixels right and down from the row's leading corner, mirrored by visualPos in
        // right-to-left, must emit nothing either.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          QStyle::visualPos(direction, option.rect, option.rect.topLeft() + QPoint(40, 40)));
        QCOMPARE(emitted(), QStringList());

        // Delete cancels the current row, where the row offers a cancel.
        view.setFocus();
        // Focus and the current index let the key reach the view and act on this row; rows without
        // a cancel button must emit nothing.
        view.setCurrentIndex(index);
        QTest::keyClick(&view, Qt::Key_Delete);
        QCOMPARE(emitted(), buttons.contains(QStringLiteral("cancel")) ? QStringList{QStringLiteral("cancel")}
                                                                       : QStringList());
    }

    // A row is painted in the colours of its view's palette, as every widget is: a changed accent reaches
    // the badge, the buttons and the progress bar.
    void rowsFollowThePalette()
    {
        // One downloading job, so the row paints its badge, buttons and progress bar.
        ToolContext tools{QStringList()};
        DownloadStore store(m_dir.filePath(QStringLiteral("palette.json")), tools);
        store.add(QStringLiteral("https://example.org/v/1"),
                  {QStringLiteral("best"), QStringLiteral("MP4"), m_dir.path(), {}, {}});
        store.queue().edit(store.queue().jobs().first().id, [](VideoJob &job) {
            job.state = JobState::downloading;
            // Progress 1 fills the bar across the row, which the lower bound below relies on.
            job.progress = 1;
        });
        JobListModel model(&store.queue());
        JobListView view;
        view.setModel(&model);
        view.resize(720, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Counts pixels of the first row's grab whose RGB equals the colour exactly; QColor::rgb()
        // is opaque, so alpha plays no part.
        const auto pixelsOf = [&](const QColor &colour) {
            const auto image = view.viewport()->grab(view.visualRect(model.index(0))).toImage();
            qsizetype count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y).rgb() == colour.rgb();
            }
            return count;
        };
        // Two accents in turn, so a pass cannot come from a colour that is painted anyway.
        for (const QColor accent : {QColor(255, 0, 0), QColor(0, 0, 255)}) {
            auto palette = view.palette();
            palette.setColor(QPalette::Highlight, accent);
            view.setPalette(palette);
            // At least the full progress bar, a line across the row.
            QCOMPARE_GT(pixelsOf(accent), view.visualRect(model.index(0)).width() / 2);
        }
    }

    // The context menu opened from the keyboard on a failed job must list its actions and run the
    // chosen one on that job.
    void contextMenuOffersTheRowsActions()
    {
        ToolContext tools{QStringList()};
        DownloadStore store(m_dir.filePath(QStringLiteral("menu.json")), tools);
        store.add(QStringLiteral("https://example.org/v/1"),
                  {QStringLiteral("best"), QStringLiteral("MP4"), m_dir.path(), {}, {}});
        store.queue().edit(store.queue().jobs().first().id,
                           [](VideoJob &job) { job.state = JobState::failed; });
        JobListModel model(&store.queue());
        JobListView view;
        view.setModel(&model);
        view.resize(720, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy retried(view.jobDelegate(), &JobDelegate::retryRequested);

        QStringList offered;
        // Queued with a zero timer, so it runs from the event loop once the menu is open; with no
        // active popup it does nothing, offered stays empty and the comparison below fails.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            const auto actions = menu->actions();
            for (auto *action : actions)
                offered << action->text();
            // Triggering the first entry, then closing the menu, ends the popup so that sendEvent
            // can return.
            actions.first()->trigger();
            menu->close();
        });
        // The menu key: the menu opens on the current row.
        view.setCurrentIndex(model.index(0));
        // Keyboard reason with a point inside the viewport; the menu is expected on the current
        // row set just above.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                view.viewport()->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(view.viewport(), &event);

        // For a failed job: retry, details, then formats; the first entry must emit retryRequested
        // once, carrying the job's id.
        QCOMPARE(offered, (QStringList{L("Réessayer"), L("Voir les détails"), L("Choisir les formats…")}));
        QCOMPARE(retried.size(), 1);
        QCOMPARE(retried.first().first().toUuid(), store.queue().jobs().first().id);
    }

    void tipsAreTranslated()
    {
        // Each tip equals the lookup of its French source text through L; ShowFile has no tip, as
        // the hover check above also requires.
        QCOMPARE(JobDelegate::tip(JobDelegate::Action::Cancel), L("Annuler"));
        QCOMPARE(JobDelegate::tip(JobDelegate::Action::Retry), L("Réessayer"));
        QCOMPARE(JobDelegate::tip(JobDelegate::Action::Details), L("Voir les détails"));
        QVERIFY(JobDelegate::tip(JobDelegate::Action::ShowFile).isEmpty());
    }
};

QTEST_MAIN(JobDelegateTest)
#include "tst_jobdelegate.moc"
