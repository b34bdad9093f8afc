// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ToolContext.h"

#include "engine/BrowserCookies.h"

ToolContext::ToolContext(QStringList folders, QObject *parent)
    : QObject(parent)
    , m_folders(std::move(folders))
{}

void ToolContext::setStatus(const ToolStatus &status)
{
    m_status = status;
    emit statusChanged(status);
}

void ToolContext::setCookiesBrowser(const QString &browser)
{
    m_cookiesBrowser = browser;
}

QStringList ToolContext::ytdlpOptions(const QString &program) const
{
    return m_status.runtimeArgumentsFor(program) + cookieArguments(m_cookiesBrowser);
}
