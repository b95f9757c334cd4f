#include "ui/OuterSize.h"

#include "ui/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace plandor {

namespace {

// The available area of the screen the rectangle opens on; none when there is no screen.
QRect AvailableArea(const QRect& outer) {
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect Placed(QWidget& window, const QRect& outer) {
    const QRect placed = FitOnScreen(outer, AvailableArea(outer));
    // A window's position is its frame's; its size is the client area's, fitted below.
    window.move(placed.topLeft());
    window.resize(placed.size());
    return placed;
}

} // namespace

OuterSize::OuterSize(QWidget& window, const QRect& outer)
    : QObject(&window), window_(window), outer_(Placed(window, outer).size()) {
    window.installEventFilter(this);
}

bool OuterSize::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        Fit();
        break;
    default:
        break;
    }
    return false;
}

void OuterSize::Fit() {
    if (window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize frame = window_.frameSize() - window_.size();
    if (frame == fittedFrame_)
        return;
    const bool chosenByUser = window_.size() != outer_ - fittedFrame_;
    fittedFrame_ = frame;
    if (!chosenByUser)
        window_.resize(outer_ - frame);
}

} // namespace plandor
