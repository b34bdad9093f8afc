// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesktopDialogs.h"

#include "core/Languages.h"
#include "services/LumatrekServices.h"
#include "ui/Controls.h"
#include "ui/Style.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// An alert with buttons of our own and room for an accessory view. Its texts are plain: release notes
// come from the network and must not be read as markup.
class Alert : public QDialog
{
public:
    Alert(QWidget *parent, const QString &message, const QString &informative)
        : QDialog(parent)
    {
        setWindowTitle(LumatrekServices::noticeTitle);
        // The layout holds the title at 0, the details at 1 and the button row at 2;
        // addAccessory's positions count on this order.
        auto *layout = new QVBoxLayout(this);
        auto *title = new QLabel(message);
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        auto font = title->font();
        font.setBold(true);
        title->setFont(font);
        layout->addWidget(title);
        auto *details = new QLabel(informative);
        details->setTextFormat(Qt::PlainText);
        details->setWordWrap(true);
        details->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(details);
        m_buttons = new QHBoxLayout;
        m_buttons->addStretch();
        layout->addLayout(m_buttons);
    }

    // A view under the message (`position` 1) or under the informative text (2).
    void addAccessory(QWidget *view, int position = 2)
    {
        // The cast holds because the constructor installs a QVBoxLayout as the dialog's layout.
        static_cast<QVBoxLayout *>(layout())->insertWidget(position, view);
    }

    // Buttons in the order given; the first is the default and sits at the trailing edge.
    void setButtons(const QStringList &titles)
    {
        m_buttonCount = titles.size();
        for (qsizetype i = 0; i < titles.size(); ++i) {
            auto *button = new QPushButton(titles.at(i));
            button->setDefault(i == 0);
            // Auto-default is off so that a button with focus does not take Enter from the default
            // one.
            button->setAutoDefault(false);
            // The result is the index plus one, so that 0, which exec() returns for a rejection
            // (Escape or closing), stays apart from the first button.
            connect(button, &QPushButton::clicked, this, [this, i] { done(static_cast<int>(i) + 1); });
            // Each button is inserted right after the stretch at index 0, ahead of those added
            // before it: titles A, B, C read C B A, so the first ends at the trailing edge.
            m_buttons->insertWidget(1, button);
        }
    }

    // Index of the chosen button; Escape and closing the window count as the last one.
    qsizetype ask()
    {
        const auto result = exec();
        // Example with three buttons: a rejection gives 0 and maps to index 2; a click on the
        // second button gives 2 and maps to 1.
        return result >= 1 ? result - 1 : m_buttonCount - 1;
    }

private:
    QHBoxLayout *m_buttons = nullptr;
    qsizetype m_buttonCount = 0;
};

} // namespace

DesktopDialogs::DesktopDialogs(QWidget *window)
    : m_window(window)
{}

void DesktopDialogs::notice(const QString &title, const QString &message)
{
    // The title serves both as the window title and as the main text; the message goes in the
    // informative text beneath it.
    QMessageBox box(QMessageBox::NoIcon, title, title, QMessageBox::Ok, m_window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(message);
    box.exec();
}

bool DesktopDialogs::askUpdate(const QString &message, const QString &notes, const QString &question)
{
    Alert alert(m_window, message, question);
    // Without notes no accessory is added and the alert holds only the message, the question and
    // the buttons.
    if (!notes.isEmpty()) {
        // The feed may send thousands of lines: they scroll, and the question and buttons stay in sight.
        auto *shown = new PlainText(12);
        shown->setText(notes);
        // About fifty average characters wide, so long lines of notes are not squeezed into a
        // narrow column.
        shown->setMinimumWidth(QFontMetrics(shown->font()).averageCharWidth() * 50);
        // Strong focus lets a keyboard user tab into the notes and scroll them.
        shown->setFocusPolicy(Qt::StrongFocus);
        alert.addAccessory(shown, 1);
    }
    alert.setButtons({L("Ouvrir le téléchargement"), L("Plus tard")});
    // Only the first button counts as yes; "later", Escape and closing all give false.
    return alert.ask() == 0;
}

ServiceDialogs::ReportAnswer DesktopDialogs::askReport()
{
    Alert alert(m_window, L("Signaler un problème"),
                L("Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot "
                  "de passe n’est joint automatiquement. Relis le texte avant de le partager."));
    auto *editor = new QPlainTextEdit;
    editor->setFixedSize(Fonts::scaled(QSize(490, 200)));
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto font = QApplication::font();
    font.setPointSizeF(13 * Fonts::scale());
    editor->setFont(font);
    alert.addAccessory(editor);
    alert.setButtons({L("Ouvrir un brouillon d’e-mail"), L("Enregistrer le signalement…"), L("Annuler")});
    editor->setFocus();
    // The choices follow the button order, so ask()'s index picks the matching one; a rejection
    // gives the last index, which is cancel.
    static constexpr ReportChoice choices[] = {ReportChoice::mailDraft, ReportChoice::save,
                                               ReportChoice::cancel};
    // The typed text is returned with every choice, cancel included; the caller decides what to do
    // with it.
    return {choices[alert.ask()], editor->toPlainText()};
}

QString DesktopDialogs::askSaveFile(const QString &proposedName)
{
    // Starts in the home folder with the proposed name filled in; QFileDialog returns an empty
    // string when the user cancels.
    return QFileDialog::getSaveFileName(m_window, {}, QDir::home().filePath(proposedName));
}

bool DesktopDialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopDialogs::hasMailHandler()
{
    const auto program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without xdg-mime the answer is yes, so that opening the mailto URL itself shows whether a
    // handler exists.
    if (program.isEmpty())
        return true;
    QProcess query;
    // Error output is discarded so that it neither piles up unread nor reaches the terminal.
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(program, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/mailto")});
    // A query still running after five seconds is also taken as yes.
    if (!query.waitForFinished(5000))
        return true;
    // xdg-mime prints the default handler's desktop file; an empty answer means none is set.
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
