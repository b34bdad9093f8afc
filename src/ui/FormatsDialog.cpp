// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormatsDialog.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "engine/CommandLine.h"
#include "search/VideoInfoReader.h"
#include "ui/ChoiceNames.h"
#include "ui/LanguageNames.h"
#include "ui/Style.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Both roles lie past Qt::UserRole, clear of Qt's own; indexRole holds a format's position in its
// list in the format tables, and a language code in the subtitle rows.
constexpr int indexRole = Qt::UserRole + 1;
// Set on each subtitle row to mark an automatic track, read back by selectedSubtitles.
constexpr int automaticRole = Qt::UserRole + 2;

QString heightText(const VideoFormat &format)
{
    // An unknown height gives an empty cell, as for a format without a picture.
    if (format.height <= 0)
        return {};
    auto text = QString::number(format.height) + QLatin1Char('p');
    // Only rates above 30.5 are shown: 1080 lines at 59.94 fps read "1080p60", while 1080 lines at
    // 29.97 fps read "1080p".
    if (format.frameRate > 30.5)
        text += QString::number(qRound(format.frameRate));
    if (format.hdr)
        text += QStringLiteral(" HDR");
    return text;
}

QString languageText(const VideoFormat &format)
{
    // Without a language code, a track marked original is still labelled so; any other track stays
    // blank.
    if (format.language.isEmpty())
        return format.original ? L("originale") : QString();
    const auto name = languageName(format.language, currentLanguage());
    // A named original track shows its language name followed by the word for original in
    // parentheses.
    return format.original ? name + QStringLiteral(" (") + L("originale") + QLatin1Char(')') : name;
}

QTreeView *makeList(QStandardItemModel *model, QWidget *parent)
{
    auto *view = new QTreeView(parent);
    view->setModel(model);
    // Each list shows flat rows, one selected row at a time, all columns drawn as focused, and
    // nothing editable.
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(true);
    // Columns fit their contents and the last one takes whatever width is left.
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Tab leaves the list for the next widget instead of walking through its cells.
    view->setTabKeyNavigation(false);
    return view;
}

QStandardItem *cell(const QString &text, int index)
{
    auto *item = new QStandardItem(text);
    // Every cell of a row carries the same index, so whichever column a selected row reports,
    // selected() finds the format.
    item->setData(index, indexRole);
    return item;
}

void selectRow(QTreeView *view, int row)
{
    // A row of -1 means nothing to select, and the list keeps no current row.
    if (row < 0)
        return;
    const auto index = view->model()->index(row, 0);
    // ClearAndSelect with Rows replaces any earlier selection with the whole row; the selection
    // change runs updateChoice.
    view->selectionModel()->setCurrentIndex(index,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index);
}

} // namespace

QString formatSizeText(const VideoFormat &format)
{
    // A negative size marks an unknown one.
    if (format.size < 0)
        return L("taille inconnue");
    // Formatted with one decimal in the locale of the interface language; an estimate is prefixed
    // with "≈ ".
    const auto size = QLocale(currentLanguage()).formattedDataSize(format.size, 1);
    return format.sizeEstimated ? QStringLiteral("≈ ") + size : size;
}

// The models are made here with their column counts; the views are built from them in the body, so
// m_videos, m_audios and m_subtitles start as null.
FormatsDialog::FormatsDialog(const ToolContext *tools, const VideoJob &job, QWidget *parent)
    : QDialog(parent)
    , m_job(job)
    , m_status(new QLabel(this))
    , m_busy(new QProgressBar(this))
    , m_videoCaption(new QLabel(L("Vidéo"), this))
    , m_videos(nullptr)
    , m_audioCaption(new QLabel(L("Son"), this))
    , m_audios(nullptr)
    , m_subtitleCaption(new QLabel(L("Sous-titres"), this))
    , m_subtitles(nullptr)
    , m_subtitleMode(new QComboBox(this))
    , m_chapters(new QComboBox(this))
    , m_choice(new QLabel(this))
    , m_use(new QPushButton(L("Utiliser ces formats"), this))
    , m_videoModel(new QStandardItemModel(0, 4, this))
    , m_audioModel(new QStandardItemModel(0, 4, this))
    , m_subtitleModel(new QStandardItemModel(0, 1, this))
{
    setWindowTitle(L("Formats de la vidéo"));
    resize(Fonts::scaled(QSize(640, 720)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Fonts::scaledMargins(20));
    layout->setSpacing(Fonts::scaled(10));

    auto *title = new QLabel(displayTitle(job.title), this);
    title->setFont(Fonts::headline());
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    layout->addWidget(title);

    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setText(L("Lecture des formats…"));
    m_status->setAccessibleName(m_status->text());
    // A range of 0 to 0 turns the bar into a busy indicator without progress.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setAccessibleName(L("Lecture des formats…"));
    layout->addWidget(m_status);
    layout->addWidget(m_busy);

    m_videoModel->setHorizontalHeaderLabels({L("Définition"), L("Codec"), L("Conteneur"), L("Taille")});
    m_audioModel->setHorizontalHeaderLabels({L("Langue"), L("Codec"), L("Débit"), L("Taille")});
    m_videos = makeList(m_videoModel, this);
    m_audios = makeList(m_audioModel, this);
    m_videos->setAccessibleName(L("Formats vidéo"));
    m_audios->setAccessibleName(L("Pistes audio"));
    const auto bold = [](QLabel *label) {
        auto font = label->font();
        font.setBold(true);
        label->setFont(font);
    };
    bold(m_videoCaption);
    bold(m_audioCaption);
    bold(m_subtitleCaption);
    m_videoCaption->setBuddy(m_videos);
    m_audioCaption->setBuddy(m_audios);
    layout->addWidget(m_videoCaption);
    // The stretch factors 3, 2 and 2 share spare height among the video, sound and subtitle lists.
    layout->addWidget(m_videos, 3);
    layout->addWidget(m_audioCaption);
    layout->addWidget(m_audios, 2);

    m_subtitleModel->setHorizontalHeaderLabels({L("Langue")});
    m_subtitles = makeList(m_subtitleModel, this);
    m_subtitles->setHeaderHidden(true);
    m_subtitles->setAccessibleName(L("Sous-titres"));
    m_subtitleCaption->setBuddy(m_subtitles);
    layout->addWidget(m_subtitleCaption);
    layout->addWidget(m_subtitles, 2);
    auto *form = new QFormLayout;
    // Each combo box stores its value as an int; the entry matching the job becomes current, and
    // when none matches the first stays current.
    for (const auto &[mode, name] : subtitleModeNames) {
        m_subtitleMode->addItem(L(name), int(mode));
        if (mode == job.subtitles.mode)
            m_subtitleMode->setCurrentIndex(m_subtitleMode->count() - 1);
    }
    m_subtitleMode->setAccessibleName(L("Forme des sous-titres"));
    form->addRow(L("Forme des sous-titres"), m_subtitleMode);
    for (const auto &[handling, name] : chapterHandlingNames) {
        m_chapters->addItem(L(name), int(handling));
        if (handling == job.chapters)
            m_chapters->setCurrentIndex(m_chapters->count() - 1);
    }
    m_chapters->setAccessibleName(L("Chapitres"));
    form->addRow(L("Chapitres"), m_chapters);
    layout->addLayout(form);
    // The selection models exist only once makeList has set the models, so these connections come
    // after it.
    for (auto *view : {m_videos, m_audios})
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &FormatsDialog::updateChoice);

    m_choice->setTextFormat(Qt::PlainText);
    m_choice->setWordWrap(true);
    layout->addWidget(m_choice);

    auto *buttons = new QDialogButtonBox(this);
    auto *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(L("Annuler"));
    cancel->setAccessibleName(cancel->text());
    buttons->addButton(m_use, QDialogButtonBox::AcceptRole);
    m_use->setAccessibleName(m_use->text());
    m_use->setDefault(true);
    // Use stays off until updateChoice finds a selection that yields format ids.
    m_use->setEnabled(false);
    layout->addWidget(buttons);
    // Only rejected is connected: the Use button goes through handOver, which validates and emits
    // before accepting.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_use, &QPushButton::clicked, this, &FormatsDialog::handOver);

    // All choices stay disabled until the formats arrive; showInfo turns them on, while
    // showFailure leaves them off so only Cancel remains.
    for (auto *widget :
         std::initializer_list<QWidget *>{m_videoCaption, m_videos, m_audioCaption, m_audios,
                                          m_subtitleCaption, m_subtitles, m_subtitleMode, m_chapters})
        widget->setEnabled(false);
    // Without tools no reader starts and the dialog stays in its reading state.
    if (tools) {
        m_reader = new VideoInfoReader(*tools, VideoInfoReader::defaultTimeLimit, {}, this);
        connect(m_reader, &VideoInfoReader::finished, this, &FormatsDialog::showInfo);
        connect(m_reader, &VideoInfoReader::failed, this, &FormatsDialog::showFailure);
        m_reader->read(job.url);
    }
}

FormatsDialog::~FormatsDialog() = default;

void FormatsDialog::done(int result)
{
    // Stops a read still running however the dialog closes, including Escape and accept() in
    // handOver, so no result arrives for a closed dialog.
    if (m_reader)
        m_reader->cancel();
    QDialog::done(result);
}

void FormatsDialog::showInfo(const VideoInfo &info)
{
    m_info = info;
    m_busy->hide();
    const bool audioOnly = isAudioFormat(m_job.format);
    const QLocale locale(currentLanguage());
    // Earlier rows are removed so that a second result replaces the lists instead of doubling
    // them.
    m_videoModel->removeRows(0, m_videoModel->rowCount());
    m_audioModel->removeRows(0, m_audioModel->rowCount());
    // The loop index is the format's position in m_info.videos, stored in every cell for
    // selected() to look up.
    for (int i = 0; i < m_info.videos.size(); ++i) {
        const auto &format = m_info.videos.at(i);
        auto codecs = codecName(format.videoCodec);
        if (format.hasAudio())
            codecs += QStringLiteral(" + ") + codecName(format.audioCodec);
        m_videoModel->appendRow({cell(heightText(format), i), cell(codecs, i),
                                 cell(format.extension.toUpper(), i), cell(formatSizeText(format), i)});
    }
    for (int i = 0; i < m_info.audios.size(); ++i) {
        const auto &format = m_info.audios.at(i);
        // The bitrate is rounded, so 128.4 shows as 128; an unknown one leaves the cell blank.
        const auto bitrate =
            format.bitrate > 0 ? LF(QT_TRID_NOOP("%d kbit/s"), qRound(format.bitrate)) : QString();
        m_audioModel->appendRow({cell(languageText(format), i), cell(codecName(format.audioCodec), i),
                                 cell(bitrate, i), cell(formatSizeText(format), i)});
    }
    // The sound of an audio job comes from the sound list; only a site without one lends a video's.
    const bool videosShown = !audioOnly || m_info.audios.isEmpty();
    // For an audio job whose site offers sound formats the video list is hidden, and selected()
    // then ignores it.
    m_videoCaption->setVisible(videosShown);
    m_videos->setVisible(videosShown);
    for (auto *widget :
         std::initializer_list<QWidget *>{m_videoCaption, m_videos, m_audioCaption, m_audios,
                                          m_subtitleCaption, m_subtitles, m_subtitleMode, m_chapters})
        widget->setEnabled(true);
    fillSubtitles();

    // The formats picked earlier where the video still offers them, else what the choices would take.
    auto pick = pickFormats(m_info, m_job);
    // The ids the job's own choices would take; handOver compares the final selection with them to
    // tell a hand pick from the usual one.
    m_usualIds = formatIdsOf(pick);
    if (!m_job.chosenFormats.isEmpty()) {
        pick = {};
        // The earlier pick is stored as ids joined by '+', such as "a+b"; each is sought in both
        // lists, a match among videos setting the video and among audios the audio. An id the
        // video no longer offers is dropped.
        for (const auto &id : m_job.chosenFormats.split(QLatin1Char('+'))) {
            for (const auto *list : {&m_info.videos, &m_info.audios}) {
                for (const auto &format : *list) {
                    if (format.id == id)
                        (list == &m_info.videos ? pick.video : pick.audio) = &format;
                }
            }
        }
    }
    // The pointer's distance from the list's start is its row, since rows were appended in list
    // order; an absent pick gives -1 and no selection.
    selectRow(m_videos, pick.video ? int(pick.video - m_info.videos.constData()) : -1);
    selectRow(m_audios, pick.audio ? int(pick.audio - m_info.audios.constData()) : -1);
    if (m_info.videos.isEmpty() && m_info.audios.isEmpty())
        m_status->setText(L("Cette vidéo ne propose aucun format."));
    else
        m_status->setText(
            LF(QT_TRID_NOOP("%d formats proposés"), int(m_info.videos.size() + m_info.audios.size())));
    m_status->setAccessibleName(m_status->text());
    (videosShown ? m_videos : m_audios)->setFocus(Qt::OtherFocusReason);
    // Called directly because selectRow(-1) changes no selection and so triggers no update, yet
    // the sound list's state and the Use button still need setting.
    updateChoice();
}

void FormatsDialog::showFailure(const QString &message)
{
    // The lists stay disabled and Use stays off, so only Cancel is left.
    m_busy->hide();
    m_status->setText(message);
    m_status->setAccessibleName(message);
}

const VideoFormat *FormatsDialog::selected(const QTreeView *view, const QList<VideoFormat> &formats) const
{
    // A hidden list, such as the video list of an audio job, counts as having no selection.
    if (view->isHidden())
        return nullptr;
    const auto rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    const auto index = rows.first().data(indexRole).toInt();
    // An index outside the list gives null rather than a format.
    return index >= 0 && index < formats.size() ? &formats.at(index) : nullptr;
}

FormatPick FormatsDialog::selection() const
{
    const auto *video = selected(m_videos, m_info.videos);
    // A format that holds a sound of its own is taken whole.
    return {video, video && video->hasAudio() ? nullptr : selected(m_audios, m_info.audios)};
}

QString FormatsDialog::selectedIds() const
{
    return formatIdsOf(selection());
}

QString FormatsDialog::selectedLabel() const
{
    // A pick of only a video or only a sound still yields a label, since the null half is skipped
    // below.
    const auto [video, audio] = selection();
    QStringList parts;
    QStringList codecs;
    qint64 size = 0;
    bool estimated = false;
    for (const auto *format : {video, audio}) {
        if (!format)
            continue;
        if (format->hasVideo()) {
            if (const auto height = heightText(*format); !height.isEmpty())
                parts << height;
            codecs << codecName(format->videoCodec);
        }
        if (format->hasAudio())
            codecs << codecName(format->audioCodec);
        // The sizes add up until one is unknown, which makes the total -1 for good: 100 MB plus 5
        // MB gives 105 MB, 100 MB plus unknown gives no size.
        size = size >= 0 && format->size >= 0 ? size + format->size : -1;
        estimated = estimated || format->sizeEstimated;
    }
    // Codecs without a name are dropped before joining.
    codecs.removeAll(QString());
    if (!codecs.isEmpty())
        parts << codecs.join(QStringLiteral(" + "));
    // A total that is unknown or zero is left out of the label.
    if (size > 0)
        parts << (estimated ? QStringLiteral("≈ ") : QString()) +
                     QLocale(currentLanguage()).formattedDataSize(size, 0);
    // For example "1080p60", the codecs joined by " + ", and "≈ 105 MB", joined by " · ".
    return parts.join(QStringLiteral(" · "));
}

Compatibility FormatsDialog::selectedCompatibility() const
{
    const auto [video, audio] = selection();
    // The sound codec comes from the sound pick, else from the video's own sound, else is empty.
    const auto audioCodec = audio ? audio->audioCodec : video ? video->audioCodec : QString();
    // A pick without a video passes the video test; with no sound codec at all the AAC test fails.
    const bool everywhere = (!video || codecName(video->videoCodec) == QLatin1String("H.264")) &&
                            codecName(audioCodec) == QLatin1String("AAC");
    // Formats picked by hand are taken as they are: only an H.264 and AAC pick keeps the promise (and
    // the conversion) of playing everywhere.
    return everywhere && !isAudioFormat(m_job.format) ? Compatibility::playsEverywhere
                                                      : Compatibility::bestQuality;
}

void FormatsDialog::updateChoice()
{
    const auto *video = selection().video;
    // A format with its own sound needs none from the list.
    m_audios->setEnabled(!(video && video->hasAudio()) && !m_info.audios.isEmpty());
    m_audioCaption->setEnabled(m_audios->isEnabled());
    const auto ids = selectedIds();
    m_use->setEnabled(!ids.isEmpty());
    // Without ids the summary line is cleared.
    m_choice->setText(ids.isEmpty() ? QString() : LF(QT_TRID_NOOP("Sélection : %@"), selectedLabel()));
    m_choice->setAccessibleName(m_choice->text());
}

void FormatsDialog::fillSubtitles()
{
    // Cleared first so that a repeated result does not list the tracks twice.
    m_subtitleModel->removeRows(0, m_subtitleModel->rowCount());
    const auto language = currentLanguage();
    for (const auto &track : m_info.subtitles) {
        // Only a language yt-dlp's patterns can name safely is offered.
        if (!isLanguageCode(track.language))
            continue;
        auto name = languageName(track.language, language);
        if (track.automatic)
            name += QStringLiteral(" (") + L("automatiques") + QLatin1Char(')');
        auto *item = new QStandardItem(name);
        item->setData(track.language, indexRole);
        item->setData(track.automatic, automaticRole);
        item->setCheckable(true);
        const auto &wanted = m_job.subtitles.languages;
        const bool asked = std::any_of(wanted.begin(), wanted.end(), [&](const QString &code) {
            return sameLanguage(code, track.language);
        });
        // A wanted language is ticked, except an automatic track when the job did not ask for
        // automatic subtitles.
        item->setCheckState(asked && (!track.automatic || m_job.subtitles.automatic) ? Qt::Checked
                                                                                     : Qt::Unchecked);
        m_subtitleModel->appendRow(item);
    }
    const bool none = m_subtitleModel->rowCount() == 0;
    // With no tracks the caption says so while the list is hidden and the mode choice disabled.
    m_subtitleCaption->setText(none ? L("Sous-titres : aucun proposé") : L("Sous-titres"));
    m_subtitles->setVisible(!none);
    m_subtitleMode->setEnabled(!none);
    // Chapter handling is offered only when the video has chapters.
    m_chapters->setEnabled(!m_info.chapters.isEmpty());
}

SubtitleChoice FormatsDialog::selectedSubtitles() const
{
    SubtitleChoice choice;
    choice.mode = SubtitleMode(m_subtitleMode->currentData().toInt());
    for (int row = 0; row < m_subtitleModel->rowCount(); ++row) {
        const auto *item = m_subtitleModel->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        const auto code = item->data(indexRole).toString();
        // A language ticked as both a written and an automatic track is added once; automatic
        // becomes true as soon as any ticked track is automatic.
        if (!choice.languages.contains(code))
            choice.languages << code;
        choice.automatic = choice.automatic || item->data(automaticRole).toBool();
    }
    return choice;
}

void FormatsDialog::handOver()
{
    const auto ids = selectedIds();
    if (ids.isEmpty())
        return;
    // New formats are sent only when they differ from what the job's choices would take, or when
    // the job already had a hand pick, so that going back to the usual pick replaces that earlier
    // one.
    if (ids != m_usualIds || !m_job.chosenFormats.isEmpty())
        emit formatsChosen(m_job.id, ids, selectedLabel(), selectedCompatibility());
    // A video without tracks leaves the job's subtitles as they were: another video may have some.
    if (const auto subtitles = selectedSubtitles();
        m_subtitleModel->rowCount() > 0 && subtitles != m_job.subtitles)
        emit subtitlesChosen(m_job.id, subtitles.isEmpty() ? SubtitleChoice() : subtitles);
    // Chapter handling is sent only when it changed.
    if (const auto chapters = ChapterHandling(m_chapters->currentData().toInt()); chapters != m_job.chapters)
        emit chaptersChosen(m_job.id, chapters);
    // accept() goes through done(), which also cancels the reader.
    accept();
}
