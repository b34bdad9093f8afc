// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FailureCause.h"

#include <QDialog>
#include <QList>
#include <QUuid>

#include <array>

#include <optional>

class JobQueue;
class PlainText;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// One job's title, link and full log, and for a failure whose cause is known, that cause in plain words
// with the buttons that mend it. It follows the job as the store changes it (the log of a running
// download grows in place) and closes itself when the job leaves the store.
class JobDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    JobDetailsDialog(const JobQueue *queue, const QUuid &id, QWidget *parent = nullptr);
    QUuid jobId() const { return m_id; }

signals:
    // A fix button was pressed; the window carries it out.
    void fixRequested(const QUuid &id, FailureFix fix);
    // "Choisir les formats…", offered for a waiting or failed job.
    void formatsRequested(const QUuid &id);
    // "Extrait…" was pressed, for a waiting job.
    void clipRequested(const QUuid &id);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void retranslate();

    const JobQueue *m_queue;
    QUuid m_id;
    PlainText *m_title;
    PlainText *m_url;
    QPlainTextEdit *m_log;
    QPushButton *m_close;
    QPushButton *m_chooseFormats;
    // Made after the sheet's other parts; the tab order puts them where they are shown.
    QLabel *m_media;
    // The subtitle languages asked for that the video lacks.
    QLabel *m_missing;
    QLabel *m_cause;
    // As many as a cause offers at most.
    std::array<QPushButton *, 2> m_fixes;
    // The job's clip, and "Extrait…" while it waits.
    QLabel *m_clip;
    QPushButton *m_clipButton;
    QList<FailureFix> m_shownFixes;
    // The log as shown; nothing before the first refresh (or after a change of language).
    std::optional<QString> m_shownLog;
};
