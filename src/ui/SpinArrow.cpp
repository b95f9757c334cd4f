#include "ui/SpinArrow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace plandor {

SpinArrow::SpinArrow(Direction direction, std::function<void()> onPress,
                     std::function<void()> onStep, QWidget* parent)
    : QWidget(parent), direction_(direction), onPress_(std::move(onPress)),
      repeat_(timer_, std::move(onStep)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // A coarse timer may fire 5% late, which over a hold adds up to a lost step.
    timer_.timer.setTimerType(Qt::PreciseTimer);
    connect(&timer_.timer, &QTimer::timeout, this, &SpinArrow::TimerFired);
}

void SpinArrow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    repeat_.Press();
    update();
    onPress_();
}

void SpinArrow::mouseMoveEvent(QMouseEvent* event) {
    const bool wasPressed = repeat_.IsPressed();
    repeat_.PointerMoved(rect().contains(event->position().toPoint()));
    if (repeat_.IsPressed() != wasPressed)
        update();
}

void SpinArrow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    update();
    repeat_.Release(rect().contains(event->position().toPoint()));
}

void SpinArrow::TimerFired() {
    // A modal window, or a release that never reached us, ends the hold: no more steps.
    if (QApplication::activeModalWidget() || !(QApplication::mouseButtons() & Qt::LeftButton)) {
        repeat_.Cancel();
        update();
        return;
    }
    repeat_.TimerFired();
}

void SpinArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pressed = repeat_.IsPressed();
    qDrawWinButton(&painter, rect(), palette(), pressed, &palette().brush(QPalette::Button));

    // A triangle of three rows, 5 pixels wide at its base, centred; pressed, it sinks by one.
    const int shift = pressed ? 1 : 0;
    const int centre = width() / 2 + shift;
    const int top = (height() - 3) / 2 + shift;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (int row = 0; row < 3; ++row) {
        const int half = direction_ == Direction::Up ? row : 2 - row;
        painter.drawLine(centre - half, top + row, centre + half, top + row);
    }
}

} // namespace plandor
