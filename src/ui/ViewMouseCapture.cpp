#include "ui/ViewMouseCapture.h"

#include <QMouseEvent>
#include <QWindow>

namespace plandor {

ViewMouseCapture::ViewMouseCapture(QWindow& view) : QObject(&view), view_(view) {
    view.installEventFilter(this);
}

bool ViewMouseCapture::eventFilter(QObject*, QEvent* event) {
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // During another button's grab a left press outside the view arrives here too.
        if (mouse->button() == Qt::LeftButton && Inside(mouse->position()))
            captured_ = true;
        return false;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            captured_ = false;
        return false;
    case QEvent::MouseMove:
        return !captured_ && !Inside(mouse->position());
    default:
        return false;
    }
}

bool ViewMouseCapture::Inside(const QPointF& position) const {
    return QRect(QPoint(), view_.size()).contains(position.toPoint());
}

} // namespace plandor
