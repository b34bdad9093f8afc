// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/UpdateChecker.h"

#include <QObject>

class ServiceDialogs;
class ToolContext;

// The two Help menu commands. `dialogs` must outlive this object.
class ServiceActions : public QObject
{
    Q_OBJECT

public:
    // `downloads`: the queue whose running downloads hold an update offer back; `tools`: the proxy the
    // check goes through.
    ServiceActions(ServiceDialogs &dialogs, const JobQueue *downloads, const ToolContext &tools,
                   QObject *parent = nullptr);

public slots:
    void report();
    void checkUpdates();

private:
    ServiceDialogs &m_dialogs;
    const ToolContext &m_tools;
    UpdateChecker m_checker;
};
