#include "figuremodel/StepScene.h"

#include "figuremodel/HiddenPart.h"
#include "solid/Box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace plandor::figure {
namespace {

using Names = std::set<std::string>;

answer::Answer Hexagon() {
    return answer::Solve({{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}}, section::SharedCube(4)});
}

Names HiddenEdges(const StepScene& scene) {
    Names hidden;
    for (std::size_t i = 0; i < scene.edges.size(); ++i)
        if (WhollyHidden(scene.edges[i]))
            hidden.insert(solid::EdgeName(scene.solid, solid::EdgeId{static_cast<int>(i)}));
    return hidden;
}

Names SeenFaces(const StepScene& scene) {
    Names seen;
    for (std::size_t i = 0; i < scene.faceSeen.size(); ++i)
        if (scene.faceSeen[i])
            seen.insert(solid::FaceName(scene.solid, solid::FaceId{static_cast<int>(i)}));
    return seen;
}

// The viewer looks from the front, the right and above: the box of any proportions hides its
// bottom, back and left faces and the three edges where they meet.
struct SolidCase {
    const char* name;
    solid::Solid solid;
};

class SceneOfSolid : public testing::TestWithParam<SolidCase> {};

TEST_P(SceneOfSolid, SeesTheFrontRightAndTopFacesAndHidesTheEdgesAtD) {
    const StepScene scene = BuildScene(Hexagon(), GetParam().solid);
    EXPECT_EQ(SeenFaces(scene), (Names{"ABFE", "BCGF", "EFGH"}));
    EXPECT_EQ(HiddenEdges(scene), (Names{"AD", "CD", "DH"}));
    ASSERT_EQ(scene.edges.size(), 12U);
    // Each edge joins its own vertices: AB runs along the box's first length.
    const section::Point ab = scene.edges[0].to - scene.edges[0].from;
    EXPECT_EQ(ab.x, GetParam().solid.size[0]);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SceneOfSolid,
                         testing::Values(SolidCase{"Cube", solid::Cube(4)},
                                         SolidCase{"Cuboid", solid::Cuboid(6, 4, 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A segment across the cuboid 6:4:3's bottom face, from the left edge's line to the right one's:
// the box stands in front of it from where the way towards the viewer, at (√2/4, √2/4, 1) per
// unit of depth, still meets the box's front (z = 2, two units of depth away), √2/2 left of the
// box, to the right edge; a cube of the bottom's depth would end it a sixth short.
TEST(HiddenPart, TakesTheBoxsOwnSizeOnEachAxis) {
    const solid::Rational down(-3, 2);
    const auto hidden = HiddenPart({-3, down, 0}, {3, down, 0}, {3, 1.5, 2});
    ASSERT_TRUE(hidden.has_value());
    EXPECT_NEAR(hidden->first, -std::numbers::sqrt2 / 2 / 6, 1e-12);
    EXPECT_NEAR(hidden->second, 1, 1e-12);
}

TEST(StepScene, ShowsEachSideFromTheStepThatJoinsItsEnds) {
    // The hexagon's construction joins two given points first and finds the rest.
    const answer::Answer answer = Hexagon();
    const StepScene scene = BuildScene(answer);
    ASSERT_GT(scene.steps, 0U);
    ASSERT_EQ(scene.sides.size(), 6U);
    for (const SceneLine& side : scene.sides) {
        EXPECT_GE(side.shownFrom, 1U);
        EXPECT_LE(side.shownFrom, scene.steps);
    }
    // Every step shows what it draws or finds from its own number on, nothing before.
    for (const SceneLine& line : scene.lines)
        EXPECT_LE(line.shownFrom, scene.steps);
    for (const ScenePoint& point : scene.found)
        EXPECT_TRUE(ShowsAt(point, point.shownFrom) && !ShowsAt(point, point.shownFrom - 1));
}

} // namespace
} // namespace plandor::figure
