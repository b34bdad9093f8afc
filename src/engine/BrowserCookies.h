// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A browser whose cookies yt-dlp can read, found by its profile folder on this computer.
struct CookieBrowser
{
    // The browser's own name, as its menus show it.
    QString name;
    // What --cookies-from-browser takes: yt-dlp's name for it, with the profile folder where yt-dlp
    // would not look by itself (Flatpak and Snap).
    QString value;
};

// The browsers that have a profile folder under `home`, in a fixed order.
QList<CookieBrowser> cookieBrowsers(const QString &home);

// A browser's own name for yt-dlp's name of it ("chrome": "Google Chrome"); a name it does not know
// stays as it is.
QString browserName(const QString &ytdlpName);

// The options that hand a browser's cookies to yt-dlp, or none for "" (no browser chosen).
QStringList cookieArguments(const QString &browser);
