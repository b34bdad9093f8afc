// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What one start of the program was asked for on its command line. Everything that is not an option is a
// link, handed to the window as if it had been pasted there.
struct StartRequest
{
    enum class Action {
        open,               // open the window (or hand `links` to the one already open)
        print,              // write `text` on standard output and end with status 0
        fail,               // write `text` on standard error and end with status 2
        checkSubscriptions, // run the due subscription checks and their downloads without a window
    };
    Action action = Action::open;
    QStringList links;
    QString text;
};

// `arguments` as the program received them, its own name first. Reads no file beyond the language
// preference that the texts are translated with.
// What a start that checks subscriptions hands to the window already open, in place of links.
inline const QString checkSubscriptionsRequest = QStringLiteral("lumatrek:check-subscriptions");

StartRequest parseStartArguments(const QStringList &arguments, const QString &version);
