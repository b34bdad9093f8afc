// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DisplayText.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "core/QueueFile.h"
#include "core/QueueMigration.h"
#include "core/StartArguments.h"
#include "engine/CommandLine.h"
#include "engine/DownloadActivity.h"
#include "engine/DownloadStore.h"
#include "engine/FromPreferences.h"
#include "engine/JobRun.h"
#include "engine/ToolStatus.h"
#include "library/Library.h"
#include "library/SubscriptionChecker.h"
#include "library/SubscriptionRun.h"
#include "services/LumatrekServices.h"
#include "services/ServiceActions.h"
#include "ui/AppShell.h"
#include "ui/BackgroundDownloads.h"
#include "ui/DesktopDialogs.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "ui/ScreenFit.h"
#include "ui/SingleInstance.h"
#include "ui/SleepInhibitor.h"
#include "ui/Style.h"
#include "ui/ThemeFollower.h"
#include "ui/UnixSignalWatcher.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// What Qt's fatal error is turned into while the application object is made, empty for nothing: the
// only fatal error there is that no window system could be reached. Qt's message handler is a plain
// function, hence this one variable of the file's own.
QByteArray withoutDisplay;

void endWithoutDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
        return;
    }
    std::fputs(withoutDisplay.constData(), stderr);
    // Qt cannot go on, and nothing of the queue has been touched: the lock left behind is a dead
    // process's, which the next start takes over.
    std::_Exit(1);
}

// The application object, or the end of the program with status 1 and `message` (if any) on standard
// error where Qt would abort.
std::unique_ptr<QApplication> makeApplication(int &argc, char **argv, const QString &message)
{
    withoutDisplay = message.isEmpty() ? QByteArray() : "lumatrek: " + message.toLocal8Bit() + '\n';
    const auto qtHandler = qInstallMessageHandler(endWithoutDisplay);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    return app;
}

// `--check-subscriptions` with the queue this process claimed: no window, no display needed.
int checkSubscriptionsWithoutWindow(int &argc, char **argv, SingleInstance &instance,
                                    Preferences &preferences, const QString &queuePath)
{
    QCoreApplication app(argc, argv);
    instance.listen();
    QueueLoad queue(queuePath);
    ToolContext tools(defaultToolFolders());
    tools.setCookiesBrowser(preferences.cookiesBrowser());
    tools.setSponsorBlock(preferences.sponsorBlock());
    // The proxy's password stays in the desktop's keyring, which a machine without a session lacks.
    tools.setConnection(connectionFor(preferences));
    ToolStatusChecker toolChecker(tools);
    DownloadStore store(queue.take(), queuePath, tools, std::make_unique<ProcessRunFactory>(tools));
    store.scheduler().setParallel(preferences.parallel());
    Library library(Library::pathBeside(queuePath));
    library.follow(store.queue());
    SubscriptionChecker checker(library, tools);
    SubscriptionRun run(store, library, checker, preferences, [](const QString &line) {
        std::printf("%s\n", line.toLocal8Bit().constData());
        std::fflush(stdout);
    });
    // A window started meanwhile hands its links over: they wait in the queue for the next window.
    QObject::connect(&instance, &SingleInstance::raiseRequested, &store, [&](const QStringList &links) {
        if (!links.contains(checkSubscriptionsRequest))
            store.add(links.join(QLatin1Char('\n')), newJobChoices(preferences));
    });
    int status = 0;
    QObject::connect(&run, &SubscriptionRun::finished, &app, [&status](int ended) {
        status = ended;
        QCoreApplication::quit();
    });
    toolChecker.refresh();
    // "Jamais" is for the open window: asked explicitly, every subscription is checked.
    run.start(std::chrono::hours(preferences.subscriptionCheckHours()));
    QCoreApplication::exec();
    instance.close();
    store.stopAll();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before any window system is reached, so that --help and --version answer in a terminal
    // without a display and touch neither the lock nor the queue.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto request = parseStartArguments(arguments, LumatrekServices::version());
    const bool withoutWindow = request.action == StartRequest::Action::checkSubscriptions;
    if (request.action != StartRequest::Action::open && !withoutWindow) {
        const bool failed = request.action == StartRequest::Action::fail;
        std::fputs(request.text.toLocal8Bit().constData(), failed ? stderr : stdout);
        return failed ? 2 : 0;
    }

    // Made once this start knows that it needs it; first of all here, so that it goes last.
    std::unique_ptr<QApplication> app;
    // Claimed before the window system is reached: a start without a display hands its links to the
    // window already open as well as any other.
    Preferences preferences;
    setCurrentLanguage(preferences.language());
    const auto queuePath = defaultQueuePath();
    SingleInstance instance(QFileInfo(queuePath).dir().filePath(QStringLiteral("lumatrek.lock")));
    const auto claim = instance.claim(withoutWindow ? QStringList{checkSubscriptionsRequest} : request.links);
    if (claim == SingleInstance::Claim::otherInstance) {
        if (withoutWindow)
            std::printf("%s\n", L("Lumatrek est ouvert : la vérification des abonnements lui est confiée.")
                                    .toLocal8Bit()
                                    .constData());
        return 0;
    }

    // The arguments are all links: none goes to Qt's own option parsing.
    int qtArgc = 1;
    if (claim != SingleInstance::Claim::claimed) {
        QString message;
        if (claim == SingleInstance::Claim::unresponsive) {
            message = L("Lumatrek est déjà ouvert mais ne répond pas.");
            if (!request.links.isEmpty())
                message +=
                    QLatin1Char(' ') + L("Les liens n’ont pas été ajoutés : réessayez quand il répondra.");
        } else {
            // Running on would lose every change to the queue without a word.
            message = LF(QT_TRID_NOOP("Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@"),
                         QDir::toNativeSeparators(instance.folder()), instance.writeError());
        }
        std::fprintf(stderr, "lumatrek: %s\n", message.toLocal8Bit().constData());
        if (withoutWindow)
            return 1;
        // Started from the desktop, nobody reads standard error: the message is shown where it can be.
        app = makeApplication(qtArgc, argv, {});
        applyLumatrekStyle();
        applyInterfaceLanguage(preferences.language());
        QMessageBox box(claim == SingleInstance::Claim::unresponsive ? QMessageBox::Warning
                                                                     : QMessageBox::Critical,
                        QStringLiteral("Lumatrek"), message, QMessageBox::Ok);
        box.exec();
        return 1;
    }

    if (withoutWindow)
        return checkSubscriptionsWithoutWindow(qtArgc, argv, instance, preferences, queuePath);
    app = makeApplication(qtArgc, argv, L("Lumatrek a besoin d’un affichage."));
    QApplication::setOrganizationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationVersion(LumatrekServices::version());
    QGuiApplication::setDesktopFileName(QStringLiteral("app.lumatrek.Lumatrek"));
    QApplication::setWindowIcon(logoIcon());
    QApplication::setQuitOnLastWindowClosed(true);
    instance.listen();

    // Moved and read only once the file is this instance's: a queue read before the claim could predate
    // the last save of an instance that was just closing.
    const auto queueLeftBehind = moveQueueFolder(formerQueueFolder(), QFileInfo(queuePath).path());
    QueueLoad queue(queuePath);
    applyLumatrekStyle();
    applyInterfaceLanguage(preferences.language());

    int status = 0;
    {
        // The desktop's portal is asked before the window is built, so that its answer is in before the
        // window is first drawn.
        ThemeFollower theme(preferences);
        ScreenFit screenFit;
        MainWindow window(std::move(queue), defaultToolFolders(), preferences);
        if (!queueLeftBehind.isEmpty())
            window.showNotice(QT_TRID_NOOP("L’ancienne file est restée dans %@ : %@"),
                              {leftToRight(QDir::toNativeSeparators(formerQueueFolder())), queueLeftBehind});
        DesktopDialogs dialogs(&window);
        ServiceActions services(dialogs, &window.store().queue(), window.tools());
        AppShell shell(&window, &window.store(),
                       {[&] { services.report(); }, [&] { services.checkUpdates(); },
                        [&] { window.openPreferences(); }, [&] { window.importLinks(); }});
        DownloadActivity activity(window.store().queue());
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
            // A timer's check of the subscriptions is the window's to run, in the background.
            if (links == QStringList{checkSubscriptionsRequest}) {
                window.checkDueSubscriptions();
                return;
            }
            bringToFront();
            window.addLinks(links);
        });
        // Begun before any link can start a download, which waits for its answer; the check itself runs on
        // a worker.
        window.toolChecker().refresh();
        window.followYtDlpReleases();
        window.show();
        bringToFront();
        window.addLinks(request.links);
        status = QApplication::exec();
        instance.close();
    }
    // The lock goes last: until every worker has ended (a tool check that hung was abandoned with the
    // window), another start must not open the queue that this one may still be writing.
    QThreadPool::globalInstance()->waitForDone();
    return status;
}
