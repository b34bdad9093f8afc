// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Connection.h"
#include "engine/JobQueue.h"

#include <QString>

class Preferences;

// What the engine takes from the user's preferences, the same for the window and for a run without one.

// What a job made now asks for.
JobQueue::Choices newJobChoices(const Preferences &preferences);
// How downloads connect; the proxy's password is kept in the desktop's keyring, not in the preferences.
Connection connectionFor(const Preferences &preferences, const QString &proxyPassword = {});
