// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

// Takes a copy, so the caller's order is kept. An empty list gives 0. For {4, 1, 9}, sorting gives
// {1, 4, 9} and middle = 1, giving 4. For {1, 3, 5, 7}, middle = 2, giving (3 + 5) / 2 = 4.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

namespace {

// Fewer decimals as the value grows: 1234.5 prints "1235", 12.345 prints "12.3" and 0.5 prints
// "0.50".
QString number(double value)
{
    if (value >= 1000)
        return QString::number(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'f', 2);
}

QString cell(const QString &text, int width)
{
    // Pads with spaces to `width`. Longer text is not cut, so it pushes the following columns
    // right.
    return text.leftJustified(width);
}

} // namespace

void printFigures(const QString &heading, const QList<Figure> &figures)
{
    std::printf("\n%s\n", qPrintable(heading));
    const auto header = cell(QStringLiteral("figure"), 50) + cell(QStringLiteral("median"), 20) +
                        cell(QStringLiteral("baseline"), 20) + cell(QStringLiteral("ratio"), 10) +
                        cell(QStringLiteral("target"), 20) + QStringLiteral("result");
    std::printf("  %s\n", qPrintable(header));
    for (const auto &figure : figures) {
        const auto product = median(figure.product);
        const auto baseline = median(figure.baseline);
        const auto unit = QLatin1Char(' ') + figure.unit;
        QString target = QStringLiteral("-");
        QString result = QStringLiteral("-");
        // With `floor`, a product median at or above the target passes. Otherwise it must be at or
        // below: a 100 ms ceiling with a 120 ms median prints MISS.
        if (figure.target) {
            target = (figure.floor ? QStringLiteral(">= ") : QStringLiteral("<= ")) + number(*figure.target) +
                     unit;
            const bool pass = figure.floor ? product >= *figure.target : product <= *figure.target;
            result = pass ? QStringLiteral("pass") : QStringLiteral("MISS");
        }
        const auto line =
            cell(figure.name, 50) + cell(number(product) + unit, 20) +
            cell(figure.baseline.isEmpty() ? QStringLiteral("-") : number(baseline) + unit, 20) +
            cell(figure.baseline.isEmpty() || baseline == 0 ? QStringLiteral("-")
                                                            : number(product / baseline) + QLatin1Char('x'),
                 10) +
            cell(target, 20) + result;
        std::printf("  %s\n", qPrintable(line));
    }
    // Flushed, so the table is out even when stdout is a pipe and the process exits or prints
    // elsewhere next.
    std::fflush(stdout);
}

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    // The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100 MiB. The
    // result is 0 when the file can't be read or has fewer fields.
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Options::Options(const QStringList &arguments)
    : m_arguments(arguments)
{}

int Options::integer(const QString &name, int fallback) const
{
    const auto found = m_arguments.indexOf(QStringLiteral("--") + name);
    // "--name" must be followed by another argument, or the fallback is used. A value that isn't a
    // number gives 0 from toInt, not the fallback.
    return found >= 0 && found + 1 < m_arguments.size() ? m_arguments.at(found + 1).toInt() : fallback;
}

QString Options::text(const QString &name, const QString &fallback) const
{
    const auto found = m_arguments.indexOf(QStringLiteral("--") + name);
    return found >= 0 && found + 1 < m_arguments.size() ? m_arguments.at(found + 1) : fallback;
}

// Each line is split at its first space: "rss 123.4" gives rss = 123.4. Lines without a space, or
// starting with one, are skipped, and a repeated name keeps its last value.
QHash<QString, double> printedValues(const QByteArray &output)
{
    QHash<QString, double> values;
    for (const auto &line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        const auto space = line.indexOf(QLatin1Char(' '));
        if (space > 0)
            values.insert(line.left(space), line.sliced(space + 1).toDouble());
    }
    return values;
}

double longestStall(const std::function<void()> &action, int windowMs)
{
    QElapsedTimer clock;
    double last = 0;
    double longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    // While `action` blocks the main thread no beat fires, so the next beat sees the whole block
    // as one gap.
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const auto now = double(clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    });
    QEventLoop loop;
    // The action is started 20 ms in, so the beat is already running and the gap it causes is
    // measured from a recent beat.
    if (action)
        QTimer::singleShot(20, action);
    // If the action runs past the window, the quit is handled only once it returns, so the loop
    // ends after it anyway.
    QTimer::singleShot(windowMs, &loop, &QEventLoop::quit);
    clock.start();
    beat.start();
    loop.exec();
    return longest;
}
