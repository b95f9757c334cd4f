#include <gtest/gtest.h>

#include "section/Cube.h"
#include "solid/Box.h"
#include "taskset/Level.h"

namespace {

using namespace plandor;
using construction::Constructed;
using construction::Meet;
using exact::Rational;
using taskset::Level;
using taskset::LevelOf;

// A construction with `vertices` meets that are section vertices and `auxiliary` that are not,
// besides a join for them to lie on.
Constructed WithMeets(int vertices, int auxiliary, bool auxiliaryPlane = false) {
    Constructed built;
    built.steps.push_back(construction::Join{"ABFE", {"K", "L"}, {"KL", {}, {}}});
    for (int i = 0; i < vertices + auxiliary; ++i) {
        Meet meet{"ABFE", {"KL", "AB"}, {"P", {}}, i < vertices};
        built.steps.push_back(meet);
    }
    if (auxiliaryPlane)
        built.auxiliaryPlanes.push_back({"α", {"K", "L", "L'", "K'"}});
    return built;
}

TEST(LevelTest, CountsAuxiliaryPointsAndPlanes) {
    const struct {
        const char* name;
        construction::Construction construction;
        std::optional<Level> level;
    } cases[] = {
        {"vertices only", WithMeets(4, 0), Level::Basic},
        {"one auxiliary point", WithMeets(3, 1), Level::Auxiliary},
        {"two auxiliary points", WithMeets(5, 2), Level::Auxiliary},
        {"three auxiliary points", WithMeets(6, 3), Level::Auxiliary},
        {"an auxiliary plane", WithMeets(4, 0, true), Level::Advanced},
        {"a face: no steps", Constructed{}, std::nullopt},
        {"no construction", construction::NotConstructible{}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelOf(c.construction), c.level);
    }
}

// As a teacher grades them: a corner cut off by joins, a pentagon needing an auxiliary point.
TEST(LevelTest, TextbookTasks) {
    const auto at = [](char from, char to, const Rational& t) {
        const section::Point a = section::CubeVertex(from - 'A', 12);
        const section::Point b = section::CubeVertex(to - 'A', 12);
        return section::Point{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
    };
    const Rational half(1, 2);
    const struct {
        const char* name;
        std::array<construction::NamedPoint, 3> given;
        Level level;
    } cases[] = {
        {"triangle at A",
         {{{"K", at('A', 'E', {1, 3})}, {"L", at('A', 'B', half)}, {"M", at('A', 'D', half)}}},
         Level::Basic},
        {"pentagon",
         {{{"K", at('A', 'B', half)}, {"L", at('A', 'D', half)}, {"M", at('C', 'G', {2, 3})}}},
         Level::Auxiliary},
        // KL through the inside is parallel to AE: the side in ABFE follows it, no plane needed.
        {"KL parallel to AE",
         {{{"K", section::Point{3, -6, 3}},
           {"L", section::Point{3, 6, 3}},
           {"M", section::Point{-3, -3, 6}}}},
         Level::Basic},
        {"three points in faces sharing no plane",
         {{{"K", section::Point{-3, -2, 6}},
           {"L", section::Point{6, 3, 0}},
           {"M", section::Point{-2, 6, -3}}}},
         Level::Advanced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelOf(construction::BuildConstruction(c.given, solid::Cube(12))), c.level);
    }
}

} // namespace
