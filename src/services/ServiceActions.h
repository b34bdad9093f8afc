// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/UpdateChecker.h"

#include <QObject>

class ServiceDialogs;

// The two Help menu commands. `dialogs` must outlive this object.
class ServiceActions : public QObject
{
    Q_OBJECT

public:
    // `downloads`: the queue whose running downloads hold an update offer back.
    ServiceActions(ServiceDialogs &dialogs, const JobQueue *downloads, QObject *parent = nullptr);

public slots:
    void report();
    void checkUpdates();

private:
    ServiceDialogs &m_dialogs;
    UpdateChecker m_checker;
};
