/*
 * Checks two measures of how well a section can be drawn: whether one of its vertices falls too
 * near a corner of the solid, and the flattest angle at which two lines meet on paper. The first
 * runs on sections computed from typed points on a cube of edge 6. The second takes construction
 * steps written by hand, so its angles do not depend on how constructions are built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "figuremodel/SetDocument.h"
#include "solid/Box.h"
#include "support/NamedCase.h"
#include "task/ReadPlace.h"
#include "taskset/Drawable.h"

namespace plandor::taskset {
namespace {

using section::Point;

struct CornerCase : NamedCase {
    std::array<const char*, 3> points;
    // The limit itself is still far enough: on the edge of 6, 1:5 cuts at height 1, exactly a
    // sixth, and is not near, while 1:6 cuts at 6/7 and is. A vertex at a corner is not near it
    // either.
    bool near;
};

// The plane through three points at one height cuts the four upright edges at that height.
const CornerCase kCornerCases[] = {
    {{"SixthOfTheEdge"}, {"K=AE:1:5", "L=BF:1:5", "M=CG:1:5"}, false},
    {{"SeventhOfTheEdge"}, {"K=AE:1:6", "L=BF:1:6", "M=CG:1:6"}, true},
    {{"SeventhFromTheTop"}, {"K=AE:6:1", "L=BF:6:1", "M=CG:6:1"}, true},
    {{"TheCornersThemselves"}, {"K=A", "L=F", "M=H"}, false},
    {{"Midpoints"}, {"K=AB", "L=BC", "M=FG"}, false},
};

class CornerTest : public testing::TestWithParam<CornerCase> {};

TEST_P(CornerTest, NearOnlyInsideASixthOfTheEdge) {
    std::vector<task::GivenPoint> given;
    for (const char* point : GetParam().points)
        given.push_back(*task::ReadGivenPoint(point).Value());
    section::Problem problem;
    problem.solid = section::SharedCube(6);
    task::SetGivenPoints(problem, *task::ThreeGivenPoints(given).Value());
    EXPECT_EQ(NearACorner(section::ComputeSection(problem)), GetParam().near);
}

INSTANTIATE_TEST_SUITE_P(Sections, CornerTest, testing::ValuesIn(kCornerCases), CaseName());

// Face, points and position are fillers; the cases vary the name, by which a meet finds the line,
// and the direction, which sets the angle.
construction::Step LineStep(const std::string& name, const Point& direction) {
    return construction::Join{"ABFE", {"K", "L"}, {name, {0, 0, 0}, direction}};
}

// Each name is a line drawn by an earlier step or an edge of the solid, such as AB.
construction::Step MeetStep(const std::string& first, const std::string& second) {
    return construction::Meet{"ABFE", {first, second}, {"P", {0, 0, 0}}, false};
}

struct MeetingCase : NamedCase {
    std::vector<construction::Step> steps;
    // The smaller angle between the lines as drawn, whichever way they point: (2, 1, 0) meets AB
    // at atan(1/2) = 26.5651° and the upright AE at the remaining 63.4349°. With no meeting it is
    // 90, the largest such angle, so a lower limit is met.
    double degrees;
};

// In the worksheet's projection the front face keeps its shape and the depth goes up at 45°,
// halved: (1, 0, -2) is drawn as (1 + √2/2, √2/2), at 22.5° to AB.
const MeetingCase kMeetingCases[] = {
    {{"NoMeeting"}, {LineStep("KL", {2, 1, 0})}, 90},
    {{"InTheFrontFace"}, {LineStep("KL", {2, 1, 0}), MeetStep("KL", "AB")}, 26.5651},
    {{"UprightEdge"}, {LineStep("KL", {2, 1, 0}), MeetStep("AE", "KL")}, 63.4349},
    {{"InTheBottomFace"}, {LineStep("KL", {1, 0, -2}), MeetStep("KL", "AB")}, 22.5},
    {{"DepthAgainstUpright"}, {MeetStep("AD", "AE")}, 45},
    {{"TheFlattestCounts"},
     {LineStep("KL", {2, 1, 0}), LineStep("p", {-10, 1, 0}), MeetStep("KL", "AB"),
      MeetStep("p", "AB")},
     5.7106},
};

class MeetingTest : public testing::TestWithParam<MeetingCase> {};

TEST_P(MeetingTest, IsTheFlattestAngleAsDrawn) {
    const construction::Constructed construction{{}, GetParam().steps, {}};
    // The tolerance covers the expected degrees being rounded to four decimals.
    EXPECT_NEAR(FlattestMeeting(solid::Cube(2), construction, figure::SetProjection),
                GetParam().degrees, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Constructions, MeetingTest, testing::ValuesIn(kMeetingCases), CaseName());

} // namespace
} // namespace plandor::taskset
