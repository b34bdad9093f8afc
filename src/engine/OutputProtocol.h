// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// One output line as the downloader wrote it. A leading byte-order mark is kept, so such a line is
// never taken for a marker line.
QString decodeOutputLine(QByteArrayView bytes);

// The downloader's options that make it print the marker lines read below: the title and the file
// it is about to write before downloading, the final file, and each progress step.
QStringList markerArguments();

// What one output line tells: a marker line's value, or a post-processing stage. Every line also goes
// to the log as it is.
struct OutputLine
{
    QString text;
    std::optional<QString> title;
    // The file the downloader is about to write ("CLIP_DEST:"), empty for other lines.
    QString destination;
    // The final file ("CLIP_FILE:").
    std::optional<QString> file;
    std::optional<double> progress;
    std::optional<JobStatus> status;
};

// Reads one line, once: what the run, the scheduler and the job need of it.
OutputLine readOutputLine(QString text);

// Applies a line to its job: its values, and the line to the log that keeps every line (its last 16,000
// user-perceived characters). `logLength` is the log's character count when known. Returns the count
// afterwards.
qsizetype applyOutputLine(VideoJob &job, const OutputLine &line, std::optional<qsizetype> logLength = {});

// The lines of one run applied to its job, with the log's count kept from line to line so that the log
// cap does not recount the whole log for every line.
class OutputReader
{
public:
    // The run starts with an empty log.
    void restart() { m_logLength = 0; }
    void apply(VideoJob &job, const OutputLine &line)
    {
        m_logLength = applyOutputLine(job, line, m_logLength);
    }

private:
    std::optional<qsizetype> m_logLength;
};
