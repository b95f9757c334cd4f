#include "input/ArrowRepeat.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace plandor {
namespace {

// A timer on a clock of our own: Advance fires it at exactly its due times.
class FakeTimer : public RepeatTimer {
public:
    std::function<void()> onFire;
    int now = 0;
    std::optional<int> due;

    void Start(int intervalMs) override {
        interval_ = intervalMs;
        due = now + intervalMs;
    }
    void Stop() override { due.reset(); }
    void AdvanceTo(int time) {
        while (due && *due <= time) {
            now = *due;
            due = now + interval_;
            onFire();
        }
        now = time;
    }

private:
    int interval_ = 0;
};

struct ArrowRepeatTest : testing::Test {
    FakeTimer timer;
    std::vector<int> steps; // the clock at each step
    ArrowRepeat repeat{timer, [this] { steps.push_back(timer.now); }};
    ArrowRepeatTest() {
        timer.onFire = [this] { repeat.TimerFired(); };
    }
};

TEST_F(ArrowRepeatTest, AClickStepsOnceOnRelease) {
    repeat.Press();
    EXPECT_TRUE(repeat.IsPressed());
    timer.AdvanceTo(50);
    EXPECT_TRUE(steps.empty());
    repeat.Release(true);
    EXPECT_EQ(steps, (std::vector<int>{50}));
    EXPECT_FALSE(repeat.IsPressed());
    EXPECT_FALSE(timer.due);
}

TEST_F(ArrowRepeatTest, HeldFor1050MsGivesEightSteps) {
    repeat.Press();
    timer.AdvanceTo(1050);
    repeat.Release(true);
    EXPECT_EQ(steps, (std::vector<int>{400, 500, 600, 700, 800, 900, 1000, 1050}));
    EXPECT_FALSE(timer.due);
}

TEST_F(ArrowRepeatTest, LeavingTheArrowPausesAndComingBackResumes) {
    repeat.Press();
    timer.AdvanceTo(450);
    repeat.PointerMoved(false);
    EXPECT_FALSE(repeat.IsPressed());
    timer.AdvanceTo(650);
    EXPECT_EQ(timer.due, 700); // the timer runs on meanwhile
    repeat.PointerMoved(true);
    EXPECT_TRUE(repeat.IsPressed());
    timer.AdvanceTo(750);
    repeat.Release(true);
    EXPECT_EQ(steps, (std::vector<int>{400, 700, 750}));
}

TEST_F(ArrowRepeatTest, ReleaseOffTheArrowGivesNoLastStepAndStopsTheTimer) {
    repeat.Press();
    timer.AdvanceTo(520);
    repeat.PointerMoved(false);
    repeat.Release(false);
    timer.AdvanceTo(2000);
    EXPECT_EQ(steps, (std::vector<int>{400, 500}));
    EXPECT_FALSE(timer.due);
}

TEST_F(ArrowRepeatTest, ACancelledHoldStepsNoMore) {
    repeat.Press();
    timer.AdvanceTo(400);
    repeat.Cancel();
    EXPECT_FALSE(repeat.IsPressed());
    EXPECT_FALSE(timer.due);
    repeat.Release(true);
    EXPECT_EQ(steps, (std::vector<int>{400}));
}

} // namespace
} // namespace plandor
