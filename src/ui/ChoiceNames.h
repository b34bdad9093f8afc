// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/VideoJob.h"

#include <utility>

// The choices of how subtitles come and what becomes of chapters, each with its name (a translation
// key), in the order the pickers show them: Préférences and a job's own formats offer the same.
inline constexpr std::pair<SubtitleMode, const char *> subtitleModeNames[] = {
    {SubtitleMode::embed, QT_TRID_NOOP("Intégrer à la vidéo")},
    {SubtitleMode::beside, QT_TRID_NOOP("Fichier à côté (SRT)")},
    {SubtitleMode::only, QT_TRID_NOOP("Sous-titres seulement")},
};

inline constexpr std::pair<ChapterHandling, const char *> chapterHandlingNames[] = {
    {ChapterHandling::embed, QT_TRID_NOOP("Intégrer (par défaut)")},
    {ChapterHandling::split, QT_TRID_NOOP("Un fichier par chapitre")},
    {ChapterHandling::ignore, QT_TRID_NOOP("Ignorer")},
};
