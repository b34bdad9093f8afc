// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jobs.h"

#include <QTextBoundaryFinder>

// Ten fixed titles, built once on first call. Callers index them modulo the list's size.
const QStringList &sampleTitles()
{
    static const QStringList titles{
        QStringLiteral("Été à Paris — balade au bord de la Seine"),
        QStringLiteral("Москва: вечерние огни и метро"),
        QStringLiteral("東京の夜景 4K 散歩"),
        QStringLiteral("رحلة إلى مراكش في الربيع"),
        QStringLiteral("Ελληνικά νησιά από ψηλά"),
        QStringLiteral("Concert live 🎸🔥 encore"),
        QStringLiteral("Family 👨‍👩‍👧 trip to the coast"),
        QStringLiteral("한국 여행 브이로그 서울"),
        QStringLiteral("हिन्दी गाना लाइव"),
        QStringLiteral("Plain English cooking lesson"),
    };
    return titles;
}

namespace {

// Derives an 11-character id from the seed. It mixes the seed by multiplication and addition, then
// for each character takes value % 64 as an index into the 64-symbol alphabet and steps the value.
// The same seed always gives the same id.
QString videoId(int seed)
{
    static const auto alphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-");
    QString id;
    quint32 value = quint32(seed) * 2654435761u + 12345u;
    for (int i = 0; i < 11; ++i) {
        id += alphabet.at(int(value % 64));
        value = value * 1103515245u + 12345u;
    }
    return id;
}

// The fields vary with the step but are always the same for a given step. Step 10 gives percent
// 370 % 1000 / 10 = 37.0 padded to " 37.0", speed 130 % 900 / 100 = 1.30 padded to seven
// characters, and seconds 70 % 60 = 10.
QString progressLine(int step)
{
    const double percent = (step * 37) % 1000 / 10.0;
    return QStringLiteral("CLIP_PROGRESS:%1%|%2MiB/s|00:%3")
        .arg(percent, 5, 'f', 1)
        .arg((step * 13) % 900 / 100.0, 7, 'f', 2)
        .arg((step * 7) % 60, 2, 10, QLatin1Char('0'));
}

const QString folder = QStringLiteral("/home/camille/Vidéos/Lumatrek");

} // namespace

// Returns empty for zero. Otherwise it appends one download's block per step, starting at `seed`,
// until the log holds twice the wanted length in UTF-16 units.
QString sampleLog(qsizetype characters, int seed)
{
    if (characters == 0)
        return {};
    QString log;
    int step = seed;
    while (log.size() < characters * 2) {
        const auto &title = sampleTitles().at(step % sampleTitles().size());
        const auto id = videoId(step);
        const auto base = folder + QLatin1Char('/') + title + QStringLiteral(" [") + id + QLatin1Char(']');
        log += QStringLiteral("[youtube] Extracting URL: https://www.youtube.com/watch?v=") + id +
               QLatin1Char('\n');
        log += QStringLiteral("[youtube] ") + id + QStringLiteral(": Downloading webpage\n");
        log += QStringLiteral("[info] ") + id + QStringLiteral(": Downloading 1 format(s): 137+140\n");
        log += QStringLiteral("CLIP_TITLE:") + title + QLatin1Char('\n');
        log += QStringLiteral("[download] Destination: ") + base + QStringLiteral(".f137.mp4\n");
        // Progress steps step*8 to step*8+7 never overlap between blocks, so consecutive blocks
        // print different progress lines.
        for (int i = 0; i < 8; ++i)
            log += progressLine(step * 8 + i) + QLatin1Char('\n');
        log += QStringLiteral("[Merger] Merging formats into \"") + base + QStringLiteral(".mp4\"\n");
        log += QStringLiteral("[Metadata] Adding metadata to \"") + base + QStringLiteral(".mp4\"\n");
        log += QStringLiteral("[EmbedThumbnail] ffmpeg: Adding thumbnail to \"") + base +
               QStringLiteral(".mp4\"\n");
        log += QStringLiteral("CLIP_FILE:") + base + QStringLiteral(".mp4\n");
        ++step;
    }
    // Keep the last `characters` user-perceived characters, as the store's cap does.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, log);
    finder.toEnd();
    // This walks back one grapheme boundary per wanted character and stops at the start of the
    // log. A log with fewer graphemes than asked is therefore returned whole.
    for (qsizetype i = 0; i < characters && finder.position() > 0; ++i)
        finder.toPreviousBoundary();
    // Cutting at a grapheme boundary never splits a surrogate pair or a joined emoji sequence.
    return log.sliced(finder.position());
}

// States, hosts and titles are cycled by job index, so equal arguments always give the same jobs.
QList<VideoJob> sampleJobs(int count, qsizetype logCharacters)
{
    // Over each ten jobs, six are finished and one each is failed, cancelled, waiting or
    // downloading.
    static const JobState states[] = {JobState::finished,  JobState::finished, JobState::finished,
                                      JobState::finished,  JobState::finished, JobState::failed,
                                      JobState::cancelled, JobState::waiting,  JobState::downloading,
                                      JobState::finished};
    static const QString hosts[] = {QStringLiteral("https://www.youtube.com/watch?v="),
                                    QStringLiteral("https://vimeo.com/"),
                                    QStringLiteral("https://www.dailymotion.com/video/")};
    // A handful of distinct logs, shared between jobs the way equal texts are not in a real queue:
    // each job gets its own copy so that memory and encoding see every character.
    QList<QString> logs;
    // Seven logs, seeded 0, 101, … 606, are shared among the jobs by index modulo seven.
    for (int i = 0; i < 7; ++i)
        logs << sampleLog(logCharacters, i * 101);

    QList<VideoJob> jobs;
    jobs.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto id = videoId(i);
        const auto &title = sampleTitles().at(i % sampleTitles().size());
        auto job = VideoJob::create(
            hosts[i % 3] + id, title, QStringLiteral("1080"), QStringLiteral("MP4"), folder,
            i % 4 == 0 ? Tags{QStringLiteral("Artiste"), QStringLiteral("2024"), {}, {}} : Tags{});
        job.state = states[i % 10];
        // Finished jobs are complete, and others stand at i % 100 hundredths. For example, job 5,
        // which is failed, has 0.05.
        job.progress = job.state == JobState::finished ? 1.0 : (i % 100) / 100.0;
        job.status = job.state == JobState::finished ? JobDetail::saved : JobStatus();
        job.file = job.state == JobState::finished ? folder + QLatin1Char('/') + title +
                                                         QStringLiteral(" [") + id + QStringLiteral("].mp4")
                                                   : QString();
        // A new QString is built from the characters, so each job owns its own buffer instead of
        // sharing the implicitly shared source string.
        job.log = QString(logs.at(i % logs.size()).constData(), logs.at(i % logs.size()).size());
        jobs << job;
    }
    return jobs;
}

// Line kinds follow i % 10: 3 is a line with a title, 7 a fragment message, and every other value
// a progress line. Title lines use only the first nine titles and alternate form every ten lines.
// i = 3 gives a destination path with the first title, and i = 13 gives CLIP_TITLE with the
// second.
QByteArray sampleOutput(int count)
{
    QByteArray output;
    // Reserving 48 bytes per line is only an estimate, and the array grows past it when the lines
    // are longer.
    output.reserve(qsizetype(count) * 48);
    for (int i = 0; i < count; ++i) {
        const int kind = i % 10;
        QString line;
        if (kind == 3) {
            const auto &title = sampleTitles().at((i / 10) % 9);
            line = (i / 10) % 2 ? QStringLiteral("CLIP_TITLE:") + title
                                : QStringLiteral("[download] Destination: ") + folder + QLatin1Char('/') +
                                      title + QStringLiteral(".f137.mp4");
        } else if (kind == 7) {
            line = QStringLiteral("[download] Got fragment %1 of 240, retrying is not needed").arg(i % 240);
        } else {
            line = progressLine(i);
        }
        output += line.toUtf8();
        output += '\n';
    }
    return output;
}
