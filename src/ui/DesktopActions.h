// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// What the window asks of the desktop, replaceable so that tests never open a browser, a file manager or
// a modal dialog.
struct DesktopActions
{
    // Opens a folder or a web page with the desktop's handler; the outcome is ignored.
    std::function<bool(const QUrl &url)> openUrl;
    // A modal chooser of folders only; an empty text when the user cancelled.
    std::function<QString(QWidget *parent, const QString &start)> chooseFolder;
    // Shows a file (or folder) selected in the file manager; the outcome is ignored.
    std::function<void(const QString &path)> showFile;
    // A desktop notification; `clicked` is called when the user clicks it. May be left empty.
    std::function<void(const QString &summary, const QString &body, std::function<void()> clicked)> notify;
    // A modal chooser of one file to import links from; an empty text when the user cancelled.
    std::function<QString(QWidget *parent)> chooseLinkFile;

    static DesktopActions system();
};
