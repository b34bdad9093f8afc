// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Languages.h"
#include "ui/Controls.h"
#include "ui/DesktopDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using Choice = ServiceDialogs::ReportChoice;

// The question passed to askUpdate by both update tests; its wording is not checked here.
const QString question = QStringLiteral("Ouvrir la page officielle ?");

namespace {

// Runs `act` on the modal dialog as soon as it is up.
void whenShown(const std::function<void(QWidget *)> &act)
{
    // The dialogs run a nested modal event loop, so this timer fires inside it; until a modal
    // widget is active, the lambda re-arms itself every 10 ms with no limit.
    QTimer::singleShot(10, qApp, [act] {
        if (auto *dialog = QApplication::activeModalWidget())
            act(dialog);
        else
            whenShown(act);
    });
}

// The dialog's buttons from left to right.
QList<QPushButton *> buttonsInPlace(QWidget *dialog)
{
    // findChildren returns buttons in object-tree order, which need not match the layout, so they
    // are sorted by their global x position to get what the user sees.
    auto buttons = dialog->findChildren<QPushButton *>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return buttons;
}

// Clicks the button titled `title`; a dialog without it is closed, so that the test fails instead of
// waiting forever.
void click(QWidget *dialog, const QString &title)
{
    for (auto *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == title) {
            button->click();
            return;
        }
    }
    // Escape ends the modal loop so that askReport or askUpdate returns; QFAIL then returns from
    // this function only, recording the failure.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QFAIL(qPrintable(QStringLiteral("no button ") + title));
}

QStringList titles(const QList<QPushButton *> &buttons)
{
    // Button texts in the order given, so a comparison also checks their left-to-right placement.
    QStringList result;
    for (const auto *button : buttons)
        result << button->text();
    return result;
}

} // namespace

class ServiceDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to test locations, keeping the user's own folders untouched.
        QStandardPaths::setTestModeEnabled(true);
        // The two texts of the report dialog that follow the interface language are then shown as written.
        setCurrentLanguage(QStringLiteral("fr"));
    }

    void reportDialog_data()
    {
        QTest::addColumn<QString>("press"); // a button title, or "Escape"
        QTest::addColumn<int>("choice");

        QTest::newRow("draft") << QStringLiteral("Ouvrir un brouillon d’e-mail") << int(Choice::mailDraft);
        QTest::newRow("save") << QStringLiteral("Enregistrer le signalement…") << int(Choice::save);
        QTest::newRow("cancel") << QStringLiteral("Annuler") << int(Choice::cancel);
        // Escape gives the same choice as pressing Annuler.
        QTest::newRow("Escape") << QStringLiteral("Escape") << int(Choice::cancel);
    }

    void reportDialog()
    {
        QFETCH(QString, press);
        QFETCH(int, choice);
        DesktopDialogs dialogs;
        // Filled inside the dialog and checked only after askReport returns; a QVERIFY inside the
        // lambda would leave only the lambda.
        QStringList shownButtons;
        bool defaultIsFirst = false;
        QSize editorSize;
        int pointSize = 0;
        whenShown([&](QWidget *dialog) {
            auto *editor = dialog->findChild<QPlainTextEdit *>();
            QVERIFY(editor);
            QVERIFY(editor->toPlainText().isEmpty());
            editorSize = editor->size();
            pointSize = editor->font().pointSize();
            // An ampersand, a Return and markup: the expected answer keeps them verbatim, so
            // Return must insert a newline rather than press the default button.
            QTest::keyClicks(editor, QStringLiteral("a & b"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, QStringLiteral("<b>c</b>"));
            const auto buttons = buttonsInPlace(dialog);
            shownButtons = titles(buttons);
            // buttons.last() is the rightmost, trailing button, which the expected order makes the
            // draft button, the first choice.
            defaultIsFirst = buttons.last()->isDefault();
            if (press == QLatin1String("Escape")) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            click(dialog, press);
        });
        // Blocks in the dialog's modal loop until the lambda above presses a button or Escape.
        const auto answer = dialogs.askReport();
        QCOMPARE(int(answer.choice), choice);
        QCOMPARE(answer.text, QStringLiteral("a & b\n<b>c</b>"));
        // The first button is the default and sits at the trailing edge, as in an alert.
        QCOMPARE(shownButtons,
                 (QStringList{QStringLiteral("Annuler"), QStringLiteral("Enregistrer le signalement…"),
                              QStringLiteral("Ouvrir un brouillon d’e-mail")}));
        QVERIFY(defaultIsFirst);
        // The editor's exact size and font point size, read while the dialog was up.
        QCOMPARE(editorSize, QSize(490, 200));
        QCOMPARE(pointSize, 13);
    }

    void updateOffer_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("accepted");

        // A key of 0 means the button is clicked by title; Return with no title must trigger the
        // default, which accepts.
        QTest::newRow("Return takes the default") << int(Qt::Key_Return) << QString() << true;
        QTest::newRow("open") << 0 << QStringLiteral("Ouvrir le téléchargement") << true;
        QTest::newRow("later") << 0 << QStringLiteral("Plus tard") << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << false;
    }

    // The notes come from the network: they are shown as written, never as markup.
    void updateOffer()
    {
        QFETCH(int, key);
        QFETCH(QString, press);
        QFETCH(bool, accepted);
        DesktopDialogs dialogs;
        // Markup and an image link: PlainText must show these characters as they are, with nothing
        // loaded or rendered.
        const auto notes = QStringLiteral("<b>Nouveau</b> <img src=\"https://example.org/x.png\">");
        bool plainNotes = false;
        whenShown([&](QWidget *dialog) {
            const auto *shown = dialog->findChild<PlainText *>();
            // Stays false when the dialog has no PlainText child.
            plainNotes = shown && shown->toPlainText() == notes;
            if (key) {
                QTest::keyClick(dialog, Qt::Key(key));
                return;
            }
            click(dialog, press);
        });
        QCOMPARE(dialogs.askUpdate(QStringLiteral("Mise à jour Lumatrek 0.9.3"), notes, question), accepted);
        QVERIFY(plainNotes);
    }

    // However long the notes, the alert stays within the screen with its question and buttons in sight.
    void longNotesScroll()
    {
        QStringList lines;
        for (int i = 0; i < 1600; ++i)
            lines << QStringLiteral("Correctif %1").arg(i);
        const auto notes = lines.join(QLatin1Char('\n')).left(10000);
        DesktopDialogs dialogs;
        QStringList outside;
        int height = 0;
        whenShown([&](QWidget *dialog) {
            height = dialog->height();
            const auto inside = dialog->rect();
            // A button or label counts as outside when its rectangle, mapped into dialog
            // coordinates, leaves the dialog's rectangle.
            for (auto *widget : dialog->findChildren<QWidget *>()) {
                const auto *button = qobject_cast<QPushButton *>(widget);
                const auto *label = qobject_cast<QLabel *>(widget);
                if ((button || label) &&
                    !inside.contains(QRect(widget->mapTo(dialog, QPoint()), widget->size())))
                    outside << (button ? button->text() : label->text());
            }
            auto *scrolled = dialog->findChild<PlainText *>();
            // A scroll bar maximum of 0 means every line fits, so notes this long are expected to
            // scroll.
            if (!scrolled || scrolled->verticalScrollBar()->maximum() == 0)
                outside << QStringLiteral("notes that do not scroll");
            click(dialog, QStringLiteral("Plus tard"));
        });
        QVERIFY(!dialogs.askUpdate(QStringLiteral("Mise à jour Lumatrek 0.9.3"), notes, question));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(" | "))));
        QVERIFY(height > 0);
        // The dialog may take at most half the primary screen's available height, whatever the
        // length of the notes.
        QVERIFY(height <= QGuiApplication::primaryScreen()->availableGeometry().height() / 2);
    }

    void mailHandler_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("present");

        // The fake xdg-mime prints this answer; empty output or a blank line must both mean that
        // no mail handler exists.
        QTest::newRow("a desktop file") << QByteArrayLiteral("thunderbird.desktop\n") << true;
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("a blank line") << QByteArrayLiteral("\n") << false;
    }

    void mailHandler()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, present);
        QTemporaryDir folder;
        const auto script = folder.filePath(QStringLiteral("xdg-mime"));
        const auto arguments = folder.filePath(QStringLiteral("arguments"));
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The script writes its arguments to a file and prints the answer, standing in for
            // xdg-mime.
            file.write("#!/bin/sh\necho \"$*\" > '" + arguments.toUtf8() + "'\nprintf '" + answer + "'\n");
            // Without the owner's execute bit the shell would not run it.
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
        const auto path = qgetenv("PATH");
        // Puts the fake ahead of any real xdg-mime, and PATH is restored before the checks so a
        // failing QCOMPARE cannot leave it changed for later tests.
        qputenv("PATH", folder.path().toUtf8() + ':' + path);
        DesktopDialogs dialogs;
        const auto found = dialogs.hasMailHandler();
        qputenv("PATH", path);
        QCOMPARE(found, present);
        QFile asked(arguments);
        QVERIFY(asked.open(QIODevice::ReadOnly));
        // echo adds the newline; this checks that the handler query asks for the default mailto
        // scheme handler.
        QCOMPARE(asked.readAll(), QByteArrayLiteral("query default x-scheme-handler/mailto\n"));
    }
};

QTEST_MAIN(ServiceDialogsTest)
#include "tst_servicedialogs.moc"
