#include "feedback/Beep.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

TEST(BeepTest, NestedSoundsAreUndoneInTurn) {
    int outer = 0, inner = 0;
    {
        const ScopedBeepSound first([&] { ++outer; });
        Beep();
        {
            const ScopedBeepSound second([&] { ++inner; });
            Beep();
        }
        Beep();
    }
    Beep(); // the silent default again
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 1);
}

} // namespace
} // namespace plandor
