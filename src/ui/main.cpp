// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Languages.h"
#include "core/Preferences.h"
#include "core/QueueFile.h"
#include "core/QueueMigration.h"
#include "core/StartArguments.h"
#include "engine/CommandLine.h"
#include "engine/DownloadActivity.h"
#include "engine/ToolStatus.h"
#include "services/LumatrekServices.h"
#include "services/ServiceActions.h"
#include "ui/AppShell.h"
#include "ui/BackgroundDownloads.h"
#include "ui/DesktopDialogs.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/SingleInstance.h"
#include "ui/SleepInhibitor.h"
#include "ui/Style.h"
#include "ui/ThemeFollower.h"
#include "ui/UnixSignalWatcher.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    // Read before any window system is reached, so that --help and --version answer in a terminal
    // without a display and touch neither the lock nor the queue.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto request = parseStartArguments(arguments, LumatrekServices::version());
    if (request.action != StartRequest::Action::open) {
        const bool failed = request.action == StartRequest::Action::fail;
        std::fputs(request.text.toLocal8Bit().constData(), failed ? stderr : stdout);
        return failed ? 2 : 0;
    }

    // The arguments are all links: none goes to Qt's own option parsing.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationVersion(LumatrekServices::version());
    QGuiApplication::setDesktopFileName(QStringLiteral("app.lumatrek.Lumatrek"));
    QApplication::setWindowIcon(logoIcon());
    QApplication::setQuitOnLastWindowClosed(true);

    const auto queuePath = defaultQueuePath();
    SingleInstance instance(QFileInfo(queuePath).dir().filePath(QStringLiteral("lumatrek.lock")));
    const auto claim = instance.claim(request.links);
    // Moved and read only once the file is this instance's: a queue read before the claim could predate
    // the last save of an instance that was just closing.
    std::optional<QueueLoad> queue;
    QString queueLeftBehind;
    if (claim == SingleInstance::Claim::claimed) {
        queueLeftBehind = moveQueueFolder(formerQueueFolder(), QFileInfo(queuePath).path());
        queue.emplace(queuePath);
    }

    Preferences preferences;
    applyLumatrekStyle();
    applyInterfaceLanguage(preferences.language());
    switch (claim) {
    case SingleInstance::Claim::claimed:
        break;
    case SingleInstance::Claim::otherInstance:
        return 0;
    case SingleInstance::Claim::unresponsive: {
        const auto message = L("Lumatrek est déjà ouvert mais ne répond pas.");
        std::fprintf(stderr, "lumatrek: %s\n", message.toLocal8Bit().constData());
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumatrek"), message, QMessageBox::Ok);
        box.exec();
        return 1;
    }
    case SingleInstance::Claim::unwritable: {
        // Running on would lose every change to the queue without a word.
        const auto message =
            LF(QT_TRID_NOOP("Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@"),
               QDir::toNativeSeparators(instance.folder()), instance.writeError());
        std::fprintf(stderr, "lumatrek: %s\n", message.toLocal8Bit().constData());
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Lumatrek"), message, QMessageBox::Ok);
        box.exec();
        return 1;
    }
    }

    // The desktop's portal is asked before the window is built, so that its answer is in before the
    // window is first drawn.
    ThemeFollower theme(preferences);
    MainWindow window(std::move(*queue), defaultToolFolders(), preferences);
    if (!queueLeftBehind.isEmpty())
        window.showNotice(QT_TRID_NOOP("L’ancienne file est restée dans %@ : %@"),
                          {QDir::toNativeSeparators(formerQueueFolder()), queueLeftBehind});
    DesktopDialogs dialogs(&window);
    ServiceActions services(dialogs, &window.store());
    AppShell shell(
        &window, &window.store(),
        {[&] { services.report(); }, [&] { services.checkUpdates(); }, [&] { window.openPreferences(); }});
    DownloadActivity activity(window.store());
    BackgroundDownloads background(shell, &window, window.store(), activity, preferences);
    SleepInhibitor awake(activity, preferences);
    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, &shell,
                     &AppShell::quitWithoutAsking);

    const auto bringToFront = [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    };
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, [&](const QStringList &links) {
        bringToFront();
        window.addLinks(links);
    });
    window.show();
    bringToFront();
    window.addLinks(request.links);
    // Once the window's first pass has run; the check itself runs on a worker and only changes what the
    // window shows.
    QTimer::singleShot(0, &window, [&window] { window.toolChecker().refresh(); });
    return QApplication::exec();
}
