// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JobDetailsDialog.h"

#include "core/Languages.h"
#include "engine/DownloadStore.h"
#include "ui/Controls.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

JobDetailsDialog::JobDetailsDialog(DownloadStore *store, const QUuid &id, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_id(id)
    , m_title(new PlainText(3, this))
    , m_url(new PlainText(3, this))
    , m_log(new QPlainTextEdit(this))
    , m_close(new QPushButton(this))
    , m_cause(new QLabel(this))
    , m_fix(new QPushButton(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The usual size at the usual font; a larger font or a smaller screen lets the user resize it.
    resize(Fonts::scaled(QSize(720, 440))
               .boundedTo(parent ? parent->screen()->availableGeometry().size() : QSize(720, 440)));
    setMinimumSize(Fonts::scaled(QSize(480, 320)).boundedTo(size()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Fonts::scaledMargins(24));
    layout->setSpacing(Fonts::scaled(16));

    m_title->setFont(Fonts::headline());
    setTextColor(m_url, &Theme::secondaryText);

    m_cause->setTextFormat(Qt::PlainText);
    m_cause->setWordWrap(true);
    m_cause->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(m_fix, &QPushButton::clicked, this, [this] { emit fixRequested(m_id, m_shownFix); });
    setTabOrder(m_url, m_fix);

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
    QPalette logPalette = m_log->palette();
    logPalette.setColor(QPalette::Base, Qt::transparent);
    m_log->setPalette(logPalette);
    m_log->viewport()->setAutoFillBackground(false);

    layout->addWidget(m_title);
    layout->addWidget(m_url);
    layout->addWidget(m_cause);
    layout->addWidget(m_fix, 0, Qt::AlignLeft);
    layout->addWidget(logBackdrop, 1);
    layout->addWidget(m_close, 0, Qt::AlignLeft);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    m_close->setDefault(true);
    m_close->setFocus();

    connect(store, &DownloadStore::jobChanged, this, [this](qsizetype row) {
        if (m_store->jobs().at(row).id == m_id)
            refresh();
    });
    connect(store, &DownloadStore::jobsRemoved, this, [this] {
        if (m_store->indexOf(m_id) < 0)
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
    m_close->setAccessibleName(m_close->text());
    m_log->setAccessibleName(L("Voir les détails"));
    m_shownLog.reset();
    refresh();
}

void JobDetailsDialog::refresh()
{
    const auto row = m_store->indexOf(m_id);
    if (row < 0)
        return;
    const auto &job = m_store->jobs().at(row);
    m_title->setText(job.title);
    m_url->setText(job.url);
    const auto cause = failureCause(job);
    const auto *sentence = failureSentence(cause);
    m_cause->setText(sentence ? L(sentence) : QString());
    m_cause->setAccessibleName(m_cause->text());
    m_cause->setVisible(sentence);
    m_shownFix = failureFix(cause);
    const auto *fix = fixLabel(m_shownFix);
    m_fix->setText(fix ? L(fix) : QString());
    m_fix->setAccessibleName(m_fix->text());
    m_fix->setVisible(fix);
    if (m_shownLog && *m_shownLog == job.log)
        return;
    auto *bar = m_log->verticalScrollBar();
    const bool followed = bar->value() == bar->maximum();
    const int kept = bar->value();
    if (m_shownLog && !m_shownLog->isEmpty() && job.log.startsWith(*m_shownLog)) {
        // A growing log: append the new part instead of laying the whole text out again.
        QTextCursor end(m_log->document());
        end.movePosition(QTextCursor::End);
        end.insertText(job.log.mid(m_shownLog->size()));
    } else {
        m_log->setPlainText(job.log.isEmpty() ? L("Aucun détail pour le moment.") : job.log);
    }
    m_shownLog = job.log;
    bar->setValue(followed ? bar->maximum() : kept);
}
