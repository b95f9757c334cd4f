#pragma once

#include <functional>

namespace plandor {

// The timer behind a held arrow. Start (re)starts it to fire every intervalMs until Stop.
class RepeatTimer {
public:
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;

protected:
    ~RepeatTimer() = default;
};

// When a field's arrow steps: a press starts the timer at 400 ms; each firing sets it to
// 100 ms and steps if the button is still held with the pointer on the arrow; a release over
// the arrow steps once more. So a click steps once and holding repeats.
class ArrowRepeat {
public:
    static constexpr int kFirstDelayMs = 400;
    static constexpr int kRepeatMs = 100;

    ArrowRepeat(RepeatTimer& timer, std::function<void()> step);

    void Press();
    void PointerMoved(bool onArrow);
    void Release(bool onArrow);
    void TimerFired();
    // The hold ends without a step, as when another window takes the mouse away.
    void Cancel();

    // Shown pressed: the button is held with the pointer on the arrow.
    bool IsPressed() const { return held_ && onArrow_; }

private:
    RepeatTimer& timer_;
    std::function<void()> step_;
    bool held_ = false;
    bool onArrow_ = false;
};

} // namespace plandor
