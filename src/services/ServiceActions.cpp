// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ServiceActions.h"

#include "engine/ToolContext.h"
#include "services/LumatrekServices.h"

ServiceActions::ServiceActions(ServiceDialogs &dialogs, const JobQueue *downloads, const ToolContext &tools,
                               QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_tools(tools)
    , m_checker(dialogs, downloads)
{}

void ServiceActions::report()
{
    LumatrekServices::report(m_dialogs);
}

void ServiceActions::checkUpdates()
{
    // The proxy is read again at every command, so a changed connection setting reaches the next
    // check; a check already running keeps the proxy its own network manager was given.
    m_checker.setProxy(m_tools.connection().networkProxy());
    m_checker.check();
}
