// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ClipDialog.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "search/VideoInfoReader.h"
#include "ui/Style.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Rounds to the nearest millisecond, so 12.3456 seconds becomes 12346.
qint64 milliseconds(double seconds)
{
    return qRound64(seconds * 1000);
}

// "0:20 – 0:45", left to right in a right-to-left sentence too.
QString rangeText(qint64 start, qint64 end)
{
    return leftToRight(displayTime(start) + QStringLiteral(" – ") + displayTime(end));
}

// Each kind of TimeError has its own message. The empty string after the switch is only reached by
// a value outside the three cases, and showError hides the label for an empty message.
QString timeErrorText(TimeError error)
{
    switch (error) {
    case TimeError::empty:
        return L("Indiquez le début et la fin.");
    case TimeError::malformed:
        return L("Écrivez un temps comme 1:02:10, 2:05 ou 130.");
    case TimeError::tooLong:
        return L("Ce temps est trop long.");
    }
    return {};
}

} // namespace

// The reader is a child of the dialog, so it goes when the dialog goes. Its finished and failed
// signals are connected before read is called at the very end. Until a result comes, the times can
// be typed and the chapter widgets stay hidden.
ClipDialog::ClipDialog(const VideoJob &job, const ToolContext &tools, QWidget *parent)
    : QDialog(parent)
    , m_reader(new VideoInfoReader(tools, VideoInfoReader::defaultTimeLimit, {}, this))
    , m_reading(new QLabel(this))
    , m_stopReading(new QPushButton(L("Arrêter la lecture"), this))
    , m_start(new QLineEdit(this))
    , m_end(new QLineEdit(this))
    , m_chaptersLabel(new QLabel(L("Chapitres"), this))
    , m_chapterList(new QListWidget(this))
    , m_fast(new QRadioButton(L("Rapide (coupe aux images clés)"), this))
    , m_precise(new QRadioButton(L("Précis (ré-encodé)"), this))
    , m_error(new QLabel(this))
{
    setWindowTitle(L("Extrait"));
    setMinimumWidth(Fonts::scaled(440));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Fonts::scaledMargins(20));
    layout->setSpacing(Fonts::scaled(12));

    auto *title = new QLabel(displayTitle(job.title), this);
    title->setFont(Fonts::headline());
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    layout->addWidget(title);

    auto *readingRow = new QHBoxLayout;
    m_reading->setTextFormat(Qt::PlainText);
    m_reading->setWordWrap(true);
    readingRow->addWidget(m_reading, 1);
    readingRow->addWidget(m_stopReading);
    layout->addLayout(readingRow);
    m_stopReading->setAccessibleName(m_stopReading->text());
    // Stopping leaves m_duration at 0 and the chapter list hidden, so only typed times are left.
    // Those are checked against a duration of 0.
    connect(m_stopReading, &QPushButton::clicked, this, [this] {
        m_reader->cancel();
        m_reading->setText(L("Durée inconnue"));
        m_reading->setAccessibleName(m_reading->text());
        m_stopReading->hide();
    });

    auto *form = new QFormLayout;
    // Times read as a clock writes them, left to right, whatever the language.
    for (auto *field : {m_start, m_end}) {
        field->setLayoutDirection(Qt::LeftToRight);
        field->setPlaceholderText(QStringLiteral("h:mm:ss"));
    }
    form->addRow(L("Début"), m_start);
    form->addRow(L("Fin"), m_end);
    m_start->setAccessibleName(L("Début"));
    m_end->setAccessibleName(L("Fin"));
    layout->addLayout(form);

    layout->addWidget(m_chaptersLabel);
    m_chaptersLabel->setBuddy(m_chapterList);
    m_chapterList->setAccessibleName(L("Chapitres"));
    m_chapterList->setAccessibleDescription(L("Chaque chapitre coché devient un extrait."));
    layout->addWidget(m_chapterList, 1);
    m_chaptersLabel->hide();
    m_chapterList->hide();
    // Ticked chapters take the place of the times.
    connect(m_chapterList, &QListWidget::itemChanged, this, [this] {
        bool ticked = false;
        for (int i = 0; i < m_chapterList->count(); ++i)
            ticked = ticked || m_chapterList->item(i)->checkState() == Qt::Checked;
        m_start->setEnabled(!ticked);
        m_end->setEnabled(!ticked);
    });

    // The group makes the two radio buttons exclusive, so exactly one is checked once the default
    // below is set.
    auto *modes = new QButtonGroup(this);
    for (auto *mode : {m_fast, m_precise}) {
        modes->addButton(mode);
        mode->setAccessibleName(mode->text());
        layout->addWidget(mode);
    }
    // Precise by default: the clip is what was asked, at the price of encoding its few seconds.
    (job.clip && !job.clip->precise ? m_fast : m_precise)->setChecked(true);

    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setForegroundRole(QPalette::BrightText);
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(this);
    auto *use = buttons->addButton(L("Utiliser cet extrait"), QDialogButtonBox::AcceptRole);
    auto *whole = buttons->addButton(L("Sans extrait"), QDialogButtonBox::ResetRole);
    auto *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(L("Annuler"));
    for (auto *button : {use, whole, cancel})
        button->setAccessibleName(button->text());
    use->setDefault(true);
    // The box's accepted signal is not connected to accept, so "use" only closes the dialog
    // through useClip and its checks.
    connect(use, &QPushButton::clicked, this, &ClipDialog::useClip);
    // An empty m_clips is what "whole video" means to the caller of clips().
    connect(whole, &QPushButton::clicked, this, [this] {
        m_clips.clear();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // An existing clip fills the fields with its times. Without one they stay empty and show the
    // h:mm:ss placeholder.
    if (job.clip) {
        m_start->setText(displayTime(job.clip->start));
        m_end->setText(displayTime(job.clip->end));
    }
    m_start->setFocus();

    connect(m_reader, &VideoInfoReader::finished, this, &ClipDialog::showInfo);
    connect(m_reader, &VideoInfoReader::failed, this, &ClipDialog::showReadFailure);
    m_reading->setText(L("Lecture des formats…"));
    m_reading->setAccessibleName(m_reading->text());
    m_reader->read(job.url);
}

// The duration comes in seconds and is kept in milliseconds. For example, 125.5 becomes 125500,
// and 0 or less shows as unknown. The list is cleared before it is filled, so a second result does
// not add rows twice. Rows are built in the order of m_chapters, which is what lets useClip read a
// chapter by its row number.
void ClipDialog::showInfo(const VideoInfo &info)
{
    m_stopReading->hide();
    m_duration = milliseconds(info.duration);
    m_reading->setText(m_duration > 0 ? LF(QT_TRID_NOOP("Durée : %@"), leftToRight(displayTime(m_duration)))
                                      : L("Durée inconnue"));
    m_reading->setAccessibleName(m_reading->text());
    m_chapters = info.chapters;
    m_chapterList->clear();
    for (const auto &chapter : std::as_const(m_chapters)) {
        auto *item = new QListWidgetItem(rangeText(milliseconds(chapter.start), milliseconds(chapter.end)) +
                                             QStringLiteral("  ") + isolated(displayTitle(chapter.title)),
                                         m_chapterList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_chaptersLabel->setVisible(!m_chapters.isEmpty());
    m_chapterList->setVisible(!m_chapters.isEmpty());
    // A current row lets the keyboard land on the first chapter when the list takes the focus.
    if (m_chapterList->count() > 0)
        m_chapterList->setCurrentRow(0);
}

// The reader's message takes the place of the status. m_duration keeps whatever it held, 0 if no
// result came.
void ClipDialog::showReadFailure(const QString &message)
{
    m_stopReading->hide();
    m_reading->setText(message);
    m_reading->setAccessibleName(message);
}

// Ticked chapters win over the fields. Each ticked chapter becomes a clip with the same precise
// setting, and the row index finds its times in m_chapters. Only when nothing is ticked are the
// two fields parsed. Their errors are reported first, then clipError judges the clip against
// m_duration.
void ClipDialog::useClip()
{
    const bool precise = m_precise->isChecked();
    QList<Clip> clips;
    for (int i = 0; i < m_chapterList->count(); ++i) {
        if (m_chapterList->item(i)->checkState() == Qt::Checked)
            clips << Clip{milliseconds(m_chapters.at(i).start), milliseconds(m_chapters.at(i).end), precise};
    }
    if (clips.isEmpty()) {
        const auto start = parseTime(m_start->text());
        const auto end = parseTime(m_end->text());
        if (start.error || end.error) {
            // When both fields are wrong, the start's error is the one shown, and the focus goes
            // to the field it belongs to.
            showError(timeErrorText(start.error ? *start.error : *end.error), start.error ? m_start : m_end);
            return;
        }
        const Clip clip{start.milliseconds, end.milliseconds, precise};
        // Both clipError cases are about the end, so the focus goes to the end field. For example,
        // a start after the end gives the endBeforeStart message. The other case shows the
        // duration in its message.
        if (const auto error = clipError(clip, m_duration)) {
            showError(*error == ClipError::endBeforeStart
                          ? L("La fin doit venir après le début.")
                          : LF(QT_TRID_NOOP("La fin dépasse la durée de la vidéo (%@)."),
                               leftToRight(displayTime(m_duration))),
                      m_end);
            return;
        }
        clips << clip;
    }
    // m_clips only changes on success, so an attempt that shows an error leaves its earlier value.
    m_clips = clips;
    accept();
}

void ClipDialog::showError(const QString &message, QWidget *field)
{
    m_error->setText(message);
    m_error->setAccessibleName(message);
    m_error->setVisible(!message.isEmpty());
    // Put on the field as well, so a screen reader that comes back to the field hears what is
    // wrong with it.
    field->setAccessibleDescription(message);
    field->setFocus();
    // Said at once by a screen reader, which would not read a label that appears.
    QAccessibleEvent alert(m_error, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
