// SPDX-License-Identifier: GPL-3.0-or-later
// lumatrek-bench: speed and memory figures of the product beside baselines measured in the same run.
#include "Bench.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace {

// Printed to stderr, with exit code 2, when the first argument names no subcommand. The list-run,
// startup-run, playlist-run and subscriptions-run commands are dispatched below but do not appear
// in this text.
const char usage[] = "usage: lumatrek-bench <subcommand> [options]\n"
                     "  queue --jobs N [--log full|empty]\n"
                     "  add [--entries N]\n"
                     "  lines [--lines N]\n"
                     "  list [--jobs N]\n"
                     "  engine --clips N --parallel P\n"
                     "  startup --jobs N [--tool-check 0|1]\n"
                     "  playlist [--entries N]\n"
                     "  fragments [--rate BYTES_PER_SECOND]\n"
                     "  history [--entries N]\n"
                     "  clips [--minutes N] [--kbps N] [--rate BYTES_PER_SECOND]\n"
                     "  subscriptions [--videos N] [--checks N]\n"
                     "  formats [--formats N] [--subtitles N]\n"
                     "every subcommand takes --runs N (the number of runs whose median is printed)\n";

} // namespace

int main(int argc, char *argv[])
{
    // Taken before Qt starts: a child started for `startup` counts from here too.
    const double mainEntered = monotonicMs();
    // With no argument the command is empty, matches none of the names below, and ends in the
    // usage text.
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Only these commands get a QApplication; every other one runs on a QCoreApplication. A
    // subcommand that builds widgets must be named here, because Qt refuses to create a widget
    // without a QApplication.
    const bool widgets = command == QLatin1String("list-run") || command == QLatin1String("startup-run") ||
                         command == QLatin1String("playlist-run") || command == QLatin1String("add") ||
                         command == QLatin1String("history") || command == QLatin1String("formats");
    // Held through the base class so that either kind of application lives until main returns.
    std::unique_ptr<QCoreApplication> app;
    if (widgets)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    // Settings and standard folders become Qt's test locations, so no benchmark run touches the
    // user's files.
    QStandardPaths::setTestModeEnabled(true);

    // Drops the program name and the subcommand, leaving only the options.
    const auto arguments = QCoreApplication::arguments().mid(2);
    // Parsed once for every measuring subcommand. The -run commands take the raw list instead.
    const Options options(arguments);
    if (command == QLatin1String("queue"))
        return queueBench(options);
    if (command == QLatin1String("formats"))
        return formatsBench(options);
    if (command == QLatin1String("add"))
        return addBench(options);
    if (command == QLatin1String("lines"))
        return linesBench(options);
    if (command == QLatin1String("list"))
        return listBench(options);
    if (command == QLatin1String("list-run"))
        return listRun(arguments);
    if (command == QLatin1String("engine"))
        return engineBench(options);
    if (command == QLatin1String("startup"))
        return startupBench(options);
    // The child is handed its own entry time as one extra last argument, in milliseconds with
    // three decimals.
    if (command == QLatin1String("startup-run"))
        return startupRun(QStringList(arguments) << QString::number(mainEntered, 'f', 3));
    if (command == QLatin1String("playlist"))
        return playlistBench(options);
    if (command == QLatin1String("subscriptions"))
        return subscriptionsBench(options);
    if (command == QLatin1String("subscriptions-run"))
        return subscriptionsRun(arguments);
    if (command == QLatin1String("fragments"))
        return fragmentsBench(options);
    if (command == QLatin1String("clips"))
        return clipsBench(options);
    if (command == QLatin1String("playlist-run"))
        return playlistRun(arguments);
    if (command == QLatin1String("history"))
        return historyBench(options);
    std::fputs(usage, stderr);
    return 2;
}
