#include "input/ArrowRepeat.h"

#include <utility>

namespace plandor {

ArrowRepeat::ArrowRepeat(RepeatTimer& timer, std::function<void()> step)
    : timer_(timer), step_(std::move(step)) {}

void ArrowRepeat::Press() {
    held_ = true;
    onArrow_ = true;
    timer_.Start(kFirstDelayMs);
}

void ArrowRepeat::PointerMoved(bool onArrow) {
    onArrow_ = onArrow;
}

void ArrowRepeat::Release(bool onArrow) {
    const bool step = held_ && onArrow;
    held_ = false;
    timer_.Stop();
    if (step)
        step_();
}

void ArrowRepeat::TimerFired() {
    if (!held_)
        return;
    timer_.Start(kRepeatMs);
    if (onArrow_)
        step_();
}

void ArrowRepeat::Cancel() {
    held_ = false;
    timer_.Stop();
}

} // namespace plandor
