// SPDX-License-Identifier: GPL-3.0-or-later
// From a fresh process to the first painted main window over a long queue, beside a minimal Qt window
// started the same way in the same run.
#include "Bench.h"
#include "Jobs.h"

#include "core/Languages.h"
#include "core/Preferences.h"
#include "core/QueueFile.h"
#include "engine/CommandLine.h"
#include "engine/ToolStatus.h"
#include "ui/AppShell.h"
#include "ui/MainWindow.h"
#include "ui/Style.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// Notes the window's first paint; the whole window is painted in the same pass, so a zero timer started
// there fires once that pass is over. It watches every widget of the window: on X11 a top level that
// its children cover entirely gets no paint event of its own.
class FirstPaint : public QObject
{
public:
    FirstPaint(const QWidget *window, double mainEntered)
        : m_window(window)
        , m_mainEntered(mainEntered)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && !m_seen && widget && widget->window() == m_window) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [this] {
                timespec cpu{};
                clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
                std::printf("painted %f\nfromMain %f\ncpu %f\n", monotonicMs(), monotonicMs() - m_mainEntered,
                            double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget *m_window;
    double m_mainEntered;
    bool m_seen = false;
};

} // namespace

// Arguments: "minimal" or the queue file path, "check" or "no-check", then the time main was entered.
int startupRun(const QStringList &arguments)
{
    if (arguments.size() < 3)
        return 2;
    const double mainEntered = arguments.last().toDouble();
    if (arguments.at(0) == QLatin1String("minimal")) {
        QWidget window;
        window.resize(1000, 700);
        const FirstPaint watch(&window, mainEntered);
        window.show();
        return QApplication::exec();
    }
    QApplication::setOrganizationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationName(QStringLiteral("Lumatrek"));
    // As the application does: the queue is read from the moment the file is known to be its own.
    QueueLoad queue(arguments.at(0));
    Preferences preferences;
    applyLumatrekStyle();
    applyInterfaceLanguage(preferences.language());
    MainWindow window(std::move(queue), defaultToolFolders(), preferences);
    const FirstPaint watch(&window, mainEntered);
    window.show();
    // As the application does: the tools are checked on a worker once the window's first pass has run.
    if (arguments.at(1) == QLatin1String("check"))
        QTimer::singleShot(0, &window, [&window] { window.toolChecker().refresh(); });
    return QApplication::exec();
}

int startupBench(const Options &options)
{
    const int count = options.integer(QStringLiteral("jobs"), 1000);
    const int runs = options.integer(QStringLiteral("runs"), 7);
    const bool toolCheck = options.integer(QStringLiteral("tool-check"), 1) != 0;
    QTemporaryDir dir;
    const auto full = dir.filePath(QStringLiteral("full/queue.json"));
    if (!writeQueueFile(full, encodeQueue(sampleJobs(count, 16000))).isEmpty())
        return 1;

    Figure fromStart{QStringLiteral("process start to first paint"), QStringLiteral("ms")};
    Figure fromMain{QStringLiteral("main to first paint"), QStringLiteral("ms")};
    // What the main thread spent until then: the part of the wall time that other work on a shared
    // machine does not change.
    Figure cpu{QStringLiteral("main-thread CPU to first paint"), QStringLiteral("ms")};
    // The target: at most 100 ms over the minimal window, run by run.
    Figure over{QStringLiteral("first paint, over the minimal window"), QStringLiteral("ms"), 100.0};
    auto environment = QProcessEnvironment::systemEnvironment();
    // Under a display (xvfb-run) the windows are real ones; without one, offscreen.
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    for (int run = 0; run < runs; ++run) {
        double painted[2] = {};
        for (const bool product : {true, false}) {
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const auto started = monotonicMs();
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("startup-run"), product ? full : QStringLiteral("minimal"),
                         toolCheck ? QStringLiteral("check") : QStringLiteral("no-check")});
            if (!child.waitForFinished(60000) || child.exitCode() != 0)
                return 1;
            const auto values = printedValues(child.readAllStandardOutput());
            painted[product ? 0 : 1] = values.value(QStringLiteral("painted")) - started;
            (product ? fromStart.product : fromStart.baseline) << painted[product ? 0 : 1];
            (product ? fromMain.product : fromMain.baseline) << values.value(QStringLiteral("fromMain"));
            (product ? cpu.product : cpu.baseline) << values.value(QStringLiteral("cpu"));
        }
        over.product << painted[0] - painted[1];
    }
    printFigures(
        QStringLiteral(
            "startup --jobs %1 --tool-check %4: the main window (%3) over a queue file of %1 jobs with "
            "logs of 16000 characters, %2 runs of fresh processes; baseline: a minimal Qt window "
            "started the same way")
            .arg(count)
            .arg(runs)
            .arg(environment.contains(QStringLiteral("QT_QPA_PLATFORM")) ? QStringLiteral("offscreen")
                                                                         : QStringLiteral("Xvfb"))
            .arg(int(toolCheck)),
        {fromStart, fromMain, cpu, over});
    return 0;
}
