// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobDetailsDialog.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "engine/JobQueue.h"
#include "ui/Controls.h"
#include "ui/JobListModel.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

JobDetailsDialog::JobDetailsDialog(const JobQueue *queue, const QUuid &id, QWidget *parent)
    : QDialog(parent)
    , m_queue(queue)
    , m_id(id)
    , m_title(new PlainText(3, this))
    , m_url(new PlainText(3, this))
    , m_log(new QPlainTextEdit(this))
    , m_close(new QPushButton(this))
    , m_chooseFormats(new QPushButton(this))
    , m_media(new QLabel(this))
    , m_missing(new QLabel(this))
    , m_cause(new QLabel(this))
    , m_fixes{new QPushButton(this), new QPushButton(this)}
    , m_clip(new QLabel(this))
    , m_clipButton(new QPushButton(this))
{
    // The dialog is deleted when closed, so the close() on job removal also frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The usual size at the usual font; a larger font or a smaller screen lets the user resize it.
    resize(Fonts::scaled(QSize(720, 440))
               .boundedTo(parent ? parent->screen()->availableGeometry().size() : QSize(720, 440)));
    // The minimum is bounded by the initial size, so on a small screen it never exceeds the size
    // just set.
    setMinimumSize(Fonts::scaled(QSize(480, 320)).boundedTo(size()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Fonts::scaledMargins(24));
    layout->setSpacing(Fonts::scaled(16));

    m_title->setFont(Fonts::headline());
    setTextColor(m_url, &Theme::secondaryText);

    m_media->setTextFormat(Qt::PlainText);
    m_media->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_missing->setTextFormat(Qt::PlainText);
    m_missing->setWordWrap(true);
    m_missing->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_cause->setTextFormat(Qt::PlainText);
    m_cause->setWordWrap(true);
    m_cause->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *fixes = new QHBoxLayout;
    fixes->setSpacing(Fonts::scaled(8));
    QWidget *previous = m_url;
    for (size_t i = 0; i < m_fixes.size(); ++i) {
        // Each fix button emits the fix at its own position in m_shownFixes. The bound check
        // matters because refresh can show fewer fixes than there are buttons.
        connect(m_fixes[i], &QPushButton::clicked, this, [this, i] {
            if (qsizetype(i) < m_shownFixes.size())
                emit fixRequested(m_id, m_shownFixes.at(qsizetype(i)));
        });
        fixes->addWidget(m_fixes[i]);
        // Tab order chains the URL, the fix buttons, Choose formats and then Clip, matching their
        // places on screen.
        setTabOrder(previous, m_fixes[i]);
        previous = m_fixes[i];
    }
    connect(m_chooseFormats, &QPushButton::clicked, this, [this] { emit formatsRequested(m_id); });
    fixes->addWidget(m_chooseFormats);
    setTabOrder(previous, m_chooseFormats);
    fixes->addWidget(m_clipButton);
    setTabOrder(m_chooseFormats, m_clipButton);
    connect(m_clipButton, &QPushButton::clicked, this, [this] { emit clipRequested(m_id); });
    fixes->addStretch(1);
    m_clip->setTextFormat(Qt::PlainText);

    auto *logBackdrop = new Panel(&Theme::recess, 8, this);
    auto *logLayout = new QVBoxLayout(logBackdrop);
    logLayout->setContentsMargins(0, 0, 0, 0);
    logLayout->addWidget(m_log);
    m_log->setReadOnly(true);
    m_log->setFont(Fonts::monospace(11));
    m_log->setFrameShape(QFrame::NoFrame);
    m_log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_log->document()->setDocumentMargin(Fonts::scaled(8));
    m_log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A transparent base and an unfilled viewport let the panel's recess colour show behind the
    // log.
    QPalette logPalette = m_log->palette();
    logPalette.setColor(QPalette::Base, Qt::transparent);
    m_log->setPalette(logPalette);
    m_log->viewport()->setAutoFillBackground(false);

    layout->addWidget(m_title);
    layout->addWidget(m_url);
    layout->addWidget(m_media);
    layout->addWidget(m_clip);
    layout->addWidget(m_missing);
    layout->addWidget(m_cause);
    layout->addLayout(fixes);
    layout->addWidget(logBackdrop, 1);
    layout->addWidget(m_close, 0, Qt::AlignLeft);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // Close is both the default and the focused button, so Enter closes the dialog.
    m_close->setDefault(true);
    m_close->setFocus();

    connect(queue, &JobQueue::jobChanged, this, [this](qsizetype row) {
        // The signal gives a row of the queue; only a change to this dialog's job refreshes it.
        if (m_queue->jobs().at(row).id == m_id)
            refresh();
    });
    connect(queue, &JobQueue::jobsRemoved, this, [this] {
        // After any removal, the dialog closes if its job is no longer in the queue.
        if (m_queue->indexOf(m_id) < 0)
            close();
    });
    retranslate();
}

void JobDetailsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void JobDetailsDialog::retranslate()
{
    const auto language = currentLanguage();
    setLocale(QLocale(language));
    setLayoutDirection(::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(L("Voir les détails"));
    m_close->setText(L("Fermer"));
    m_chooseFormats->setText(L("Choisir les formats…"));
    m_chooseFormats->setAccessibleName(m_chooseFormats->text());
    m_close->setAccessibleName(m_close->text());
    m_clipButton->setText(L("Extrait…"));
    m_clipButton->setAccessibleName(m_clipButton->text());
    m_log->setAccessibleName(L("Voir les détails"));
    // Forgetting the shown log makes refresh lay out the text again, so the placeholder text
    // appears in the new language.
    m_shownLog.reset();
    refresh();
}

void JobDetailsDialog::refresh()
{
    const auto row = m_queue->indexOf(m_id);
    // If the job has left the queue, the dialog keeps what it last showed.
    if (row < 0)
        return;
    const auto &job = m_queue->jobs().at(row);
    m_title->setText(displayTitle(job.title));
    m_url->setText(job.url);
    const auto media = JobListModel::mediaText(job.media);
    m_media->setText(media.isEmpty() ? QString() : LF(QT_TRID_NOOP("Contenu du fichier : %@"), media));
    m_media->setAccessibleName(m_media->text());
    m_media->setVisible(!media.isEmpty());
    m_clip->setText(JobListModel::clipText(job));
    m_clip->setAccessibleName(m_clip->text());
    m_clip->setVisible(!m_clip->text().isEmpty());
    m_clipButton->setVisible(job.isWaiting());
    m_missing->setText(JobListModel::missingSubtitlesText(job));
    m_missing->setAccessibleName(m_missing->text());
    m_missing->setVisible(!m_missing->text().isEmpty());
    const auto cause = failureCause(job);
    m_cause->setText(failureText(cause, job.log));
    m_cause->setAccessibleName(m_cause->text());
    m_cause->setVisible(!m_cause->text().isEmpty());
    // The number of visible fix buttons is the smaller of the fixes found and the buttons
    // available, which is two.
    m_shownFixes = failureFixes(cause);
    for (size_t i = 0; i < m_fixes.size(); ++i) {
        const auto shown = qsizetype(i) < m_shownFixes.size();
        m_fixes[i]->setText(shown ? L(fixLabel(m_shownFixes.at(qsizetype(i)))) : QString());
        m_fixes[i]->setAccessibleName(m_fixes[i]->text());
        m_fixes[i]->setVisible(shown);
    }
    m_chooseFormats->setVisible(job.isWaiting() || job.hasFailed());
    // An unchanged log is left alone, which keeps the scroll position and the selection.
    if (m_shownLog && *m_shownLog == job.log)
        return;
    auto *bar = m_log->verticalScrollBar();
    // A reader sitting at the bottom keeps following new output; otherwise the old scroll value is
    // restored after the update.
    const bool followed = bar->value() == bar->maximum();
    const int kept = bar->value();
    // Only text that extends what is shown is appended. An empty shown log is excluded because the
    // placeholder sentence is displayed in its place.
    if (m_shownLog && !m_shownLog->isEmpty() && job.log.startsWith(*m_shownLog)) {
        // A growing log: append the new part instead of laying the whole text out again.
        QTextCursor end(m_log->document());
        end.movePosition(QTextCursor::End);
        end.insertText(job.log.mid(m_shownLog->size()));
    } else {
        m_log->setPlainText(job.log.isEmpty() ? L("Aucun détail pour le moment.") : job.log);
    }
    // What is displayed is remembered, so the next refresh can compare against it and append only
    // the new part.
    m_shownLog = job.log;
    bar->setValue(followed ? bar->maximum() : kept);
}
