// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppShell.h"

#include "core/Languages.h"
#include "engine/DownloadStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QShortcut>
#include <QTranslator>

#include <algorithm>

namespace {

// Latin, Greek and Cyrillic letters; an underline inside Arabic would break the joining of its letters.
bool onKeyboard(QChar c)
{
    return c.isLetter() && c.unicode() < 0x0590;
}

// `text` with a mnemonic. A table that gives its own ("文件(&F)") is taken at its word; a text written in
// letters of the keyboard takes the first of its letters that no sibling has taken yet; any other
// (Arabic) has none, and its menus open with F10. `taken` gathers the letters of one menu or bar.
QString withMnemonic(const QString &text, QString &taken)
{
    if (const auto given = QKeySequence::mnemonic(text); !given.isEmpty()) {
        taken += QChar(given[0].key()).toLower();
        return text;
    }
    auto escaped = QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
    if (first == text.cend() || !onKeyboard(*first))
        return escaped;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (onKeyboard(escaped.at(i)) && !taken.contains(escaped.at(i).toLower())) {
            taken += escaped.at(i).toLower();
            return escaped.insert(i, QLatin1Char('&'));
        }
    }
    return escaped;
}

} // namespace

void applyInterfaceLanguage(const QString &code)
{
    setCurrentLanguage(code);
    QGuiApplication::setLayoutDirection(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
    QLocale::setDefault(QLocale(code));

    static QTranslator *qtTexts = nullptr;
    if (qtTexts) {
        QCoreApplication::removeTranslator(qtTexts);
        delete qtTexts;
        qtTexts = nullptr;
    }
    // Debian names a few of Qt's tables after a region.
    QString name = code;
    if (code == QLatin1String("pt"))
        name = QStringLiteral("pt_BR");
    else if (code == QLatin1String("zh-Hans"))
        name = QStringLiteral("zh_CN");
    auto *translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        qtTexts = translator;
    } else {
        delete translator;
        // Nothing installed, so nobody heard of the change yet.
        const auto widgets = QApplication::allWidgets();
        for (auto *widget : widgets) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(widget, &change);
        }
    }
}

AppShell::AppShell(QMainWindow *window, DownloadStore *downloads, HelpActions help, QuitQuestion askToQuit,
                   QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_downloads(downloads)
    , m_help(std::move(help))
    , m_askToQuit(std::move(askToQuit))
{
    auto *bar = m_window->menuBar();
    m_fileMenu = bar->addMenu(QString());
    m_importAction = m_fileMenu->addAction(QString());
    m_importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(m_importAction, &QAction::triggered, this, [this] {
        if (m_help.importLinks)
            m_help.importLinks();
    });
    m_preferencesAction = m_fileMenu->addAction(QString());
    m_preferencesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_preferencesAction->setMenuRole(QAction::PreferencesRole);
    connect(m_preferencesAction, &QAction::triggered, this, [this] {
        if (m_help.preferences)
            m_help.preferences();
    });
    m_quitAction = m_fileMenu->addAction(QString());
    // Ctrl+Q on every Linux desktop, whatever key scheme the platform's theme reports.
    m_quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quitAction->setMenuRole(QAction::QuitRole);
    connect(m_quitAction, &QAction::triggered, this, &AppShell::requestQuit);
    // F10 opens the menu bar, as on the rest of the desktop.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), m_window);
    connect(menuKey, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });

    m_helpMenu = bar->addMenu(QString());
    m_reportAction = m_helpMenu->addAction(QString());
    m_updateAction = m_helpMenu->addAction(QString());
    connect(m_reportAction, &QAction::triggered, this, [this] {
        if (m_help.report)
            m_help.report();
    });
    connect(m_updateAction, &QAction::triggered, this, [this] {
        if (m_help.checkUpdates)
            m_help.checkUpdates();
    });

    m_window->installEventFilter(this);
    // Ctrl+Q from the application's other windows too (the search and details sheets, the alerts),
    // where the window's own shortcut does not reach.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &AppShell::commitData);
    retranslate();
}

bool AppShell::defaultQuitQuestion(QWidget *parent, bool downloading)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(L("Lumatrek"));
    box.setText(L("Fermer Lumatrek ?"));
    box.setInformativeText(downloading ? L("Les téléchargements en cours seront interrompus. La file sera "
                                           "conservée pour la prochaine ouverture.")
                                       : L("La file sera conservée pour la prochaine ouverture."));
    auto *close = box.addButton(L("Fermer"), QMessageBox::AcceptRole);
    box.addButton(L("Continuer"), QMessageBox::RejectRole);
    box.setDefaultButton(close);
    box.exec();
    return box.clickedButton() == close;
}

void AppShell::prepareQuit()
{
    if (m_quitting)
        return;
    if (m_downloads)
        m_downloads->stopAll();
    m_quitting = true;
}

bool AppShell::confirmQuit()
{
    if (m_quitting)
        return true;
    const bool downloading =
        m_downloads && std::ranges::any_of(m_downloads->queue().jobs(), &VideoJob::isRunning);
    m_asking = true;
    const bool quit = m_askToQuit(m_window, downloading);
    m_asking = false;
    if (!quit)
        return false;
    prepareQuit();
    return true;
}

void AppShell::requestQuit()
{
    if (m_asking || !confirmQuit())
        return;
    m_window->close();
    // The window may be hidden already (downloads in the background): its close ends nothing.
    QCoreApplication::quit();
}

void AppShell::quitWithoutAsking()
{
    prepareQuit();
    m_window->close();
    QCoreApplication::quit();
}

void AppShell::commitData(QSessionManager &manager)
{
    if (!manager.allowsInteraction()) {
        // The session ends without letting us ask: keep the queue like "Fermer" would.
        quitWithoutAsking();
        return;
    }
    const bool quit = confirmQuit();
    manager.release();
    if (!quit)
        manager.cancel();
}

bool AppShell::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()) == m_quitAction->shortcut()) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() != m_window && !m_quitting && !m_asking) {
            // The other window, and any dialog's own event loop, end with the application.
            requestQuit();
            return true;
        }
    }
    if (watched == m_window) {
        if (event->type() == QEvent::Close && !confirmQuit()) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::LanguageChange)
            retranslate();
    }
    return QObject::eventFilter(watched, event);
}

void AppShell::retranslate()
{
    m_window->setWindowTitle(L("Lumatrek"));
    const auto mnemonic = [](const char *key, QString &taken) { return withMnemonic(L(key), taken); };
    QString bar;
    m_fileMenu->setTitle(mnemonic(QT_TRID_NOOP("Fichier"), bar));
    m_helpMenu->setTitle(mnemonic(QT_TRID_NOOP("Aide"), bar));
    QString file;
    m_importAction->setText(mnemonic(QT_TRID_NOOP("Importer des liens…"), file));
    m_preferencesAction->setText(mnemonic(QT_TRID_NOOP("Préférences…"), file));
    m_quitAction->setText(mnemonic(QT_TRID_NOOP("Quitter Lumatrek"), file));
    QString help;
    m_reportAction->setText(mnemonic(QT_TRID_NOOP("Signaler un problème…"), help));
    m_updateAction->setText(mnemonic(QT_TRID_NOOP("Rechercher des mises à jour…"), help));
}
