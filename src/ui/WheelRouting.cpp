#include "ui/WheelRouting.h"

#include "feedback/ErrorBox.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace plandor {

namespace {

// The rotation of a turn of the wheel; none for a sideways tilt, which is no turn. While Alt
// is held the toolkit hands a turn over as a sideways one, so it is turned back first.
std::optional<int> WheelTurn(const QWheelEvent& event) {
    QPoint angle = event.angleDelta();
    if (event.modifiers() & Qt::AltModifier)
        angle = angle.transposed();
    if (angle.y() == 0 && angle.x() != 0)
        return std::nullopt;
    return angle.y();
}

} // namespace

WheelRouting::WheelRouting(QWidget& window, QWindow& view, Handler onWheel)
    : QObject(&window), window_(window), view_(view), onWheel_(std::move(onWheel)) {
    // Application-wide, because a wheel event goes first to whatever is under the pointer.
    QCoreApplication::instance()->installEventFilter(this);
}

bool WheelRouting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !IsOverWindow(watched))
        return false;
    if (const std::optional<int> turn = WheelTurn(*static_cast<QWheelEvent*>(event)))
        RunHandler([&] { onWheel_(*turn); });
    return true;
}

bool WheelRouting::IsOverWindow(const QObject* receiver) const {
    if (receiver == &view_)
        return true;
    // Not the window's own native window: it passes the event on to the control under the
    // pointer, which is where it is caught.
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    return widget && widget->window() == &window_;
}

} // namespace plandor
