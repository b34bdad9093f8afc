// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// The size `window`'s client area may take on its screen: the available area less the frame (title bar
// and borders) that the window manager reports once the window is shown, none before.
QSize roomOnScreen(const QWidget *window);

// Keeps the application's windows on their screen, frame included. Each window is fitted when it is
// shown, and again once the window manager has framed it: made smaller where it does not fit (its
// minimum size too), a dialog centred over its parent, then moved inside the screen's available area.
// After that the window is the user's to move. One for the application, installed on it.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    explicit ScreenFit(QObject *parent = nullptr);

    // What a window is given when it is shown and when its frame comes; true when it was moved or made
    // smaller.
    static bool fit(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookForFrame(QWidget *window);
    void forget(QObject *window) { m_unframed.remove(window); }

    struct Watch
    {
        // Times the frame was looked for since the window was shown.
        int polls = 0;
        // What was seen the last time.
        QRect client;
        QMargins margins;
    };
    // Shown and not yet settled in its frame.
    QHash<QObject *, Watch> m_unframed;
};
