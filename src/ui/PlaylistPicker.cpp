// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlaylistPicker.h"

#include "core/Languages.h"
#include "ui/Controls.h"
#include "ui/SearchResultModel.h"
#include "ui/SearchResultView.h"
#include "ui/Style.h"
#include "ui/Theme.h"
#include "ui/ThumbnailLoader.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Makes the picker's secondary lines (step, link, busy text, message). Plain text, so a link or a
// reader message holding markup characters is shown as it is, in the theme's secondary colour.
QLabel *secondaryLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    setTextColor(label, &Theme::secondaryText);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The reader and the result model are children of the dialog and go with it. Nothing is read until
// read() is called. The downloaded check goes to the model, which uses it for each row it
// receives.
PlaylistPicker::PlaylistPicker(AddResults add, const ToolContext &tools, DownloadedCheck downloaded,
                               QWidget *parent, UrlOpener openUrl, std::chrono::milliseconds timeLimit,
                               Follow follow)
    : QDialog(parent)
    , m_add(std::move(add))
    , m_openUrl(std::move(openUrl))
    , m_follow(std::move(follow))
    , m_reader(new PlaylistReader(tools, timeLimit, {}, this))
    , m_results(new SearchResultModel(std::move(downloaded), this))
{
    setObjectName(QStringLiteral("playlistPicker"));
    setModal(true);
    // Without a parent, the dialog's own screen bounds the size.
    const auto *shownOn = parent ? parent->screen() : screen();
    // The size scales with the font, then is cut to the screen's available area one dimension at a
    // time. For example, an unscaled 930×620 on an area of 800×700 gives 800×620.
    setFixedSize(Fonts::scaled(QSize(930, 620)).boundedTo(shownOn->availableGeometry().size()));
    buildInterface();
    // Each batch of entries is appended to the model, so rows come in while the read goes on
    // rather than all at the end.
    connect(m_reader, &PlaylistReader::entriesArrived, m_results, &SearchResultModel::appendResults);
    // Every change from the reader or the model leads to refresh(), which recomputes the counts,
    // texts and button states from scratch rather than tracking each change.
    connect(m_reader, &PlaylistReader::busyChanged, this, &PlaylistPicker::refresh);
    connect(m_reader, &PlaylistReader::messageChanged, this, &PlaylistPicker::refresh);
    connect(m_results, &SearchResultModel::rowsInserted, this, &PlaylistPicker::refresh);
    connect(m_results, &SearchResultModel::tickedChanged, this, &PlaylistPicker::refresh);
    // retranslate() ends with refresh(), so texts and button states are right before the dialog is
    // first shown.
    retranslate();
}

void PlaylistPicker::buildInterface()
{
    // Its look is the application's, with the search sheet's sizes (by its object name).
    setFont(Fonts::body());
    auto *content = new QVBoxLayout(this);
    content->setContentsMargins(Fonts::scaledMargins(24));
    content->setSpacing(Fonts::scaled(14));

    auto *header = new QHBoxLayout;
    header->setSpacing(Fonts::scaled(10));
    m_title = new QLabel(this);
    m_title->setFont(Fonts::sized(20, QFont::Bold));
    header->addWidget(m_title);
    m_step = secondaryLabel(this);
    header->addWidget(m_step);
    header->addStretch();
    m_close = sheetButton(this);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    header->addWidget(m_close);
    content->addLayout(header);

    // The link read, whole and selectable: the user may want to check or copy it.
    m_link = secondaryLabel(this);
    m_link->setWordWrap(true);
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    content->addWidget(m_link);

    auto *status = new QHBoxLayout;
    status->setSpacing(Fonts::scaled(10));
    m_total = new QLabel(this);
    status->addWidget(m_total);
    m_busyText = secondaryLabel(this);
    status->addWidget(m_busyText);
    status->addStretch();
    m_cancel = sheetButton(this);
    connect(m_cancel, &QPushButton::clicked, m_reader, &PlaylistReader::cancel);
    status->addWidget(m_cancel);
    content->addLayout(status);

    m_message = secondaryLabel(this);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    content->addWidget(m_message);

    m_view = new SearchResultView(new ThumbnailLoader(this), this);
    m_view->setModel(m_results);
    // An address that does not parse strictly is dropped rather than handed to the opener; the
    // opener's result is not used.
    connect(m_view, &SearchResultView::openRequested, this, [this](const QString &url) {
        const QUrl page(url, QUrl::StrictMode);
        if (page.isValid())
            m_openUrl(page);
    });
    content->addWidget(m_view, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(Fonts::scaled(10));
    m_selectAll = sheetButton(this);
    connect(m_selectAll, &QPushButton::clicked, this, [this] { m_results->setAllTicked(true); });
    bottom->addWidget(m_selectAll);
    m_deselectAll = sheetButton(this);
    connect(m_deselectAll, &QPushButton::clicked, this, [this] { m_results->setAllTicked(false); });
    bottom->addWidget(m_deselectAll);
    bottom->addStretch();
    m_followButton = sheetButton(this);
    // Without a Follow callback, "Suivre" stays hidden and the dialog only adds.
    m_followButton->setVisible(bool(m_follow));
    connect(m_followButton, &QPushButton::clicked, this, &PlaylistPicker::followList);
    bottom->addWidget(m_followButton);
    m_addButton = sheetButton(this, true);
    connect(m_addButton, &QPushButton::clicked, this, &PlaylistPicker::addTicked);
    bottom->addWidget(m_addButton);
    content->addLayout(bottom);

    // Each widget in this list follows the one before it in the Tab chain, starting at the close
    // button.
    const QList<QWidget *> order{m_close,     m_link,        m_cancel,       m_view,
                                 m_selectAll, m_deselectAll, m_followButton, m_addButton};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    alignLabelsToLeadingEdge(this);
}

// May be called again on the same picker. The previous rows are cleared before the new read
// starts, so a second playlist never shows the first one's videos.
void PlaylistPicker::read(const QString &link, int position, int count)
{
    m_position = position;
    m_count = count;
    m_link->setText(link);
    m_link->setAccessibleName(link);
    // The rows tell who made each video; the list is the platform's.
    m_results->setResults({}, {});
    m_reader->read(link);
    // Refreshes the step label for the new position and count, and through refresh() the busy
    // state the read has just started.
    retranslate();
}

// Accept, reject, Escape and the close button all pass through here, so the reader is cancelled
// however the dialog ends.
void PlaylistPicker::done(int result)
{
    // No read outlives the picker.
    m_reader->cancel();
    QDialog::done(result);
}

void PlaylistPicker::refresh()
{
    const bool busy = m_reader->busy();
    const auto rows = m_results->rowCount();
    m_busyText->setVisible(busy);
    m_cancel->setVisible(busy);
    // For example, 40 rows read before the read was cut short gives "40 vidéo(s) lue(s), liste
    // incomplète"; a complete read of 40 gives "40 vidéo(s) dans la playlist".
    m_total->setText(m_reader->partial() ? LF(QT_TRID_NOOP("%d vidéo(s) lue(s), liste incomplète"), rows)
                                         : LF(QT_TRID_NOOP("%d vidéo(s) dans la playlist"), rows));
    m_total->setAccessibleName(m_total->text());
    m_message->setText(L(m_reader->message()));
    m_message->setAccessibleName(m_message->text());
    // The message line takes no room while the reader has nothing to say.
    m_message->setVisible(!m_reader->message().isEmpty());

    const auto ticked = m_results->tickedCount();
    // "Ajouter" is enabled only with at least one tick; for example, 12 rows with 3 ticked gives
    // "Ajouter 3 vidéo(s) à la file". So addTicked() never hands an empty list to the callback.
    m_selectAll->setEnabled(rows > 0);
    m_deselectAll->setEnabled(ticked > 0);
    m_addButton->setText(LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), ticked));
    m_addButton->setAccessibleName(m_addButton->text());
    m_addButton->setEnabled(ticked > 0);
    // Only a list read to its end: what is listed counts as seen, and a list cut short would leave its
    // older videos to be downloaded as new.
    m_followButton->setEnabled(!busy && rows > 0 && !m_reader->partial());
}

void PlaylistPicker::retranslate()
{
    setWindowTitle(L("Vidéos de la playlist"));
    m_title->setText(windowTitle());
    // The step shows only when one paste met several playlists; for example, position 2 of count 3
    // gives "Playlist 2 sur 3".
    m_step->setText(m_count > 1 ? LF(QT_TRID_NOOP("Playlist %d sur %d"), m_position, m_count) : QString());
    m_step->setVisible(m_count > 1);
    m_close->setText(L("Fermer"));
    m_busyText->setText(L("Lecture de la playlist…"));
    m_cancel->setText(L("Annuler"));
    m_selectAll->setText(L("Tout sélectionner"));
    m_deselectAll->setText(L("Tout désélectionner"));
    m_followButton->setText(L("Suivre"));
    m_followButton->setToolTip(L("Télécharger les prochaines vidéos de cette liste dès leur parution"));
    for (auto *pushButton : {m_close, m_cancel, m_selectAll, m_deselectAll, m_followButton})
        pushButton->setAccessibleName(pushButton->text());
    m_view->setAccessibleName(windowTitle());
    // Repaints the rows so that what the view draws itself follows the language of the moment.
    m_view->viewport()->update();
    refresh();
}

void PlaylistPicker::followList()
{
    // Every listed video, ticked or not, goes to the follow callback, so all of them count as
    // already seen for the followed list.
    const auto &listed = m_results->allResults();
    // The list is named after the author of its first video. When there is no video, or that
    // author is empty, the link itself is used.
    const auto title =
        !listed.isEmpty() && !listed.first().author.isEmpty() ? listed.first().author : m_link->text();
    m_follow(m_link->text(), title, listed);
    // What is ticked is queued at once, as "Ajouter" would.
    if (m_results->tickedCount() > 0)
        m_add(m_results->tickedResults());
    // Closes as accepted, so done() cancels the reader.
    accept();
}

void PlaylistPicker::addTicked()
{
    // Hands over the ticked videos and closes. The button is disabled with nothing ticked, so this
    // only runs with at least one.
    m_add(m_results->tickedResults());
    accept();
}

void PlaylistPicker::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A language change rewrites every text; a change of direction re-aligns the labels to the new
    // leading edge.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        alignLabelsToLeadingEdge(this);
}
