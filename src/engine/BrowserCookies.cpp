// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BrowserCookies.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <tuple>
#include <utility>

namespace {

// The Chromium family as yt-dlp names its members, and where each keeps its profiles under the home.
const std::tuple<const char *, const char *, const char *> chromiumFamily[] = {
    {"Chromium", "chromium", ".config/chromium"},
    {"Google Chrome", "chrome", ".config/google-chrome"},
    {"Brave", "brave", ".config/BraveSoftware/Brave-Browser"},
    {"Microsoft Edge", "edge", ".config/microsoft-edge"},
    {"Opera", "opera", ".config/opera"},
    {"Vivaldi", "vivaldi", ".config/vivaldi"},
};

} // namespace

QList<CookieBrowser> cookieBrowsers(const QString &home)
{
    const QDir dir(home);
    // Paths are taken relative to home, and only an existing directory counts, so a plain file of
    // that name does not make a browser found.
    const auto hasFolder = [&](const QString &path) { return QFileInfo(dir.filePath(path)).isDir(); };
    QList<CookieBrowser> found;
    // The native Firefox gets the bare name, since yt-dlp finds that profile folder by itself.
    if (hasFolder(QStringLiteral(".mozilla/firefox")))
        found.append({QStringLiteral("Firefox"), QStringLiteral("firefox")});
    // yt-dlp looks only in ~/.mozilla/firefox by itself; given a folder, it takes the most recently used
    // profile in it.
    const std::pair<const char *, const char *> sandboxed[] = {
        {"Firefox (Flatpak)", ".var/app/org.mozilla.firefox/.mozilla/firefox"},
        {"Firefox (Snap)", "snap/firefox/common/.mozilla/firefox"},
    };
    // For these the value carries the absolute profile folder after "firefox:". A home of
    // "/home/a" gives "firefox:/home/a/snap/firefox/common/.mozilla/firefox".
    for (const auto &[name, path] : sandboxed) {
        if (hasFolder(QLatin1String(path)))
            found.append(
                {QLatin1String(name), QStringLiteral("firefox:") + dir.filePath(QLatin1String(path))});
    }
    // Chromium-family browsers come after every Firefox entry, in the table's order, each with
    // yt-dlp's short name as its value.
    for (const auto &[name, value, path] : chromiumFamily) {
        if (hasFolder(QLatin1String(path)))
            found.append({QLatin1String(name), QLatin1String(value)});
    }
    return found;
}

QString browserName(const QString &ytdlpName)
{
    // Matching ignores case, so "Chrome" finds "Google Chrome". A value that holds a profile
    // folder, such as "firefox:/…", matches nothing and is returned as given.
    const auto key = ytdlpName.toLower();
    if (key == QLatin1String("firefox"))
        return QStringLiteral("Firefox");
    for (const auto &[name, value, path] : chromiumFamily) {
        if (key == QLatin1String(value))
            return QLatin1String(name);
    }
    return ytdlpName;
}

QStringList cookieArguments(const QString &browser)
{
    // An empty choice adds no options, and yt-dlp then runs without cookies.
    if (browser.isEmpty())
        return {};
    return {QStringLiteral("--cookies-from-browser"), browser};
}
