/*
 * Checks how ChooseSurfaceFormat picks a pixel format. It passes a request to a callback, looks
 * through the formats offered in return, and moves on to the next, looser request when none will
 * do. The table answers each request with the same list, while the last test builds its answer
 * from the request. Both record the requests made, so the tests also see when the search stops.
 */
#include "render/SurfaceFormat.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plandor {
namespace {

// The remaining fields keep their defaults, which the chooser accepts as double-buffered RGBA.
PixelFormat Format(int color, int depth, int samples = 0) {
    PixelFormat f;
    f.colorBits = color;
    f.depthBits = depth;
    f.samples = samples;
    return f;
}

PixelFormat SingleBuffered() {
    PixelFormat f;
    f.doubleBuffer = false;
    return f;
}

PixelFormat ColourIndex() {
    PixelFormat f;
    f.rgba = false;
    return f;
}

// An empty expected value means that every request fails. The index counts positions in the
// offered list, including the formats passed over.
struct ChoiceCase : NamedCase {
    std::vector<PixelFormat> offered;
    std::optional<SurfaceChoice> expected;
};

struct SurfaceFormatTest : testing::TestWithParam<ChoiceCase> {};

TEST_P(SurfaceFormatTest, ChoosesByTheRequestAndItsRelaxations) {
    const ChoiceCase& c = GetParam();
    std::vector<SurfaceRequest> tried;
    const auto choice = ChooseSurfaceFormat([&](const SurfaceRequest& request) {
        tried.push_back(request);
        return c.offered;
    });
    ASSERT_EQ(choice.has_value(), c.expected.has_value());
    if (choice) {
        EXPECT_EQ(choice->request, c.expected->request);
        EXPECT_EQ(choice->index, c.expected->index);
        // The request that succeeds must be the last one made: the search stops there.
        EXPECT_EQ(tried.back(), c.expected->request);
    } else {
        // Giving up is allowed only after the whole list of requests has been tried.
        EXPECT_EQ(tried.size(), kSurfaceRequests.size());
    }
}

// A depth of 16 fails the request {24, 24} and meets {24, 16}, so that relaxed request is the one
// reported. Of three equal sizes with 4, 0 and 0 samples, index 1 wins: the first without
// multisampling. When all are multisampled, the first is taken.
INSTANTIATE_TEST_SUITE_P(
    Table, SurfaceFormatTest,
    testing::Values(ChoiceCase{"exactMatch", {Format(24, 24)}, SurfaceChoice{{24, 24}, 0}},
                    ChoiceCase{
                        "largerSizesMeetTheRequest", {Format(32, 32)}, SurfaceChoice{{24, 24}, 0}},
                    ChoiceCase{"skipsSingleBufferedAndColourIndex",
                               {SingleBuffered(), ColourIndex(), Format(24, 24)},
                               SurfaceChoice{{24, 24}, 2}},
                    ChoiceCase{"firstWithoutMultisampling",
                               {Format(24, 24, 4), Format(24, 24, 0), Format(24, 24, 0)},
                               SurfaceChoice{{24, 24}, 1}},
                    ChoiceCase{"onlyMultisampledIsStillTaken",
                               {Format(24, 24, 4), Format(24, 24, 8)},
                               SurfaceChoice{{24, 24}, 0}},
                    ChoiceCase{"depth16", {Format(24, 16)}, SurfaceChoice{{24, 16}, 0}},
                    ChoiceCase{"colour16Too", {Format(16, 16)}, SurfaceChoice{{16, 16}, 0}},
                    ChoiceCase{"colour15IsRefused", {Format(15, 24)}, std::nullopt},
                    ChoiceCase{"nothingOffered", {}, std::nullopt}),
    CaseName());

TEST(SurfaceRequestTest, ASystemThatBuildsWhatIsAskedIsTriedStepByStep) {
    // Like Qt: one format per request, the sizes asked for, but depth buffers of 16 bits only.
    std::vector<SurfaceRequest> tried;
    const auto choice = ChooseSurfaceFormat([&](const SurfaceRequest& request) {
        tried.push_back(request);
        // For {24, 24} this offers a depth of min(24, 16) = 16, which is too small. The second
        // request, {24, 16}, gets exactly what it asks for, hence two tries.
        return std::vector<PixelFormat>{Format(request.colorBits, std::min(request.depthBits, 16))};
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->request, (SurfaceRequest{24, 16}));
    EXPECT_EQ(tried.size(), 2u);
}

} // namespace
} // namespace plandor
