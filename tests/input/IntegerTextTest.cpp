#include "input/IntegerText.h"

#include <gtest/gtest.h>

#include <limits>

namespace plandor {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Bounds, EqualBoundsMeanNoBounds) {
    EXPECT_EQ(ApplyBounds(kMin, 0, 0), kMin);
    EXPECT_EQ(ApplyBounds(kMax, 0, 0), kMax);
}

TEST(Bounds, ClampToTheBounds) {
    EXPECT_EQ(ApplyBounds(5000, 1, 1000), 1000);
    EXPECT_EQ(ApplyBounds(0, 1, 1000), 1);
    EXPECT_EQ(ApplyBounds(50, 1, 1000), 50);
    // Lower bound first: with min above max the result is min.
    EXPECT_EQ(ApplyBounds(-5, 10, 3), 10);
}

TEST(Bounds, OutOfBoundsOnlyWhenTheRuleWouldChangeTheValue) {
    EXPECT_TRUE(IsOutOfBounds(5000, 1, 1000));
    EXPECT_TRUE(IsOutOfBounds(0, 1, 1000));
    EXPECT_FALSE(IsOutOfBounds(1000, 1, 1000));
    EXPECT_FALSE(IsOutOfBounds(1, 1, 1000));
    EXPECT_FALSE(IsOutOfBounds(kMin, 0, 0));
}

TEST(Step, WrapsInTwosComplement) {
    EXPECT_EQ(Step(kMax, 1, true), kMin);
    EXPECT_EQ(Step(kMin, 1, false), kMax);
    EXPECT_EQ(Step(4, 3, false), 1);
    EXPECT_EQ(Step(kMax, kMax, true), -2);
    EXPECT_EQ(Step(0, kMin, false), kMin);
}

} // namespace
} // namespace plandor
