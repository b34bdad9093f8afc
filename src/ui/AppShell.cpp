// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppShell.h"

#include "core/Languages.h"
#include "engine/DownloadStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTranslator>

void applyInterfaceLanguage(const QString &code)
{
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

AppShell::AppShell(QMainWindow *window, HelpActions help, QuitQuestion askToQuit, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_help(std::move(help))
    , m_askToQuit(std::move(askToQuit))
{
    auto *bar = m_window->menuBar();
    m_fileMenu = bar->addMenu(QString());
    m_preferencesAction = m_fileMenu->addAction(QString());
    m_preferencesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_preferencesAction->setMenuRole(QAction::PreferencesRole);
    connect(m_preferencesAction, &QAction::triggered, this, [this] {
        if (m_help.preferences)
            m_help.preferences();
    });
    m_quitAction = m_fileMenu->addAction(QString());
    m_quitAction->setShortcut(QKeySequence::Quit);
    m_quitAction->setMenuRole(QAction::QuitRole);
    connect(m_quitAction, &QAction::triggered, m_window, &QWidget::close);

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
    connect(qApp, &QGuiApplication::commitDataRequest, this, &AppShell::commitData);
    retranslate();
}

bool AppShell::defaultQuitQuestion(QWidget *parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(L("Lumatrek"));
    box.setText(L("Fermer Lumatrek ?"));
    box.setInformativeText(L("Les téléchargements en cours seront interrompus. La file sera conservée pour "
                             "la prochaine ouverture."));
    auto *close = box.addButton(L("Fermer"), QMessageBox::AcceptRole);
    box.addButton(L("Continuer"), QMessageBox::RejectRole);
    box.setDefaultButton(close);
    box.exec();
    return box.clickedButton() == close;
}

void AppShell::stopDownloads()
{
    if (auto *store = DownloadStore::active.data())
        store->stopAll();
}

bool AppShell::confirmQuit()
{
    if (m_quitting)
        return true;
    if (!m_askToQuit(m_window))
        return false;
    stopDownloads();
    m_quitting = true;
    return true;
}

void AppShell::quitWithoutAsking()
{
    if (!m_quitting) {
        stopDownloads();
        m_quitting = true;
    }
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
    m_fileMenu->setTitle(L("Fichier"));
    m_preferencesAction->setText(L("Préférences…"));
    m_quitAction->setText(L("Quitter Lumatrek"));
    m_helpMenu->setTitle(L("Aide"));
    m_reportAction->setText(L("Signaler un problème…"));
    m_updateAction->setText(L("Rechercher des mises à jour…"));
}
