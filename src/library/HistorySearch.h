// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/HistoryEntry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// `text` as the history search compares it: decomposed, without its combining marks, case folded, so that
// "Éte" finds "ete" and "ÉTÉ".
QString foldedForSearch(QStringView text);

// What the search looks in for one entry (title, channel, link, file name), folded once.
QString searchKey(const HistoryEntry &entry);

// The indexes of the `keys` that hold every word of `search` (folded here), in the order given; all of
// them when `search` has no word.
QList<qsizetype> matchingKeys(const QStringList &keys, const QString &search);
