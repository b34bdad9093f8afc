// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: opens the window and its dialogs under a real window manager and writes where each one is,
// frame included, for tst_screenfit.
//   window-fit-probe <folder>                 the window, Préférences six times, the search sheet, the
//                                             quit question
//   window-fit-probe <folder> <x,y,w,h>       the window given that geometry, then closed (remembered)
#include "core/Languages.h"
#include "core/Preferences.h"
#include "ui/AppShell.h"
#include "ui/MainWindow.h"
#include "ui/ScreenFit.h"
#include "ui/Style.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// Until the window manager has framed and activated `window` and it has stopped moving.
void waitUntilSettled(QWidget *window)
{
    QDeadlineTimer deadline(10000);
    QRect last;
    int still = 0;
    while (!deadline.hasExpired() && still < 10) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
        const auto frame = window->windowHandle()->frameGeometry();
        const bool framed = frame != window->geometry() && window->isActiveWindow();
        still = framed && frame == last ? still + 1 : 0;
        last = frame;
    }
}

QString rect(const QRect &r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// name, frame, client area, the screen's available area, and the frame of the window it is shown over,
// the frames as the window manager gives them.
void report(const QString &name, QWidget *window)
{
    const auto *over = window->parentWidget() ? window->parentWidget()->window() : window;
    std::printf("%s|%s|%s|%s|%s\n", qPrintable(name),
                qPrintable(rect(window->windowHandle()->frameGeometry())),
                qPrintable(rect(window->geometry())), qPrintable(rect(window->screen()->availableGeometry())),
                qPrintable(rect(over->windowHandle()->frameGeometry())));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QStandardPaths::setTestModeEnabled(true);
    applyLumatrekStyle();
    applyInterfaceLanguage(QStringLiteral("fr"));
    const auto folder = QString::fromLocal8Bit(argv[1]);
    ScreenFit screenFit;
    Preferences preferences(folder + QStringLiteral("/Lumatrek.conf"));
    MainWindow window(QueueLoad(folder + QStringLiteral("/queue.json")), {}, preferences, DesktopActions{});
    window.show();
    waitUntilSettled(&window);
    if (argc > 2) {
        const auto parts = QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','));
        window.setGeometry(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(),
                           parts.at(3).toInt());
        waitUntilSettled(&window);
        report(QStringLiteral("placed"), &window);
        window.close();
        return 0;
    }
    report(QStringLiteral("window"), &window);
    // The tools section grows by a line per tool once the start-up check answers: waited for, so that
    // a slow check does not resize a dialog while it is measured.
    const QDeadlineTimer checked(30000);
    while (window.toolChecker().checking() && !checked.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    for (int i = 1; i <= 6; ++i) {
        auto *dialog = window.openPreferences();
        waitUntilSettled(dialog);
        report(QStringLiteral("preferences %1").arg(i), dialog);
        dialog->close();
        QCoreApplication::processEvents();
    }

    for (auto *button : window.findChildren<QPushButton *>()) {
        if (button->accessibleName() == L("Rechercher un artiste ou un titre"))
            button->click();
    }
    if (auto *sheet = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        waitUntilSettled(sheet);
        report(QStringLiteral("search sheet"), sheet);
        sheet->reject();
    }

    QTimer::singleShot(0, &window, [] {
        auto *box = QApplication::activeModalWidget();
        waitUntilSettled(box);
        report(QStringLiteral("quit question"), box);
        static_cast<QMessageBox *>(box)->reject();
    });
    AppShell::defaultQuitQuestion(&window, false);
    return 0;
}
