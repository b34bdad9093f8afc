// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JobStatus.h"

JobStatus JobStatus::progress(QStringList fields)
{
    JobStatus status(Kind::progress);
    status.m_fields = std::move(fields);
    return status;
}

JobStatus JobStatus::systemText(QString text)
{
    JobStatus status(Kind::systemText);
    status.m_fields = QStringList{std::move(text)};
    return status;
}

QString JobStatus::text() const
{
    // Progress fields {"45%", "2 MiB/s"} give "45% · 2 MiB/s"; a single system text comes back
    // unchanged.
    return m_fields.join(QStringLiteral(" · "));
}
