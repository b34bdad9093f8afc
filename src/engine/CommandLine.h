// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <QString>
#include <QStringList>

#include <optional>

// The only folders searched for the outside programs, in this order.
QStringList defaultToolFolders();

// Full path of the first executable file `name` in `folders`; the process's own PATH plays no part.
std::optional<QString> executable(const QString &name, const QStringList &folders = defaultToolFolders());

// Whether `text` may be queued: an absolute http(s) link with a host and no user name or password.
bool validURL(const QString &text);

// The exact yt-dlp argument list for a job (the program itself not included). The link always comes
// after "--", so it is never read as an option.
QStringList arguments(const VideoJob &job, const QStringList &toolFolders = defaultToolFolders());
