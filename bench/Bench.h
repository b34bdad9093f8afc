// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One printed figure: the product's runs beside the baseline's runs of the same invocation.
struct Figure
{
    Figure(const QString &name_, const QString &unit_, std::optional<double> target_ = std::nullopt,
           bool floor_ = false)
        : name(name_)
        , unit(unit_)
        , target(target_)
        , floor(floor_)
    {}

    QString name;
    QString unit;
    // The target for the product's median; a throughput target is a floor, any other a ceiling.
    std::optional<double> target;
    bool floor;
    QList<double> product;
    QList<double> baseline;
};

double median(QList<double> values);
// Prints the figures as a table of medians, ratios and verdicts under a heading.
void printFigures(const QString &heading, const QList<Figure> &figures);

// The longest gap between two beats of a 1 ms timer on the main thread while `action` runs once, 20 ms
// into a window of `windowMs`: how long the window would stay frozen. No action: the idle gap.
double longestStall(const std::function<void()> &action, int windowMs);

// Resident set of this process, from /proc/self/statm, in MiB.
double residentMiB();
// User and system CPU time of this process (its children excluded), in seconds.
double cpuSeconds();
// Milliseconds on the monotonic clock, comparable between processes.
double monotonicMs();
// The "name value" lines a measuring child printed on its standard output.
QHash<QString, double> printedValues(const QByteArray &output);

// Options of a subcommand: "--name value" pairs.
class Options
{
public:
    explicit Options(const QStringList &arguments);
    int integer(const QString &name, int fallback) const;
    QString text(const QString &name, const QString &fallback) const;

private:
    QStringList m_arguments;
};

// The subcommands; each returns the process's exit status.
int queueBench(const Options &options);
int addBench(const Options &options);
int linesBench(const Options &options);
int listBench(const Options &options);
int listRun(const QStringList &arguments);
int engineBench(const Options &options);
int startupBench(const Options &options);
int startupRun(const QStringList &arguments);
int playlistBench(const Options &options);
int subscriptionsBench(const Options &options);
int formatsBench(const Options &options);
int subscriptionsRun(const QStringList &arguments);
int fragmentsBench(const Options &options);
int clipsBench(const Options &options);
int playlistRun(const QStringList &arguments);
int historyBench(const Options &options);
