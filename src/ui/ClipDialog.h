// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"
#include "engine/VideoInfo.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class ToolContext;
class VideoInfoReader;

// "Extrait…" of a waiting job: the part of its video to keep, as a start and an end or as chapters
// (each ticked one a clip of its own), and whether it is cut fast at keyframes or precisely. The
// video's duration and chapters are read when it opens; the times can be typed meanwhile.
class ClipDialog : public QDialog
{
    Q_OBJECT

public:
    ClipDialog(const VideoJob &job, const ToolContext &tools, QWidget *parent = nullptr);

    // Once accepted: the clips chosen, in the video's order; none for the whole video ("Sans extrait").
    const QList<Clip> &clips() const { return m_clips; }

private:
    void showInfo(const VideoInfo &info);
    void showReadFailure(const QString &message);
    // Takes what the fields say; says what is wrong instead when something is.
    void useClip();
    // Shows `message` under the fields and puts the focus on `field` (none: the message goes).
    void showError(const QString &message, QWidget *field);

    VideoInfoReader *m_reader;
    qint64 m_duration = 0;
    QList<Chapter> m_chapters;
    QList<Clip> m_clips;
    QLabel *m_reading;
    QPushButton *m_stopReading;
    QLineEdit *m_start;
    QLineEdit *m_end;
    QLabel *m_chaptersLabel;
    QListWidget *m_chapterList;
    QRadioButton *m_fast;
    QRadioButton *m_precise;
    QLabel *m_error;
};
