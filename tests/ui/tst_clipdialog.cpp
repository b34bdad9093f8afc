// SPDX-License-Identifier: GPL-3.0-or-later
// The clip dialog by keyboard and through QAccessible, as a screen reader meets it, in French and in
// Arabic, with a stand-in for yt-dlp telling the video's duration and chapters.
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "ui/ClipDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<Clip>)

namespace {

VideoJob waitingJob(const QString &link = u"https://www.youtube.com/watch?v=abc123def45"_s)
{
    return VideoJob::create(link, u"Concert"_s, u"best"_s, u"MP4"_s, u"/tmp"_s);
}

// The control a screen reader names `name`, of the role `role`, among the dialog's.
QWidget *named(QWidget *dialog, const QString &name, QAccessible::Role role)
{
    for (auto *widget : dialog->findChildren<QWidget *>()) {
        auto *accessible = QAccessible::queryAccessibleInterface(widget);
        if (widget->isVisible() && accessible && accessible->text(QAccessible::Name) == name &&
            accessible->role() == role)
            return widget;
    }
    return nullptr;
}

// Typed one key at a time, digits of any script included.
void type(const QString &text)
{
    for (const auto c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace

class ClipDialogTest : public QObject
{
    Q_OBJECT

    ToolFolder m_tools;

    // A dialog shown, once the video's information is in.
    std::unique_ptr<ClipDialog> open(const VideoJob &job = waitingJob())
    {
        auto dialog = std::make_unique<ClipDialog>(job, m_tools.context());
        dialog->show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(dialog.get())); }();
        return dialog;
    }

    static bool chaptersShown(QWidget *dialog)
    {
        return named(dialog, L("Chapitres"), QAccessible::List) != nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tools.link(u"yt-dlp"_s, testsDir() + u"/ui/fake-yt-dlp-chapters"_s));
        setCurrentLanguage(u"fr"_s);
    }

    void cleanup()
    {
        setCurrentLanguage(u"fr"_s);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Typed, then "Utiliser cet extrait" by Return: the field starts with the focus, Tab goes to the
    // end, the arrows pick the cut.
    void typedTimes_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<QList<Clip>>("clips");
        QTest::newRow("hours, precise")
            << u"1:02:10"_s << u"1:02:30"_s << false << QList<Clip>{{3730000, 3750000, true}};
        QTest::newRow("seconds, fast") << u"10"_s << u"30.5"_s << true << QList<Clip>{{10000, 30500, false}};
        QTest::newRow("Arabic-Indic digits")
            << u"\u0661:\u0660\u0662:\u0661\u0660"_s << u"\u0661:\u0660\u0662:\u0663\u0660"_s << false
            << QList<Clip>{{3730000, 3750000, true}};
    }

    void typedTimes()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, fast);
        QFETCH(QList<Clip>, clips);
        auto dialog = open();
        QTRY_VERIFY(chaptersShown(dialog.get()));
        QCOMPARE(QApplication::focusWidget(), named(dialog.get(), L("Début"), QAccessible::EditableText));
        type(start);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), named(dialog.get(), L("Fin"), QAccessible::EditableText));
        type(end);
        if (fast) {
            named(dialog.get(), L("Précis (ré-encodé)"), QAccessible::RadioButton)->setFocus();
            press(Qt::Key_Up);
            QVERIFY(static_cast<QRadioButton *>(
                        named(dialog.get(), L("Rapide (coupe aux images clés)"), QAccessible::RadioButton))
                        ->isChecked());
            named(dialog.get(), L("Fin"), QAccessible::EditableText)->setFocus();
        }
        press(Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->clips(), clips);
    }

    // A wrong range keeps the dialog open, says why where a screen reader reads it, and puts the focus
    // on the field to mend.
    void wrongTimes_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("field");
        QTest::newRow("end before start")
            << u"2:00"_s << u"1:00"_s << L("La fin doit venir après le début.") << L("Fin");
        QTest::newRow("past the duration")
            << u"1:00:00"_s << u"1:03:00"_s
            << LF("La fin dépasse la durée de la vidéo (%@).", u"\u20661:02:34\u2069"_s) << L("Fin");
        QTest::newRow("malformed start")
            << u"1:2:3"_s << u"1:00"_s << L("Écrivez un temps comme 1:02:10, 2:05 ou 130.") << L("Début");
        QTest::newRow("no end") << u"0:10"_s << QString() << L("Indiquez le début et la fin.") << L("Fin");
        QTest::newRow("huge") << u"0"_s << u"99999999999999999999"_s << L("Ce temps est trop long.")
                              << L("Fin");
    }

    void wrongTimes()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, error);
        QFETCH(QString, field);
        auto dialog = open();
        QTRY_VERIFY(chaptersShown(dialog.get()));
        type(start);
        press(Qt::Key_Tab);
        type(end);
        press(Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QVERIFY(named(dialog.get(), error, QAccessible::StaticText));
        QCOMPARE(QApplication::focusWidget(), named(dialog.get(), field, QAccessible::EditableText));
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                     ->text(QAccessible::Description),
                 error);
    }

    // Two chapters ticked with Space become two clips; "Sans extrait" gives the whole video back.
    void chaptersAndWhole()
    {
        auto dialog = open();
        QTRY_VERIFY(chaptersShown(dialog.get()));
        auto *list = static_cast<QListWidget *>(named(dialog.get(), L("Chapitres"), QAccessible::List));
        QCOMPARE(list->count(), 3);
        list->setFocus();
        press(Qt::Key_Space);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        // The times give way to the chapters.
        QVERIFY(!named(dialog.get(), L("Début"), QAccessible::EditableText)->isEnabled());
        static_cast<QPushButton *>(named(dialog.get(), L("Utiliser cet extrait"), QAccessible::Button))
            ->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->clips(), (QList<Clip>{{0, 1200000, true}, {2700000, 3754000, true}}));

        auto clipped = waitingJob();
        clipped.clip = Clip{10000, 20000, false};
        auto again = open(clipped);
        QCOMPARE(static_cast<QLineEdit *>(named(again.get(), L("Début"), QAccessible::EditableText))->text(),
                 u"0:10"_s);
        static_cast<QPushButton *>(named(again.get(), L("Sans extrait"), QAccessible::Button))->click();
        QCOMPARE(again->result(), int(QDialog::Accepted));
        QVERIFY(again->clips().isEmpty());
    }

    // Every control a screen reader reaches has a name; the read can be stopped from the keyboard.
    void screenReaderAndStop()
    {
        auto dialog = open(waitingJob(u"https://www.youtube.com/watch?v=slow"_s));
        QVERIFY(named(dialog.get(), L("Lecture des formats…"), QAccessible::StaticText));
        for (auto *widget : dialog->findChildren<QWidget *>()) {
            if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
                continue;
            auto *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     widget->metaObject()->className());
        }
        auto *stop = named(dialog.get(), L("Arrêter la lecture"), QAccessible::Button);
        QVERIFY(stop);
        stop->setFocus();
        press(Qt::Key_Space);
        QVERIFY(named(dialog.get(), L("Durée inconnue"), QAccessible::StaticText));
        QVERIFY(!stop->isVisible());
        // Without a duration, the times are still taken.
        named(dialog.get(), L("Début"), QAccessible::EditableText)->setFocus();
        type(u"5"_s);
        press(Qt::Key_Tab);
        type(u"9999"_s);
        press(Qt::Key_Return);
        QCOMPARE(dialog->clips(), (QList<Clip>{{5000, 9999000, true}}));
    }

    // In Arabic the dialog reads right to left, the times left to right.
    void arabic()
    {
        setCurrentLanguage(u"ar"_s);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        auto dialog = open();
        QTRY_VERIFY(chaptersShown(dialog.get()));
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        for (const auto *name : {"Début", "Fin"})
            QCOMPARE(named(dialog.get(), L(name), QAccessible::EditableText)->layoutDirection(),
                     Qt::LeftToRight);
        QVERIFY(L("Début") != u"Début"_s);
        // The duration and each chapter's range are isolated left to right inside the Arabic text.
        QVERIFY(named(dialog.get(), LF("Durée : %@", u"\u20661:02:34\u2069"_s), QAccessible::StaticText));
        auto *list = static_cast<QListWidget *>(named(dialog.get(), L("Chapitres"), QAccessible::List));
        QVERIFY(list->item(1)->text().startsWith(u"\u206620:00 \u2013 45:00\u2069"_s));
        if (qEnvironmentVariableIsSet("LUMATREK_PICTURES"))
            dialog->grab().save(qEnvironmentVariable("LUMATREK_PICTURES") + u"/clip-dialog-ar.png"_s);
        type(u"\u0661:\u0660\u0662:\u0661\u0660"_s);
        press(Qt::Key_Tab);
        type(u"\u0661:\u0660\u0662:\u0663\u0660"_s);
        press(Qt::Key_Return);
        QCOMPARE(dialog->clips(), (QList<Clip>{{3730000, 3750000, true}}));
    }
};

QTEST_MAIN(ClipDialogTest)
#include "tst_clipdialog.moc"
