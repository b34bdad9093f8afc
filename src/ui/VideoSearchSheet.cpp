// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VideoSearchSheet.h"

#include "core/Languages.h"
#include "ui/Controls.h"
#include "ui/SearchResultModel.h"
#include "ui/SearchResultView.h"
#include "ui/Style.h"
#include "ui/Theme.h"
#include "ui/ThumbnailLoader.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The platform names serve as the picker's item data and as m_source, so comparing with them tells
// which platform is chosen.
const auto youTube = QStringLiteral("YouTube");
const auto dailymotion = QStringLiteral("Dailymotion");
const auto vimeo = QStringLiteral("Vimeo");

// The title, headline and caption text styles of the sheet, in pixels at the usual font.
constexpr int titleSize = 20;
constexpr int headlineSize = 14;
constexpr int captionSize = 12;

// The small turning wheel shown while a search runs.
class BusyIndicator : public QWidget
{
public:
    explicit BusyIndicator(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(Fonts::scaled(QSize(16, 16)));
        // Each 80 ms tick turns the arc 30 degrees, so twelve ticks, just under a second, make a
        // full turn.
        m_timer.setInterval(80);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
    }

protected:
    // The timer runs only while the wheel is shown, so a hidden wheel causes no repaints.
    void showEvent(QShowEvent *) override { m_timer.start(); }
    void hideEvent(QHideEvent *) override { m_timer.stop(); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal width = Fonts::scaledF(2);
        // The ring is inset by the pen width so the stroke stays inside the widget's square.
        const QRectF ring = QRectF(rect()).adjusted(width, width, -width, -width);
        painter.setPen(QPen(Theme::wash(palette(), 0.12), width));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Theme::accent(palette()), width, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree and count anticlockwise in Qt, so the falling start
        // angle turns the 100-degree arc clockwise as m_angle grows.
        painter.drawArc(ring, -m_angle * 16, 100 * 16);
    }

private:
    QTimer m_timer;
    int m_angle = 0;
};

} // namespace

VideoSearchSheet::VideoSearchSheet(AddResults add, const ToolContext &tools, DownloadedCheck downloaded,
                                   QWidget *parent, UrlOpener openUrl, std::chrono::milliseconds timeLimit)
    : QDialog(parent)
    , m_add(std::move(add))
    , m_openUrl(std::move(openUrl))
    , m_tools(tools)
    , m_timeLimit(timeLimit)
    , m_results(new SearchResultModel(std::move(downloaded), this))
{
    setObjectName(QStringLiteral("videoSearchSheet"));
    setModal(true);
    // Fixed at the usual size and font; it grows with the desktop's font, within the screen.
    const auto *shownOn = parent ? parent->screen() : screen();
    // The parent's screen, where there is a parent, sets the cap, so the size fits where the sheet
    // belongs.
    setFixedSize(Fonts::scaled(QSize(930, 620)).boundedTo(shownOn->availableGeometry().size()));
    // The order matters: startFresh needs the field and picker built, and retranslate ends in
    // refresh, which reads the runner that startFresh makes.
    buildInterface();
    startFresh();
    retranslate();
}

void VideoSearchSheet::buildInterface()
{
    // Its look is the application's: palette, style and fonts, with the sheets' taller controls.
    setFont(Fonts::body());
    auto *content = new QVBoxLayout(this);
    content->setContentsMargins(Fonts::scaledMargins(24));
    content->setSpacing(Fonts::scaled(18));

    auto *header = new QHBoxLayout;
    header->setSpacing(Fonts::scaled(10));
    header->addWidget(new IconLabel(QStringLiteral("magnifyingglass"), 22, this));
    m_title = new QLabel(this);
    m_title->setFont(Fonts::sized(titleSize, QFont::Bold));
    header->addWidget(m_title);
    header->addStretch();
    m_close = sheetButton(this);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    header->addWidget(m_close);
    content->addLayout(header);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(Fonts::scaled(10));
    m_field = new QLineEdit(this);
    m_field->setClearButtonEnabled(true);
    setSheetControl(m_field);
    // Typing refreshes the sheet, so the search button follows whether the field holds more than
    // blanks.
    connect(m_field, &QLineEdit::returnPressed, this, &VideoSearchSheet::launch);
    connect(m_field, &QLineEdit::textChanged, this, &VideoSearchSheet::refresh);
    searchRow->addWidget(m_field, 1);
    // The picker's label is not shown, as with a pop-up in a toolbar: it names the picker for assistive
    // technology and in its help tip, and leaves the 235 pixels to the platform names.
    m_platform = new QComboBox(this);
    // Item texts stay empty until retranslate; the data is the platform name that sourceChanged
    // copies into m_source.
    m_platform->addItem(QString(), youTube);
    m_platform->addItem(QString(), dailymotion);
    m_platform->addItem(QString(), vimeo);
    m_platform->setFixedWidth(Fonts::scaled(235));
    setSheetControl(m_platform);
    m_platform->setCursor(Qt::PointingHandCursor);
    connect(m_platform, &QComboBox::currentIndexChanged, this, &VideoSearchSheet::sourceChanged);
    searchRow->addWidget(m_platform);
    m_search = sheetButton(this, true);
    connect(m_search, &QPushButton::clicked, this, &VideoSearchSheet::launch);
    searchRow->addWidget(m_search);
    m_cancel = sheetButton(this);
    // The lambda reads m_model at each click, so it reaches the runner that startFresh put in
    // place at the latest showing.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_model->cancel(); });
    searchRow->addWidget(m_cancel);
    content->addLayout(searchRow);

    auto *notice = new Panel(&Theme::surface, 10, this);
    auto *noticeLayout = new QVBoxLayout(notice);
    noticeLayout->setContentsMargins(Fonts::scaledMargins(20));
    noticeLayout->setSpacing(Fonts::scaled(12));
    auto *noticeHeader = new QHBoxLayout;
    noticeHeader->setSpacing(Fonts::scaled(8));
    noticeHeader->addWidget(new IconLabel(QStringLiteral("safari"), 18, notice));
    m_noticeTitle = new QLabel(notice);
    m_noticeTitle->setFont(Fonts::sized(headlineSize, QFont::DemiBold));
    noticeHeader->addWidget(m_noticeTitle, 1);
    noticeLayout->addLayout(noticeHeader);
    m_noticeText = new QLabel(notice);
    m_noticeText->setWordWrap(true);
    // A Theme::ColorOf is read from a palette each time it is needed, not fixed here.
    setTextColor(m_noticeText, &Theme::secondaryText);
    noticeLayout->addWidget(m_noticeText);
    m_notice = notice;
    content->addWidget(m_notice);

    m_status = new QWidget(this);
    m_status->setMinimumHeight(Fonts::scaled(18));
    auto *statusLayout = new QHBoxLayout(m_status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(Fonts::scaled(8));
    m_spinner = new BusyIndicator(m_status);
    statusLayout->addWidget(m_spinner, 0, Qt::AlignTop);
    m_busyText = new QLabel(m_status);
    m_busyText->setFont(Fonts::sized(captionSize));
    setTextColor(m_busyText, &Theme::secondaryText);
    statusLayout->addWidget(m_busyText, 0, Qt::AlignTop);
    m_message = new QLabel(m_status);
    m_message->setFont(Fonts::sized(captionSize));
    setTextColor(m_message, &Theme::secondaryText);
    // As plain text a message is never read as markup, and being selectable it can be copied.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    statusLayout->addWidget(m_message, 1);
    content->addWidget(m_status);

    m_list = new QWidget(this);
    auto *listLayout = new QVBoxLayout(m_list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    m_hint = new QLabel(m_list);
    m_hint->setWordWrap(true);
    setTextColor(m_hint, &Theme::secondaryText);
    m_hint->setMargin(Fonts::scaled(30));
    listLayout->addWidget(m_hint, 0, Qt::AlignTop);
    // The loader belongs to the sheet, not to one showing, so cached pictures stay for the next
    // search and the next showing.
    m_view = new SearchResultView(new ThumbnailLoader(this), m_list);
    m_view->setModel(m_results);
    connect(m_view, &SearchResultView::openRequested, this, [this](const QString &url) {
        // A link that does not parse strictly is ignored rather than opened.
        const QUrl page(url, QUrl::StrictMode);
        if (page.isValid())
            m_openUrl(page);
    });
    // Ticking and new rows both change which buttons apply, so both refresh.
    connect(m_results, &SearchResultModel::tickedChanged, this, &VideoSearchSheet::refresh);
    connect(m_results, &SearchResultModel::rowsInserted, this, &VideoSearchSheet::refresh);
    listLayout->addWidget(m_view, 1);
    content->addWidget(m_list, 1);

    m_bottom = new QWidget(this);
    auto *bottomLayout = new QHBoxLayout(m_bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(Fonts::scaled(10));
    m_selectAll = sheetButton(m_bottom);
    connect(m_selectAll, &QPushButton::clicked, this, [this] { m_results->setAllTicked(true); });
    bottomLayout->addWidget(m_selectAll);
    m_deselectAll = sheetButton(m_bottom);
    connect(m_deselectAll, &QPushButton::clicked, this, [this] { m_results->setAllTicked(false); });
    bottomLayout->addWidget(m_deselectAll);
    bottomLayout->addStretch();
    m_addButton = sheetButton(m_bottom, true);
    connect(m_addButton, &QPushButton::clicked, this, &VideoSearchSheet::addTicked);
    bottomLayout->addWidget(m_addButton);
    content->addWidget(m_bottom);

    content->addStretch(0);

    // Tab follows the screen: the search row, the results, then the buttons below.
    const QList<QWidget *> order{m_close, m_field,     m_platform,    m_search,   m_cancel,
                                 m_view,  m_selectAll, m_deselectAll, m_addButton};
    // Each widget is chained after the one before it, from the close button to the add button.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void VideoSearchSheet::startFresh()
{
    // Deleting the old runner also removes its connections to the sheet; on the first call m_model
    // is null and the delete does nothing.
    delete m_model;
    m_model = new VideoSearch(m_tools, m_timeLimit, this);
    connect(m_model, &VideoSearch::resultsChanged, this, [this](const QList<FoundVideo> &results) {
        // m_source goes with the results as they arrive.
        m_results->setResults(results, m_source);
        refresh();
    });
    connect(m_model, &VideoSearch::busyChanged, this, &VideoSearchSheet::refresh);
    connect(m_model, &VideoSearch::messageChanged, this, &VideoSearchSheet::refresh);
    m_field->clear();
    {
        // Blocked so that going back to YouTube does not call sourceChanged, which would cancel,
        // clear and refresh the new runner; m_source is set by hand below instead.
        const QSignalBlocker blocker(m_platform);
        m_platform->setCurrentIndex(0);
    }
    m_source = youTube;
    m_results->setResults({}, m_source);
}

void VideoSearchSheet::showEvent(QShowEvent *event)
{
    // Set by done: only a sheet closed since its last showing starts afresh, so a show event with
    // no close between keeps the search.
    if (m_closed) {
        m_closed = false;
        startFresh();
    }
    QDialog::showEvent(event);
    // The field takes focus after the base class has shown the dialog.
    m_field->setFocus();
}

void VideoSearchSheet::done(int result)
{
    // No search outlives the sheet; the runner itself is replaced at the next showing.
    m_model->cancel();
    m_closed = true;
    QDialog::done(result);
}

void VideoSearchSheet::launch()
{
    // Ticks are cleared at each launch, so nothing ticked carries over from the earlier results.
    m_results->setAllTicked(false);
    if (m_source != vimeo) {
        m_model->search(m_field->text(), m_source);
        return;
    }
    // Encoded by hand: QUrlQuery would leave '+' (read as a blank by the site) and "%xx" as typed.
    QUrl url;
    // Example: "a+b c" becomes q=a%2Bb%20c, so the site reads the plus as a plus and the blank as
    // a blank.
    url.setScheme(QStringLiteral("https"));
    url.setHost(vimeoHost);
    url.setPath(QStringLiteral("/search"));
    url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(m_field->text())),
                 QUrl::StrictMode);
    // A query that fails strict parsing opens nothing.
    if (url.isValid())
        m_openUrl(url);
}

void VideoSearchSheet::showResults(const QList<FoundVideo> &results)
{
    // Cancelled first so that no search runs beside the results shown.
    m_model->cancel();
    m_model->setResults(results);
    m_model->setMessage(LF(QT_TRID_NOOP("%d vidéos trouvées sur %@."), results.size(), m_source));
}

void VideoSearchSheet::sourceChanged()
{
    // The item data is used, not its translated text, so the choice holds in any language.
    m_source = m_platform->currentData().toString();
    // A change of platform drops the running search, its results and its message.
    m_model->cancel();
    m_model->setResults({});
    m_model->setMessage({});
    refresh();
}

void VideoSearchSheet::refresh()
{
    const bool vimeoChosen = m_source == vimeo;
    const bool busy = m_model->busy();
    m_search->setText(vimeoChosen ? L("Ouvrir la recherche") : L("Rechercher"));
    m_search->setAccessibleName(m_search->text());
    // The button is enabled only with more than blanks: "  " trims to empty and leaves it off.
    m_search->setEnabled(!m_field->text().trimmed().isEmpty());
    m_cancel->setVisible(busy);

    // Vimeo shows only the browser notice; the status, list and bottom row are for searches run
    // here.
    m_notice->setVisible(vimeoChosen);
    m_status->setVisible(!vimeoChosen);
    m_list->setVisible(!vimeoChosen);
    m_bottom->setVisible(!vimeoChosen);
    const bool found = m_results->rowCount() > 0;

    m_spinner->setVisible(busy);
    m_busyText->setVisible(busy);
    m_message->setText(L(m_model->message()));
    // The hint shows only when there are no rows and no search is running; once a row exists the
    // list takes its place.
    m_hint->setVisible(!found && !busy);
    m_view->setVisible(found);

    const auto ticked = m_results->tickedCount();
    // Select all needs a row; deselect all and adding need at least one tick, whose count the add
    // button shows.
    m_selectAll->setEnabled(found);
    m_deselectAll->setEnabled(ticked > 0);
    m_addButton->setText(LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), ticked));
    m_addButton->setAccessibleName(m_addButton->text());
    m_addButton->setEnabled(ticked > 0);
}

void VideoSearchSheet::retranslate()
{
    // Every text the sheet shows is set here, from the constructor and on each language change.
    setWindowTitle(L("Rechercher des vidéos"));
    m_title->setText(L("Rechercher des vidéos"));
    m_close->setText(L("Fermer"));
    m_field->setPlaceholderText(L("Nom de l’artiste ou titre de la chanson"));
    m_platform->setToolTip(L("Plateforme"));
    m_platform->setItemText(0, L("YouTube"));
    m_platform->setItemText(1, L("Dailymotion"));
    m_platform->setItemText(2, L("Vimeo · sur le site"));
    m_cancel->setText(L("Annuler"));
    m_noticeTitle->setText(L("Recherche Vimeo dans votre navigateur"));
    m_noticeText->setText(
        L("Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. "
          "La recherche Vimeo intégrée n’est pas encore connectée."));
    m_busyText->setText(L("Recherche en cours…"));
    m_hint->setText(L("Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger."));
    m_selectAll->setText(L("Tout sélectionner"));
    m_deselectAll->setText(L("Tout désélectionner"));

    // Accessible names are copied from the texts just set, so they must come after them.
    m_close->setAccessibleName(m_close->text());
    m_field->setAccessibleName(m_field->placeholderText());
    nameClearButton(m_field);
    m_platform->setAccessibleName(m_platform->toolTip());
    m_cancel->setAccessibleName(m_cancel->text());
    // The wheel has no text of its own, so it takes the busy caption as its name.
    m_spinner->setAccessibleName(m_busyText->text());
    m_selectAll->setAccessibleName(m_selectAll->text());
    m_deselectAll->setAccessibleName(m_deselectAll->text());
    m_view->setAccessibleName(L("Résultats de la recherche"));
    // The rows read their texts as they are painted.
    m_view->viewport()->update();
    // Refresh sets the texts that depend on state: the search button's wording and the add
    // button's count.
    refresh();
}

void VideoSearchSheet::addTicked()
{
    // The ticked results go to the receiver before accept closes the sheet through done.
    m_add(m_results->tickedResults());
    accept();
}

void VideoSearchSheet::changeEvent(QEvent *event)
{
    // The base class goes first; then the texts are set again on a language change, and labels are
    // aligned again when the layout direction turns.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        alignLabelsToLeadingEdge(this);
}
