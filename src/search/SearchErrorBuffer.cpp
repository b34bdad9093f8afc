// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchErrorBuffer.h"

void SearchErrorBuffer::append(const QByteArray &bytes)
{
    const QMutexLocker locker(&m_lock);
    m_data.append(bytes);
    // Drops the oldest bytes: 3,900 held plus 300 appended drops the first 200.
    if (m_data.size() > capacity)
        m_data.remove(0, m_data.size() - capacity);
}

QString SearchErrorBuffer::text() const
{
    // Locked because appends come from another thread.
    const QMutexLocker locker(&m_lock);
    return QString::fromUtf8(m_data);
}
