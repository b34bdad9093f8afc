// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ToolContext.h"

#include "engine/BrowserCookies.h"

#include <QFileInfo>

ToolContext::ToolContext(QStringList folders, QObject *parent)
    : QObject(parent)
    , m_folders(std::move(folders))
    , m_sponsorBlockService(QStringLiteral(LUMATREK_SPONSORBLOCK_API))
{}

QProcessEnvironment ToolContext::environment() const
{
    // Built anew on each call from the tool folders. The connection's proxy is added on top.
    auto environment = toolEnvironment(m_folders);
    m_connection.addProxyTo(environment);
    return environment;
}

void ToolContext::setStatus(const ToolStatus &status)
{
    m_status = status;
    // The checking flag is cleared before the signal, so any whenKnown() slot that asks knows()
    // during the emit already sees the new status.
    m_checking = false;
    emit statusChanged(status);
}

void ToolContext::setChecking()
{
    m_checking = true;
}

bool ToolContext::knows(const QString &program) const
{
    // With no check under way, every program counts as known, even one the last status never saw.
    if (!m_checking)
        return true;
    // The path must match, and so must its modification time. A file replaced at the same path
    // stays unknown until a check has seen the new one.
    return m_status.checked && program == m_status.ytdlpPath &&
           QFileInfo(program).lastModified() == m_status.ytdlpModified;
}

void ToolContext::whenKnown(const QString &program, const QObject *context, std::function<void()> then) const
{
    if (knows(program)) {
        then();
        return;
    }
    // Asked again at every answer: a second check may have begun before the first answered.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &ToolContext::statusChanged, context, [this, program, connection, then] {
        // A later answer may still be about another file, so the handler stays connected until one
        // matches. The shared connection lets the lambda disconnect itself.
        if (!knows(program))
            return;
        disconnect(*connection);
        then();
    });
}

void ToolContext::setCookiesBrowser(const QString &browser)
{
    m_cookiesBrowser = browser;
}

QStringList ToolContext::ytdlpOptions(const QString &program) const
{
    // Runtime options come only when the status matches this very file. The cookie options are
    // appended in every case.
    return m_status.runtimeArgumentsFor(program) + cookieArguments(m_cookiesBrowser);
}
