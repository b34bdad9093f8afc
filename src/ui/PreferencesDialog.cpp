// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferencesDialog.h"

#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/ToolStatus.h"
#include "ui/Controls.h"
#include "ui/Style.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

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

// A tool's line in the section: its path, then what is known of its version.
QString toolText(const QString &path, const QString &version)
{
    if (path.isEmpty())
        return L("Introuvable");
    return path + QLatin1Char('\n') +
           LF(QT_TRID_NOOP("Version %@"), version.isEmpty() ? QStringLiteral("?") : version);
}

} // namespace

PreferencesDialog::PreferencesDialog(ToolStatusChecker &checker, YtDlpInstaller &installer,
                                     Preferences &preferences, const QList<CookieBrowser> &browsers,
                                     const QString &cookiesBrowser, QWidget *parent)
    : QDialog(parent)
    , m_checker(checker)
    , m_installer(installer)
    , m_preferences(preferences)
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
    m_sections->addTab(buildSignInSection(browsers, cookiesBrowser), QString());
    m_sections->addTab(buildGeneralSection(), QString());
    layout->addWidget(m_sections, 1);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    connect(&m_checker, &ToolStatusChecker::statusChanged, this, &PreferencesDialog::refreshTools);
    connect(&m_checker, &ToolStatusChecker::checkingChanged, this, &PreferencesDialog::refreshTools);
    connect(&m_installer, &YtDlpInstaller::busyChanged, this, &PreferencesDialog::refreshInstall);
    connect(&m_installer, &YtDlpInstaller::progress, this, [this](qint64 received, qint64 total) {
        // Without a known size the bar shows that something happens.
        m_progress->setRange(0, total > 0 ? 1000 : 0);
        m_progress->setValue(total > 0 ? int(received * 1000 / total) : 0);
    });
    connect(&m_installer, &YtDlpInstaller::finished, this,
            [this](YtDlpInstaller::Outcome outcome, const QString &version) {
                m_lastOutcome = {outcome, version};
                refreshInstall();
            });
    retranslate();
}

QWidget *PreferencesDialog::buildToolsSection()
{
    m_tools = new QWidget(this);
    auto *layout = new QVBoxLayout(m_tools);
    layout->setContentsMargins(Fonts::scaledMargins(16));
    layout->setSpacing(Fonts::scaled(12));

    m_toolRows = new QFormLayout;
    m_toolRows->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    m_toolRows->setVerticalSpacing(Fonts::scaled(10));
    m_ytdlp = valueLabel(m_tools);
    m_runtime = valueLabel(m_tools);
    m_ffmpeg = valueLabel(m_tools);
    m_runtimeName = new QLabel(m_tools);
    m_toolRows->addRow(new QLabel(QStringLiteral("yt-dlp"), m_tools), m_ytdlp);
    m_toolRows->addRow(m_runtimeName, m_runtime);
    m_toolRows->addRow(new QLabel(QStringLiteral("FFmpeg"), m_tools), m_ffmpeg);
    layout->addLayout(m_toolRows);

    m_problem = valueLabel(m_tools);
    m_problem->setFont(Fonts::headline());
    setTextColor(m_problem, &Theme::warning);
    layout->addWidget(m_problem);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Fonts::scaled(8));
    m_recheck = new QPushButton(m_tools);
    m_install = new QPushButton(m_tools);
    m_cancel = new QPushButton(m_tools);
    buttons->addWidget(m_recheck);
    buttons->addStretch(1);
    buttons->addWidget(m_install);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_recheck, &QPushButton::clicked, &m_checker, &ToolStatusChecker::refresh);
    connect(m_install, &QPushButton::clicked, this, &PreferencesDialog::startUpdate);
    connect(m_cancel, &QPushButton::clicked, &m_installer, &YtDlpInstaller::cancel);

    m_progress = new QProgressBar(m_tools);
    m_progress->setTextVisible(false);
    layout->addWidget(m_progress);
    m_outcome = valueLabel(m_tools);
    layout->addWidget(m_outcome);
    layout->addStretch(1);
    return m_tools;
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
    // A browser chosen earlier whose profile has gone stays shown as it is, rather than as "Aucun".
    if (m_cookies->findData(chosen) < 0)
        m_cookies->addItem(chosen, chosen);
    m_cookies->setCurrentIndex(m_cookies->findData(chosen));
    connect(m_cookies, &QComboBox::activated, this,
            [this](int index) { emit cookiesBrowserChosen(m_cookies->itemData(index).toString()); });
    m_cookiesNote = valueLabel(section);
    layout->addWidget(m_cookiesLabel);
    layout->addWidget(m_cookies);
    layout->addWidget(m_cookiesNote);
    layout->addStretch(1);
    return section;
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
    for (int i = 0; i < 3; ++i)
        m_closeChoice->addItem(QString());
    m_closeChoice->setCurrentIndex(int(m_preferences.closeWithDownloads()));
    connect(m_closeChoice, &QComboBox::activated, this, [this](int index) {
        m_preferences.setCloseWithDownloads(Preferences::CloseWithDownloads(index));
    });
    // The close question's "Retenir ce choix" may change it while the dialog is open.
    connect(&m_preferences, &Preferences::closeWithDownloadsChanged, m_closeChoice,
            [this](Preferences::CloseWithDownloads choice) { m_closeChoice->setCurrentIndex(int(choice)); });

    layout->addWidget(m_appearanceLabel);
    layout->addWidget(m_appearance);
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_preventSleep);
    layout->addSpacing(Fonts::scaled(8));
    layout->addWidget(m_closeChoiceLabel);
    layout->addWidget(m_closeChoice);
    layout->addStretch(1);
    return section;
}

void PreferencesDialog::showSection(Section section)
{
    m_sections->setCurrentIndex(int(section));
    if (section == Section::signIn)
        m_cookies->setFocus();
    else if (section == Section::general)
        m_appearance->setFocus();
}

PreferencesDialog::Section PreferencesDialog::currentSection() const
{
    return Section(m_sections->currentIndex());
}

void PreferencesDialog::startUpdate()
{
    showSection(Section::tools);
    m_lastOutcome.reset();
    m_progress->setRange(0, 0);
    m_installer.start();
    refreshInstall();
}

void PreferencesDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PreferencesDialog::retranslate()
{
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
    m_runtimeName->setText(L("Environnement JavaScript"));
    m_recheck->setText(L("Vérifier de nouveau"));
    m_cancel->setText(L("Annuler"));
    m_progress->setAccessibleName(L("Téléchargement de yt-dlp…"));
    m_close->setText(L("Fermer"));
    for (auto *button : {m_recheck, m_cancel, m_close})
        button->setAccessibleName(button->text());
    refreshTools();
    refreshInstall();
}

void PreferencesDialog::refreshTools()
{
    const auto &status = m_checker.status();
    const bool waiting = !status.checked;
    const auto checking = L("Vérification des outils…");
    if (waiting) {
        for (auto *label : {m_ytdlp, m_runtime, m_ffmpeg})
            label->setText(checking);
    } else {
        auto ytdlp = toolText(status.ytdlpPath, status.ytdlpVersion);
        if (const auto date = versionDate(status.ytdlpVersion))
            ytdlp += QLatin1Char('\n') +
                     LF(QT_TRID_NOOP("Publiée il y a %d jours"), int(date->daysTo(QDate::currentDate())));
        m_ytdlp->setText(ytdlp);
        const auto &runtime = status.runtime;
        m_runtime->setText(runtime.kind == JavaScriptRuntime::Kind::none
                               ? L("Introuvable")
                               : runtime.path + QLatin1Char('\n') + runtimeName(runtime.kind) +
                                     QLatin1Char(' ') + runtime.version);
        m_ffmpeg->setText(toolText(status.ffmpegPath, status.ffmpegVersion));
    }
    for (auto *label : {m_ytdlp, m_runtime, m_ffmpeg}) {
        const auto *name = static_cast<QLabel *>(m_toolRows->labelForField(label));
        label->setAccessibleName(name->text() + QStringLiteral(": ") +
                                 label->text().replace(QLatin1Char('\n'), QStringLiteral(", ")));
    }
    const auto problem = waiting ? QString() : L(status.problem());
    m_problem->setText(problem);
    m_problem->setAccessibleName(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_recheck->setEnabled(!m_checker.checking());
    refreshInstall();
}

void PreferencesDialog::refreshInstall()
{
    const bool busy = m_installer.busy();
    // Named after what it will do to the application's own copy.
    m_install->setText(QFile::exists(m_installer.target()) ? L("Mettre à jour yt-dlp")
                                                           : L("Installer la dernière version de yt-dlp"));
    m_install->setAccessibleName(m_install->text());
    m_install->setEnabled(!busy);
    m_cancel->setVisible(busy);
    m_progress->setVisible(busy);
    QString outcome;
    if (busy)
        outcome = L("Téléchargement de yt-dlp…");
    else if (m_lastOutcome)
        outcome = installMessage(m_lastOutcome->first, m_lastOutcome->second);
    m_outcome->setText(outcome);
    m_outcome->setAccessibleName(outcome);
    m_outcome->setVisible(!outcome.isEmpty());
}
