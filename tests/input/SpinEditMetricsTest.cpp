#include "input/SpinEditMetrics.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

TEST(SpinEditLayout, ArrowsSitInsideTheBorderAtTheTopRightOfAMainWindowField) {
    const SpinEditLayout layout = LayOutSpinEdit(81, 22);
    // Inner area x 61, 15 wide, 17 high: the upper half rounded down, the lower the rest
    // plus one row of overlap.
    EXPECT_EQ(layout.upperArrow, (PixelRect{63, 2, 15, 8}));
    EXPECT_EQ(layout.lowerArrow, (PixelRect{63, 9, 15, 10}));
    EXPECT_EQ(layout.text, (PixelRect{2, 2, 60, 18}));
}

TEST(SpinEditLayout, TheTextEndsLeftOfTheArrowsAtAnySize) {
    for (const auto& [width, height] : {std::pair{81, 22}, {40, 30}, {200, 23}}) {
        const SpinEditLayout layout = LayOutSpinEdit(width, height);
        EXPECT_LT(layout.text.left + layout.text.width, layout.upperArrow.left) << width;
        EXPECT_EQ(layout.upperArrow.height + layout.lowerArrow.height, height - 5 + 1) << height;
        EXPECT_EQ(layout.lowerArrow.top + layout.lowerArrow.height, 2 + height - 5) << height;
    }
}

TEST(MinimumFieldHeight, IsTwentyTwoForTheWindowFont) {
    // 13-pixel text, 16-pixel system font, 1-pixel thin border: 13 + 3 + 4 + 2.
    EXPECT_EQ(MinimumFieldHeight(13, 16, 1), 22);
    // The quarter comes from the smaller of the two heights, rounded down.
    EXPECT_EQ(MinimumFieldHeight(20, 11, 1), 20 + 2 + 4 + 2);
    EXPECT_EQ(MinimumFieldHeight(13, 16, 2), 26);
}

} // namespace
} // namespace plandor
