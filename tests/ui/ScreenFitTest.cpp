#include "ui/ScreenFit.h"
#include "support/RectPrinter.h"

#include <gtest/gtest.h>

#include <string>

namespace plandor {
namespace {

// The main window's outer frame where it is kept.
constexpr QRect kStored(192, 114, 1088, 750);

struct ScreenCase {
    const char* name;
    QRect available;
    QRect frame;
};

class ScreenFitTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenFitTest, PlacesTheFrameInsideTheAvailableArea) {
    const ScreenCase& c = GetParam();
    const QRect placed = FitOnScreen(kStored, c.available);
    EXPECT_EQ(placed, c.frame);
    if (!c.available.isEmpty()) {
        EXPECT_TRUE(c.available.contains(placed));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitTest,
    testing::Values(
        // Room to spare, and room to the pixel: the kept place and size.
        ScreenCase{"FitsAsIs", QRect(0, 0, 1920, 1080), kStored},
        ScreenCase{"FitsExactly", QRect(0, 0, 1280, 864), kStored},
        // A projector: narrower and lower than the frame, which fills it.
        ScreenCase{"Projector1024x768", QRect(0, 0, 1024, 768), QRect(0, 18, 1024, 750)},
        // A laptop: wide enough, so only the top moves up.
        ScreenCase{"Laptop1366x768", QRect(0, 0, 1366, 768), QRect(192, 18, 1088, 750)},
        // A taskbar along the bottom and a panel on the left take their strips.
        ScreenCase{"TaskbarBelow", QRect(0, 0, 1366, 728), QRect(192, 0, 1088, 728)},
        ScreenCase{"PanelOnTheLeft", QRect(250, 0, 1030, 1024), QRect(250, 114, 1030, 750)},
        // A second screen to the right of a first: the frame comes over onto it.
        ScreenCase{"ScreenToTheRight", QRect(1920, 0, 1024, 768), QRect(1920, 18, 1024, 750)},
        ScreenCase{"Tiny", QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)},
        ScreenCase{"NoAreaKnown", QRect(), kStored}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plandor
