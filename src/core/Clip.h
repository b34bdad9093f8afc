// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// The part of a video a job keeps, in whole milliseconds so that a time read back is the very time
// written. Fast cuts at the keyframes around the range (a copy, a little longer than asked); precise
// re-encodes so that the file starts and ends at the exact times.
struct Clip
{
    qint64 start = 0;
    qint64 end = 0;
    bool precise = false;

    bool operator==(const Clip &other) const = default;
};

// The exact cut of a precise clip, made on this computer: yt-dlp fetches the range the fast way, from the
// keyframe before its start (far fewer bytes than a cut encoded while it downloads), and the cut then
// drops `lead` seconds and keeps `length`.
struct PreciseCut
{
    double lead = 0;
    double length = 0;
};

// The longest time a field takes: far beyond any video, far below what a qint64 of milliseconds holds.
inline constexpr qint64 longestTime = qint64(1000) * 3600 * 24 * 366;

// What is wrong with a time as typed.
enum class TimeError {
    empty,
    malformed, // not "h:mm:ss", "m:ss" or seconds, with an optional fraction of a second
    tooLong,   // past longestTime
};

struct ParsedTime
{
    qint64 milliseconds = 0;
    std::optional<TimeError> error;
};

// Reads "1:02:10", "62:10", "3730", with an optional fraction of the seconds ("10.5" or "10,5", up to
// milliseconds). Digits of any script count (a keyboard set to Arabic types "١:٠٢"); the minutes and
// seconds after a colon are below 60 and two digits long.
ParsedTime parseTime(QStringView text);

// What is wrong with a range for a video of `duration` milliseconds (0 when unknown).
enum class ClipError {
    endBeforeStart, // the end is not after the start
    pastDuration,   // the end is past the video's end
};
std::optional<ClipError> clipError(const Clip &clip, qint64 duration);

// "1:02:10", "2:05", "0:10.5": how the row and the dialog show a time; always left to right.
QString displayTime(qint64 milliseconds);
// "1h02m10", "2m05", "0m10.5": how a file name says a time, without a character a file name or an
// output template of yt-dlp treats apart.
QString fileTime(qint64 milliseconds);
// The range as yt-dlp's --download-sections takes it: "*10-30.5" in seconds.
QString sectionText(const Clip &clip);

// The one-line form the queue file keeps ("10000-30500/precise"), and back: nothing for another form.
QString textOfClip(const Clip &clip);
std::optional<Clip> clipOfText(QStringView text);
