// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/BrowserCookies.h"
#include "engine/CommandLine.h"
#include "engine/Connection.h"
#include "engine/DownloadStore.h"
#include "engine/FromPreferences.h"
#include "engine/ToolStatus.h"
#include "library/SubscriptionChecker.h"
#include "library/SubscriptionRun.h"
#include "services/LumatrekServices.h"
#include "services/YtDlpReleaseCheck.h"
#include "ui/AppShell.h"
#include "ui/ClipDialog.h"
#include "ui/Controls.h"
#include "ui/FormatsDialog.h"
#include "ui/HistoryView.h"
#include "ui/Icons.h"
#include "ui/JobDelegate.h"
#include "ui/JobDetailsDialog.h"
#include "ui/JobFilterProxy.h"
#include "ui/JobListModel.h"
#include "ui/JobListView.h"
#include "ui/KeyringSecret.h"
#include "ui/PlaylistPicker.h"
#include "ui/ScreenFit.h"
#include "ui/Style.h"
#include "ui/SubscriptionDialog.h"
#include "ui/SubscriptionsView.h"
#include "ui/Theme.h"
#include "ui/VideoSearchSheet.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextCursor>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Describes one picker entry. `text` is looked up through L() on every retranslate, so the shown
// words follow the interface language. `value` is what the item carries as data and what the
// preferences store, so it never changes with the language.
struct Choice
{
    const char *text; // a translation key
    const char *value;
};

// The order here is the order of the quality picker. retranslate() and editSubscription() both
// pair item i with qualities[i], so items must be added in this array's order and never sorted.
const Choice qualities[] = {
    {QT_TRID_NOOP("Meilleure"), "best"},  {QT_TRID_NOOP("4K · 2160p"), "2160"},
    {QT_TRID_NOOP("2K · 1440p"), "1440"}, {QT_TRID_NOOP("1080p"), "1080"},
    {QT_TRID_NOOP("720p"), "720"},
};

// The values are what Preferences::format() holds. showFormatChoices() compares them with
// isAudioFormat() and with "MP3" to decide which extra picker shows. retranslate() pairs picker
// item i with formats[i].
const Choice formats[] = {
    {QT_TRID_NOOP("MP4"), "MP4"},           {QT_TRID_NOOP("MKV"), "MKV"},
    {QT_TRID_NOOP("MP3 · audio"), "MP3"},   {QT_TRID_NOOP("M4A · audio AAC"), "M4A"},
    {QT_TRID_NOOP("Opus · audio"), "OPUS"}, {QT_TRID_NOOP("FLAC · audio sans perte"), "FLAC"},
};

// The enum's int is stored as item data. showFormatChoices() finds the current entry with
// findData(int(...)), and the activated handler turns the data back into Compatibility. The text
// is a translation key, paired by index in retranslate().
const std::pair<Compatibility, const char *> compatibilities[] = {
    {Compatibility::playsEverywhere, QT_TRID_NOOP("Lisible partout (H.264 + AAC)")},
    {Compatibility::bestQuality, QT_TRID_NOOP("Meilleure qualité (tout codec)")},
    {Compatibility::lighter, QT_TRID_NOOP("Plus léger (AV1/VP9 + Opus)")},
};

// kbit/s; 0 for the best variable bitrate.
const int mp3Bitrates[] = {128, 192, 256, 320, 0};

// `filter` is a reference to one of QueueFilter's strings, not a copy. It is both the key handed
// to the proxy and, through L(), the sidebar entry's shown text.
struct FilterEntry
{
    const QString &filter;
    const char *icon;
};

// m_filters is filled in this order in buildSidebar(), and retranslate() names m_filters.at(i)
// from filterEntries[i]. Reordering must keep the two in step.
const FilterEntry filterEntries[] = {
    {QueueFilter::all, "square.stack.3d.up"},
    {QueueFilter::active, "arrow.down.circle"},
    {QueueFilter::finished, "checkmark.circle"},
    {QueueFilter::failed, "exclamationmark.circle"},
};

// Plain text format stops QLabel from guessing rich text. A title or notice that contains angle
// brackets is then shown as typed rather than rendered as markup.
QLabel *label(const QFont &font, Theme::ColorOf color, QWidget *parent, bool wrap = false)
{
    auto *result = new QLabel(parent);
    result->setFont(font);
    result->setTextFormat(Qt::PlainText);
    result->setWordWrap(wrap);
    setTextColor(result, color);
    return result;
}

// A picker and its open list both read as the picker's label.
void setPickerName(QComboBox *picker, const QString &name)
{
    // The combo's popup view is a separate accessible object. Without its own name, a screen
    // reader would announce the open list without saying what it picks.
    picker->setAccessibleName(name);
    picker->view()->setAccessibleName(name);
}

// The accessible name follows the visible text. Buttons that show only an icon still get a spoken
// name, and retranslate() keeps both in the current language.
void setButtonText(QAbstractButton *button, const QString &text)
{
    button->setText(text);
    button->setAccessibleName(text);
}

// Zero margins let nested rows line up with the layout that holds them. The spacing goes through
// Fonts::scaled like every other size here, so it grows with the font scale.
QHBoxLayout *row(QWidget *parent = nullptr, int spacing = 8)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Fonts::scaled(spacing));
    return layout;
}

// A labelled pop-up picker of a fixed total width, as the options row lays them out.
// A label and its picker; `width` 0 for a picker as wide as its longest entry in the language shown.
QWidget *picker(QLabel *caption, QComboBox *combo, int width, QWidget *parent)
{
    // The caption keeps its natural width and the combo, with stretch 1, takes the rest. With
    // `width` 210, the caption's width is taken out of 210 scaled pixels and the combo fills what
    // remains.
    auto *box = new QWidget(parent);
    auto *layout = row(box);
    layout->addWidget(caption);
    layout->addWidget(combo, 1);
    // A non-zero width fixes the whole box. Zero lets the combo size to its longest item, which is
    // re-measured after retranslate() changes the item texts.
    if (width > 0)
        box->setFixedWidth(Fonts::scaled(width));
    else
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

// Member initialisers run in declaration order, not in the order written here.
// m_subscriptionChecker uses *m_library, and the installers and checker use m_tools, so those
// members must be declared before their users.
MainWindow::MainWindow(QueueLoad queue, const QStringList &toolFolders, Preferences &preferences,
                       DesktopActions desktop, const DenoMaker &makeDeno, QWidget *parent)
    : QMainWindow(parent)
    , m_tools(toolFolders)
    , m_library(std::make_unique<Library>(Library::pathBeside(queue.path())))
    , m_subscriptionChecker(std::make_unique<SubscriptionChecker>(*m_library, m_tools))
    , m_toolChecker(std::make_unique<ToolStatusChecker>(m_tools))
    , m_installer(std::make_unique<YtDlpInstaller>(appToolsFolder(), m_tools))
    , m_denoInstaller(makeDeno ? makeDeno(m_tools)
                               : std::make_unique<DenoInstaller>(appToolsFolder(), m_tools))
    , m_proxy(std::make_unique<JobFilterProxy>())
    , m_preferences(preferences)
    , m_desktop(std::move(desktop))
{
    // The queue is read while the widgets are built. They reach the store only from their signals, which
    // cannot fire before it exists.
    setAcceptDrops(true);

    // On a screen smaller than the window's usual minimum, the window keeps to the screen and its
    // content scrolls.
    auto *content = new QWidget;
    // The sidebar keeps its fixed width. The main area takes every remaining pixel through its
    // stretch of 1.
    auto *layout = row(content, 0);
    layout->addWidget(buildSidebar());
    layout->addWidget(buildMainArea(), 1);
    // The scroll area resizes its content to the viewport. Scrollbars appear only when the window
    // is kept smaller than the content's minimum size.
    auto *scroller = new QScrollArea(this);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(content);
    // The window's own background shows through: two more fills of the whole window would only
    // slow its first paint.
    scroller->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    setCentralWidget(scroller);
    // This runs before the window has a native handle. showEvent() calls it again once the real
    // screen is known.
    fitToScreen();

    // The preferences' choice is handed to the tool context once at start. After that,
    // setCookiesBrowser() keeps both in step.
    m_tools.setCookiesBrowser(m_preferences.cookiesBrowser());
    // Downloads started from now on follow the choice; running ones keep what they were given.
    m_tools.setSponsorBlock(m_preferences.sponsorBlock());
    connect(&m_preferences, &Preferences::sponsorBlockChanged, this,
            [this](const SponsorBlock &sponsorBlock) { m_tools.setSponsorBlock(sponsorBlock); });
    // At this point m_proxyPassword is still empty, so the connection starts without a password.
    // The keyring's `read` answer calls applyConnection() again once the secret arrives.
    applyConnection();
    // The keyring is only asked when a proxy is set. Without one, KeyringSecret is never created
    // and no session-bus call is made at start.
    if (!m_preferences.proxy().isEmpty())
        proxyKeyring()->load();
    // Both preferences change the connection the tools use, so each re-applies the whole
    // connection rather than patching one field.
    for (const auto changed : {&Preferences::speedLimitChanged, &Preferences::fragmentsChanged})
        connect(&m_preferences, changed, this, &MainWindow::applyConnection);
    // The store is built only after the widgets. queue.take() hands over the jobs read from disk,
    // and the store saves back to the same path.
    m_store = std::make_unique<DownloadStore>(queue.take(), queue.path(), m_tools,
                                              std::make_unique<ProcessRunFactory>(m_tools));
    // The model presents the store's queue. The filter proxy sits between it and the list view, so
    // every view row is a proxy row, not a queue index.
    m_model = std::make_unique<JobListModel>(&m_store->queue());
    m_proxy->setSourceModel(m_model.get());
    auto &queueOfJobs = m_store->queue();
    auto &scheduler = m_store->scheduler();
    // The scheduler's count starts at the saved preference. The picker's index is the count minus
    // one, because its items run from 1 up to Preferences::mostParallel.
    scheduler.setParallel(m_preferences.parallel());
    m_parallel->setCurrentIndex(scheduler.parallel() - 1);

    // From here on the library learns about the queue's jobs. Its `isDownloaded` answers feed
    // countDownloadedBefore() and the pickers' downloaded checks.
    m_library->follow(queueOfJobs);
    connect(m_library.get(), &Library::noticeRaised, this, &MainWindow::showNotice);
    connect(m_history, &HistoryView::openRequested, this,
            [this](const QString &file) { m_desktop.openUrl(QUrl::fromLocalFile(file)); });
    connect(m_history, &HistoryView::showFileRequested, this,
            [this](const QString &file) { m_desktop.showFile(file); });
    // A history entry goes back into the queue with its known title and the current default
    // choices, not the ones it was first downloaded with.
    connect(m_history, &HistoryView::downloadAgainRequested, this, [this](const HistoryEntry &entry) {
        m_store->add(QList<DownloadStore::Link>{{entry.link, entry.title}}, newJobChoices(m_preferences));
    });
    connect(m_history, &HistoryView::removeRequested, m_library.get(), &Library::remove);
    connect(m_subscriptions, &SubscriptionsView::checkRequested, m_subscriptionChecker.get(),
            &SubscriptionChecker::check);
    connect(m_subscriptions, &SubscriptionsView::editRequested, this, &MainWindow::editSubscription);
    connect(m_subscriptions, &SubscriptionsView::unfollowRequested, m_library.get(), &Library::unsubscribe);
    connect(m_subscriptionChecker.get(), &SubscriptionChecker::found, this, &MainWindow::queueNewVideos);
    connect(m_subscriptionChecker.get(), &SubscriptionChecker::failed, this,
            [this](const Subscription &subscription, const QString &message) {
                // The notice stores the key and the arguments, not the formatted text. The
                // subscription title and the checker's message are rendered again in each new
                // language.
                showNotice(QT_TRID_NOOP("La vérification de « %@ » a échoué : %@"),
                           {subscription.title, L(message)});
            });
    // Checked when one is due: at start once the library is read, then every few minutes.
    m_subscriptionTimer = new QTimer(this);
    // Five minutes is only how often "is one due?" is asked. The real spacing of checks is the
    // preference's hours, handled in checkDueSubscriptions().
    m_subscriptionTimer->setInterval(std::chrono::minutes(5));
    connect(m_subscriptionTimer, &QTimer::timeout, this, &MainWindow::checkDueSubscriptions);
    m_subscriptionTimer->start();
    // Before the library is loaded, checkDueSubscriptions() does nothing. This connection makes
    // the first real check happen as soon as loading ends, without waiting for the timer.
    connect(m_library.get(), &Library::loaded, this, &MainWindow::checkDueSubscriptions);
    connect(&m_preferences, &Preferences::subscriptionCheckHoursChanged, this,
            &MainWindow::checkDueSubscriptions);
    // Rows added or removed change the tally and the buttons, but carry no state change for
    // jobEnded().
    connect(&queueOfJobs, &JobQueue::jobsInserted, this, &MainWindow::refreshQueueState);
    connect(&queueOfJobs, &JobQueue::jobsRemoved, this, &MainWindow::refreshQueueState);
    // Output lines change a job many times a second; the tally and the queue buttons only depend on
    // states, so only a change of state walks the whole queue.
    connect(&queueOfJobs, &JobQueue::jobChanged, this, [this](qsizetype row, JobChanges changes) {
        if (!changes.testFlag(JobChange::state))
            return;
        // refreshQueueState() runs first because it recomputes m_pending, which jobEnded() reads
        // to decide whether the run as a whole is over.
        refreshQueueState();
        jobEnded(m_store->queue().jobs().at(row));
    });
    connect(&scheduler, &DownloadScheduler::runningChanged, this, &MainWindow::refreshQueueState);
    // A new queue notice replaces any notice the window raised itself. Clearing m_ownNotice lets
    // refreshNotice() fall through to the queue's text.
    connect(&queueOfJobs, &JobQueue::noticeChanged, this, [this] {
        m_ownNotice = {};
        refreshNotice();
    });
    // The scheduler is the source of truth for the count. The picker and the preference only
    // follow it, whether the change came from the picker or from elsewhere.
    connect(&scheduler, &DownloadScheduler::parallelChanged, this, [this](int parallel) {
        m_parallel->setCurrentIndex(parallel - 1);
        m_preferences.setParallel(parallel);
        // A higher limit starts more waiting jobs at once; a lower one stops nothing.
        m_store->scheduler().pump();
    });
    // The proxy's row count changes on inserts, removes, resets and re-filtering. Each of these
    // may switch between the list and the empty page.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_proxy.get(), signal, this, &MainWindow::refreshEmptyState);
    connect(m_proxy.get(), &QAbstractItemModel::modelReset, this, &MainWindow::refreshEmptyState);
    connect(m_proxy.get(), &QAbstractItemModel::layoutChanged, this, &MainWindow::refreshEmptyState);

    connect(&m_tools, &ToolContext::statusChanged, this, &MainWindow::refreshToolWarning);
    // The release check is built with no fixed location. Each call to check() passes the current
    // channel's base, as does the installer.
    m_releaseCheck = new YtDlpReleaseCheck(m_tools, {}, this);
    m_installer->setReleaseBase(ytdlpReleaseBase());
    connect(&m_tools, &ToolContext::statusChanged, this, &MainWindow::lookForNewerYtDlp);
    // An empty answer keeps the previously known latest version. The date is recorded either way,
    // so a failing location is asked at most once a day.
    connect(m_releaseCheck, &YtDlpReleaseCheck::answered, this, [this](const QString &latest) {
        // Asked again tomorrow, whatever the answer: a location that says nothing today is not pressed.
        m_preferences.setYtDlpLook(QDate::currentDate(),
                                   latest.isEmpty() ? m_preferences.ytdlpLatest() : latest);
        showNewerYtDlp();
    });
    // Clearing the last-look date makes lookForNewerYtDlp() see a date other than today. It then
    // asks the new channel at once, provided release following is on.
    connect(&m_preferences, &Preferences::ytdlpChannelChanged, this, [this] {
        m_installer->setReleaseBase(ytdlpReleaseBase());
        m_preferences.setYtDlpLook({}, {});
        lookForNewerYtDlp();
    });
    connect(&m_preferences, &Preferences::ytdlpAutoUpdateChanged, this,
            &MainWindow::updateYtDlpAutomatically);
    // When the queue stops running, an update held back by running downloads gets another chance
    // in updateYtDlpAutomatically().
    connect(&scheduler, &DownloadScheduler::runningChanged, this, &MainWindow::updateYtDlpAutomatically);
    // The next job started uses the new copy; running ones keep theirs.
    connect(m_installer.get(), &YtDlpInstaller::finished, m_toolChecker.get(), &ToolStatusChecker::refresh);
    // Only a successful install keeps the jobs waiting to be retried. After any other outcome they
    // are dropped, so a later unrelated check does not retry them.
    connect(m_denoInstaller.get(), &DenoInstaller::finished, this, [this](ToolInstaller::Outcome outcome) {
        if (outcome != ToolInstaller::Outcome::installed)
            m_retryAfterDeno.clear();
        m_toolChecker->refresh();
    });
    // Retried once the check after the install has answered, so that the runs are given the new runtime.
    connect(m_toolChecker.get(), &ToolStatusChecker::checkingChanged, this, [this](bool checking) {
        if (checking || m_denoInstaller->busy())
            return;
        for (const auto &id : std::exchange(m_retryAfterDeno, {}))
            m_store->retry(id);
    });

    // The delegate draws the per-row buttons and reports them by job id. Ids stay valid across
    // filtering and reordering, where row numbers do not.
    auto *delegate = m_list->jobDelegate();
    connect(delegate, &JobDelegate::cancelRequested, this, [this](const QUuid &id) { m_store->cancel(id); });
    connect(delegate, &JobDelegate::retryRequested, this, [this](const QUuid &id) { m_store->retry(id); });
    connect(delegate, &JobDelegate::showFileRequested, this, &MainWindow::showFile);
    connect(delegate, &JobDelegate::detailsRequested, this, &MainWindow::showDetails);
    connect(delegate, &JobDelegate::formatsRequested, this, &MainWindow::chooseFormats);
    connect(delegate, &JobDelegate::clipRequested, this, &MainWindow::editClip);

    // The keys of the main commands, as in the desktop's other applications.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence::Find,
         [this] {
             m_searchField->setFocus(Qt::ShortcutFocusReason);
             m_searchField->selectAll();
         }},
        {QKeySequence(Qt::CTRL | Qt::Key_L), [this] { m_input->setFocus(Qt::ShortcutFocusReason); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { m_add->click(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { m_add->click(); }},
    };
    // Each shortcut is a child of the window, so it lives and dies with it and fires only while
    // the window is active.
    for (const auto &[sequence, act] : keys)
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, act);

    // Whoever changes the language, the whole application follows, the lookups of L() included.
    connect(&m_preferences, &Preferences::languageChanged, this, &applyInterfaceLanguage);
    connect(&m_preferences, &Preferences::folderChanged, this, &MainWindow::refreshFolder);
    // Said where the queue's own failed saves are.
    connect(&m_preferences, &Preferences::saveFailed, this, [this](const QString &error) {
        showNotice(QT_TRID_NOOP("Impossible d’enregistrer les préférences : %@"), {error});
    });

    // restoreGeometry() fails on a first run or unreadable saved data. The default of 1180×900
    // scaled is then cut down to the screen's free room, so it never opens larger than the screen.
    if (!restoreGeometry(m_preferences.windowGeometry()))
        resize(Fonts::scaled(QSize(1180, 900)).boundedTo(roomOnScreen(this)));
    // retranslate() reads m_store through refreshQueueState() and refreshNotice(), so it must run
    // after the store exists. All widget texts start empty until this call.
    retranslate();
    m_input->setFocus();
    refreshEmptyState();
}

// The destructor is defined here, where the types held by the unique_ptr members are complete, so
// they can be destroyed.
MainWindow::~MainWindow() = default;

QWidget *MainWindow::buildSidebar()
{
    // The 190-pixel width is the figure that retranslate()'s brandRoom starts from. Changing one
    // means changing the other.
    auto *sidebar = new Panel(&Theme::sidebar, 0);
    sidebar->setFixedWidth(Fonts::scaled(190));
    auto *layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(Fonts::scaledMargins(20));
    layout->setSpacing(Fonts::scaled(28));

    auto *brand = new QWidget(sidebar);
    auto *brandRow = row(brand, 8);
    brandRow->setContentsMargins(0, Fonts::scaled(12), 0, 0);
    brandRow->addWidget(new LogoLabel(38, brand));
    m_brand = label(Fonts::sized(25, QFont::Bold), &Theme::primaryText, brand);
    brandRow->addWidget(m_brand, 1);
    layout->addWidget(brand);

    m_libraryHeading = label(Fonts::sized(10, QFont::DemiBold), &Theme::secondaryText, sidebar);
    layout->addWidget(m_libraryHeading);

    auto *entries = new QVBoxLayout;
    entries->setSpacing(Fonts::scaled(8));
    m_filterGroup = new QButtonGroup(this);
    for (const auto &entry : filterEntries) {
        auto *button = new SidebarEntry(QString::fromLatin1(entry.icon), sidebar);
        // Only the "all" entry starts checked. The button group is exclusive, so checking any
        // other entry later unchecks it.
        button->setChecked(entry.filter == QueueFilter::all);
        m_filterGroup->addButton(button);
        m_filters << button;
        entries->addWidget(button);
        // The filter is copied out of the table entry for the lambda. The loop variable's
        // reference must not be captured.
        const auto filter = entry.filter;
        // Whatever checks the entry filters: a click, the arrow keys, or a screen reader's action.
        connect(button, &QAbstractButton::toggled, this, [this, filter](bool chosen) {
            if (!chosen)
                return;
            m_proxy->setFilter(filter);
            m_pages->setCurrentWidget(m_queuePage);
        });
    }
    // History and Subscriptions share the filter group, so choosing them unchecks the queue
    // filters. Choosing a filter again brings the queue page back.
    m_historyEntry = new SidebarEntry(QStringLiteral("film.stack"), sidebar);
    m_filterGroup->addButton(m_historyEntry);
    entries->addWidget(m_historyEntry);
    connect(m_historyEntry, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (chosen)
            m_pages->setCurrentWidget(m_history);
    });
    m_subscriptionsEntry = new SidebarEntry(QStringLiteral("play.rectangle.on.rectangle"), sidebar);
    m_filterGroup->addButton(m_subscriptionsEntry);
    entries->addWidget(m_subscriptionsEntry);
    connect(m_subscriptionsEntry, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (chosen)
            m_pages->setCurrentWidget(m_subscriptions);
    });
    layout->addLayout(entries);

    auto *languageRow = row(nullptr, 8);
    m_languageLabel = label(Fonts::body(), &Theme::secondaryText, sidebar);
    m_language = new QComboBox(sidebar);
    // The row gives it the sidebar's width. Measured to fit its items, it would load a font for each
    // language's own script before the window is first shown.
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The item data is the language id that Preferences::setLanguage stores and currentLanguage()
    // returns. findData() relies on it to select the current entry.
    for (const auto &language : lumatrekLanguages())
        m_language->addItem(language.name, language.id);
    m_language->setCurrentIndex(m_language->findData(currentLanguage()));
    // `activated` fires only on the user's choice. When retranslate() sets the index, no signal
    // writes the language back into the preferences.
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { m_preferences.setLanguage(m_language->itemData(index).toString()); });
    languageRow->addWidget(m_languageLabel);
    languageRow->addWidget(m_language, 1);
    layout->addLayout(languageRow);

    layout->addStretch(1);

    // The card gathers the saved-videos text, the folder button and the tool warnings.
    // refreshToolWarning() hides its warning parts when there is nothing to say.
    auto *card = new Panel(&Theme::surface, 12, sidebar);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(Fonts::scaledMargins(14));
    cardLayout->setSpacing(Fonts::scaled(8));
    auto *cardTitle = row(nullptr, 6);
    cardTitle->addWidget(new IconLabel(QStringLiteral("internaldrive"), 16, card), 0, Qt::AlignTop);
    m_savedTitle = label(Fonts::headline(), &Theme::primaryText, card, true);
    cardTitle->addWidget(m_savedTitle, 1);
    cardLayout->addLayout(cardTitle);
    m_savedText = label(Fonts::caption(), &Theme::secondaryText, card, true);
    cardLayout->addWidget(m_savedText);
    m_openFolder = new WrappingButton(card);
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        // Before the first download the folder is not there yet; the file manager would show nothing.
        const auto folder = m_preferences.folder();
        QDir().mkpath(folder);
        m_desktop.openUrl(QUrl::fromLocalFile(folder));
    });
    cardLayout->addWidget(m_openFolder);
    m_toolWarning = label(Fonts::caption(), &Theme::warning, card, true);
    cardLayout->addWidget(m_toolWarning);
    m_checkTools = new WrappingButton(card);
    // Opening the preferences on their default section is the way to see the tools' state. The
    // dialog's check is what can clear the warning.
    connect(m_checkTools, &QPushButton::clicked, this, [this] { openPreferences(); });
    cardLayout->addWidget(m_checkTools);
    m_updateYtDlp = new WrappingButton(card);
    // openPreferences() returns the one dialog, created on first use, so the update starts in the
    // window that shows its progress.
    connect(m_updateYtDlp, &QPushButton::clicked, this, [this] { openPreferences()->startUpdate(); });
    cardLayout->addWidget(m_updateYtDlp);
    layout->addWidget(card);
    return sidebar;
}

QWidget *MainWindow::buildMainArea()
{
    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(Fonts::scaledMargins(26));
    layout->setSpacing(Fonts::scaled(20));
    layout->addWidget(buildHeader());
    layout->addWidget(buildAddPanel());
    // The queue page is added first, at index 0, and is the page shown at start. The history and
    // subscriptions views follow it.
    m_pages = new QStackedWidget(area);
    m_pages->addWidget(buildQueuePage());
    m_history = new HistoryView(*m_library, m_pages);
    m_pages->addWidget(m_history);
    m_subscriptions = new SubscriptionsView(*m_library, *m_subscriptionChecker, m_pages);
    m_pages->addWidget(m_subscriptions);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildFooter());
    m_drmNote = label(Fonts::caption2(), &Theme::tertiaryText, area, true);
    layout->addWidget(m_drmNote);
    return area;
}

QWidget *MainWindow::buildHeader()
{
    auto *header = new QWidget;
    auto *layout = row(header, 16);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(Fonts::scaled(5));
    m_title = label(Fonts::sized(27, QFont::Bold), &Theme::primaryText, header, true);
    m_subtitle = label(Fonts::body(), &Theme::secondaryText, header, true);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    layout->addLayout(titles, 1);
    // The capsule shows the count of finished jobs, set by refreshQueueState().
    m_tally = new CapsuleLabel(0.12, header);
    m_tally->setFont(Fonts::caption());
    m_tally->setMargin(Fonts::scaled(10));
    setTextColor(m_tally, &Theme::primaryText);
    layout->addWidget(m_tally, 0, Qt::AlignVCenter);
    return header;
}

QWidget *MainWindow::buildAddPanel()
{
    auto *panel = new Panel(&Theme::surface, 14);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(Fonts::scaledMargins(18));
    layout->setSpacing(Fonts::scaled(14));

    auto *titleRow = row(nullptr, 8);
    titleRow->addWidget(new IconLabel(QStringLiteral("link"), 16, panel));
    m_addTitle = label(Fonts::headline(), &Theme::primaryText, panel);
    titleRow->addWidget(m_addTitle);
    titleRow->addStretch(1);
    // The button carries only an icon. setButtonText() in retranslate() gives it its accessible
    // name.
    m_search =
        new QPushButton(lumatrekIcon(QStringLiteral("magnifyingglass"), &Theme::accent), QString(), panel);
    connect(m_search, &QPushButton::clicked, this, &MainWindow::openSearch);
    titleRow->addWidget(m_search);
    m_paste = new QPushButton(panel);
    connect(m_paste, &QPushButton::clicked, this, &MainWindow::paste);
    titleRow->addWidget(m_paste);
    layout->addLayout(titleRow);

    auto *inputBackdrop = new Panel(&Theme::recess, 8, panel);
    inputBackdrop->setFixedHeight(Fonts::scaled(62));
    auto *inputLayout = row(inputBackdrop, 0);
    inputLayout->setContentsMargins(Fonts::scaledMargins(8));
    // The link input can take several lines, one link each. The add button and the drop handler
    // both work on its plain text.
    m_input = new LinkInput(inputBackdrop);
    m_input->setFont(Fonts::body());
    // Links dropped on the input join it like those dropped anywhere else on the window.
    m_input->setAcceptDrops(false);
    m_input->viewport()->setAcceptDrops(false);
    inputLayout->addWidget(m_input);
    // Blank lines and spaces alone do not enable adding. Only non-space text does.
    connect(m_input, &QPlainTextEdit::textChanged, this,
            [this] { m_add->setEnabled(!m_input->toPlainText().trimmed().isEmpty()); });
    layout->addWidget(inputBackdrop);

    auto *options = row(nullptr, 12);
    m_qualityLabel = label(Fonts::body(), &Theme::secondaryText, panel);
    m_quality = new QComboBox(panel);
    // Items are added with empty text and only their value. retranslate() fills in the words, so
    // one list serves every language.
    for (const auto &choice : qualities)
        m_quality->addItem(QString(), QString::fromLatin1(choice.value));
    m_quality->setCurrentIndex(m_quality->findData(m_preferences.quality()));
    // The preference is written only on a user choice. showFormatChoices() and the constructor set
    // the index without writing it back.
    connect(m_quality, &QComboBox::activated, this,
            [this](int index) { m_preferences.setQuality(m_quality->itemData(index).toString()); });
    options->addWidget(picker(m_qualityLabel, m_quality, 210, panel));
    m_formatLabel = label(Fonts::body(), &Theme::secondaryText, panel);
    m_format = new QComboBox(panel);
    for (const auto &choice : formats)
        m_format->addItem(QString(), QString::fromLatin1(choice.value));
    m_format->setCurrentIndex(m_format->findData(m_preferences.format()));
    connect(m_format, &QComboBox::activated, this,
            [this](int index) { m_preferences.setFormat(m_format->itemData(index).toString()); });
    options->addWidget(picker(m_formatLabel, m_format, 230, panel));
    // Codecs matter to a video, a bitrate to an MP3: each picker shows for the formats it serves, on a row
    // of its own under the format, since its entries are long.
    auto *formatChoices = row(nullptr, 12);
    m_compatibilityLabel = label(Fonts::body(), &Theme::secondaryText, panel);
    m_compatibility = new QComboBox(panel);
    // The compatibility picker's items carry the enum's int. The texts arrive in retranslate()
    // from the same table's keys.
    for (const auto &[compatibility, text] : compatibilities)
        m_compatibility->addItem(QString(), int(compatibility));
    connect(m_compatibility, &QComboBox::activated, this, [this](int index) {
        m_preferences.setCompatibility(Compatibility(m_compatibility->itemData(index).toInt()));
    });
    // The label is what a screen reader says the picker is for; its name is its current entry.
    m_compatibilityLabel->setBuddy(m_compatibility);
    m_compatibilityPicker = picker(m_compatibilityLabel, m_compatibility, 0, panel);
    formatChoices->addWidget(m_compatibilityPicker);
    m_bitrateLabel = label(Fonts::body(), &Theme::secondaryText, panel);
    m_bitrate = new QComboBox(panel);
    // The item data is the kbit/s figure, and 0 stands for the variable-bitrate entry, as in
    // mp3Bitrates.
    for (const auto kilobits : mp3Bitrates)
        m_bitrate->addItem(QString(), kilobits);
    connect(m_bitrate, &QComboBox::activated, this,
            [this](int index) { m_preferences.setMp3Bitrate(m_bitrate->itemData(index).toInt()); });
    m_bitrateLabel->setBuddy(m_bitrate);
    m_bitratePicker = picker(m_bitrateLabel, m_bitrate, 0, panel);
    formatChoices->addWidget(m_bitratePicker);
    formatChoices->addStretch(1);
    // Any change of format or codec choice, from here or elsewhere, re-selects both pickers and
    // shows or hides them.
    connect(&m_preferences, &Preferences::formatChanged, this, &MainWindow::showFormatChoices);
    connect(&m_preferences, &Preferences::compatibilityChanged, this, &MainWindow::showFormatChoices);
    showFormatChoices();
    options->addStretch(1);
    m_parallelLabel = label(Fonts::body(), &Theme::secondaryText, panel);
    m_parallel = new QComboBox(panel);
    for (int count = 1; count <= Preferences::mostParallel; ++count)
        m_parallel->addItem(QString(), count);
    // The choice goes to the scheduler, not to the preferences. The scheduler's parallelChanged
    // then saves it and updates the picker.
    connect(m_parallel, &QComboBox::activated, this,
            [this](int index) { m_store->scheduler().setParallel(m_parallel->itemData(index).toInt()); });
    options->addWidget(picker(m_parallelLabel, m_parallel, 140, panel));
    layout->addLayout(options);
    layout->addLayout(formatChoices);

    // The one-pixel line is a panel filled with a 10% wash of the palette, so it follows light and
    // dark themes.
    auto *divider = new Panel([](const QPalette &palette) { return Theme::wash(palette, 0.1); }, 0, panel);
    divider->setFixedHeight(1);
    layout->addWidget(divider);

    auto *bottom = row(nullptr, 6);
    auto *sparkles = new IconLabel(QStringLiteral("sparkles"), 13, panel);
    sparkles->setColor(&Theme::secondaryText);
    bottom->addWidget(sparkles);
    m_automatic = label(Fonts::caption(), &Theme::secondaryText, panel);
    bottom->addWidget(m_automatic);
    bottom->addStretch(1);
    m_add = new QPushButton(panel);
    // The button stays disabled until the input holds non-space text. The textChanged handler
    // above keeps it in step.
    m_add->setEnabled(false);
    connect(m_add, &QPushButton::clicked, this, &MainWindow::addToQueue);
    bottom->addWidget(m_add);
    layout->addLayout(bottom);

    m_addNote = label(Fonts::caption2(), &Theme::secondaryText, panel, true);
    layout->addWidget(m_addNote);
    return panel;
}

QWidget *MainWindow::buildQueuePage()
{
    // The queue page holds the queue header and the list stack. Its pointer is kept so the filter
    // entries can bring it back.
    m_queuePage = new QWidget;
    auto *layout = new QVBoxLayout(m_queuePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Fonts::scaled(20));
    layout->addWidget(buildQueueHeader());
    layout->addWidget(buildJobList(), 1);
    return m_queuePage;
}

QWidget *MainWindow::buildQueueHeader()
{
    auto *header = new QWidget;
    auto *layout = row(header, 12);
    m_queueTitle = label(Fonts::headline(), &Theme::primaryText, header);
    layout->addWidget(m_queueTitle);
    m_searchField = new QLineEdit(header);
    m_searchField->setFixedWidth(Fonts::scaled(180));
    m_searchField->setClearButtonEnabled(true);
    connect(m_searchField, &QLineEdit::textChanged, this, &MainWindow::refreshSearch);
    layout->addWidget(m_searchField);
    layout->addStretch(1);
    m_pause = new QPushButton(header);
    // Pausing stops the scheduler from starting more jobs. refreshQueueState() hides this button
    // once the scheduler reports it has stopped.
    connect(m_pause, &QPushButton::clicked, this, [this] { m_store->scheduler().setRunning(false); });
    layout->addWidget(m_pause);
    m_start = new QPushButton(lumatrekIcon(QStringLiteral("arrow.down.to.line"), &Theme::onAccent), QString(),
                              header);
    setProminent(m_start);
    connect(m_start, &QPushButton::clicked, this, [this] { m_store->start(); });
    layout->addWidget(m_start);
    return header;
}

QWidget *MainWindow::buildJobList()
{
    // Index 0 is the list and index 1 the empty page. refreshEmptyState() chooses between them by
    // the proxy's row count.
    m_listStack = new QStackedWidget;
    m_list = new JobListView(m_listStack);
    m_list->setModel(m_proxy.get());
    m_listStack->addWidget(m_list);

    auto *empty = new QWidget(m_listStack);
    auto *layout = new QVBoxLayout(empty);
    layout->setContentsMargins(Fonts::scaledMargins(45));
    layout->setSpacing(Fonts::scaled(12));
    layout->addWidget(new IconLabel(QStringLiteral("play.rectangle.on.rectangle"), 44, empty), 0,
                      Qt::AlignHCenter);
    m_emptyTitle = label(Fonts::headline(), &Theme::primaryText, empty, true);
    m_emptyTitle->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_emptyTitle);
    m_emptyText = label(Fonts::body(), &Theme::secondaryText, empty, true);
    m_emptyText->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_emptyText);
    layout->addStretch(1);
    m_listStack->addWidget(empty);
    return m_listStack;
}

QWidget *MainWindow::buildFooter()
{
    auto *footer = new QWidget;
    auto *layout = row(footer, 12);
    m_chooseFolder =
        new QPushButton(lumatrekIcon(QStringLiteral("folder"), &Theme::accent), QString(), footer);
    connect(m_chooseFolder, &QPushButton::clicked, this, &MainWindow::chooseFolder);
    layout->addWidget(m_chooseFolder);
    // Middle elision keeps both the home-relative start and the last folder name visible when the
    // path is too long.
    m_folderPath = new ElidedLabel(Qt::ElideMiddle, 1, footer);
    m_folderPath->setFont(Fonts::caption2());
    // In a right-to-left window too, or "~/الفيديوهات/Lumatrek" would show with its parts in reverse.
    m_folderPath->setTextDirection(Qt::LeftToRight);
    layout->addWidget(m_folderPath);
    // The notice takes up to two lines and all spare width of the footer, through its Expanding
    // policy and stretch 1.
    m_notice = new ElidedLabel(Qt::ElideRight, 2, footer);
    m_notice->setFont(Fonts::caption());
    m_notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(m_notice, 1);
    m_clearFinished = new QPushButton(footer);
    m_clearFinished->setFont(Fonts::caption());
    connect(m_clearFinished, &QPushButton::clicked, this, &MainWindow::clearFinished);
    layout->addWidget(m_clearFinished);
    return footer;
}

// The usual minimum of 1050×800 scaled is capped at the screen's free room. On a smaller screen
// the window can still fit, and the scroll area takes over.
void MainWindow::fitToScreen()
{
    const auto room = roomOnScreen(this);
    setMinimumSize(Fonts::scaled(QSize(1050, 800)).boundedTo(room));
    ScreenFit::fit(this);
}

// windowHandle() is only sure to exist once the window is shown. The flag makes the screenChanged
// connection happen exactly once, however often the window is shown.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_followsScreen) {
        m_followsScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::fitToScreen);
    }
    fitToScreen();
}

// The geometry is saved on close, so the next start's restoreGeometry() reopens the window where
// it was.
void MainWindow::closeEvent(QCloseEvent *event)
{
    m_preferences.setWindowGeometry(saveGeometry());
    QMainWindow::closeEvent(event);
}

// Qt sends LanguageChange when translators change. Every text is then rebuilt from its key.
void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// retranslate() sets every visible and accessible text from translation keys. It also sets the
// locale and writing direction, then refreshes the derived states, so it is safe to call at any
// time after construction.
void MainWindow::retranslate()
{
    const auto language = currentLanguage();
    const QLocale locale(language);
    setLocale(locale);
    // The direction follows the interface language, not the system locale. Layouts mirror for
    // Arabic and other right-to-left languages.
    setLayoutDirection(::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(L("Lumatrek"));

    m_brand->setText(L("Lumatrek"));
    // The sidebar is narrow: a wide system font makes the name smaller rather than cut it.
    auto brandFont = Fonts::sized(25, QFont::Bold);
    // The space for the name is the sidebar's 190, minus 20 of margin on each side, the 38-pixel
    // logo and the 8-pixel spacing, which leaves 104 before scaling.
    const int brandRoom = Fonts::scaled(190 - 40 - 38 - 8);
    // The font shrinks one pixel at a time until the name fits or the size reaches 16 scaled
    // pixels. Below that the name is left to be cut rather than shrunk further.
    while (brandFont.pixelSize() > Fonts::scaled(16) &&
           QFontMetricsF(brandFont).horizontalAdvance(m_brand->text()) > brandRoom)
        brandFont.setPixelSize(brandFont.pixelSize() - 1);
    m_brand->setFont(brandFont);
    m_libraryHeading->setText(L("VOTRE VIDÉOTHÈQUE"));
    for (qsizetype i = 0; i < m_filters.size(); ++i)
        setButtonText(m_filters.at(i), L(filterEntries[i].filter));
    setButtonText(m_historyEntry, L("Historique"));
    m_history->retranslate();
    setButtonText(m_subscriptionsEntry, L("Abonnements"));
    m_subscriptions->retranslate();
    m_languageLabel->setText(L("Langue"));
    setPickerName(m_language, L("Langue"));
    // The picker is re-synced to the language in force, so a change made elsewhere also shows
    // here.
    m_language->setCurrentIndex(m_language->findData(language));
    m_savedTitle->setText(L("Vidéos enregistrées"));
    m_savedText->setText(L("YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp."));
    setButtonText(m_openFolder, L("Voir les vidéos téléchargées"));
    setButtonText(m_checkTools, L("Vérifier les outils"));
    setButtonText(m_updateYtDlp, L("Mettre à jour yt-dlp"));
    refreshToolWarning();

    m_title->setText(L("Vos vidéos, au même endroit."));
    m_subtitle->setText(L("Recherchez un titre ou collez vos liens. Lancez la file."));
    m_addTitle->setText(L("Ajouter des vidéos"));
    setButtonText(m_search, L("Rechercher un artiste ou un titre"));
    setButtonText(m_paste, L("Coller les liens"));
    m_input->setHint(L("Un ou plusieurs liens, séparés par des lignes…"));
    m_input->setAccessibleName(m_input->hint());
    m_qualityLabel->setText(L("Qualité"));
    setPickerName(m_quality, L("Qualité"));
    // Item i is named from qualities[i], which holds because the items were added from the same
    // array in the same order.
    for (int i = 0; i < m_quality->count(); ++i)
        m_quality->setItemText(i, L(qualities[i].text));
    m_formatLabel->setText(L("Format"));
    setPickerName(m_format, L("Format"));
    for (int i = 0; i < m_format->count(); ++i)
        m_format->setItemText(i, L(formats[i].text));
    m_compatibilityLabel->setText(L("Compatibilité"));
    setPickerName(m_compatibility, L("Compatibilité"));
    for (int i = 0; i < m_compatibility->count(); ++i)
        m_compatibility->setItemText(i, L(compatibilities[i].second));
    m_bitrateLabel->setText(L("Débit"));
    setPickerName(m_bitrate, L("Débit MP3"));
    // Positive figures read as a localised "N kbit/s" and the 0 entry gets its own label.
    for (int i = 0; i < m_bitrate->count(); ++i)
        m_bitrate->setItemText(i, mp3Bitrates[i] > 0 ? LF(QT_TRID_NOOP("%d kbit/s"), mp3Bitrates[i])
                                                     : L("VBR haute qualité"));
    m_parallelLabel->setText(L("Simultanés"));
    setPickerName(m_parallel, L("Simultanés"));
    // Numbers go through the interface locale, so languages with their own digits show them in the
    // parallel picker.
    for (int i = 0; i < m_parallel->count(); ++i)
        m_parallel->setItemText(i, locale.toString(i + 1));
    m_automatic->setText(L("Tags et pochette automatiques"));
    setButtonText(m_add, L("Ajouter à la file"));
    m_addNote->setText(
        L("Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. "
          "Les informations absentes restent vides."));

    m_queueTitle->setText(L("File de téléchargements"));
    m_searchField->setPlaceholderText(L("Filtrer la liste"));
    m_searchField->setAccessibleName(m_searchField->placeholderText());
    nameClearButton(m_searchField);
    setButtonText(m_pause, L("Suspendre la file"));
    m_list->setAccessibleName(L("File de téléchargements"));
    m_emptyTitle->setText(L("Votre prochaine vidéo commence ici."));
    m_emptyText->setText(L("Ajoutez vos premiers liens à la file."));

    setButtonText(m_chooseFolder, L("Choisir le dossier de téléchargement"));
    m_chooseFolder->setToolTip(L("Changer le dossier pour les prochains téléchargements"));
    setButtonText(m_clearFinished, L("Effacer les terminés"));
    refreshNotice();
    m_drmNote->setText(
        L("Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste "
          "de ses vidéos, à cocher."));

    // These states contain translated or locale-dependent text, so they are rebuilt last. The
    // viewport repaint makes the delegate redraw its rows in the new language.
    refreshQueueState();
    refreshFolder();
    refreshSearch();
    m_list->viewport()->update();
}

// One walk over the queue gives the finished count, whether anything waits and m_pending.
// m_pending is kept as a member for jobEnded() to read.
void MainWindow::refreshQueueState()
{
    int finished = 0;
    bool waiting = false;
    m_pending = 0;
    for (const auto &job : m_store->queue().jobs()) {
        if (job.isFinished())
            ++finished;
        else if (job.isWaiting())
            waiting = true;
        // Pending is counted apart from the finished or waiting chain, since it is asked
        // separately of every job.
        if (job.isPending())
            ++m_pending;
    }
    m_tally->setText(LF(QT_TRID_NOOP("%d terminées"), finished));
    const bool running = m_store->scheduler().running();
    m_pause->setVisible(running);
    setButtonText(m_start, running ? L("En cours") : L("Tout télécharger"));
    // Start is offered only while the queue is stopped and at least one job waits. Otherwise its
    // text says the queue is running and it stays disabled.
    m_start->setEnabled(!running && waiting);
    m_clearFinished->setVisible(finished > 0);
}

// Each job that ends is counted into the current run. The run's summary is sent once nothing is
// left pending, and failures are also reported one by one.
void MainWindow::jobEnded(const VideoJob &job)
{
    if (job.isFinished()) {
        ++m_runFinished;
    } else if (job.hasFailed()) {
        ++m_runFailed;
        notifyInBackground(displayTitle(job.title), job.status.isEmpty() ? JobListModel::stateText(job.state)
                                                                         : JobListModel::statusText(job));
    }
    // While jobs are still pending the run is not over. A run that counted nothing sends no
    // summary. For example, 3 finished and 1 failed with m_pending 0 sends "3 …, 1 …", and both
    // counters go back to 0.
    if (m_pending > 0 || m_runFinished + m_runFailed == 0)
        return;
    notifyInBackground(L("File de téléchargements"),
                       LF(QT_TRID_NOOP("%d terminées, %d en erreur"), m_runFinished, m_runFailed));
    m_runFinished = 0;
    m_runFailed = 0;
}

// A desktop notification is sent only while the window is not active and the desktop offers
// notifications. Clicking it brings the window forward.
void MainWindow::notifyInBackground(const QString &summary, const QString &body)
{
    // In front of the user the window says it itself.
    if (isActiveWindow() || !m_desktop.notify)
        return;
    // The notification may be clicked after the window is destroyed. The QPointer turns into null
    // then, and the click does nothing.
    m_desktop.notify(summary, body, [window = QPointer<MainWindow>(this)] {
        if (!window)
            return;
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
}

// URLs and plain text are both accepted, so links dragged from a browser's address bar or from a
// text editor are taken.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const auto *mime = event->mimeData();
    QStringList links;
    // When the drag carries URLs, each becomes one line. Text is used only when there are no URLs,
    // trimmed as one block.
    if (mime->hasUrls()) {
        for (const auto &url : mime->urls())
            links << url.toString();
    } else {
        links << mime->text().trimmed();
    }
    // Added to what is there; nothing is queued until the user says so.
    auto text = m_input->toPlainText();
    // A newline is added only when the input ends mid-line, so the dropped links never join the
    // last typed line.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    m_input->setPlainText(text + links.join(QLatin1Char('\n')));
    m_input->moveCursor(QTextCursor::End);
    // A drop from another application leaves that application in front. Activating makes the
    // input's focus land where the user can type.
    activateWindow();
    m_input->setFocus(Qt::OtherFocusReason);
    event->acceptProposedAction();
}

void MainWindow::refreshEmptyState()
{
    // The proxy's count after filtering is what matters. A queue with jobs but none matching the
    // filter also shows the empty page.
    m_listStack->setCurrentIndex(m_proxy->rowCount() == 0 ? 1 : 0);
}

void MainWindow::refreshFolder()
{
    // The label shows the home folder as "~" to save room. The tooltip keeps the full path.
    const auto folder = m_preferences.folder();
    auto shown = folder;
    shown.replace(QDir::homePath(), QStringLiteral("~"));
    m_folderPath->setText(shown);
    m_folderPath->setToolTip(folder);
}

void MainWindow::refreshSearch()
{
    // The search is matched with the window's locale, which retranslate() sets from the interface
    // language.
    m_proxy->setSearch(m_searchField->text(), locale());
}

// Only the key and the arguments are kept. refreshNotice() renders them again, so the notice
// changes language along with the rest.
void MainWindow::showNotice(const char *key, const QVariantList &arguments)
{
    m_ownNotice = {key, arguments};
    refreshNotice();
}

void MainWindow::refreshNotice()
{
    // A notice raised by the window is shown first. Otherwise the queue's own notice appears, and
    // clearing m_ownNotice hands the footer back to it.
    m_notice->setText(m_ownNotice.key
                          ? formatText(L(m_ownNotice.key), QLocale(currentLanguage()), m_ownNotice.arguments)
                          : m_store->queue().notice());
}

// The choice is saved and applied to the tools. If the preferences dialog is open, it is updated
// too, since a failure fix can change the browser without going through the dialog.
void MainWindow::setCookiesBrowser(const QString &browser)
{
    m_preferences.setCookiesBrowser(browser);
    // The downloads and searches started from now on; running ones keep what they were given.
    m_tools.setCookiesBrowser(browser);
    if (m_preferencesDialog)
        m_preferencesDialog->showCookiesBrowser(browser);
}

// The password lives only in m_proxyPassword and the keyring. The preferences hold the proxy
// without it, and connectionFor joins the two.
void MainWindow::applyConnection()
{
    m_tools.setConnection(connectionFor(m_preferences, m_proxyPassword));
}

// The nightly channel and the stable channel each have their own base location. Both the release
// check and the installer take it from here.
QString MainWindow::ytdlpReleaseBase() const
{
    return m_preferences.ytdlpChannel() == Preferences::YtDlpChannel::nightly
               ? LumatrekServices::configuredYtDlpNightlyReleaseUrl()
               : LumatrekServices::configuredYtDlpReleaseUrl();
}

// Until this is called, lookForNewerYtDlp() only compares the stored latest version and makes no
// network request.
void MainWindow::followYtDlpReleases()
{
    m_followReleases = true;
    lookForNewerYtDlp();
}

// With no yt-dlp found, there is nothing to compare with. Otherwise, when following releases, the
// network is asked at most once per date and never while a check is in flight. In every other case
// the stored answer is shown.
void MainWindow::lookForNewerYtDlp()
{
    if (m_tools.status().ytdlpPath.isEmpty())
        return;
    if (m_followReleases && m_preferences.ytdlpLastLook() != QDate::currentDate() &&
        !m_releaseCheck->busy()) {
        m_releaseCheck->check(ytdlpReleaseBase());
        return;
    }
    showNewerYtDlp();
}

// Only a strictly newer stored version becomes m_newerYtDlp. An equal or older one clears it,
// which hides the update offer.
void MainWindow::showNewerYtDlp()
{
    const auto latest = m_preferences.ytdlpLatest();
    m_newerYtDlp = isNewerVersion(latest, m_tools.status().ytdlpVersion) ? latest : QString();
    refreshToolWarning();
    if (m_preferencesDialog)
        m_preferencesDialog->showNewerYtDlp(m_newerYtDlp);
    updateYtDlpAutomatically();
}

// An automatic update waits until there is a newer version, the user wants auto-updates, the queue
// is stopped, no run is going and no install is busy. It is never started under running downloads.
void MainWindow::updateYtDlpAutomatically()
{
    if (!m_newerYtDlp.isEmpty() && m_preferences.ytdlpAutoUpdate() && !m_store->scheduler().running() &&
        m_store->scheduler().runCount() == 0 && !m_installer->busy())
        m_installer->start();
}

// The keyring object is created on first use and kept. Its answers are connected once, and every
// later load() or store() reuses it.
KeyringSecret *MainWindow::proxyKeyring()
{
    if (m_proxyKeyring)
        return m_proxyKeyring;
    m_proxyKeyring = new KeyringSecret(QDBusConnection::sessionBus(), QStringLiteral("proxy-password"), this);
    // The secret read from the keyring becomes the proxy password, and the connection is
    // re-applied with it.
    connect(m_proxyKeyring, &KeyringSecret::read, this, [this](const QString &password) {
        m_proxyPassword = password;
        applyConnection();
    });
    // A failure to keep an empty password is a removal and says nothing. Only a real password the
    // keyring could not keep gives a notice.
    connect(m_proxyKeyring, &KeyringSecret::stored, this, [this](bool kept) {
        if (!kept && !m_proxyPassword.isEmpty())
            showNotice(
                QT_TRID_NOOP("Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à "
                             "la fermeture de Lumatrek."),
                {});
    });
    return m_proxyKeyring;
}

void MainWindow::setProxy(const QUrl &proxy)
{
    m_proxyPassword = proxy.password();
    auto withoutPassword = proxy;
    withoutPassword.setPassword({});
    m_preferences.setProxy(withoutPassword.toString());
    // An empty password asks the keyring to remove any stored one. The `stored` answer reports
    // whether it is kept.
    proxyKeyring()->store(m_proxyPassword);
    applyConnection();
}

// The current entries are re-selected from the preferences every time. Codecs show only for
// non-audio formats and the bitrate only for MP3.
void MainWindow::showFormatChoices()
{
    const auto format = m_preferences.format();
    m_compatibility->setCurrentIndex(m_compatibility->findData(int(m_preferences.compatibility())));
    m_bitrate->setCurrentIndex(m_bitrate->findData(m_preferences.mp3Bitrate()));
    m_compatibilityPicker->setVisible(!isAudioFormat(format));
    m_bitratePicker->setVisible(format == QLatin1String("MP3"));
}

// The check captures `this`. The dialogs given it are children of the window and do not outlive
// it.
PlaylistPicker::DownloadedCheck MainWindow::downloadedCheck() const
{
    return [this](const QString &link) { return m_library->isDownloaded(link); };
}

void MainWindow::addToQueue()
{
    // What is no link stays, one per line, for the user to see and mend; the rest leaves the input.
    const auto firstAdded = m_store->queue().jobs().size();
    const auto added = m_store->add(m_input->toPlainText(), newJobChoices(m_preferences));
    countDownloadedBefore(firstAdded);
    // Whatever was not a link is put back in the input, one per line, and everything that was
    // added leaves it.
    m_input->setPlainText(added.invalid.join(QLatin1Char('\n')));
    pickFromPlaylists(added.playlists);
}

// Every job added from `firstAdded` on is checked against the library. For example, 5 new jobs of
// which 2 are in the history append a "2 …" part to the queue's notice, and 0 adds nothing.
void MainWindow::countDownloadedBefore(qsizetype firstAdded)
{
    auto &queue = m_store->queue();
    int downloaded = 0;
    for (auto row = firstAdded; row < queue.jobs().size(); ++row)
        downloaded += m_library->isDownloaded(queue.jobs().at(row).url) ? 1 : 0;
    if (downloaded > 0)
        queue.setNotice(queue.noticeParts() +
                        QList<JobQueue::NoticePart>{{QT_TRID_NOOP("%d déjà téléchargée(s)"), downloaded}});
}

// Playlist links are shown one picker at a time. m_playlistsMet counts every link met since the
// queue of pickers was last empty, for the "n of m" the picker shows.
void MainWindow::pickFromPlaylists(const QStringList &links)
{
    if (links.isEmpty())
        return;
    m_playlists << links;
    m_playlistsMet += int(links.size());
    // If a picker is already open, the new links just wait. Its finished signal opens the next
    // one.
    if (!m_playlistPicker)
        showNextPlaylist();
}

// showNextPlaylist() opens a picker for the next waiting playlist link. Once none are left, it
// resets the counters so the next batch counts from 1.
void MainWindow::showNextPlaylist()
{
    if (m_playlists.isEmpty()) {
        m_playlistsShown = 0;
        m_playlistsMet = 0;
        return;
    }
    auto *picker =
        new PlaylistPicker([this](const QList<FoundVideo> &results) { addSearchResults(results); }, m_tools,
                           downloadedCheck(), this, m_desktop.openUrl, PlaylistReader::defaultTimeLimit,
                           [this](const QString &link, const QString &title,
                                  const QList<FoundVideo> &listed) { followList(link, title, listed); });
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // Queued: the next one opens once this one has gone.
    connect(picker, &QDialog::finished, this, &MainWindow::showNextPlaylist, Qt::QueuedConnection);
    m_playlistPicker = picker;
    // For example, three links queued together read as 1 of 3, 2 of 3 and 3 of 3.
    picker->read(m_playlists.takeFirst(), ++m_playlistsShown, m_playlistsMet);
    picker->open();
}

// addLinks() adds links that come from outside the input, each taken whole, and reports the result
// like any other add.
void MainWindow::addLinks(const QStringList &links)
{
    // Nothing to add is no add: the notice keeps what it said.
    if (links.isEmpty())
        return;
    // Each is one link, whole: a blank inside it does not make two.
    QList<DownloadStore::Link> whole;
    for (const auto &link : links)
        whole.append({wholeLink(link), {}});
    const auto firstAdded = m_store->queue().jobs().size();
    const auto added = m_store->add(whole, newJobChoices(m_preferences));
    countDownloadedBefore(firstAdded);
    addedFromOutside(added.playlists, added.invalid);
}

// Playlists found outside the input still get their pickers. Entries that are not links are
// appended below anything already typed, never replacing it.
void MainWindow::addedFromOutside(const QStringList &playlists, const QStringList &invalid)
{
    pickFromPlaylists(playlists);
    if (invalid.isEmpty())
        return;
    // As after the add button, what is no link waits in the input to be mended; what was typed there stays.
    auto text = m_input->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    m_input->setPlainText(text + invalid.join(QLatin1Char('\n')));
}

// The file chooser runs on this thread. The read and the decoding run on the global thread pool so
// a large file does not freeze the window.
void MainWindow::importLinks()
{
    const auto path = m_desktop.chooseLinkFile(this);
    if (path.isEmpty())
        return;
    // Up to 10 MiB to read and decode. The answer goes through the application object: the window may be
    // gone by the time it comes.
    QThreadPool::globalInstance()->start([window = QPointer<MainWindow>(this), path] {
        auto read = readLinkFile(path);
        QMetaObject::invokeMethod(
            qApp,
            [window, path, read = std::move(read)] {
                if (window)
                    window->linksRead(path, read);
            },
            Qt::QueuedConnection);
    });
}

// Each LinkFile problem gets its own notice, and only a readable text file adds anything.
void MainWindow::linksRead(const QString &path, const LinkFile &read)
{
    // A file name reads left to right in an Arabic sentence too.
    const auto name = leftToRight(QFileInfo(path).fileName());
    switch (read.problem) {
    case LinkFile::Problem::none: {
        // Exactly the way of the input's text: split, checked, counted in the notice.
        const auto firstAdded = m_store->queue().jobs().size();
        // The file's links are joined into one text, so they go through the same splitting,
        // checking and counting as text typed in the input.
        const auto added = m_store->add(read.links.join(QLatin1Char('\n')), newJobChoices(m_preferences));
        countDownloadedBefore(firstAdded);
        addedFromOutside(added.playlists, added.invalid);
        return;
    }
    case LinkFile::Problem::unreadable:
        showNotice(QT_TRID_NOOP("Impossible de lire %@ : %@"), {name, read.error});
        return;
    case LinkFile::Problem::tooLarge:
        showNotice(QT_TRID_NOOP("%@ dépasse 10 Mio : aucun lien ajouté."), {name});
        return;
    case LinkFile::Problem::notText:
        showNotice(QT_TRID_NOOP("%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté."), {name});
        return;
    }
}

// The clipboard replaces what the input held. Nothing is queued until the add button is pressed.
void MainWindow::paste()
{
    m_input->setPlainText(QGuiApplication::clipboard()->text());
}

// Found videos come with their titles, so the queue shows names at once. They use the current
// default choices.
void MainWindow::addSearchResults(const QList<FoundVideo> &results)
{
    QList<DownloadStore::Link> links;
    links.reserve(results.size());
    for (const auto &result : results)
        links.append({result.url, result.title});
    m_store->add(links, newJobChoices(m_preferences));
}

// The listed video ids are given as already known, so the first check after subscribing does not
// queue the whole existing list again.
void MainWindow::followList(const QString &link, const QString &title, const QList<FoundVideo> &listed)
{
    Subscription subscription;
    subscription.link = link;
    subscription.title = title;
    const auto choices = newJobChoices(m_preferences);
    subscription.quality = choices.quality;
    subscription.format = choices.format;
    subscription.folder = choices.folder;
    QStringList known;
    known.reserve(listed.size());
    for (const auto &video : listed)
        known << video.id;
    m_library->subscribe(subscription, known);
    showNotice(QT_TRID_NOOP("Abonnement à « %@ » : ses prochaines vidéos seront téléchargées."), {title});
}

// Nothing happens when no video was queued. Downloading starts if the queue already runs or the
// preference asks for new videos to download.
void MainWindow::queueNewVideos(const Subscription &subscription, const QList<FoundVideo> &videos)
{
    const auto queued = queueSubscriptionVideos(*m_store, *m_library, m_preferences, subscription, videos);
    if (queued == 0)
        return;
    if (m_store->scheduler().running() || m_preferences.downloadNewVideos())
        m_store->start();
    notifyInBackground(L("Abonnements"),
                       LF(QT_TRID_NOOP("%d nouvelle(s) vidéo(s) de %@"), int(queued), subscription.title));
}

// The subscription is looked up by id. The picker choices are built from the same tables as the
// main window, with translated text. exec() blocks until the dialog closes, and only an accepted
// edit is saved.
void MainWindow::editSubscription(qint64 id)
{
    for (const auto &subscription : m_library->subscriptions()) {
        if (subscription.id != id)
            continue;
        SubscriptionDialog::Choices qualityChoices;
        for (const auto &choice : qualities)
            qualityChoices.append({L(choice.text), QString::fromLatin1(choice.value)});
        SubscriptionDialog::Choices formatChoices;
        for (const auto &choice : formats)
            formatChoices.append({L(choice.text), QString::fromLatin1(choice.value)});
        SubscriptionDialog dialog(subscription, qualityChoices, formatChoices, m_desktop.chooseFolder, this);
        if (dialog.exec() == QDialog::Accepted)
            m_library->updateSubscription(dialog.edited());
        return;
    }
}

// Zero hours turns automatic checks off. The library must be loaded before anything can be due.
void MainWindow::checkDueSubscriptions()
{
    if (const auto hours = m_preferences.subscriptionCheckHours(); hours > 0 && m_library->isLoaded())
        m_subscriptionChecker->checkDue(std::chrono::hours(hours));
}

// The tool problem comes first. The update offer appears only when there is no problem, a newer
// version is known and no install is running.
void MainWindow::refreshToolWarning()
{
    // Nothing is said before the first check has answered.
    const auto problem = m_toolChecker->status().checked ? m_toolChecker->status().problemText() : QString();
    // A newer yt-dlp is said where nothing worse is.
    const bool offerUpdate = problem.isEmpty() && !m_newerYtDlp.isEmpty() && !m_installer->busy();
    m_toolWarning->setText(offerUpdate
                               ? LF(QT_TRID_NOOP("Une nouvelle version de yt-dlp est disponible (%@)."),
                                    leftToRight(m_newerYtDlp))
                               : problem);
    m_toolWarning->setAccessibleName(m_toolWarning->text());
    m_toolWarning->setVisible(!m_toolWarning->text().isEmpty());
    // "Check the tools" is offered only with a problem, and "update" only with the offer, so at
    // most one of them shows.
    m_checkTools->setVisible(!problem.isEmpty());
    m_updateYtDlp->setVisible(offerUpdate);
}

// One preferences dialog is reused. It is created with the current state on first use, then only
// moved to `section` and brought forward. The dialog deletes itself on close.
PreferencesDialog *MainWindow::openPreferences(PreferencesDialog::Section section)
{
    if (!m_preferencesDialog) {
        m_preferencesDialog =
            new PreferencesDialog(*m_toolChecker, *m_installer, *m_denoInstaller, m_preferences,
                                  cookieBrowsers(QDir::homePath()), m_preferences.cookiesBrowser(), this);
        m_preferencesDialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_preferencesDialog, &PreferencesDialog::cookiesBrowserChosen, this,
                &MainWindow::setCookiesBrowser);
        m_preferencesDialog->setFileNaming(m_preferences.fileNaming());
        // The proxy shown is the connection's, which includes the keyring password once it has
        // been read.
        m_preferencesDialog->showProxy(m_tools.connection().proxy);
        m_preferencesDialog->showNewerYtDlp(m_newerYtDlp);
        connect(m_preferencesDialog, &PreferencesDialog::proxyChosen, this, &MainWindow::setProxy);
        connect(m_preferencesDialog, &PreferencesDialog::fileNamingChosen, &m_preferences,
                &Preferences::setFileNaming);
    }
    m_preferencesDialog->showSection(section);
    m_preferencesDialog->show();
    m_preferencesDialog->raise();
    m_preferencesDialog->activateWindow();
    return m_preferencesDialog;
}

// An open search sheet is brought forward rather than doubled. A closed one deleted itself, so the
// next opening starts afresh.
void MainWindow::openSearch()
{
    if (m_searchSheet) {
        m_searchSheet->raise();
        m_searchSheet->activateWindow();
        return;
    }
    // A new sheet for every showing: empty field, YouTube, nothing ticked.
    auto *sheet =
        new VideoSearchSheet([this](const QList<FoundVideo> &results) { addSearchResults(results); }, m_tools,
                             downloadedCheck(), this, m_desktop.openUrl);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_searchSheet = sheet;
    sheet->open();
}

void MainWindow::chooseFolder()
{
    const auto chosen = m_desktop.chooseFolder(this, m_preferences.folder());
    if (!chosen.isEmpty())
        m_preferences.setFolder(chosen);
}

void MainWindow::clearFinished()
{
    m_store->removeFinished();
}

// A job without a file yet shows its target folder instead. An id no longer in the queue is
// ignored.
void MainWindow::showFile(const QUuid &id)
{
    const auto row = m_store->queue().indexOf(id);
    if (row < 0)
        return;
    const auto &job = m_store->queue().jobs().at(row);
    m_desktop.showFile(job.file.isEmpty() ? job.folder : job.file);
}

// One details dialog at a time. The same job raises the existing one, and another job closes it
// before opening a new one.
void MainWindow::showDetails(const QUuid &id)
{
    if (m_details && m_details->jobId() == id) {
        m_details->raise();
        m_details->activateWindow();
        return;
    }
    if (m_details)
        m_details->close();
    m_details = new JobDetailsDialog(&m_store->queue(), id, this);
    connect(m_details, &JobDetailsDialog::fixRequested, this, &MainWindow::applyFix);
    connect(m_details, &JobDetailsDialog::formatsRequested, this, &MainWindow::chooseFormats);
    connect(m_details, &JobDetailsDialog::clipRequested, this, &MainWindow::editClip);
    m_details->show();
}

// Formats can be changed only for a job that waits or failed. A running or finished one has
// nothing left to choose.
void MainWindow::chooseFormats(const QUuid &id)
{
    const auto row = m_store->queue().indexOf(id);
    if (row < 0)
        return;
    const auto &job = m_store->queue().jobs().at(row);
    if (!job.isWaiting() && !job.hasFailed())
        return;
    if (m_formats)
        m_formats->close();
    m_formats = new FormatsDialog(&m_tools, job, this);
    m_formats->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_formats, &FormatsDialog::formatsChosen, m_store.get(), &DownloadStore::chooseFormats);
    connect(m_formats, &FormatsDialog::subtitlesChosen, m_store.get(), &DownloadStore::setSubtitles);
    connect(m_formats, &FormatsDialog::chaptersChosen, m_store.get(), &DownloadStore::setChapters);
    m_formats->show();
}

// Clips can be set only before the job starts. A dialog already open for another job is closed
// first.
void MainWindow::editClip(const QUuid &id)
{
    const auto row = m_store->queue().indexOf(id);
    if (row < 0 || !m_store->queue().jobs().at(row).isWaiting())
        return;
    if (m_clipDialog)
        m_clipDialog->close();
    m_clipDialog = new ClipDialog(m_store->queue().jobs().at(row), m_tools, this);
    m_clipDialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog pointer is captured at creation, so the accepted clips are read from this dialog,
    // not from whatever m_clipDialog points to later.
    connect(m_clipDialog, &QDialog::accepted, this,
            [this, id, dialog = m_clipDialog] { m_store->setClips(id, dialog->clips()); });
    m_clipDialog->open();
}

// Each fix either opens the preferences where the user must act or retries the job directly.
// Retries after a Deno install are delayed until the tool check answers.
void MainWindow::applyFix(const QUuid &id, FailureFix fix)
{
    switch (fix) {
    case FailureFix::useBrowserCookies:
    case FailureFix::chooseOtherBrowser:
        openPreferences(PreferencesDialog::Section::signIn);
        break;
    case FailureFix::stopUsingCookies:
        setCookiesBrowser({});
        m_store->retry(id);
        break;
    case FailureFix::installDeno:
        // A job is added to the retry list once, however often the fix is asked for.
        if (!m_retryAfterDeno.contains(id))
            m_retryAfterDeno << id;
        openPreferences()->startDenoInstall();
        break;
    case FailureFix::updateYtDlp:
    case FailureFix::installYtDlp:
        openPreferences()->startUpdate();
        break;
    case FailureFix::retryInBestQuality:
        m_store->retryInBestQuality(id);
        break;
    case FailureFix::chooseFolder:
        chooseFolder();
        break;
    case FailureFix::retryLater:
        // The job is set to retry 10 minutes from now, 600 seconds in UTC, so a clock change of
        // the local zone does not move it.
        m_store->retryAt(id, QDateTime::currentDateTimeUtc().addSecs(10 * 60));
        break;
    case FailureFix::retryWithUsualChoices:
        m_store->retryWithUsualChoices(id);
        break;
    }
}
