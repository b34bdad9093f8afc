// SPDX-License-Identifier: GPL-3.0-or-later
// The history page: its rows and actions as a screen reader and the keyboard reach them, in Arabic
// (right to left), and the page in the window, beside a queue that comes and goes.
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "library/Library.h"
#include "ui/HistoryModel.h"
#include "ui/HistoryView.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Lets a job of `link` end finished in `queue`, its file in `folder`, made there when `exists`.
void finish(JobQueue &queue, const QString &link, const QString &title, const QString &folder, bool exists)
{
    // Adds one 1080 MP4 job into `folder`, named by title and id.
    queue.add({{link, title}}, {u"1080"_s, u"MP4"_s, folder, {}, {}, FileNaming::titleAndId});
    // The file is the title plus .mp4 in the folder. Later checks expect exactly this path.
    const auto file = QDir(folder).filePath(title + u".mp4"_s);
    // When `exists` is false, the path points to nothing, which gives the history a download whose
    // file is gone.
    if (exists) {
        QFile made(file);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.write("data");
    }
    // The job just added is the queue's last. Marking it finished with its file is what the
    // library records from a queue it follows.
    queue.edit(queue.jobs().constLast().id, [&](VideoJob &job) {
        job.file = file;
        job.state = JobState::finished;
    });
}

// Returns the first push button under `root` with that accessible name, or nullptr.
QPushButton *button(QWidget &root, const QString &name)
{
    const auto buttons = root.findChildren<QPushButton *>();
    for (auto *candidate : buttons) {
        if (candidate->accessibleName() == name)
            return candidate;
    }
    return nullptr;
}

} // namespace

class HistoryViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Test mode keeps QStandardPaths lookups away from the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each test, so a test that switches to Arabic leaves French behind.
    void cleanup() { setCurrentLanguage(u"fr"_s); }

    void keyboardAndScreenReaderInArabic()
    {
        setCurrentLanguage(u"ar"_s);
        QTemporaryDir dir;
        Library library(dir.filePath(u"library.sqlite"_s));
        JobQueue queue(LoadedQueue{});
        // From here on, each finished job is recorded. Recording is asynchronous, so the count is
        // polled.
        library.follow(queue);
        finish(queue, u"https://youtu.be/aaaaaaaaaaa"_s, u"Nuit étoilée"_s, dir.path(), true);
        finish(queue, u"https://vimeo.com/2"_s, u"أغنية الصيف"_s, dir.path(), false);
        finish(queue, u"https://dai.ly/x8abc12"_s, u"Été indien"_s, dir.path(), true);
        QTRY_COMPARE(library.entries().size(), 3);

        HistoryView view(library);
        view.setLayoutDirection(Qt::RightToLeft);
        view.resize(900, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *list = view.list();
        // The view fills its model after being shown, so the row count is waited for.
        QTRY_COMPARE(list->model()->rowCount(), 3);

        // The reader: a named list of named rows, newest first, and named buttons.
        auto *readList = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(readList->role(), QAccessible::List);
        QCOMPARE(readList->text(QAccessible::Name), u"السجل"_s);
        QCOMPARE(readList->childCount(), 3);
        auto *first = readList->child(0);
        QCOMPARE(first->role(), QAccessible::ListItem);
        // Newest first: the third finished download is row 0. Its name starts with the title, then
        // the link's host.
        QVERIFY(first->text(QAccessible::Name).startsWith(u"Été indien, dai.ly · "_s));
        // The part before the first comma is the title, here the Arabic one in row 1.
        QCOMPARE(readList->child(1)->text(QAccessible::Name).section(u',', 0, 0), u"أغنية الصيف"_s);
        for (const auto *name : {"فتح", "إظهار في المجلد", "تنزيل مرة أخرى", "إزالة من السجل"}) {
            auto *pushButton = button(view, QString::fromUtf8(name));
            QVERIFY2(pushButton, name);
            QCOMPARE(QAccessible::queryAccessibleInterface(pushButton)->role(), QAccessible::PushButton);
        }
        auto *field = view.searchField();
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), u"البحث في السجل"_s);
        // Right to left: the title leads on the right, the field follows to its left.
        QVERIFY(field->geometry().right() < view.findChild<QLabel *>()->geometry().left());

        QSignalSpy opened(&view, &HistoryView::openRequested);
        QSignalSpy shown(&view, &HistoryView::showFileRequested);
        QSignalSpy again(&view, &HistoryView::downloadAgainRequested);
        QSignalSpy removed(&view, &HistoryView::removeRequested);

        // Typed without accents or case, then Down into what it found.
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        field->setFocus();
        // "ETE" matches "Été indien" only, since the search ignores case and accents.
        QTest::keyClicks(field, u"ETE"_s);
        QTRY_COMPARE(list->model()->rowCount(), 1);
        // Down from the field moves the focus into the list, onto its first row.
        QTest::keyClick(field, Qt::Key_Down);
        QVERIFY(list->hasFocus());
        QCOMPARE(list->currentIndex().row(), 0);
        // Return opens, Ctrl+Return shows the file, Ctrl+R downloads again and Delete removes,
        // each acting on the current row.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().constFirst().toString(), dir.filePath(u"Été indien.mp4"_s));
        QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(shown.size(), 1);
        QTest::keyClick(list, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.constFirst().constFirst().value<HistoryEntry>().link, u"https://dai.ly/x8abc12"_s);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(removed.size(), 1);
        // The removal carries a list of ids. entries() ends with the newest download, the row the
        // view shows first.
        QCOMPARE(removed.constFirst().constFirst().value<QList<qint64>>(),
                 QList<qint64>{library.entries().constLast().id});

        // A file that is gone: it can neither be opened nor shown, and both buttons say why.
        field->clear();
        QTRY_COMPARE(list->model()->rowCount(), 3);
        list->setFocus();
        // Row 1 is the Vimeo download whose file was never made.
        list->setCurrentIndex(list->model()->index(1, 0));
        auto *open = button(view, u"فتح"_s);
        QVERIFY(!open->isEnabled());
        QVERIFY(!button(view, u"إظهار في المجلد"_s)->isEnabled());
        QVERIFY(button(view, u"تنزيل مرة أخرى"_s)->isEnabled());
        // The disabled button's description gives the reason to a screen reader.
        QCOMPARE(QAccessible::queryAccessibleInterface(open)->text(QAccessible::Description),
                 u"الملف غير موجود"_s);
        QVERIFY(QAccessible::queryAccessibleInterface(open)->state().disabled);
        QTest::keyClick(list, Qt::Key_Return);
        // Return on a missing file opens nothing, so the count stays at one.
        QCOMPARE(opened.size(), 1);
        // Every action is in the context menu too, with its key.
        QStringList actions;
        // Each list action's text and shortcut are joined with a space, for comparison in order.
        for (const auto *action : list->actions())
            actions << action->text() + u" "_s + action->shortcut().toString();
        QCOMPARE(actions, (QStringList{u"فتح Return"_s, u"إظهار في المجلد Ctrl+Return"_s,
                                       u"تنزيل مرة أخرى Ctrl+R"_s, u"إزالة من السجل Del"_s}));
    }

    // Until the worker has read the file, the page says it reads rather than that nothing ever finished.
    void readingIsNotEmpty()
    {
        QTemporaryDir dir;
        {
            Library library(dir.filePath(u"library.sqlite"_s));
            JobQueue queue(LoadedQueue{});
            library.follow(queue);
            finish(queue, u"https://vimeo.com/3"_s, u"Titre"_s, dir.path(), true);
            QTRY_COMPARE(library.entries().size(), 1);
        }
        Library library(dir.filePath(u"library.sqlite"_s));
        HistoryView view(library);
        const auto shown = [&view] {
            QStringList texts;
            for (const auto *label : view.findChildren<QLabel *>()) {
                if (label->isVisibleTo(&view) && !label->text().isEmpty())
                    texts << label->text();
            }
            return texts;
        };
        // Right after construction, the reading message is visible.
        QVERIFY(shown().contains(L("Lecture de l’historique…")));
        QTRY_COMPARE(view.list()->model()->rowCount(), 1);
        QVERIFY(!shown().contains(L("Lecture de l’historique…")));
        // Once loaded, neither the reading message nor the empty message is shown.
        QVERIFY(!shown().contains(L("Aucun téléchargement terminé pour l’instant.")));
    }

    // Finished in the queue, the download is in the history, which clearing the queue leaves whole;
    // queued again, it says it was downloaded before; the history gives it back to the queue.
    void historyOutlivesTheQueue()
    {
        QTemporaryDir dir;
        Preferences preferences(dir.filePath(u"Lumatrek.conf"_s));
        preferences.setFolder(dir.path());
        QStringList openedFiles;
        // Only the first callback is given a body: it records each opened URL as a local path and
        // reports success.
        MainWindow window(QueueLoad(dir.filePath(u"queue.json"_s)), {}, preferences,
                          DesktopActions{[&](const QUrl &url) {
                                             openedFiles << url.toLocalFile();
                                             return true;
                                         },
                                         [](QWidget *, const QString &) { return QString(); },
                                         [](const QString &) {},
                                         {},
                                         [](QWidget *) { return QString(); }});
        window.show();
        auto &queue = window.store().queue();
        QSignalSpy recorded(&window.library(), &Library::recorded);
        finish(queue, u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s, u"Nuit étoilée"_s, dir.path(), true);
        // Waits until the library has recorded the finished download.
        QVERIFY(recorded.wait());
        // Clearing the finished jobs empties the queue. The history must still hold the entry.
        window.store().removeFinished();
        QVERIFY(queue.jobs().isEmpty());

        QAbstractButton *entry = nullptr;
        const auto buttons = window.findChildren<QAbstractButton *>();
        for (auto *candidate : buttons) {
            // The history page is reached through a button named Historique, which a screen reader
            // hears as a radio button.
            if (candidate->accessibleName() == L("Historique"))
                entry = candidate;
        }
        QVERIFY(entry);
        QCOMPARE(QAccessible::queryAccessibleInterface(entry)->role(), QAccessible::RadioButton);
        entry->click();
        auto *history = window.findChild<HistoryView *>();
        QVERIFY(history->isVisible());
        QTRY_COMPARE(history->list()->model()->rowCount(), 1);

        // The short youtu.be link names the same video as the watch link recorded earlier, so the
        // notice counts it as already downloaded.
        window.addLinks({u"https://youtu.be/dQw4w9WgXcQ"_s, u"https://vimeo.com/5"_s});
        QCOMPARE(queue.jobs().size(), 2);
        QCOMPARE(queue.notice(), u"2 lien(s) ajouté(s) · 1 déjà téléchargée(s)"_s);

        history->list()->setCurrentIndex(history->list()->model()->index(0, 0));
        button(*history, L("Ouvrir"))->click();
        QCOMPARE(openedFiles, QStringList{dir.filePath(u"Nuit étoilée.mp4"_s)});
        // The first queued job is cancelled before download again. Download again then appends a
        // third job with the history's link and title.
        window.store().queue().edit(queue.jobs().at(0).id,
                                    [](VideoJob &job) { job.state = JobState::cancelled; });
        button(*history, L("Télécharger de nouveau"))->click();
        QCOMPARE(queue.jobs().size(), 3);
        QCOMPARE(queue.jobs().constLast().url, u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s);
        QCOMPARE(queue.jobs().constLast().title, u"Nuit étoilée"_s);

        button(*history, L("Retirer de l’historique"))->click();
        QTRY_COMPARE(history->list()->model()->rowCount(), 0);
        // After removal, the video is no longer taken as downloaded, even through its short link.
        QVERIFY(!window.library().isDownloaded(u"https://youtu.be/dQw4w9WgXcQ"_s));
    }
};

// A full application is needed for the main window and its widgets.
QTEST_MAIN(HistoryViewTest)
#include "tst_historyview.moc"
