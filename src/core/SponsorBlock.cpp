// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SponsorBlock.h"

#include <QtGlobal>

// The labels are only marked for translation with QT_TRID_NOOP, so each stays its untranslated key
// here and is translated wherever it is shown.
const SponsorCategory sponsorCategories[8] = {
    {QLatin1StringView("sponsor"), QT_TRID_NOOP("Sponsor")},
    {QLatin1StringView("selfpromo"), QT_TRID_NOOP("Auto-promotion")},
    {QLatin1StringView("interaction"), QT_TRID_NOOP("Rappel d’interaction")},
    {QLatin1StringView("intro"), QT_TRID_NOOP("Intro")},
    {QLatin1StringView("outro"), QT_TRID_NOOP("Outro")},
    {QLatin1StringView("preview"), QT_TRID_NOOP("Aperçu")},
    {QLatin1StringView("music_offtopic"), QT_TRID_NOOP("Musique hors sujet")},
    {QLatin1StringView("filler"), QT_TRID_NOOP("Remplissage")},
};

QStringList allSponsorCategories()
{
    QStringList names;
    // Names are collected in table order, so the list starts with "sponsor" and ends with
    // "filler", one entry per category.
    for (const auto &category : sponsorCategories)
        names << category.name;
    return names;
}
