// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferencesDialog.h"

#include "ui/ChoiceNames.h"

#include "engine/Connection.h"
#include "engine/ToolCopies.h"

#include "core/DisplayText.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/ToolStatus.h"
#include "ui/Controls.h"
#include "ui/LanguageNames.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Makes the section's value lines: plain text, wrapped, and selectable so a path or an error can
// be copied.
QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// Returns the runtime's name as shown beside its version. "none" gives an empty string;
// refreshTools shows "Introuvable" for that case and never calls this.
QString runtimeName(JavaScriptRuntime::Kind kind)
{
    switch (kind) {
    case JavaScriptRuntime::Kind::deno:
        return QStringLiteral("Deno");
    case JavaScriptRuntime::Kind::node:
        return QStringLiteral("Node.js");
    case JavaScriptRuntime::Kind::quickjs:
        return QStringLiteral("QuickJS");
    case JavaScriptRuntime::Kind::none:
        break;
    }
    return {};
}

// The hours between checks of followed channels, in the order of the picker.
constexpr int subscriptionCheckHours[] = {1, 6, 24, 0};

// Kept as an untranslated key: refreshTools compares status.problem() with it to tell when the
// only problem is the missing runtime.
const char *const noRuntimeKey = QT_TRID_NOOP("Aucun environnement JavaScript : YouTube peut échouer.");

// A tool's line in the section: its path, then what is known of its version.
QString toolText(const QString &path, const QString &version)
{
    // An empty path means the tool was not found. A found tool with an unknown version reads
    // "Version ?".
    if (path.isEmpty())
        return L("Introuvable");
    return leftToRight(path) + QLatin1Char('\n') +
           LF(QT_TRID_NOOP("Version %@"), leftToRight(version.isEmpty() ? QStringLiteral("?") : version));
}

// What is shown, as a screen reader says it: one line, without the marks that only order it.
QString spoken(QString shown)
{
    // Removes the directional isolate marks U+2066 and U+2069 and joins the lines. For example, a
    // path over "Version ?" is spoken as "path, Version ?".
    return shown.remove(QChar(0x2066)).remove(QChar(0x2069)).replace(QLatin1Char('\n'), QStringLiteral(", "));
}

// The choices of "Limite de débit", in kibibytes per second; 0 for none.
constexpr int speedLimits[] = {0, 256, 512, 1024, 2048, 5120, 10240, 20480};

// A speed limit as the picker shows it.
QString speedLimitText(int limit)
{
    // Zero or a negative limit means none. A multiple of 1024 reads in Mio/s and anything else in
    // Kio/s: 5120 gives "5 Mio/s", 256 gives "256 Kio/s", and a hand-written 1536 gives "1536
    // Kio/s".
    if (limit <= 0)
        return L("Aucune");
    if (limit % 1024 == 0)
        return LF(QT_TRID_NOOP("%d Mio/s"), limit / 1024);
    return LF(QT_TRID_NOOP("%d Kio/s"), limit);
}

// The choices of "Nom des fichiers", in the order shown.
const std::pair<FileNaming, const char *> namings[] = {
    {FileNaming::titleAndId, QT_TRID_NOOP("Titre [identifiant]")},
    {FileNaming::title, QT_TRID_NOOP("Titre")},
    {FileNaming::channelFolder, QT_TRID_NOOP("Chaîne / Titre")},
    {FileNaming::dateAndTitle, QT_TRID_NOOP("Date - Titre")},
};

} // namespace

// Each installer gets three untranslated texts: the start button's when no own copy exists, its
// text when one does, and the busy text. All are translated when shown, so they follow language
// changes.
PreferencesDialog::PreferencesDialog(ToolStatusChecker &checker, ToolInstaller &ytdlp, ToolInstaller &deno,
                                     Preferences &preferences, const QList<CookieBrowser> &browsers,
                                     const QString &cookiesBrowser, QWidget *parent)
    : QDialog(parent)
    , m_checker(checker)
    , m_preferences(preferences)
    , m_ytdlpInstall(ytdlp, QT_TRID_NOOP("Installer la dernière version de yt-dlp"),
                     QT_TRID_NOOP("Mettre à jour yt-dlp"), QT_TRID_NOOP("Téléchargement de yt-dlp…"))
    , m_denoInstall(deno, QT_TRID_NOOP("Installer Deno"), QT_TRID_NOOP("Mettre à jour Deno"),
                    QT_TRID_NOOP("Téléchargement de Deno…"))
    , m_sections(new QTabWidget(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("preferencesDialog"));
    setMinimumWidth(Fonts::scaled(560));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Fonts::scaledMargins(24));
    layout->setSpacing(Fonts::scaled(16));
    // In the order of Section.
    m_sections->addTab(buildToolsSection(), QString());
    // showSection and currentSection convert between Section and the tab index by a plain cast, so
    // a tab added anywhere but the end would shift every later section.
    m_sections->addTab(buildSignInSection(browsers, cookiesBrowser), QString());
    m_sections->addTab(buildFilesSection(), QString());
    m_sections->addTab(buildGeneralSection(), QString());
    m_sections->addTab(buildSubtitlesSection(), QString());
    layout->addWidget(m_sections, 1);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    // Both a new status and the start or end of a check redraw the section: while checking, the
    // rows read "Vérification des outils…" and "Vérifier de nouveau" is disabled.
    connect(&m_checker, &ToolStatusChecker::statusChanged, this, &PreferencesDialog::refreshTools);
    connect(&m_checker, &ToolStatusChecker::checkingChanged, this, &PreferencesDialog::refreshTools);
    // Both installers share the same handling. The lambdas hold pointers to the member controls,
    // which live as long as the dialog and its connections.
    for (auto *controls : {&m_ytdlpInstall, &m_denoInstall}) {
        auto *installer = &controls->installer;
        connect(installer, &ToolInstaller::busyChanged, this,
                [this, controls] { refreshInstall(*controls); });
        connect(installer, &ToolInstaller::progress, this, [controls](qint64 received, qint64 total) {
            // Without a known size the bar shows that something happens.
            controls->progress->setRange(0, total > 0 ? 1000 : 0);
            controls->progress->setValue(total > 0 ? int(received * 1000 / total) : 0);
        });
        connect(installer, &ToolInstaller::finished, this,
                [this, controls](ToolInstaller::Outcome outcome, const QString &version) {
                    // The last outcome and version are kept, so refreshInstall and retranslate can
                    // render the message again after the install has ended.
                    controls->last = {outcome, version};
                    refreshInstall(*controls);
                });
    }
    retranslate();
}

QWidget *PreferencesDialog::buildToolsSection()
{
    m_tools = new QWidget(this);
    auto *layout = new QVBoxLayout(m_tools);
    layout->setContentsMargins(Fonts::scaledMargins(16));
    layout->setSpacing(Fonts::scaled(12));

    // A grid rather than a form: a form gives a wrapped value fewer lines than it needs.
    m_toolRows = new QGridLayout;
    m_toolRows->setHorizontalSpacing(Fonts::scaled(12));
    m_toolRows->setVerticalSpacing(Fonts::scaled(10));
    // Only the value column stretches, so the tool names keep their width and the values wrap in
    // the rest.
    m_toolRows->setColumnStretch(1, 1);
    m_ytdlp = valueLabel(m_tools);
    m_runtime = valueLabel(m_tools);
    m_ffmpeg = valueLabel(m_tools);
    m_runtimeName = new QLabel(m_tools);
    // Each grid cell holds a QLabel: refreshTools reads rows 0–2, columns 0–1 back through
    // itemAtPosition to build the accessible names. Only the runtime's name is translated; the
    // other two are tool names.
    const std::pair<QLabel *, QLabel *> rows[] = {{new QLabel(QStringLiteral("yt-dlp"), m_tools), m_ytdlp},
                                                  {m_runtimeName, m_runtime},
                                                  {new QLabel(QStringLiteral("FFmpeg"), m_tools), m_ffmpeg}};
    for (int row = 0; row < 3; ++row) {
        m_toolRows->addWidget(rows[row].first, row, 0, Qt::AlignTop);
        m_toolRows->addWidget(rows[row].second, row, 1);
    }
    layout->addLayout(m_toolRows);

    m_problem = valueLabel(m_tools);
    m_problem->setFont(Fonts::headline());
    setTextColor(m_problem, &Theme::warning);
    layout->addWidget(m_problem);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Fonts::scaled(8));
    m_recheck = new QPushButton(m_tools);
    buttons->addWidget(m_recheck);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_recheck, &QPushButton::clicked, &m_checker, &ToolStatusChecker::refresh);
    // The yt-dlp start and cancel buttons join the row of "Vérifier de nouveau"; its progress bar
    // and outcome line go below, in the section's column.
    buildInstallControls(m_ytdlpInstall, buttons, layout);
    connect(m_ytdlpInstall.start, &QPushButton::clicked, this, &PreferencesDialog::startUpdate);
    m_newerYtDlp = valueLabel(m_tools);
    // The newer-version note sits right after the problem line. It stays hidden until
    // showNewerYtDlp receives a version.
    layout->insertWidget(layout->indexOf(m_problem) + 1, m_newerYtDlp);
    m_newerYtDlp->hide();
    m_rollback = new QPushButton(m_tools);
    connect(m_rollback, &QPushButton::clicked, this, &PreferencesDialog::rollBack);
    m_autoUpdate = new QCheckBox(m_tools);
    // The check box writes to the preferences on every toggle; no close or apply step is needed.
    m_autoUpdate->setChecked(m_preferences.ytdlpAutoUpdate());
    connect(m_autoUpdate, &QCheckBox::toggled, &m_preferences, &Preferences::setYtDlpAutoUpdate);
    m_channelLabel = new QLabel(m_tools);
    m_channel = new QComboBox(m_tools);
    m_channelLabel->setBuddy(m_channel);
    // "Stable" and "Nightly" are the names yt-dlp gives its channels, in every language.
    m_channel->addItems({QStringLiteral("Stable"), QStringLiteral("Nightly")});
    // The item index is the enum's value, so the two items must stay in the enum's order.
    m_channel->setCurrentIndex(int(m_preferences.ytdlpChannel()));
    // activated is emitted only on a user's choice, so the initial setCurrentIndex does not write
    // the preference back.
    connect(m_channel, &QComboBox::activated, this,
            [this](int index) { m_preferences.setYtDlpChannel(Preferences::YtDlpChannel(index)); });
    auto *channel = new QHBoxLayout;
    channel->setSpacing(Fonts::scaled(8));
    channel->addWidget(m_channelLabel);
    channel->addWidget(m_channel);
    channel->addStretch(1);
    layout->addWidget(m_rollback, 0, Qt::AlignLeading);
    layout->addWidget(m_autoUpdate);
    layout->addLayout(channel);

    // The Deno group as a whole: refreshInstall decides whether it is shown at all.
    m_denoPart = new QWidget(m_tools);
    auto *deno = new QVBoxLayout(m_denoPart);
    deno->setContentsMargins(0, Fonts::scaled(8), 0, 0);
    deno->setSpacing(Fonts::scaled(12));
    auto *denoButtons = new QHBoxLayout;
    denoButtons->setSpacing(Fonts::scaled(8));
    m_noRuntime = valueLabel(m_denoPart);
    // The note takes the row's spare width, so it wraps before the buttons are squeezed.
    denoButtons->addWidget(m_noRuntime, 1);
    // Keeps the buttons at their size, at the end of the row, while the note is hidden.
    denoButtons->addStretch();
    deno->addLayout(denoButtons);
    buildInstallControls(m_denoInstall, denoButtons, deno);
    connect(m_denoInstall.start, &QPushButton::clicked, this, &PreferencesDialog::startDenoInstall);
    layout->addWidget(m_denoPart);
    layout->addStretch(1);
    return m_tools;
}

// The widgets are parented to the column's widget: start and cancel go into the buttons row, the
// progress bar and the outcome line below them. Cancel goes straight to the installer.
void PreferencesDialog::buildInstallControls(InstallControls &controls, QBoxLayout *buttons,
                                             QBoxLayout *column)
{
    auto *parent = column->parentWidget();
    controls.start = new QPushButton(parent);
    controls.cancel = new QPushButton(parent);
    buttons->addWidget(controls.start);
    buttons->addWidget(controls.cancel);
    connect(controls.cancel, &QPushButton::clicked, &controls.installer, &ToolInstaller::cancel);
    controls.progress = new QProgressBar(parent);
    controls.progress->setTextVisible(false);
    column->addWidget(controls.progress);
    controls.outcome = valueLabel(parent);
    column->addWidget(controls.outcome);
}

QWidget *PreferencesDialog::buildSignInSection(const QList<CookieBrowser> &browsers, const QString &chosen)
{
    auto *section = new QWidget(this);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(Fonts::scaledMargins(16));
    layout->setSpacing(Fonts::scaled(8));
    m_cookiesLabel = new QLabel(section);
    m_cookies = new QComboBox(section);
    m_cookiesLabel->setBuddy(m_cookies);
    // "Aucun" first, its text set with the others'.
    m_cookies->addItem(QString(), QString());
    for (const auto &browser : browsers)
        m_cookies->addItem(browser.name, browser.value);
    // Runs after the list is filled, so a chosen browser that is missing from it can be appended
    // and still shown.
    showCookiesBrowser(chosen);
    connect(m_cookies, &QComboBox::activated, this,
            [this](int index) { emit cookiesBrowserChosen(m_cookies->itemData(index).toString()); });
    m_cookiesNote = valueLabel(section);
    layout->addWidget(m_cookiesLabel);
    layout->addWidget(m_cookies);
    layout->addWidget(m_cookiesNote);
    buildConnectionControls(section, layout);
    layout->addStretch(1);
    return section;
}

void PreferencesDialog::buildConnectionControls(QWidget *section, QBoxLayout *layout)
{
    m_speedLimitLabel = new QLabel(section);
    m_speedLimit = new QComboBox(section);
    m_speedLimitLabel->setBuddy(m_speedLimit);
    // Each item's data is the limit in KiB/s; the texts are set in retranslate, from the data.
    for (const int limit : speedLimits)
        m_speedLimit->addItem(QString(), limit);
    // A limit written by hand in the file stays shown as it is.
    if (m_speedLimit->findData(m_preferences.speedLimit()) < 0)
        m_speedLimit->addItem(QString(), m_preferences.speedLimit());
    // After the possible append, findData always finds the stored limit. For example, a
    // hand-written 1536 becomes a last item reading "1536 Kio/s".
    m_speedLimit->setCurrentIndex(m_speedLimit->findData(m_preferences.speedLimit()));
    connect(m_speedLimit, &QComboBox::activated, this,
            [this](int index) { m_preferences.setSpeedLimit(m_speedLimit->itemData(index).toInt()); });

    m_proxyLabel = new QLabel(section);
    m_proxy = new QLineEdit(section);
    m_proxyLabel->setBuddy(m_proxy);
    // Addresses read left to right in every language, so both fields keep that direction.
    m_proxy->setPlaceholderText(QStringLiteral("socks5://127.0.0.1:1080"));
    m_proxy->setLayoutDirection(Qt::LeftToRight);
    m_proxyPassword = new QLineEdit(section);
    m_proxyPassword->setEchoMode(QLineEdit::Password);
    m_proxyPassword->setLayoutDirection(Qt::LeftToRight);
    m_applyProxy = new QPushButton(section);
    // Enter in either field applies the proxy, just as "Appliquer" does.
    for (auto *field : {m_proxy, m_proxyPassword})
        connect(field, &QLineEdit::returnPressed, this, &PreferencesDialog::applyProxy);
    connect(m_applyProxy, &QPushButton::clicked, this, &PreferencesDialog::applyProxy);
    auto *proxyRow = new QHBoxLayout;
    proxyRow->addWidget(m_proxyPassword, 1);
    proxyRow->addWidget(m_applyProxy);
    m_proxyNote = valueLabel(section);
    // The note stays hidden until the first apply; retranslate keeps its text in step with
    // m_proxyNoteKey.
    m_proxyNote->hide();

    m_fragmentsLabel = new QLabel(section);
    m_fragments = new QSpinBox(section);
    m_fragmentsLabel->setBuddy(m_fragments);
    // The spin box keeps the value between 1 and the preferences' maximum. Each step is written to
    // the preferences at once.
    m_fragments->setRange(1, Preferences::mostFragments);
    m_fragments->setMinimumWidth(Fonts::scaled(96));
    m_fragments->setValue(m_preferences.fragments());
    connect(m_fragments, &QSpinBox::valueChanged, &m_preferences, &Preferences::setFragments);

    // The two figures side by side, the proxy below them.
    auto *figures = new QGridLayout;
    figures->setHorizontalSpacing(Fonts::scaled(16));
    figures->setVerticalSpacing(Fonts::scaled(4));
    figures->addWidget(m_speedLimitLabel, 0, 0);
    figures->addWidget(m_speedLimit, 1, 0);
    figures->addWidget(m_fragmentsLabel, 0, 1);
    figures->addWidget(m_fragments, 1, 1, Qt::AlignLeading);
    figures->setColumnStretch(0, 1);
    layout->addSpacing(Fonts::scaled(8));
    layout->addLayout(figures);
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_proxyLabel);
    layout->addWidget(m_proxy);
    layout->addLayout(proxyRow);
    layout->addWidget(m_proxyNote);
}

void PreferencesDialog::showNewerYtDlp(const QString &version)
{
    // The version is kept so retranslate can render the note again in a new language. An empty
    // version hides the note.
    m_newerVersion = version;
    m_newerYtDlp->setText(
        version.isEmpty()
            ? QString()
            : LF(QT_TRID_NOOP("Une nouvelle version de yt-dlp est disponible (%@)."), leftToRight(version)));
    m_newerYtDlp->setAccessibleName(m_newerYtDlp->text());
    m_newerYtDlp->setVisible(!version.isEmpty());
}

void PreferencesDialog::rollBack()
{
    // Exchanges the own copy of yt-dlp with the one the last update kept beside it.
    const auto error = swapWithPrevious(m_ytdlpInstall.installer.target());
    // A previous install's outcome would no longer describe the copy in use, so it is dropped; the
    // line shows only the rollback's error, if any.
    m_ytdlpInstall.last.reset();
    m_ytdlpInstall.outcome->setText(
        error.isEmpty() ? QString()
                        : LF(QT_TRID_NOOP("Impossible de revenir à la version précédente : %@"), error));
    m_ytdlpInstall.outcome->setAccessibleName(m_ytdlpInstall.outcome->text());
    // The check reports the swapped version, which redraws the rows and, through refreshTools, the
    // rollback button.
    m_checker.refresh();
}

void PreferencesDialog::showProxy(const QUrl &proxy)
{
    auto shown = proxy;
    shown.setPassword({});
    m_proxy->setText(shown.toString());
    m_proxyPassword->setText(proxy.password());
}

void PreferencesDialog::applyProxy()
{
    // An empty address stands for no proxy and becomes an empty QUrl. Any other text goes through
    // proxyUrl, and its empty optional means refused.
    const auto text = m_proxy->text().trimmed();
    std::optional<QUrl> proxy = QUrl();
    if (!text.isEmpty())
        proxy = proxyUrl(text);
    if (!proxy) {
        m_proxyNoteKey =
            QT_TRID_NOOP("Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, "
                         "par exemple socks5://127.0.0.1:1080.");
    } else {
        // A password typed into the address goes where it is kept masked.
        if (!proxy->password().isEmpty())
            m_proxyPassword->setText(proxy->password());
        if (!proxy->isEmpty() && !m_proxyPassword->text().isEmpty())
            proxy->setPassword(m_proxyPassword->text());
        showProxy(*proxy);
        // The key, not the text, is kept, so retranslate can say it again in another language.
        m_proxyNoteKey = proxy->isEmpty() ? QT_TRID_NOOP("Aucun proxy : les connexions sont directes.")
                                          : QT_TRID_NOOP("Proxy enregistré.");
        // The emitted proxy carries the password; the dialog keeps no copy of it beyond its
        // fields.
        emit proxyChosen(*proxy);
    }
    m_proxyNote->setText(L(m_proxyNoteKey));
    m_proxyNote->setAccessibleName(m_proxyNote->text());
    m_proxyNote->show();
}

void PreferencesDialog::showCookiesBrowser(const QString &browser)
{
    // A browser chosen earlier whose profile has gone stays shown as it is, rather than as "Aucun".
    if (m_cookies->findData(browser) < 0)
        m_cookies->addItem(browser, browser);
    // After the possible append, findData always finds the browser.
    m_cookies->setCurrentIndex(m_cookies->findData(browser));
}

QWidget *PreferencesDialog::buildFilesSection()
{
    auto *section = new QWidget(this);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(Fonts::scaledMargins(16));
    layout->setSpacing(Fonts::scaled(8));
    m_namingLabel = new QLabel(section);
    m_naming = new QComboBox(section);
    m_namingLabel->setBuddy(m_naming);
    // Each item's data is the FileNaming value. retranslate names row i from namings[i], so rows
    // and table must stay aligned.
    for (const auto &[naming, text] : namings)
        m_naming->addItem(QString(), int(naming));
    // Only reported: setFileNaming is how the dialog learns the naming in force.
    connect(m_naming, &QComboBox::activated, this,
            [this](int index) { emit fileNamingChosen(FileNaming(m_naming->itemData(index).toInt())); });
    m_namingNote = valueLabel(section);
    layout->addWidget(m_namingLabel);
    layout->addWidget(m_naming);
    layout->addWidget(m_namingNote);

    // In the order of the preferences' enums, the texts set with the others'.
    m_chaptersLabel = new QLabel(section);
    m_chapters = new QComboBox(section);
    m_chaptersLabel->setBuddy(m_chapters);
    // Three items, cast to and from ChapterHandling by index. retranslate takes their texts from
    // chapterHandlingNames in the same order.
    for (int i = 0; i < 3; ++i)
        m_chapters->addItem(QString());
    m_chapters->setCurrentIndex(int(m_preferences.chapters()));
    connect(m_chapters, &QComboBox::activated, this,
            [this](int index) { m_preferences.setChapters(ChapterHandling(index)); });
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_chaptersLabel);
    layout->addWidget(m_chapters);

    const auto sponsorBlock = m_preferences.sponsorBlock();
    m_sponsorBlockLabel = new QLabel(section);
    m_sponsorBlock = new QComboBox(section);
    m_sponsorBlockLabel->setBuddy(m_sponsorBlock);
    for (int i = 0; i < 3; ++i)
        m_sponsorBlock->addItem(QString());
    // The mode is the combo index: the choices in retranslate read "marquer", "supprimer",
    // "désactivé", in the order of SponsorBlock::Mode.
    m_sponsorBlock->setCurrentIndex(int(sponsorBlock.mode));
    m_sponsorBlockNote = valueLabel(section);
    auto *categories = new QGridLayout;
    for (const auto &category : sponsorCategories) {
        auto *box = new QCheckBox(section);
        box->setChecked(sponsorBlock.categories.contains(category.name));
        // The boxes fill two columns row by row: box n goes to row n/2, column n%2. For example,
        // the fifth (index 4) lands at row 2, column 0.
        categories->addWidget(box, int(m_sponsorCategories.size() / 2), int(m_sponsorCategories.size() % 2));
        // The box at index i stands for sponsorCategories[i]; storeSponsorBlock and retranslate
        // both rely on this.
        m_sponsorCategories << box;
    }
    // Rebuilds the whole setting from the controls on each change: the mode from the combo, and
    // the checked categories in table order. With the mode off, the boxes are disabled but keep
    // their ticks.
    const auto storeSponsorBlock = [this] {
        SponsorBlock chosen{SponsorBlock::Mode(m_sponsorBlock->currentIndex()), {}};
        for (qsizetype i = 0; i < m_sponsorCategories.size(); ++i) {
            if (m_sponsorCategories.at(i)->isChecked())
                chosen.categories << sponsorCategories[i].name;
        }
        for (auto *box : std::as_const(m_sponsorCategories))
            box->setEnabled(chosen.mode != SponsorBlock::Mode::off);
        m_preferences.setSponsorBlock(chosen);
    };
    connect(m_sponsorBlock, &QComboBox::activated, this, storeSponsorBlock);
    for (auto *box : std::as_const(m_sponsorCategories)) {
        // The boxes start enabled or not according to the stored mode, before any change is made.
        box->setEnabled(sponsorBlock.mode != SponsorBlock::Mode::off);
        connect(box, &QCheckBox::toggled, this, storeSponsorBlock);
    }
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_sponsorBlockLabel);
    layout->addWidget(m_sponsorBlock);
    layout->addLayout(categories);
    layout->addWidget(m_sponsorBlockNote);
    layout->addStretch(1);
    return section;
}

void PreferencesDialog::setFileNaming(FileNaming naming)
{
    // A naming missing from the table leaves the picker with no current item.
    m_naming->setCurrentIndex(m_naming->findData(int(naming)));
}

QWidget *PreferencesDialog::buildGeneralSection()
{
    auto *section = new QWidget(this);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(Fonts::scaledMargins(16));
    layout->setSpacing(Fonts::scaled(8));
    // The pickers list their choices in the order of the preferences' enums; the texts are set with the
    // others'.
    m_appearanceLabel = new QLabel(section);
    m_appearance = new QComboBox(section);
    m_appearanceLabel->setBuddy(m_appearance);
    // Three items, cast to and from Preferences::Appearance by index, texts from retranslate's
    // appearances array.
    for (int i = 0; i < 3; ++i)
        m_appearance->addItem(QString());
    m_appearance->setCurrentIndex(int(m_preferences.appearance()));
    connect(m_appearance, &QComboBox::activated, this,
            [this](int index) { m_preferences.setAppearance(Preferences::Appearance(index)); });

    m_preventSleep = new QCheckBox(section);
    m_preventSleep->setChecked(m_preferences.preventSleep());
    connect(m_preventSleep, &QCheckBox::toggled, &m_preferences, &Preferences::setPreventSleep);

    m_closeChoiceLabel = new QLabel(section);
    m_closeChoice = new QComboBox(section);
    m_closeChoiceLabel->setBuddy(m_closeChoice);
    // Three items, in the order of Preferences::CloseWithDownloads: ask, keep going in the
    // background, quit.
    for (int i = 0; i < 3; ++i)
        m_closeChoice->addItem(QString());
    m_closeChoice->setCurrentIndex(int(m_preferences.closeWithDownloads()));
    connect(m_closeChoice, &QComboBox::activated, this, [this](int index) {
        m_preferences.setCloseWithDownloads(Preferences::CloseWithDownloads(index));
    });
    // The close question's "Retenir ce choix" may change it while the dialog is open.
    connect(&m_preferences, &Preferences::closeWithDownloadsChanged, m_closeChoice,
            [this](Preferences::CloseWithDownloads choice) { m_closeChoice->setCurrentIndex(int(choice)); });

    m_subscriptionChecksLabel = new QLabel(section);
    m_subscriptionChecks = new QComboBox(section);
    m_subscriptionChecksLabel->setBuddy(m_subscriptionChecks);
    for (const int hours : subscriptionCheckHours) {
        // Each item's data is the number of hours; 0 is the last item, which retranslate names
        // "Jamais".
        m_subscriptionChecks->addItem(QString(), hours);
        if (hours == m_preferences.subscriptionCheckHours())
            m_subscriptionChecks->setCurrentIndex(m_subscriptionChecks->count() - 1);
    }
    connect(m_subscriptionChecks, &QComboBox::activated, this, [this](int index) {
        // The hours are written from the item's data, not from its index.
        m_preferences.setSubscriptionCheckHours(m_subscriptionChecks->itemData(index).toInt());
    });
    m_downloadNewVideos = new QCheckBox(section);
    m_downloadNewVideos->setChecked(m_preferences.downloadNewVideos());
    connect(m_downloadNewVideos, &QCheckBox::toggled, &m_preferences, &Preferences::setDownloadNewVideos);

    layout->addWidget(m_appearanceLabel);
    layout->addWidget(m_appearance);
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_preventSleep);
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_closeChoiceLabel);
    layout->addWidget(m_closeChoice);
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_subscriptionChecksLabel);
    layout->addWidget(m_subscriptionChecks);
    layout->addWidget(m_downloadNewVideos);
    layout->addStretch(1);
    return section;
}

QWidget *PreferencesDialog::buildSubtitlesSection()
{
    auto *section = new QWidget(this);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(Fonts::scaledMargins(16));
    layout->setSpacing(Fonts::scaled(8));
    m_subtitleLanguagesLabel = new QLabel(section);
    m_subtitleSearch = new QLineEdit(section);
    m_subtitleSearch->setClearButtonEnabled(true);
    m_subtitleLanguagesLabel->setBuddy(m_subtitleSearch);
    m_subtitleLanguages = new QListWidget(section);
    m_subtitleLanguages->setUniformItemSizes(true);
    // Every keystroke filters the list again.
    connect(m_subtitleSearch, &QLineEdit::textChanged, this, &PreferencesDialog::filterSubtitleLanguages);
    // From the search, Enter or Down goes to the first language found, where Space checks it; Enter
    // would otherwise close the dialog.
    m_subtitleSearch->installEventFilter(this);
    connect(m_subtitleLanguages, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // In the order chosen: the first one chosen stays first.
        auto codes = m_preferences.subtitleLanguages();
        const auto code = item->data(Qt::UserRole).toString();
        codes.removeAll(code);
        if (item->checkState() == Qt::Checked)
            codes << code;
        m_preferences.setSubtitleLanguages(codes);
    });
    // Chosen here or elsewhere.
    connect(&m_preferences, &Preferences::subtitleLanguagesChanged, this,
            &PreferencesDialog::showChosenLanguages);
    m_chosenLanguages = valueLabel(section);
    m_automaticSubtitles = new QCheckBox(section);
    m_automaticSubtitles->setChecked(m_preferences.automaticSubtitles());
    connect(m_automaticSubtitles, &QCheckBox::toggled, &m_preferences, &Preferences::setAutomaticSubtitles);
    m_subtitleModeLabel = new QLabel(section);
    m_subtitleMode = new QComboBox(section);
    m_subtitleModeLabel->setBuddy(m_subtitleMode);
    // Each item's data is the SubtitleMode value, in the order of subtitleModeNames; retranslate
    // names row i from that table.
    for (const auto &[mode, text] : subtitleModeNames) {
        m_subtitleMode->addItem(QString(), int(mode));
        if (mode == m_preferences.subtitleMode())
            m_subtitleMode->setCurrentIndex(m_subtitleMode->count() - 1);
    }
    connect(m_subtitleMode, &QComboBox::activated, this, [this](int index) {
        m_preferences.setSubtitleMode(SubtitleMode(m_subtitleMode->itemData(index).toInt()));
    });

    layout->addWidget(m_subtitleLanguagesLabel);
    layout->addWidget(m_subtitleSearch);
    layout->addWidget(m_subtitleLanguages, 1);
    layout->addWidget(m_chosenLanguages);
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_automaticSubtitles);
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_subtitleModeLabel);
    layout->addWidget(m_subtitleMode);
    return section;
}

// Rebuilds the list in the current language: names sorted by that locale's collation, ignoring
// case, with the current row kept by its code.
void PreferencesDialog::fillSubtitleLanguages()
{
    const auto language = currentLanguage();
    QList<std::pair<QString, QString>> named;
    for (const auto &code : subtitleLanguageCodes())
        named.append({languageName(code, language), code});
    QCollator collator{QLocale(language)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(named.begin(), named.end(), [&](const auto &one, const auto &other) {
        return collator.compare(one.first, other.first) < 0;
    });
    // Blocked until the function returns: clearing and refilling the list must not reach the
    // itemChanged handler, which would rewrite the chosen languages.
    const QSignalBlocker quiet(m_subtitleLanguages);
    const auto current = m_subtitleLanguages->currentItem()
                             ? m_subtitleLanguages->currentItem()->data(Qt::UserRole).toString()
                             : QString();
    m_subtitleLanguages->clear();
    for (const auto &[name, code] : named) {
        auto *item = new QListWidgetItem(name, m_subtitleLanguages);
        item->setData(Qt::UserRole, code);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        if (code == current)
            m_subtitleLanguages->setCurrentItem(item);
    }
    // The rebuilt items are unchecked and unfiltered, so the search and the check marks are
    // applied again to them.
    filterSubtitleLanguages();
    showChosenLanguages();
}

void PreferencesDialog::filterSubtitleLanguages()
{
    // A row stays visible when its name contains the search, or when its code is exactly the
    // search, ignoring case. For example, "fr" shows French by its code and every name containing
    // "fr". An empty search shows all rows.
    const auto search = m_subtitleSearch->text().trimmed();
    for (int row = 0; row < m_subtitleLanguages->count(); ++row) {
        auto *item = m_subtitleLanguages->item(row);
        item->setHidden(!item->text().contains(search, Qt::CaseInsensitive) &&
                        item->data(Qt::UserRole).toString().compare(search, Qt::CaseInsensitive) != 0);
    }
}

void PreferencesDialog::showChosenLanguages()
{
    const auto codes = m_preferences.subtitleLanguages();
    {
        // The marks are set with the list's signals blocked, so showing the choice does not write
        // it again.
        const QSignalBlocker quiet(m_subtitleLanguages);
        for (int row = 0; row < m_subtitleLanguages->count(); ++row) {
            auto *item = m_subtitleLanguages->item(row);
            item->setCheckState(codes.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                    : Qt::Unchecked);
        }
    }
    QStringList names;
    // The names follow the order chosen, not the list's order.
    for (const auto &code : codes)
        names << languageName(code, currentLanguage());
    // The names are joined as the locale joins a list; an empty choice says that no subtitles are
    // downloaded.
    m_chosenLanguages->setText(
        codes.isEmpty() ? L("Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.")
                        : LF(QT_TRID_NOOP("Langues choisies : %@"),
                             QLocale(currentLanguage()).createSeparatedList(names)));
    m_chosenLanguages->setAccessibleName(m_chosenLanguages->text());
}

void PreferencesDialog::showSection(Section section)
{
    // The tab index is the Section value, as in the constructor.
    m_sections->setCurrentIndex(int(section));
    // Each section opens on a control of its own: a window left to the platform's choice may open on
    // nothing at all. The tools' buttons may be disabled while a check or an install runs: the
    // section's tab, which reads as "Outils", is focused instead.
    if (section == Section::signIn)
        m_cookies->setFocus();
    else if (section == Section::files)
        m_naming->setFocus();
    else if (section == Section::general)
        m_appearance->setFocus();
    else if (section == Section::subtitles)
        m_subtitleSearch->setFocus();
    else
        m_sections->tabBar()->setFocus();
}

PreferencesDialog::Section PreferencesDialog::currentSection() const
{
    // The reverse of showSection's cast.
    return Section(m_sections->currentIndex());
}

void PreferencesDialog::startUpdate()
{
    startInstall(m_ytdlpInstall);
}

void PreferencesDialog::startDenoInstall()
{
    startInstall(m_denoInstall);
}

void PreferencesDialog::startInstall(InstallControls &controls)
{
    // Shows the tools tab so the progress of the install can be seen.
    showSection(Section::tools);
    // The old outcome is dropped before start(), so an outcome the installer reports straight away
    // is not erased by this step.
    controls.last.reset();
    // Busy indicator until the first progress report gives a size.
    controls.progress->setRange(0, 0);
    controls.installer.start();
    // Shows the busy state: start disabled, cancel and bar visible.
    refreshInstall(controls);
}

bool PreferencesDialog::event(QEvent *event)
{
    // Qt handles the event first; the adjustments below follow its own handling.
    const bool handled = QDialog::event(event);
    // Opened from the keyboard as often as not (Ctrl+,): where the focus is shows from the start, as
    // it would after a Tab. Qt clears the flag whenever a window is shown.
    if (event->type() == QEvent::Show)
        setAttribute(Qt::WA_KeyboardFocusChange);
    // Qt gives a window the height its wrapped lines need only when it is first shown: a path that
    // wraps later, a longer language or a narrower window would cut the last line of a tool.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) {
        // A result of zero or less (no height-for-width answer) leaves the minimum as it was.
        if (const int height = layout()->totalHeightForWidth(width()); height > 0)
            setMinimumHeight(height);
    }
    return handled;
}

bool PreferencesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the language search are filtered; everything else gets the usual
    // handling.
    if (watched != m_subtitleSearch || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto key = static_cast<QKeyEvent *>(event)->key();
    // Other keys go on to the search field.
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Down)
        return false;
    // The first row the filter left visible becomes current. The Tab reason makes the focus frame
    // show on it.
    for (int row = 0; row < m_subtitleLanguages->count(); ++row) {
        if (!m_subtitleLanguages->item(row)->isHidden()) {
            m_subtitleLanguages->setCurrentRow(row);
            m_subtitleLanguages->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    // Enter and Down are consumed even when no row is visible, so Enter never reaches the dialog
    // from here.
    return true;
}

void PreferencesDialog::changeEvent(QEvent *event)
{
    // Texts are rewritten before QDialog handles the change.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PreferencesDialog::retranslate()
{
    // The dialog's locale and direction follow the language of the moment; a right-to-left
    // language mirrors the whole dialog.
    const auto language = currentLanguage();
    setLocale(QLocale(language));
    setLayoutDirection(::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(L("Préférences"));
    m_sections->setTabText(int(Section::tools), L("Outils"));
    m_sections->setTabText(int(Section::signIn), L("Connexion"));
    m_cookiesLabel->setText(L("Cookies du navigateur"));
    m_cookies->setAccessibleName(m_cookiesLabel->text());
    m_cookies->setItemText(0, L("Aucun"));
    m_cookiesNote->setText(L("Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet "
                             "ordinateur : seul yt-dlp les lit."));
    m_cookiesNote->setAccessibleName(m_cookiesNote->text());
    m_speedLimitLabel->setText(L("Limite de débit"));
    m_speedLimit->setAccessibleName(m_speedLimitLabel->text());
    // Named from each item's data, so a hand-written limit appended at build time is named too.
    for (int i = 0; i < m_speedLimit->count(); ++i)
        m_speedLimit->setItemText(i, speedLimitText(m_speedLimit->itemData(i).toInt()));
    m_proxyLabel->setText(L("Proxy"));
    m_proxy->setAccessibleName(m_proxyLabel->text());
    m_proxyPassword->setPlaceholderText(L("Mot de passe (facultatif)"));
    m_proxyPassword->setAccessibleName(L("Mot de passe du proxy"));
    m_applyProxy->setText(L("Appliquer"));
    m_applyProxy->setAccessibleName(m_applyProxy->text());
    // Null until the first apply, and then the note stays empty.
    m_proxyNote->setText(m_proxyNoteKey ? L(m_proxyNoteKey) : QString());
    m_proxyNote->setAccessibleName(m_proxyNote->text());
    m_fragmentsLabel->setText(L("Fragments simultanés"));
    m_fragments->setAccessibleName(m_fragmentsLabel->text());
    m_fragments->setToolTip(L("Pour les flux découpés en fragments : combien en télécharger à la fois."));
    m_sections->setTabText(int(Section::files), L("Fichiers"));
    m_namingLabel->setText(L("Nom des fichiers"));
    m_naming->setAccessibleName(m_namingLabel->text());
    for (int i = 0; i < m_naming->count(); ++i)
        m_naming->setItemText(i, L(namings[i].second));
    m_namingNote->setText(L("Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont "
                            "déjà gardent leur nom."));
    m_namingNote->setAccessibleName(m_namingNote->text());
    m_chaptersLabel->setText(L("Chapitres"));
    m_chapters->setAccessibleName(m_chaptersLabel->text());
    for (int i = 0; i < m_chapters->count(); ++i)
        m_chapters->setItemText(i, L(chapterHandlingNames[i].second));
    m_sponsorBlockLabel->setText(QStringLiteral("SponsorBlock"));
    m_sponsorBlock->setAccessibleName(m_sponsorBlockLabel->text());
    const char *sponsorBlockChoices[] = {QT_TRID_NOOP("Marquer comme chapitres (par défaut)"),
                                         QT_TRID_NOOP("Supprimer les segments"), QT_TRID_NOOP("Désactivé")};
    // The item order must match this array and SponsorBlock::Mode.
    for (int i = 0; i < m_sponsorBlock->count(); ++i)
        m_sponsorBlock->setItemText(i, L(sponsorBlockChoices[i]));
    for (qsizetype i = 0; i < m_sponsorCategories.size(); ++i) {
        m_sponsorCategories.at(i)->setText(L(sponsorCategories[i].label));
        m_sponsorCategories.at(i)->setAccessibleName(m_sponsorCategories.at(i)->text());
    }
    m_sponsorBlockNote->setText(
        L("Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock "
          "ont signalés, dans les catégories cochées."));
    m_sponsorBlockNote->setAccessibleName(m_sponsorBlockNote->text());
    m_sections->setTabText(int(Section::general), L("Général"));
    m_appearanceLabel->setText(L("Apparence"));
    m_appearance->setAccessibleName(m_appearanceLabel->text());
    const char *appearances[] = {QT_TRID_NOOP("Selon le système"), QT_TRID_NOOP("Clair"),
                                 QT_TRID_NOOP("Sombre")};
    for (int i = 0; i < m_appearance->count(); ++i)
        m_appearance->setItemText(i, L(appearances[i]));
    m_preventSleep->setText(L("Empêcher la mise en veille pendant les téléchargements"));
    m_preventSleep->setAccessibleName(m_preventSleep->text());
    m_closeChoiceLabel->setText(L("En fermant la fenêtre pendant des téléchargements"));
    m_closeChoice->setAccessibleName(m_closeChoiceLabel->text());
    const char *closeChoices[] = {QT_TRID_NOOP("Demander"), QT_TRID_NOOP("Continuer en arrière-plan"),
                                  QT_TRID_NOOP("Quitter")};
    for (int i = 0; i < m_closeChoice->count(); ++i)
        m_closeChoice->setItemText(i, L(closeChoices[i]));
    m_subscriptionChecksLabel->setText(L("Vérifier les abonnements"));
    m_subscriptionChecks->setAccessibleName(m_subscriptionChecksLabel->text());
    const char *checkChoices[] = {QT_TRID_NOOP("Toutes les heures"), QT_TRID_NOOP("Toutes les 6 heures"),
                                  QT_TRID_NOOP("Toutes les 24 heures"), QT_TRID_NOOP("Jamais")};
    // Four, the count of subscriptionCheckHours, in the same order.
    for (int i = 0; i < 4; ++i)
        m_subscriptionChecks->setItemText(i, L(checkChoices[i]));
    m_downloadNewVideos->setText(L("Télécharger automatiquement les nouvelles vidéos"));
    m_downloadNewVideos->setAccessibleName(m_downloadNewVideos->text());
    m_sections->setTabText(int(Section::subtitles), L("Sous-titres"));
    m_subtitleLanguagesLabel->setText(L("Langues des sous-titres"));
    m_subtitleSearch->setPlaceholderText(L("Rechercher une langue"));
    m_subtitleSearch->setAccessibleName(L("Rechercher une langue"));
    nameClearButton(m_subtitleSearch);
    m_subtitleLanguages->setAccessibleName(m_subtitleLanguagesLabel->text());
    // The list is rebuilt, so the languages are named and sorted in the new language.
    fillSubtitleLanguages();
    m_automaticSubtitles->setText(L("Inclure les sous-titres automatiques"));
    m_automaticSubtitles->setAccessibleName(m_automaticSubtitles->text());
    m_automaticSubtitles->setToolTip(L("Ceux que le site produit lui-même (reconnaissance vocale, "
                                       "traduction) là où personne n’en a écrit."));
    m_subtitleModeLabel->setText(L("Forme des sous-titres"));
    m_subtitleMode->setAccessibleName(m_subtitleModeLabel->text());
    for (int i = 0; i < m_subtitleMode->count(); ++i)
        m_subtitleMode->setItemText(i, L(subtitleModeNames[i].second));
    m_runtimeName->setText(L("Environnement JavaScript"));
    // A line that is only a path reads as left to right and Qt would align it to the left: every line of
    // a tool starts at the same edge, the right one in Arabic.
    for (auto *label : {m_ytdlp, m_runtime, m_ffmpeg})
        label->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop));
    m_recheck->setText(L("Vérifier de nouveau"));
    m_autoUpdate->setText(L("Mettre à jour yt-dlp automatiquement"));
    m_autoUpdate->setAccessibleName(m_autoUpdate->text());
    m_channelLabel->setText(L("Canal de yt-dlp"));
    m_channel->setAccessibleName(m_channelLabel->text());
    // Renders the newer-version note again in the new language.
    showNewerYtDlp(m_newerVersion);
    for (auto *controls : {&m_ytdlpInstall, &m_denoInstall}) {
        // The busy texts of both installers follow the language here; the start buttons are
        // renamed by refreshInstall through refreshTools.
        controls->cancel->setText(L("Annuler"));
        controls->cancel->setAccessibleName(controls->cancel->text());
        controls->progress->setAccessibleName(L(controls->busyKey));
    }
    m_close->setText(L("Fermer"));
    for (auto *button : {m_recheck, m_close})
        button->setAccessibleName(button->text());
    // Rewrites the tool rows, the notes and both install groups in the new language.
    refreshTools();
}

void PreferencesDialog::refreshTools()
{
    const auto &status = m_checker.status();
    const bool waiting = !status.checked;
    const auto checking = L("Vérification des outils…");
    // Until a first check ends, each row says that the check is running.
    if (waiting) {
        for (auto *label : {m_ytdlp, m_runtime, m_ffmpeg})
            label->setText(checking);
    } else {
        auto ytdlp = toolText(status.ytdlpPath, status.ytdlpVersion);
        // Only versions that versionDate can read as a date get their age in days. For example, a
        // release ten days old adds "Publiée il y a 10 jours".
        if (const auto date = versionDate(status.ytdlpVersion))
            ytdlp += QLatin1Char('\n') +
                     LF(QT_TRID_NOOP("Publiée il y a %d jours"), int(date->daysTo(QDate::currentDate())));
        m_ytdlp->setText(ytdlp);
        const auto &runtime = status.runtime;
        // A found runtime shows its path, then its name and version on a second line.
        m_runtime->setText(runtime.kind == JavaScriptRuntime::Kind::none
                               ? L("Introuvable")
                               : leftToRight(runtime.path) + QLatin1Char('\n') + runtimeName(runtime.kind) +
                                     QLatin1Char(' ') + leftToRight(runtime.version));
        m_ffmpeg->setText(toolText(status.ffmpegPath, status.ffmpegVersion));
    }
    for (int row = 0; row < 3; ++row) {
        const auto *name = static_cast<QLabel *>(m_toolRows->itemAtPosition(row, 0)->widget());
        auto *label = static_cast<QLabel *>(m_toolRows->itemAtPosition(row, 1)->widget());
        // Each value is spoken after its row's name. For example, "yt-dlp: path, Version ?".
        label->setAccessibleName(name->text() + QStringLiteral(": ") + spoken(label->text()));
    }
    // Offered while the update that replaced the copy in use left its predecessor beside it.
    const bool previous =
        status.ytdlpPath == m_ytdlpInstall.installer.target() && !status.previousYtDlpVersion.isEmpty();
    // Named even while hidden, as every control is.
    m_rollback->setText(LF(QT_TRID_NOOP("Revenir à la version précédente (%@)"),
                           leftToRight(previous ? status.previousYtDlpVersion : QStringLiteral("?"))));
    m_rollback->setAccessibleName(m_rollback->text());
    m_rollback->setVisible(previous);
    // No rollback while the yt-dlp installer works on the same copy.
    m_rollback->setEnabled(!m_ytdlpInstall.installer.busy());
    // A missing runtime is said beside the button that installs one, not twice.
    const auto noRuntime = status.checked && status.runtime.kind == JavaScriptRuntime::Kind::none;
    // Nothing is shown as a problem while waiting for the first check.
    const auto problem = waiting ? QString() : status.problem();
    const bool saidBesideButton = noRuntime && problem == QString::fromUtf8(noRuntimeKey);
    // When the only problem is the missing runtime, the general problem line stays empty and the
    // Deno note says it instead.
    m_problem->setText(problem.isEmpty() || saidBesideButton ? QString() : status.problemText());
    m_problem->setAccessibleName(m_problem->text());
    m_problem->setVisible(!m_problem->text().isEmpty());
    m_noRuntime->setText(noRuntime ? L(noRuntimeKey) : QString());
    m_noRuntime->setAccessibleName(m_noRuntime->text());
    m_noRuntime->setVisible(noRuntime);
    m_recheck->setEnabled(!m_checker.checking());
    // Both install groups follow the new status, and the Deno group's visibility depends on the
    // note set just above.
    refreshInstall(m_ytdlpInstall);
    refreshInstall(m_denoInstall);
}

void PreferencesDialog::refreshInstall(InstallControls &controls)
{
    // Every part of the group is derived from the installer's state and the last outcome; nothing
    // else is kept between calls.
    const bool busy = controls.installer.busy();
    // Named after what it will do to the application's own copy.
    controls.start->setText(
        L(QFile::exists(controls.installer.target()) ? controls.updateKey : controls.installKey));
    controls.start->setAccessibleName(controls.start->text());
    controls.start->setEnabled(!busy);
    controls.cancel->setVisible(busy);
    controls.progress->setVisible(busy);
    QString outcome;
    // While busy, the busy text; after an install, the installer's message for the last outcome;
    // otherwise, an empty and hidden line.
    if (busy)
        outcome = L(controls.busyKey);
    else if (controls.last)
        outcome = controls.installer.message(controls.last->first, controls.last->second);
    controls.outcome->setText(outcome);
    controls.outcome->setAccessibleName(outcome);
    controls.outcome->setVisible(!outcome.isEmpty());
    if (&controls == &m_denoInstall) {
        // Offered where it helps: no runtime found, an own copy to update, or an install to follow.
        m_denoPart->setVisible(m_noRuntime->isVisibleTo(m_denoPart) ||
                               QFile::exists(controls.installer.target()) || busy || controls.last);
    }
}
