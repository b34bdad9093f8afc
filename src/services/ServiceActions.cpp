// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ServiceActions.h"

#include "services/LumatrekServices.h"

ServiceActions::ServiceActions(ServiceDialogs &dialogs, const JobQueue *downloads, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_checker(dialogs, downloads)
{}

void ServiceActions::report()
{
    LumatrekServices::report(m_dialogs);
}

void ServiceActions::checkUpdates()
{
    m_checker.check();
}
