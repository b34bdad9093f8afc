// SPDX-License-Identifier: GPL-3.0-or-later
// The downloader's output, cut into lines and decoded the way the runner does it, read and applied to
// its job by a run's reader. The log must be exactly what a plain recount of user-perceived characters
// keeps, whatever the cached count believed, and the progress always a finite fraction up to 0.99.
#include "FuzzSupport.h"

#include "engine/OutputProtocol.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace {

constexpr qsizetype logCap = 16000;

qsizetype graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The log rule with nothing cached: append, recount, drop the excess characters at the front.
void appendPlain(QString &log, const QString &line)
{
    log += line + QLatin1Char('\n');
    if (log.size() <= logCap)
        return;
    auto excess = graphemes(log) - logCap;
    if (excess <= 0)
        return;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, log);
    qsizetype position = 0;
    while (excess-- > 0)
        position = finder.toNextBoundary();
    log.remove(0, position);
}

// Stored logs the store starts from: none, one just below the cap in ASCII, one of long characters.
QStringList startLogs()
{
    return {QString(), QString(logCap - 10, QLatin1Char('x')) + QLatin1Char('\n'),
            QStringLiteral("e\u0301\u0302 \U0001F469\u200D\U0001F4BB 日\r\n").repeated(logCap / 6)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const auto logs = startLogs();
    const auto output = bytesOf(data + 1, size - 1);
    auto job = VideoJob::create(QStringLiteral("https://example.org/v"), QStringLiteral("example.org"),
                                QStringLiteral("best"), QStringLiteral("MP4"), QStringLiteral("/tmp"));
    job.state = JobState::downloading;
    job.progress = 0.5;
    job.log = logs.at(data[0] % logs.size());
    // A run's first line finds its count unknown only for a log it did not start; half the inputs say so.
    OutputReader reader;
    if (data[0] & 0x80) {
        job.log.clear();
        reader.restart();
    }
    QString log = job.log;
    QString title = job.title;
    QString file = job.file;

    // Cut at the line feed byte only, each piece decoded on its own, the rest as one last line.
    qsizetype from = 0;
    const auto apply = [&](QByteArrayView bytes) {
        const auto line = readOutputLine(decodeOutputLine(bytes));
        reader.apply(job, line);
        appendPlain(log, line.text);
        if (line.text.startsWith(QLatin1String("CLIP_TITLE:")))
            title = line.text.sliced(11);
        else if (line.text.startsWith(QLatin1String("CLIP_FILE:")))
            file = line.text.sliced(10);
        FUZZ_CHECK(line.destination.isEmpty() || line.text == QLatin1String("CLIP_DEST:") + line.destination);
    };
    for (qsizetype end; (end = output.indexOf('\n', from)) >= 0; from = end + 1)
        apply(QByteArrayView(output).sliced(from, end - from));
    if (from < output.size())
        apply(QByteArrayView(output).sliced(from));

    FUZZ_CHECK(job.log == log);
    FUZZ_CHECK(graphemes(job.log) <= logCap);
    FUZZ_CHECK(job.title == title);
    FUZZ_CHECK(job.file == file);
    FUZZ_CHECK(std::isfinite(job.progress) && job.progress >= 0 && job.progress <= 0.99);
    FUZZ_CHECK(job.state == JobState::downloading); // lines never change the state
    return 0;
}
