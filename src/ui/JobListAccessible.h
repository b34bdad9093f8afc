// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// Makes the job list readable and drivable by screen readers: each row is an item named by its title,
// state, progress and detail, whose actions are the buttons the row paints.
QAccessibleInterface *jobListAccessible(const QString &className, QObject *object);
