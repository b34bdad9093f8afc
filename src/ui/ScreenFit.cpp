// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// How often, and how long after the window is shown, its frame is looked for.
constexpr int framePolls = 100;
constexpr int framePollMs = 50;

// No title bar or border is this thick, at any scale.
constexpr int thickestFrameSide = 96;

// None until the window manager has framed the window. Asked of the window itself: the widget keeps
// what it was told at its last move, which may predate the frame (a frame of 1×1, or none). While the
// window manager reparents a window, Qt may read a frame from the half-made tree (measured under
// openbox: 417 px below a dialog and nothing above), which would shrink the window to nothing.
QMargins frameMargins(const QWidget *window)
{
    const auto *handle = window->windowHandle();
    const auto margins = handle ? handle->frameMargins() : QMargins();
    for (const int side : {margins.left(), margins.top(), margins.right(), margins.bottom()}) {
        if (side < 0 || side > thickestFrameSide)
            return {};
    }
    return margins;
}

// The window it is shown over, when that one is on screen.
const QWidget *shownOver(const QWidget *window)
{
    const auto *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return parent && parent->isVisible() && !parent->isMinimized() ? parent : nullptr;
}

QRect availableArea(const QWidget *window)
{
    const auto *over = shownOver(window);
    return (over ? over->screen() : window->screen())->availableGeometry();
}

} // namespace

QSize roomOnScreen(const QWidget *window)
{
    return availableArea(window).size().shrunkBy(frameMargins(window));
}

ScreenFit::ScreenFit(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ScreenFit::fit(QWidget *window)
{
    if (window->isMaximized() || window->isFullScreen())
        return false;
    const auto room = roomOnScreen(window);
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        window->setMinimumSize(window->minimumSize().boundedTo(room));

    const auto margins = frameMargins(window);
    const auto client = window->geometry();
    auto shown = QRect(client.topLeft(), client.size().boundedTo(room)).marginsAdded(margins);
    // Qt centres a dialog before its frame is known, on a guess; the window manager may put it anywhere.
    if (const auto *over = shownOver(window); over && qobject_cast<QDialog *>(window))
        shown.moveCenter(over->windowHandle()->frameGeometry().center());
    const auto area = availableArea(window);
    shown.moveRight(qMin(shown.right(), area.right()));
    shown.moveBottom(qMin(shown.bottom(), area.bottom()));
    shown.moveLeft(qMax(shown.left(), area.left()));
    shown.moveTop(qMax(shown.top(), area.top()));
    // Placed by its client area: where a move() puts the frame depends on what Qt knew of it then.
    if (shown.marginsRemoved(margins) == client)
        return false;
    window->setGeometry(shown.marginsRemoved(margins));
    return true;
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize &&
        type != QEvent::WindowActivate)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow() ||
        (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
        return false;
    if (type == QEvent::Show) {
        const bool polling = m_unframed.contains(window);
        m_unframed.insert(window, {});
        connect(window, &QObject::destroyed, this, &ScreenFit::forget, Qt::UniqueConnection);
        if (!polling)
            QTimer::singleShot(framePollMs, window, [this, window] { lookForFrame(window); });
    }
    if (m_unframed.contains(window))
        fit(window);
    return false;
}

void ScreenFit::lookForFrame(QWidget *window)
{
    // The frame may come without any event of Qt's: its extents are a property of the window. Done
    // once the frame is known and the window is where it should be with it, the same at two looks in a
    // row: the window manager answers each move or resize later, in order, so what two events in a
    // row show may still be followed by the answer to an older request.
    if (!m_unframed.contains(window))
        return;
    auto &watch = m_unframed[window];
    const bool moved = fit(window);
    const auto margins = frameMargins(window);
    const bool settled =
        !moved && !margins.isNull() && watch.client == window->geometry() && watch.margins == margins;
    watch.client = window->geometry();
    watch.margins = margins;
    // A window manager that draws no frame leaves the window as it is.
    if (settled || ++watch.polls >= framePolls)
        m_unframed.remove(window);
    else
        QTimer::singleShot(framePollMs, window, [this, window] { lookForFrame(window); });
}
