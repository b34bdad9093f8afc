// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QStringList>

// What is done with the segments that SponsorBlock's users marked in a YouTube video.
struct SponsorBlock
{
    enum class Mode {
        mark,   // each segment becomes a chapter of the file
        remove, // the segments are cut out of the file
        off,
    };

    Mode mode = Mode::mark;
    // yt-dlp's names of the categories acted on (sponsorCategories' names).
    QStringList categories;

    bool operator==(const SponsorBlock &other) const = default;
};

// A category: yt-dlp's name for it and the French key of its label.
struct SponsorCategory
{
    QLatin1StringView name;
    const char *label;
};

// Every category, in the order the preferences show them; all are acted on until the user chooses.
extern const SponsorCategory sponsorCategories[8];
QStringList allSponsorCategories();
