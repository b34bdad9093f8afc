// SPDX-License-Identifier: GPL-3.0-or-later
// The downloader's output, cut into lines and decoded the way the runner does it, applied by
// DownloadStore::line. The log must be exactly what a plain recount of user-perceived characters keeps,
// whatever the cached count believed, and the progress always a finite fraction up to 0.99.
#include "FuzzSupport.h"

#include "core/QueueFile.h"
#include "engine/DownloadStore.h"

#include <QTemporaryDir>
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

QTemporaryDir *folder;

QString queuePath(qsizetype start)
{
    return folder->filePath(QStringLiteral("queue-%1.json").arg(start));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    folder = new QTemporaryDir;
    const auto logs = startLogs();
    for (qsizetype i = 0; i < logs.size(); ++i) {
        auto job = VideoJob::create(QStringLiteral("https://example.org/v"), QStringLiteral("example.org"),
                                    QStringLiteral("best"), QStringLiteral("MP4"), folder->path());
        job.state = JobState::downloading;
        job.progress = 0.5;
        job.log = logs.at(i);
        if (!writeQueueFile(queuePath(i), encodeQueue({job})).isEmpty())
            std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto start = qsizetype(data[0] % startLogs().size());
    const auto output = bytesOf(data + 1, size - 1);
    DownloadStore store(queuePath(start), {});
    // The stored log reaches the job from a worker; the first edit would bring it in anyway.
    store.waitForLogs();
    FUZZ_CHECK(store.jobs().size() == 1);
    const auto id = store.jobs().first().id;
    QString log = store.jobs().first().log;
    QString title = store.jobs().first().title;
    QString file = store.jobs().first().file;

    // Cut at the line feed byte only, each piece decoded on its own, the rest as one last line.
    qsizetype from = 0;
    const auto apply = [&](const QByteArray &bytes) {
        const auto text = QString::fromUtf8(bytes);
        store.line(text, id);
        appendPlain(log, text);
        if (text.startsWith(QLatin1String("CLIP_TITLE:")))
            title = text.sliced(11);
        else if (text.startsWith(QLatin1String("CLIP_FILE:")))
            file = text.sliced(10);
    };
    for (qsizetype end; (end = output.indexOf('\n', from)) >= 0; from = end + 1)
        apply(output.sliced(from, end - from));
    if (from < output.size())
        apply(output.sliced(from));

    const auto &job = store.jobs().first();
    FUZZ_CHECK(job.log == log);
    FUZZ_CHECK(graphemes(job.log) <= logCap);
    FUZZ_CHECK(job.title == title);
    FUZZ_CHECK(job.file == file);
    FUZZ_CHECK(std::isfinite(job.progress) && job.progress >= 0 && job.progress <= 0.99);
    FUZZ_CHECK(job.state == JobState::waiting); // loaded as interrupted; lines never change the state
    return 0;
}
