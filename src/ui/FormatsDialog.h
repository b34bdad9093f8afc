// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"
#include "engine/VideoInfo.h"

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTreeView;
class ToolContext;
class VideoInfoReader;

// "Formats de la vidéo": what the video of a job offers, read with yt-dlp, in one list of pictures and
// one of sounds, best first, with what the job's choices would take already selected, then its subtitle
// tracks and what becomes of its chapters. "Utiliser ces formats" hands over what changed; nothing is
// changed before that.
class FormatsDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts reading the job's video at once; a null `tools` leaves the reading to show().
    FormatsDialog(const ToolContext *tools, const VideoJob &job, QWidget *parent = nullptr);
    ~FormatsDialog() override;

    // Fills the lists from what the video offers (what the reading does once yt-dlp has answered).
    void showInfo(const VideoInfo &info);
    // The reading failed: why, in place of the lists.
    void showFailure(const QString &message);

    // The selection as yt-dlp's format ids ("137+140"), empty when nothing is selected.
    QString selectedIds() const;
    // The selection as the job's row shows it: "1080p · AV1 + Opus · 412 Mo".
    QString selectedLabel() const;
    // The codecs the selection amounts to: playing everywhere for H.264 with AAC, any codec otherwise.
    Compatibility selectedCompatibility() const;
    // The subtitles ticked, in the form chosen: languages as the site names them.
    SubtitleChoice selectedSubtitles() const;

    // However the dialog ends, a reading still under way ends with it.
    void done(int result) override;

signals:
    // Told only for what differs from the job: formats other than those its choices take (or than those
    // picked before), other subtitles, another handling of chapters.
    void formatsChosen(const QUuid &id, const QString &ids, const QString &label,
                       Compatibility compatibility);
    void subtitlesChosen(const QUuid &id, const SubtitleChoice &subtitles);
    void chaptersChosen(const QUuid &id, ChapterHandling chapters);

private:
    const VideoFormat *selected(const QTreeView *view, const QList<VideoFormat> &formats) const;
    // The formats selected in both lists, as they would be taken.
    FormatPick selection() const;
    void updateChoice();
    void fillSubtitles();
    void handOver();

    VideoJob m_job;
    VideoInfo m_info;
    VideoInfoReader *m_reader = nullptr;
    QLabel *m_status;
    QProgressBar *m_busy;
    QLabel *m_videoCaption;
    QTreeView *m_videos;
    QLabel *m_audioCaption;
    QTreeView *m_audios;
    QLabel *m_subtitleCaption;
    QTreeView *m_subtitles;
    QComboBox *m_subtitleMode;
    QComboBox *m_chapters;
    QLabel *m_choice;
    // What the job's own choices take, as format ids: choosing it again pins nothing.
    QString m_usualIds;
    QPushButton *m_use;
    QStandardItemModel *m_videoModel;
    QStandardItemModel *m_audioModel;
    QStandardItemModel *m_subtitleModel;
};

// A size as the lists show it: "412 Mo", "≈ 412 Mo" when worked out from the bitrate, "taille
// inconnue" when nothing tells it.
QString formatSizeText(const VideoFormat &format);
