// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "ui/SearchResultModel.h"
#include "ui/SearchResultView.h"
#include "ui/VideoSearchSheet.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The members record what the sheet's callbacks receive, so tests can check adds, opened pages and
// downloaded-state lookups without real side effects.
class VideoSearchSheetTest : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_log = nullptr;
    // Created in init with a fake yt-dlp linked in, and deleted in cleanup. Its context is what
    // the sheet uses to run searches.
    ToolFolder *m_tools = nullptr;
    // Each call of the add callback appends one list, so a single click on the add button shows up
    // as one entry.
    QList<QList<FoundVideo>> m_added;
    QList<QUrl> m_opened;
    // Links that the sheet's downloaded-check callback reports as already downloaded. It is
    // cleared in cleanup.
    QStringList m_downloaded;

    static void setLanguage(const QString &code) { setCurrentLanguage(code); }

    // Builds videos numbered from 1. For example, i = 2 gives "Title 2", "Channel 2", the link
    // ending in "v=v2", no thumbnail and duration "2:05"; i = 5000 gives duration "5000:05".
    static QList<FoundVideo> results(int count)
    {
        QList<FoundVideo> list;
        for (int i = 1; i <= count; ++i) {
            const auto identifier = QStringLiteral("v%1").arg(i);
            list.append({QStringLiteral("YouTube") + identifier, QStringLiteral("Title %1").arg(i),
                         QStringLiteral("Channel %1").arg(i),
                         QStringLiteral("https://www.youtube.com/watch?v=") + identifier, QUrl(),
                         QStringLiteral("%1:05").arg(i)});
        }
        return list;
    }

    std::unique_ptr<VideoSearchSheet> makeSheet()
    {
        // Callbacks in order: add appends to m_added, the downloaded check looks the link up in
        // m_downloaded, the fourth argument is null, and the opener records the URL and reports
        // success with true.
        auto sheet = std::make_unique<VideoSearchSheet>(
            [this](const QList<FoundVideo> &videos) { m_added.append(videos); }, m_tools->context(),
            [this](const QString &link) { return m_downloaded.contains(link); }, nullptr,
            [this](const QUrl &url) {
                m_opened.append(url);
                return true;
            });
        sheet->show();
        return sheet;
    }

    // Widgets hidden relative to root are skipped, so a null result also means that a control is
    // not shown on the current page.
    template<typename T> static T *named(QWidget &root, const QString &name)
    {
        const auto all = root.findChildren<T *>();
        for (auto *widget : all) {
            if (widget->accessibleName() == name && widget->isVisibleTo(&root))
                return widget;
        }
        return nullptr;
    }

    static SearchResultView *resultList(QWidget &root) { return root.findChild<SearchResultView *>(); }

    // The results shown, as assistive technology reads them.
    static int resultCount(QWidget &root)
    {
        auto *list = resultList(root);
        // A hidden list counts as zero results, whatever rows its model still holds.
        return list->isVisibleTo(&root) ? QAccessible::queryAccessibleInterface(list)->childCount() : 0;
    }

    static QAccessibleInterface *result(QWidget &root, int row)
    {
        // No bounds check: row must be below resultCount.
        return QAccessible::queryAccessibleInterface(resultList(root))->child(row);
    }

    // Ticks are read from the accessible checked state, the same state a screen reader announces.
    static bool ticked(QWidget &root, int row) { return result(root, row)->state().checked; }

    // The middle of a result's row, on its title, or its "Voir la vidéo" button at the trailing end.
    static QPoint spotOf(QWidget &root, int row, bool openButton = false)
    {
        // Posted events are delivered first, so layout work queued by showResults is done before
        // visualRect is read.
        QCoreApplication::sendPostedEvents();
        auto *list = resultList(root);
        const auto rect = list->visualRect(list->model()->index(row, 0));
        if (!openButton)
            return rect.center();
        // The trailing end is on the left in right-to-left layouts. For a row spanning x = 0 to
        // 599, left to right, the click lands at x = 599 − 25 = 574, 5 pixels above the row's
        // centre line.
        const int fromEdge = 10 + 15;
        const int y = rect.center().y() - 5;
        return {list->isRightToLeft() ? rect.left() + fromEdge : rect.right() - fromEdge, y};
    }

    static void clickResult(QWidget &root, int row, bool openButton = false)
    {
        QTest::mouseClick(resultList(root)->viewport(), Qt::LeftButton, {}, spotOf(root, row, openButton));
    }

    // Matching on the French prefix "Ajouter" means this only finds the button while the language
    // is French.
    static QPushButton *addButton(QWidget &root)
    {
        const auto all = root.findChildren<QPushButton *>();
        for (auto *button : all) {
            if (button->text().startsWith(QLatin1String("Ajouter")))
                return button;
        }
        return nullptr;
    }

    static QStringList labelTexts(QWidget &root)
    {
        QStringList texts;
        const auto all = root.findChildren<QLabel *>();
        for (auto *label : all) {
            if (label->isVisibleTo(&root))
                texts << label->text();
        }
        return texts;
    }

    // Texts of the controls and single-line labels that are narrower than their text needs, and widgets
    // squeezed below their smallest height.
    static QStringList clippedTexts(QWidget &root)
    {
        QStringList clipped;
        const auto widgets = root.findChildren<QWidget *>();
        for (auto *widget : widgets) {
            if (!widget->isVisibleTo(&root))
                continue;
            if (widget->height() < widget->minimumSizeHint().height())
                clipped << QString::fromLatin1(widget->metaObject()->className()) +
                               QStringLiteral(" squeezed");
            if (widget->width() >= widget->sizeHint().width())
                continue;
            if (auto *button = qobject_cast<QPushButton *>(widget))
                clipped << button->text();
            else if (auto *picker = qobject_cast<QComboBox *>(widget))
                clipped << picker->currentText();
            else if (auto *label = qobject_cast<QLabel *>(widget);
                     label && !label->wordWrap() &&
                     label->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored)
                clipped << label->text();
        }
        return clipped;
    }

    // The fake yt-dlp writes to events.log in the folder named by FAKE_YTDLP_LOG. The event must
    // equal a whole line, and a log that does not exist yet gives false.
    bool logged(const QString &event) const
    {
        QFile file(m_log->filePath(QStringLiteral("events.log")));
        return file.open(QIODevice::ReadOnly) &&
               QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).contains(event);
    }

private slots:
    // Standard-paths test mode keeps the sheet away from the user's real data and configuration
    // locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test: French, a fresh log folder, and a fresh tool folder with the fake
    // yt-dlp. The environment variable tells the fake where to log.
    void init()
    {
        setLanguage(QStringLiteral("fr"));
        m_added.clear();
        m_opened.clear();
        m_log = new QTemporaryDir;
        m_tools = new ToolFolder;
        QVERIFY(m_tools->link(QStringLiteral("yt-dlp"), testsDir() + QStringLiteral("/search/fake-yt-dlp")));
        qputenv("FAKE_YTDLP_LOG", m_log->path().toUtf8());
    }

    void cleanup()
    {
        m_downloaded.clear();
        delete m_tools;
        delete m_log;
    }

    void tickedResultsGoBackInTheirListOrder()
    {
        bool shownWhileAdding = false;
        VideoSearchSheet *raw = nullptr;
        // raw is set right after construction. The add callback only runs once Add is clicked,
        // long after that, so raw is never null inside it.
        auto sheet = std::make_unique<VideoSearchSheet>(
            [&](const QList<FoundVideo> &videos) {
                m_added.append(videos);
                shownWhileAdding = raw->isVisible();
            },
            m_tools->context(), [](const QString &) { return false; }, nullptr,
            [](const QUrl &) { return true; });
        raw = sheet.get();
        sheet->show();
        const auto shown = results(4);
        sheet->showResults(shown);
        QCOMPARE(resultCount(*sheet), 4);
        // Row 2 is ticked before row 0, yet the callback must receive them in list order:
        // shown[0], then shown[2].
        clickResult(*sheet, 2);
        clickResult(*sheet, 0);
        QVERIFY(ticked(*sheet, 0) && ticked(*sheet, 2) && !ticked(*sheet, 1));
        auto *add = addButton(*sheet);
        QCOMPARE(add->text(), QStringLiteral("Ajouter 2 vidéo(s) à la file"));
        QCOMPARE(add->accessibleName(), add->text());
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(m_added, (QList<QList<FoundVideo>>{{shown[0], shown[2]}}));
        // The sheet must still be visible while videos are being added; it closes with Accepted
        // only afterwards.
        QVERIFY(shownWhileAdding);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(sheet->result(), int(QDialog::Accepted));
    }

    void selectAndDeselectAll()
    {
        auto sheet = makeSheet();
        auto *selectAll = named<QPushButton>(*sheet, QStringLiteral("Tout sélectionner"));
        auto *deselectAll = named<QPushButton>(*sheet, QStringLiteral("Tout désélectionner"));
        QVERIFY(selectAll && deselectAll);
        // With no results, "Tout sélectionner" starts disabled.
        QVERIFY(!selectAll->isEnabled());

        sheet->showResults(results(3));
        auto *add = addButton(*sheet);
        // Showing results ticks nothing, so Add reads 0 and is disabled, as is "Tout
        // désélectionner".
        QCOMPARE(add->text(), QStringLiteral("Ajouter 0 vidéo(s) à la file"));
        QVERIFY(!add->isEnabled());
        QVERIFY(!deselectAll->isEnabled());
        QVERIFY(selectAll->isEnabled());

        QTest::mouseClick(selectAll, Qt::LeftButton);
        for (int row = 0; row < 3; ++row)
            QVERIFY(ticked(*sheet, row));
        QCOMPARE(add->text(), QStringLiteral("Ajouter 3 vidéo(s) à la file"));
        QVERIFY(add->isEnabled());
        QVERIFY(deselectAll->isEnabled());

        QTest::mouseClick(deselectAll, Qt::LeftButton);
        for (int row = 0; row < 3; ++row)
            QVERIFY(!ticked(*sheet, row));
        QCOMPARE(add->text(), QStringLiteral("Ajouter 0 vidéo(s) à la file"));
        QVERIFY(!add->isEnabled());
        QVERIFY(!deselectAll->isEnabled());
    }

    // A video downloaded before says so first on its row and is left out of "Tout sélectionner", but
    // can still be ticked by hand.
    void downloadedResultsSaySoAndStayUnticked()
    {
        auto sheet = makeSheet();
        const auto shown = results(3);
        // The link must be known before showResults, which is when the downloaded state of each
        // row is looked up.
        m_downloaded = {shown[1].url};
        sheet->showResults(shown);
        // "Déjà téléchargée" comes first on the second line of a downloaded video; a row that was
        // not downloaded has no such part.
        QCOMPARE(result(*sheet, 1)->text(QAccessible::Name),
                 QStringLiteral("Title 2, Déjà téléchargée · Channel 2 · YouTube · 2:05"));
        QCOMPARE(result(*sheet, 0)->text(QAccessible::Name),
                 QStringLiteral("Title 1, Channel 1 · YouTube · 1:05"));
        // "Tout sélectionner" skips row 1, the downloaded one, but a click still ticks it.
        QTest::mouseClick(named<QPushButton>(*sheet, QStringLiteral("Tout sélectionner")), Qt::LeftButton);
        QVERIFY(ticked(*sheet, 0) && !ticked(*sheet, 1) && ticked(*sheet, 2));
        clickResult(*sheet, 1);
        QVERIFY(ticked(*sheet, 1));
    }

    void returnInTheFieldSearches()
    {
        auto sheet = makeSheet();
        auto *field = named<QLineEdit>(*sheet, QStringLiteral("Nom de l’artiste ou titre de la chanson"));
        QVERIFY(field);
        // "Rechercher" stays disabled while the field is empty.
        QVERIFY(!named<QPushButton>(*sheet, QStringLiteral("Rechercher"))->isEnabled());
        QTest::keyClicks(field, QStringLiteral("jazz piano"));
        QVERIFY(named<QPushButton>(*sheet, QStringLiteral("Rechercher"))->isEnabled());
        QTest::keyClick(field, Qt::Key_Return);
        // The fake yt-dlp answers the query, so its titles are built from the typed words ("jazz
        // piano 1"). Up to 30 seconds are allowed for the search process.
        QTRY_COMPARE_WITH_TIMEOUT(resultCount(*sheet), 3, 30000);
        QTRY_VERIFY(labelTexts(*sheet).contains(QStringLiteral("3 vidéos trouvées sur YouTube.")));
        QCOMPARE(result(*sheet, 0)->text(QAccessible::Name),
                 QStringLiteral("jazz piano 1, Channel 1 · YouTube · 1:05"));
        QVERIFY(sheet->isVisible());

        // A new search empties the selection, even when the same results come back.
        clickResult(*sheet, 1);
        QCOMPARE(addButton(*sheet)->text(), QStringLiteral("Ajouter 1 vidéo(s) à la file"));
        // The selection count drops to 0 at once on the new search, before its results arrive.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(addButton(*sheet)->text(), QStringLiteral("Ajouter 0 vidéo(s) à la file"));
        QTRY_COMPARE_WITH_TIMEOUT(resultCount(*sheet), 3, 30000);
        for (int row = 0; row < 3; ++row)
            QVERIFY(!ticked(*sheet, row));
        QVERIFY(m_added.isEmpty());
    }

    void theSecondLineDropsEmptyParts()
    {
        auto sheet = makeSheet();
        // Only a title and a link are given. The missing author and duration are dropped together
        // with their separators, which leaves "Alone, YouTube".
        sheet->showResults({{QStringLiteral("YouTubea"),
                             QStringLiteral("Alone"),
                             {},
                             QStringLiteral("https://www.youtube.com/watch?v=a"),
                             {},
                             {}}});
        QCOMPARE(result(*sheet, 0)->text(QAccessible::Name), QStringLiteral("Alone, YouTube"));
    }

    void switchingThePlatformCancelsAndClears()
    {
        auto sheet = makeSheet();
        auto *field = named<QLineEdit>(*sheet, QStringLiteral("Nom de l’artiste ou titre de la chanson"));
        auto *platform = named<QComboBox>(*sheet, QStringLiteral("Plateforme"));
        QVERIFY(field && platform);
        QCOMPARE(platform->count(), 3);
        QCOMPARE(platform->currentText(), QStringLiteral("YouTube"));

        QTest::keyClicks(field, QStringLiteral("slow"));
        // The query "slow" keeps the fake busy. The test waits until the fake logs that it
        // started, so that the cancel reaches a running process.
        QTest::keyClick(field, Qt::Key_Return);
        auto *model = sheet->findChild<VideoSearch *>();
        QVERIFY(model->busy());
        QVERIFY(named<QPushButton>(*sheet, QStringLiteral("Annuler")));
        QVERIFY(labelTexts(*sheet).contains(QStringLiteral("Recherche en cours…")));
        QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("started slow")), 30000);

        // Changing the platform cancels at once: busy is false and "Annuler" is gone immediately.
        // The fake's log then records "INT".
        platform->setCurrentIndex(1);
        QVERIFY(!model->busy());
        QVERIFY(!named<QPushButton>(*sheet, QStringLiteral("Annuler")));
        QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("INT")), 30000);

        // Results are shown and one is ticked, so switching back can be checked for clearing
        // results, message and ticks, and for bringing back the hint text.
        sheet->showResults(results(2));
        clickResult(*sheet, 0);
        platform->setCurrentIndex(0);
        QVERIFY(model->results().isEmpty());
        QVERIFY(model->message().isEmpty());
        QCOMPARE(resultCount(*sheet), 0);
        QCOMPARE(addButton(*sheet)->text(), QStringLiteral("Ajouter 0 vidéo(s) à la file"));
        QVERIFY(labelTexts(*sheet).contains(
            QStringLiteral("Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.")));
    }

    void vimeoOpensItsSearchPage()
    {
        auto sheet = makeSheet();
        sheet->showResults(results(2));
        auto *field = named<QLineEdit>(*sheet, QStringLiteral("Nom de l’artiste ou titre de la chanson"));
        // Index 2 is the Vimeo page: the list and "Tout sélectionner" are hidden, and "Ouvrir la
        // recherche" is disabled while the field is empty.
        named<QComboBox>(*sheet, QStringLiteral("Plateforme"))->setCurrentIndex(2);
        QVERIFY(labelTexts(*sheet).contains(QStringLiteral("Recherche Vimeo dans votre navigateur")));
        QVERIFY(!resultList(*sheet)->isVisible());
        QVERIFY(!named<QPushButton>(*sheet, QStringLiteral("Tout sélectionner")));
        auto *open = named<QPushButton>(*sheet, QStringLiteral("Ouvrir la recherche"));
        QVERIFY(open);
        QVERIFY(!open->isEnabled());

        // A blank field still opens the page, with an empty query.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("AC/DC + 100%25"));
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened[0].toString(QUrl::FullyEncoded), QStringLiteral("https://vimeo.com/search?q="));
        // Each reserved character is percent-encoded: "/" becomes %2F, a space %20 and "+" %2B.
        // The typed "%25" becomes "%2525", so it cannot be read back as "%".
        QCOMPARE(m_opened[1].toString(QUrl::FullyEncoded),
                 QStringLiteral("https://vimeo.com/search?q=AC%2FDC%20%2B%20100%2525"));
        QVERIFY(!sheet->findChild<VideoSearch *>()->busy());
        // No calls.jsonl means the fake yt-dlp was never run for Vimeo.
        QVERIFY(!QFile::exists(m_log->filePath(QStringLiteral("calls.jsonl"))));
        QVERIFY(m_added.isEmpty());
    }

    // The button at the end of a row opens the page without ticking; so does the row's action.
    void aResultOpensItsPage()
    {
        auto sheet = makeSheet();
        sheet->showResults(results(3));
        // A click on the trailing button opens row 1's link, v2, and leaves the row unticked.
        clickResult(*sheet, 1, true);
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://www.youtube.com/watch?v=v2"))});
        QVERIFY(!ticked(*sheet, 1));
        auto *actions = result(*sheet, 2)->actionInterface();
        QVERIFY(actions);
        // The row's accessible action opens row 2's link as the second entry, without ticking
        // either.
        actions->doAction(L("Voir la vidéo sur la plateforme"));
        QCOMPARE(m_opened.value(1), QUrl(QStringLiteral("https://www.youtube.com/watch?v=v3")));
        QVERIFY(!ticked(*sheet, 2));
    }

    // Tab walks the sheet as it reads: the search row, the results as one list, the buttons below. In
    // the list each result offers its tick and its video as actions, and the current one is ringed.
    void tabFollowsTheScreen()
    {
        auto sheet = makeSheet();
        // The window must be active before focus moves with Tab.
        QVERIFY(QTest::qWaitForWindowActive(sheet.get()));
        sheet->showResults(results(2));
        auto *field = named<QLineEdit>(*sheet, L("Nom de l’artiste ou titre de la chanson"));
        // Typing enables "Rechercher", and ticking row 0 makes Add read 1. The expected order
        // below counts on both being in the tab chain.
        QTest::keyClicks(field, QStringLiteral("x"));
        clickResult(*sheet, 0);
        field->setFocus();
        auto *list = resultList(*sheet);
        // The list is grabbed before it gets focus, to compare against how it looks while focused.
        const auto unfocused = list->viewport()->grab().toImage();
        QStringList order;
        QImage focused;
        // Up to 12 Tab presses. The walk stops when focus comes back to the field, which marks one
        // full round.
        for (int i = 0; i < 12; ++i) {
            auto *widget = QApplication::focusWidget();
            QVERIFY(widget);
            if (!order.isEmpty() && widget == field)
                break;
            order << widget->accessibleName();
            if (widget == list) {
                auto *accessible = QAccessible::queryAccessibleInterface(list);
                QCOMPARE(accessible->role(), QAccessible::List);
                QCOMPARE(accessible->text(QAccessible::Name), L("Résultats de la recherche"));
                auto *current = accessible->focusChild();
                QVERIFY(current);
                QCOMPARE(current->text(QAccessible::Name),
                         QStringLiteral("Title 1, Channel 1 · YouTube · 1:05"));
                QVERIFY(current->state().checked && current->state().focused);
                // Each row offers two actions in this order: the standard toggle action and
                // opening the video, and the toggle is announced as "Sélectionner".
                QCOMPARE(current->actionInterface()->actionNames(),
                         (QStringList{QAccessibleActionInterface::toggleAction(),
                                      L("Voir la vidéo sur la plateforme")}));
                QCOMPARE(current->actionInterface()->localizedActionName(
                             QAccessibleActionInterface::toggleAction()),
                         L("Sélectionner"));
                focused = list->viewport()->grab().toImage();
                // Right moves to the row's video part, which is shown in the saved picture; Left
                // returns to the tick before Tab moves on.
                QTest::keyClick(list, Qt::Key_Right);
                if (const auto pictures = qEnvironmentVariable("LUMATREK_PICTURES"); !pictures.isEmpty())
                    sheet->grab().save(QDir(pictures).filePath(QStringLiteral("search-sheet-focus.png")));
                QTest::keyClick(list, Qt::Key_Left);
            }
            QTest::keyClick(widget, Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{L("Nom de l’artiste ou titre de la chanson"), L("Plateforme"),
                                     L("Rechercher"), L("Résultats de la recherche"), L("Tout sélectionner"),
                                     L("Tout désélectionner"),
                                     LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), 1), L("Fermer")}));
        // The focus shows on the current result, and only while the list has it.
        const auto firstRow = list->visualRect(list->model()->index(0, 0));
        QVERIFY(focused.copy(firstRow) != unfocused.copy(firstRow));
        QCOMPARE(list->viewport()->grab().toImage().copy(firstRow), unfocused.copy(firstRow));
    }

    // The whole row is the tick's: a click on its title ticks it; from the keyboard Space or Return ticks
    // the current row, the arrows across it reach its video, and a screen reader toggles it.
    void clickingARowTicksIt()
    {
        auto sheet = makeSheet();
        sheet->showResults(results(3));
        // After the click, row 1 is current as well as ticked, so Space unticks it again.
        clickResult(*sheet, 1);
        QVERIFY(ticked(*sheet, 1));
        QCOMPARE(addButton(*sheet)->text(), QStringLiteral("Ajouter 1 vidéo(s) à la file"));
        auto *list = resultList(*sheet);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!ticked(*sheet, 1));
        QTest::keyClick(list, Qt::Key_Down);
        // Down makes row 2 current, and Return ticks it without touching row 1.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(ticked(*sheet, 2) && !ticked(*sheet, 1));
        QTest::keyClick(list, Qt::Key_Right);
        // With the video part reached by Right, Space opens v3 and leaves the tick as it was.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://www.youtube.com/watch?v=v3"))});
        QVERIFY(ticked(*sheet, 2));
        QTest::keyClick(list, Qt::Key_Left);
        // After Left, Space acts on the tick again and unticks row 2.
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!ticked(*sheet, 2));
        // The screen reader's toggle ticks row 0, which leaves one video ticked.
        result(*sheet, 0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(ticked(*sheet, 0));
        QCOMPARE(addButton(*sheet)->text(), QStringLiteral("Ajouter 1 vidéo(s) à la file"));
    }

    // Long lists arrive in parts: appended rows show up, ticks and the place in the list stay.
    void appendedResultsKeepTicksAndPlace()
    {
        auto sheet = makeSheet();
        auto *model = sheet->findChild<SearchResultModel *>();
        const auto all = results(5000);
        // Results arrive in two parts: 2 rows, then the other 4998. The tick on row 1 and the
        // scroll position of 0 must survive the second append.
        model->appendResults(all.first(2));
        QCOMPARE(resultCount(*sheet), 2);
        clickResult(*sheet, 1);
        auto *list = resultList(*sheet);
        list->verticalScrollBar()->setValue(0);
        model->appendResults(all.sliced(2));
        QCOMPARE(resultCount(*sheet), 5000);
        QVERIFY(ticked(*sheet, 1) && !ticked(*sheet, 4999));
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(result(*sheet, 4999)->text(QAccessible::Name),
                 QStringLiteral("Title 5000, Channel 5000 · YouTube · 5000:05"));
        // "Tout sélectionner" ticks all 5000 rows. Add then passes every video, in list order, in
        // a single call.
        QTest::mouseClick(named<QPushButton>(*sheet, QStringLiteral("Tout sélectionner")), Qt::LeftButton);
        QCOMPARE(addButton(*sheet)->text(), QStringLiteral("Ajouter 5000 vidéo(s) à la file"));
        QTest::mouseClick(addButton(*sheet), Qt::LeftButton);
        QCOMPARE(m_added, QList<QList<FoundVideo>>{all});
    }

    void closingNeverAddsAndTheNextShowingStartsAfresh()
    {
        auto sheet = makeSheet();
        auto *field = named<QLineEdit>(*sheet, QStringLiteral("Nom de l’artiste ou titre de la chanson"));
        QTest::keyClicks(field, QStringLiteral("slow"));
        // A running "slow" search is started. After the platform change cancels it, a second
        // search with the extended query makes the model busy again.
        QTest::keyClick(field, Qt::Key_Return);
        auto *model = sheet->findChild<VideoSearch *>();
        QVERIFY(model->busy());
        QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("started slow")), 30000);
        named<QComboBox>(*sheet, QStringLiteral("Plateforme"))->setCurrentIndex(1);
        QTest::keyClicks(field, QStringLiteral(" more"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(model->busy());

        // "Fermer" hides the sheet, stops the running search and ends with Rejected, without
        // adding anything.
        QTest::mouseClick(named<QPushButton>(*sheet, QStringLiteral("Fermer")), Qt::LeftButton);
        QVERIFY(!sheet->isVisible());
        QVERIFY(!model->busy());
        QCOMPARE(sheet->result(), int(QDialog::Rejected));
        QVERIFY(m_added.isEmpty());

        // Showing the sheet again resets the field and the platform. Exactly one VideoSearch child
        // remains, idle, with no message and no results.
        sheet->show();
        QVERIFY(field->text().isEmpty());
        QCOMPARE(named<QComboBox>(*sheet, QStringLiteral("Plateforme"))->currentIndex(), 0);
        auto *fresh = sheet->findChild<VideoSearch *>();
        QVERIFY(fresh && !fresh->busy());
        QVERIFY(fresh->message().isEmpty() && fresh->results().isEmpty());
        QCOMPARE(resultCount(*sheet), 0);
        QCOMPARE(sheet->findChildren<VideoSearch *>().size(), 1);
    }

    void thumbnailsLoadOverHttps()
    {
        QTemporaryDir root;
        const auto certificate = root.filePath(QStringLiteral("cert.pem"));
        const auto key = root.filePath(QStringLiteral("key.pem"));
        int exitCode = -1;
        runProgram(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                    QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                    QStringLiteral("-out"), certificate},
                   &exitCode);
        QCOMPARE(exitCode, 0);
        // Row 0 gets a 320 × 180 red picture, row 1 a file that is not an image, and row 2 a file
        // that does not exist.
        QImage red(320, 180, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(root.filePath(QStringLiteral("red.png"))));
        QFile broken(root.filePath(QStringLiteral("broken.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
        broken.close();
        LocalServer server(root.path(),
                           {QStringLiteral("--cert"), certificate, QStringLiteral("--key"), key});
        QVERIFY(server.isRunning());
        // The certificate is added to the process-wide default TLS configuration, so the sheet's
        // HTTPS requests accept the local server. The change lasts for the rest of the run.
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(certificate));
        QSslConfiguration::setDefaultConfiguration(tls);

        auto sheet = makeSheet();
        auto shown = results(3);
        const auto https = QStringLiteral("https://127.0.0.1:%1/").arg(server.port());
        shown[0].thumbnail = QUrl(https + QStringLiteral("red.png"));
        shown[1].thumbnail = QUrl(https + QStringLiteral("broken.jpg"));
        shown[2].thumbnail = QUrl(https + QStringLiteral("missing.png"));
        sheet->showResults(shown);
        auto *list = resultList(*sheet);
        QCoreApplication::sendPostedEvents();
        // Counts pixels of exactly Qt::red inside a row's rectangle on a fresh grab of the
        // viewport.
        const auto redIn = [list](int row) {
            const auto picture =
                list->viewport()->grab().toImage().copy(list->visualRect(list->model()->index(row, 0)));
            int count = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    count += picture.pixelColor(x, y) == QColor(Qt::red);
            }
            return count;
        };
        // At least 100 × 50 = 5000 red pixels must show on row 0, with up to 30 seconds for the
        // download. A broken or missing picture must paint no red at all.
        QTRY_VERIFY_WITH_TIMEOUT(redIn(0) > 100 * 50, 30000);
        QCOMPARE(redIn(1), 0);
        QCOMPARE(redIn(2), 0);
    }

    // Every control is named for assistive technology, every text follows the language, and no text is
    // cut, in a long language (German) and right to left (Arabic). LUMATREK_PICTURES=<folder> keeps
    // the pictures.
    void everyLanguageFits_data()
    {
        QTest::addColumn<QString>("code");
        // One data row per supported language, named after its id.
        for (const auto &language : lumatrekLanguages())
            QTest::newRow(qPrintable(language.id)) << language.id;
    }

    void everyLanguageFits()
    {
        QFETCH(QString, code);
        auto sheet = makeSheet();
        // The sheet is built in French and then told about the new language through a
        // LanguageChange event, so this checks retranslation of a sheet that is already open.
        setLanguage(code);
        QApplication::setLayoutDirection(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(sheet.get(), &change);
        // The first QPushButton found is taken as the close button. Its text must follow the new
        // language, so for any code but fr it must differ from the French word.
        auto *close = sheet->findChildren<QPushButton *>().value(0);
        QCOMPARE(close->text(), L("Fermer"));
        if (code != QLatin1String("fr"))
            QVERIFY(close->text() != QLatin1String("Fermer"));

        auto shown = results(4);
        // Row 0 gets a very long title, row 2 has no author and row 3 no duration; row 1 is ticked
        // so that Add shows a count.
        shown[0].title =
            QStringLiteral("Bill Evans Trio – Waltz for Debby (Live at the Village Vanguard, 1961) "
                           "[Full Album, Remastered in High Definition, with the Complete Sunday "
                           "Sessions, Alternate Takes, Liner Notes and a Conversation with the Producer, "
                           "Recorded in New York City on June 25, 1961]");
        shown[2].author.clear();
        shown[3].duration.clear();
        sheet->showResults(shown);
        clickResult(*sheet, 1);

        const auto controls = sheet->findChildren<QWidget *>();
        // Labels and widgets that cannot take focus are skipped. Every other visible control needs
        // an accessible name, and a button's name must equal its text.
        for (auto *control : controls) {
            if (!control->isVisibleTo(sheet.get()) || control->focusPolicy() == Qt::NoFocus)
                continue;
            if (qobject_cast<QLabel *>(control))
                continue;
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
            if (auto *button = qobject_cast<QPushButton *>(control))
                QCOMPARE(button->accessibleName(), button->text());
        }
        // The layout settles in the event loop after the texts change.
        QTRY_COMPARE(clippedTexts(*sheet), QStringList());
        // Every row must have a non-empty accessible name, including the rows with missing parts.
        for (int row = 0; row < 4; ++row)
            QVERIFY(!result(*sheet, row)->text(QAccessible::Name).isEmpty());
        // The long title is laid out on two lines: the first starts with "Bill Evans" and the
        // second is cut with an ellipsis (U+2026).
        const auto longTitle = resultList(*sheet)->shownTitle(resultList(*sheet)->model()->index(0, 0));
        QCOMPARE(longTitle.size(), 2);
        QVERIFY(longTitle.at(0).startsWith(QLatin1String("Bill Evans")));
        QVERIFY2(longTitle.at(1).endsWith(QChar(0x2026)), qPrintable(longTitle.join(QLatin1Char('|'))));
        const auto pictures = qEnvironmentVariable("LUMATREK_PICTURES");
        if (!pictures.isEmpty())
            sheet->grab().save(QDir(pictures).filePath(QStringLiteral("search-sheet-%1.png").arg(code)));

        // The Vimeo page is checked for clipped text too, after its own layout has settled.
        named<QComboBox>(*sheet, L("Plateforme"))->setCurrentIndex(2);
        QTRY_COMPARE(clippedTexts(*sheet), QStringList());
        if (!pictures.isEmpty())
            sheet->grab().save(
                QDir(pictures).filePath(QStringLiteral("search-sheet-vimeo-%1.png").arg(code)));
        // Only the layout direction is set back here; init returns the language to French before
        // the next test.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(VideoSearchSheetTest)
#include "tst_videosearchsheet.moc"
