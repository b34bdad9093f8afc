// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FromPreferences.h"

#include "core/Preferences.h"

JobQueue::Choices newJobChoices(const Preferences &preferences)
{
    // The values are positional and must follow the member order of JobQueue::Choices. The two
    // empty values fill the places that JobQueue::add passes as tags and cover, so a new job
    // starts without either.
    return {preferences.quality(),
            preferences.format(),
            preferences.folder(),
            {},
            {},
            preferences.fileNaming(),
            preferences.compatibility(),
            preferences.mp3Bitrate(),
            preferences.chapters(),
            preferences.subtitles()};
}

Connection connectionFor(const Preferences &preferences, const QString &proxyPassword)
{
    Connection connection;
    connection.speedLimit = preferences.speedLimit();
    connection.fragments = preferences.fragments();
    // With no proxy URL from the preferences, `connection.proxy` keeps its default. The password
    // is applied only when one was given, and it overrides any password in the URL.
    if (auto proxy = proxyUrl(preferences.proxy())) {
        if (!proxyPassword.isEmpty())
            proxy->setPassword(proxyPassword);
        connection.proxy = *proxy;
    }
    return connection;
}
