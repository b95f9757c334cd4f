#include "ui/OuterSize.h"

#include <QEvent>
#include <QWidget>

namespace plandor {

OuterSize::OuterSize(QWidget& window, QSize outer)
    : QObject(&window), window_(window), outer_(outer) {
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
