#include "app/DisplayChoice.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

struct ChoiceCase {
    const char* name;
    PlatformSettings settings;
    std::optional<std::string> display;
};

class XDisplayToOpenTable : public testing::TestWithParam<ChoiceCase> {};

TEST_P(XDisplayToOpenTable, TriesXOnlyWhereTheToolkitWillUseIt) {
    EXPECT_EQ(XDisplayToOpen(GetParam().settings), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, XDisplayToOpenTable,
    testing::Values(
        ChoiceCase{"DisplaySet", {{}, {}, ":0", {}}, ":0"},
        ChoiceCase{"DisplayUnset", {{}, {}, {}, {}}, ""},
        ChoiceCase{"X11Session", {{}, "x11", ":1", {}}, ":1"},
        ChoiceCase{"WaylandSession", {{}, "wayland", ":1", {}}, std::nullopt},
        ChoiceCase{"XcbNamed", {"xcb", "wayland", ":2", {}}, ":2"},
        ChoiceCase{"XcbWithOptions", {"xcb:nograb", {}, ":2", {}}, ":2"},
        ChoiceCase{"EmptyPlatformIsTheDefault", {"", {}, ":3", {}}, ":3"},
        ChoiceCase{"WaylandNamed", {"wayland", {}, {}, {}}, std::nullopt},
        ChoiceCase{"Offscreen", {"offscreen", {}, {}, {}}, std::nullopt},
        ChoiceCase{"FallbackList", {"wayland;xcb", {}, ":0", {}}, std::nullopt},
        // The toolkit's options, read as the argument reader reads them.
        ChoiceCase{"PlatformArgument", {{}, {}, {}, {"-platform", "vnc"}}, std::nullopt},
        ChoiceCase{"PlatformTwoDashes", {{}, {}, {}, {"--platform", "offscreen"}}, std::nullopt},
        ChoiceCase{"PlatformInline", {{}, {}, {}, {"-platform=offscreen"}}, std::nullopt},
        ChoiceCase{"PlatformTwoDashesInline", {{}, {}, {}, {"--platform=offscreen"}}, std::nullopt},
        ChoiceCase{"PlatformArgumentXcb", {{}, {}, ":1", {"-platform", "xcb"}}, ":1"},
        ChoiceCase{"PlatformArgumentOverVariable",
                   {"offscreen", {}, {}, {"--platform", "xcb:nograb"}},
                   ""},
        ChoiceCase{"PlatformArgumentOverXcbVariable",
                   {"xcb", {}, ":1", {"--platform=offscreen"}},
                   std::nullopt},
        ChoiceCase{"LastPlatformArgument",
                   {{}, {}, {}, {"-platform", "xcb", "-platform", "offscreen"}},
                   std::nullopt},
        ChoiceCase{"EmptyPlatformArgument", {{}, {}, ":1", {"-platform="}}, std::nullopt},
        ChoiceCase{"PlatformAsAnotherOptionsValue",
                   {{}, {}, {}, {"-qwindowtitle", "-platform", "offscreen"}},
                   ""},
        ChoiceCase{"DisplayArgument", {{}, {}, {}, {"-display", ":5"}}, ":5"},
        ChoiceCase{"DisplayArgumentOverVariable", {{}, {}, ":0", {"--display", ":5"}}, ":5"},
        ChoiceCase{"DisplayInline", {{}, {}, {}, {"-display=:5"}}, ":5"},
        ChoiceCase{"DisplayTwoDashesInline", {{}, {}, ":0", {"--display=:5"}}, ":5"},
        ChoiceCase{"EmptyDisplayArgumentMeansVariable", {{}, {}, ":0", {"-display", ""}}, ":0"},
        ChoiceCase{"DisplayArgumentOnAnotherPlatform",
                   {{}, {}, {}, {"-platform", "offscreen", "-display", ":5"}},
                   std::nullopt},
        ChoiceCase{"DisplayArgumentInWaylandSession",
                   {{}, "wayland", {}, {"-display", ":5"}},
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoDisplayMessage, NamesTheDisplay) {
    EXPECT_EQ(NoDisplayMessage(":99"), "plandor: nedá sa otvoriť displej \":99\".");
}

TEST(NoDisplayMessage, SaysWhenNoDisplayIsSet) {
    EXPECT_EQ(NoDisplayMessage(""),
              "plandor: nedá sa otvoriť displej, premenná DISPLAY nie je nastavená.");
}

} // namespace
} // namespace plandor
