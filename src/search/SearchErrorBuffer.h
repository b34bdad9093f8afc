// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

// The end of a search's error output, shared between the reader of the error pipe and the worker that
// hands it to the runner. However much the process writes, only the last 4,000 bytes are kept.
class SearchErrorBuffer
{
public:
    static constexpr qsizetype capacity = 4000;

    void append(const QByteArray &bytes);
    // The bytes as UTF-8; a sequence cut by the size bound or invalid bytes become U+FFFD.
    QString text() const;

private:
    mutable QMutex m_lock;
    QByteArray m_data;
};
