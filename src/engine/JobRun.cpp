// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JobRun.h"

#include "engine/CoverRun.h"
#include "engine/DownloadRun.h"
#include "engine/MediaFile.h"

// The factory keeps a reference to `tools`, so that ToolContext must outlive it; `delays` is
// copied and handed to every run the factory makes.
ProcessRunFactory::ProcessRunFactory(const ToolContext &tools, StopDelays delays)
    : m_tools(tools)
    , m_delays(delays)
{}

std::unique_ptr<JobRun> ProcessRunFactory::download(const QString &program, const QStringList &arguments,
                                                    const QString &folder)
{
    // The environment is taken from the tools when the run is made, not when it starts.
    return std::make_unique<DownloadRun>(program, arguments, folder, m_tools.environment(), m_delays);
}

std::unique_ptr<JobRun> ProcessRunFactory::cover(const QString &program, const VideoJob &job,
                                                 const QString &cover)
{
    return std::make_unique<CoverRun>(program, job, cover, m_tools.environment(), m_delays);
}

std::unique_ptr<JobRun> ProcessRunFactory::convert(const QString &program, const VideoJob &job,
                                                   const std::optional<PreciseCut> &cut)
{
    return std::make_unique<ConvertRun>(program, job, cut, m_tools.environment(), m_delays);
}

ChildRun::ChildRun(const QString &program, const QStringList &arguments,
                   const QProcessEnvironment &environment, ChildProcess::Channels channels, StopDelays delays)
    : m_child(program, arguments, environment, channels, delays, this)
{
    // A run that reads only errors is connected to the child's errors signal, any other to its
    // output, so received() gets exactly one of the two streams.
    const auto read =
        channels == ChildProcess::Channels::errorsOnly ? &ChildProcess::errors : &ChildProcess::output;
    connect(&m_child, read, this, &ChildRun::received);
    // Connected before anything can start the child, so no output and no finish is missed;
    // conclude() is where each subclass emits `ended`.
    connect(&m_child, &ChildProcess::finished, this, &ChildRun::conclude);
}
