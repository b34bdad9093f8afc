// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Languages.h"
#include "core/QueueFile.h"
#include "engine/CommandLine.h"
#include "engine/ToolStatus.h"
#include "services/ServiceActions.h"
#include "ui/AppShell.h"
#include "ui/DesktopDialogs.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/SingleInstance.h"
#include "ui/Style.h"
#include "ui/UnixSignalWatcher.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationVersion(QStringLiteral("0.9.2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.lumatrek.Lumatrek"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/LumatrekLogo.png")));
    QApplication::setQuitOnLastWindowClosed(true);

    applyLumatrekStyle(app);
    applyInterfaceLanguage(currentLanguage());

    const auto queuePath = defaultQueuePath();
    SingleInstance instance(QFileInfo(queuePath).dir().filePath(QStringLiteral("lumatrek.lock")));
    switch (instance.claim()) {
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

    MainWindow window(queuePath, defaultToolFolders());
    DesktopDialogs dialogs(&window);
    ServiceActions services(dialogs);
    AppShell shell(&window, {[&] { services.report(); }, [&] { services.checkUpdates(); },
                             [&] { window.openPreferences(); }});
    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, &shell,
                     &AppShell::quitWithoutAsking);

    const auto bringToFront = [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    };
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, bringToFront);
    window.show();
    bringToFront();
    // Once the window's first pass has run; the check itself runs on a worker and only changes what the
    // window shows.
    QTimer::singleShot(0, &window, [&window] { window.toolChecker().refresh(); });
    return QApplication::exec();
}
