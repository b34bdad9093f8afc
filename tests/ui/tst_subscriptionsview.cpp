// SPDX-License-Identifier: GPL-3.0-or-later
// The subscriptions page as a screen reader and the keyboard reach it, in Arabic (right to left).
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "engine/ToolContext.h"
#include "library/Library.h"
#include "library/SubscriptionChecker.h"
#include "ui/SubscriptionDialog.h"
#include "ui/SubscriptionsView.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Each private slot runs as one test, in the order declared, under the main that QTEST_MAIN
// generates.
class SubscriptionsViewTest : public QObject
{
    Q_OBJECT

private slots:
    void keyboardAndScreenReaderInArabic()
    {
        // The language is set before any widget is built, so the view's texts are created in
        // Arabic; the end of the test sets French back.
        setCurrentLanguage(u"ar"_s);
        QTemporaryDir dir;
        Library library(dir.filePath(u"library.sqlite"_s));
        // QTRY_VERIFY keeps processing events and re-checks, because the library may finish
        // loading after the constructor returns.
        QTRY_VERIFY(library.isLoaded());
        ToolContext tools;
        SubscriptionChecker checker(library, tools);
        SubscriptionsView view(library, checker);
        view.setLayoutDirection(Qt::RightToLeft);
        view.resize(900, 400);
        view.show();
        // The view must be exposed before visibility is checked: isVisible() and isHidden() are
        // only meaningful on a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Nothing followed: the page says how to follow, and nothing can be asked.
        const auto empty = u"لا توجد اشتراكات. الصق رابط قناة أو قائمة تشغيل ثم اختر «متابعة»."_s;
        // With no subscription the list is hidden and at least one label exists.
        QVERIFY(view.findChild<QLabel *>() && view.list()->isHidden());
        bool saysHow = false;
        // A label counts only if it is visible and its text matches the empty-state text exactly,
        // so a hidden label with that text does not pass.
        for (const auto *label : view.findChildren<QLabel *>())
            saysHow = saysHow || (label->isVisible() && label->text() == empty);
        QVERIFY(saysHow);

        // The order matters: the first subscription, titled "Chaîne", is expected in row 0, and
        // the second one is the row the keys later act on.
        for (const auto &[link, title] :
             {std::pair{u"https://www.youtube.com/@chaine/videos"_s, u"Chaîne"_s},
              std::pair{u"https://www.youtube.com/playlist?list=PL1"_s, u"قائمة"_s}}) {
            Subscription subscription;
            subscription.link = link;
            subscription.title = title;
            const auto before = library.subscriptions().size();
            library.subscribe(subscription, {});
            // The count is taken before each subscribe and polled, because the library may apply
            // the change later in the event loop.
            QTRY_COMPARE(library.subscriptions().size(), before + 1);
        }
        QTRY_COMPARE(view.list()->topLevelItemCount(), 2);
        QVERIFY(view.list()->isVisible());

        // The tree is read through its accessibility interface, as a screen reader would see it,
        // rather than through its items.
        auto *readList = QAccessible::queryAccessibleInterface(view.list());
        QCOMPARE(readList->text(QAccessible::Name), u"الاشتراكات"_s);
        // A non-null tableInterface means the rows and columns are exposed as a table, so cells
        // and column headers can be read one by one.
        auto *table = readList->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), u"Chaîne"_s);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), u"أبدًا"_s);
        QCOMPARE(table->columnDescription(2), u"فيديوهات جديدة"_s);
        // Buttons are found by accessible name, and the last match wins. Each must exist and be
        // enabled now that rows exist, and each must report the PushButton role.
        for (const auto *name : {"التحقق الآن", "تعديل", "إلغاء المتابعة"}) {
            QPushButton *found = nullptr;
            for (auto *pushButton : view.findChildren<QPushButton *>())
                found = pushButton->accessibleName() == QString::fromUtf8(name) ? pushButton : found;
            QVERIFY2(found && found->isEnabled(), name);
            QCOMPARE(QAccessible::queryAccessibleInterface(found)->role(), QAccessible::PushButton);
        }

        // The keys act on the current row.
        const auto second = library.subscriptions().at(1).id;
        view.list()->setFocus();
        // Down is expected to move the current row from the first subscription to the second.
        QTest::keyClick(view.list(), Qt::Key_Down);
        // The spies are made after the Down key, so only the three action keys below are counted.
        QSignalSpy check(&view, &SubscriptionsView::checkRequested);
        QSignalSpy edit(&view, &SubscriptionsView::editRequested);
        QSignalSpy unfollow(&view, &SubscriptionsView::unfollowRequested);
        // Return asks for a check, Ctrl+E for an edit and Delete for an unfollow. Each signal must
        // fire once, with the current row's id as its first argument, read as a qlonglong.
        QTest::keyClick(view.list(), Qt::Key_Return);
        QTest::keyClick(view.list(), Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(view.list(), Qt::Key_Delete);
        QCOMPARE(check.size(), 1);
        QCOMPARE(check.first().first().toLongLong(), second);
        QCOMPARE(edit.size(), 1);
        QCOMPARE(edit.first().first().toLongLong(), second);
        QCOMPARE(unfollow.size(), 1);
        QCOMPARE(unfollow.first().first().toLongLong(), second);

        if (const auto folder = qEnvironmentVariable("LUMATREK_PICTURES"); !folder.isEmpty())
            view.grab().save(QDir(folder).filePath(u"subscriptions-ar.png"_s));
        // French is set back so that later tests start in the default language.
        setCurrentLanguage(u"fr"_s);
    }

    // "Modifier…": every field named for a screen reader, and what is changed comes back whole.
    void editDialog()
    {
        // Only noShorts is set among the filters, so the dialog's own checkbox must carry it
        // through unchanged.
        Subscription subscription;
        subscription.id = 7;
        subscription.link = u"https://www.youtube.com/@chaine/videos"_s;
        subscription.title = u"Chaîne"_s;
        subscription.quality = u"1080"_s;
        subscription.format = u"MP4"_s;
        subscription.folder = u"/tmp/avant"_s;
        subscription.filters.noShorts = true;
        // Choices are given as (shown text, stored value) pairs. The last argument replaces the
        // folder picker and always returns "/tmp/après", so clicking "Choisir le dossier" changes
        // the folder without opening any window.
        SubscriptionDialog dialog(subscription, {{u"1080p"_s, u"1080"_s}, {u"720p"_s, u"720"_s}},
                                  {{u"MP4"_s, u"MP4"_s}, {u"MP3 · audio"_s, u"MP3"_s}},
                                  [](QWidget *, const QString &) { return u"/tmp/après"_s; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Before anything is touched, edited() must give back the values that were passed in.
        QCOMPARE(dialog.edited().quality, u"1080"_s);
        QCOMPARE(dialog.edited().filters, subscription.filters);

        // Returns the first child whose accessible name matches, or nullptr when there is none.
        const auto named = [&dialog](const QString &name) -> QWidget * {
            for (auto *widget : dialog.findChildren<QWidget *>()) {
                if (widget->accessibleName() == name)
                    return widget;
            }
            return nullptr;
        };
        // QVERIFY2 prints the missing name when a lookup fails.
        for (const auto *name :
             {"Nom", "Qualité", "Format", "Dossier", "Durée minimale", "Titre contenant", "Sans les Shorts",
              "Sans les directs", "Publiées après le", "Choisir le dossier"})
            QVERIFY2(named(L(name)), name);
        // Index 1 selects the second pair, so quality becomes "720" and format becomes "MP3".
        static_cast<QComboBox *>(named(L("Qualité")))->setCurrentIndex(1);
        static_cast<QComboBox *>(named(L("Format")))->setCurrentIndex(1);
        static_cast<QPushButton *>(named(L("Choisir le dossier")))->click();
        static_cast<QCheckBox *>(named(L("Sans les directs")))->setChecked(true);
        // The spin box is in minutes: 5 comes back as 5 × 60 = 300 seconds.
        static_cast<QSpinBox *>(named(L("Durée minimale")))->setValue(5);
        // The surrounding spaces are expected to be trimmed, leaving "épisode".
        static_cast<QLineEdit *>(named(L("Titre contenant")))->setText(u"  épisode "_s);
        const auto edited = dialog.edited();
        // The id is not shown in the dialog but must survive the edit.
        QCOMPARE(edited.id, 7);
        QCOMPARE(edited.quality, u"720"_s);
        QCOMPARE(edited.format, u"MP3"_s);
        QCOMPARE(edited.folder, u"/tmp/après"_s);
        QVERIFY(edited.filters.noShorts && edited.filters.noLives);
        QCOMPARE(edited.filters.minimumSeconds, 300);
        QCOMPARE(edited.filters.titleContains, u"épisode"_s);
        // A date that is never touched stays invalid, meaning no date filter.
        QVERIFY(!edited.filters.publishedAfter.isValid());
        if (const auto folder = qEnvironmentVariable("LUMATREK_PICTURES"); !folder.isEmpty())
            dialog.grab().save(QDir(folder).filePath(u"subscription-edit.png"_s));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SubscriptionsViewTest)
#include "tst_subscriptionsview.moc"
