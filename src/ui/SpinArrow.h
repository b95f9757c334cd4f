#pragma once

#include "input/ArrowRepeat.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace plandor {

// One of a field's two arrows: a small picture that steps the field on a click and repeats
// while held. It never takes the keyboard focus.
class SpinArrow : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Up, Down };

    // onPress runs when the left button goes down on the arrow, onStep for every step.
    SpinArrow(Direction direction, std::function<void()> onPress, std::function<void()> onStep,
              QWidget* parent);

    bool IsPressed() const { return repeat_.IsPressed(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Timer : public RepeatTimer {
    public:
        QTimer timer;
        void Start(int intervalMs) override { timer.start(intervalMs); }
        void Stop() override { timer.stop(); }
    };

    void TimerFired();

    Direction direction_;
    std::function<void()> onPress_;
    Timer timer_;
    ArrowRepeat repeat_;
};

} // namespace plandor
