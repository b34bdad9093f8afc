// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A title from the web as every view shows it: one line, no control characters (C0, C1, nor the bidi
// embeddings, overrides and isolates that would reach past it into the rest of the row), runs of
// spaces made one, and at most `maxLength` characters, the last of them an ellipsis.
QString displayTitle(const QString &raw, qsizetype maxLength = 300);

// `text` drawn in its own direction among other text: first strong isolate … pop directional isolate.
QString isolated(const QString &text);

// A path, version, link or time: left to right in a right-to-left sentence too, where "/usr/bin/node"
// would otherwise be drawn "usr/bin/node/" (left-to-right isolate … pop directional isolate).
QString leftToRight(const QString &text);
