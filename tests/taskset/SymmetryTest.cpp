#include <gtest/gtest.h>

#include "solid/Box.h"
#include "taskset/AxisMaps.h"
#include "taskset/Symmetry.h"

namespace {

using namespace plandor;
using exact::Rational;
using solid::Point;
using taskset::SymmetryKey;

// The point t of the way from one vertex of the solid to another.
Point At(const solid::Solid& solid, char from, char to, const Rational& t) {
    const Point& a = solid::Position(solid, *solid::FindVertex(solid, from));
    const Point& b = solid::Position(solid, *solid::FindVertex(solid, to));
    return a + t * (b - a);
}

TEST(SymmetryTest, SameTaskUpToTheCubesSymmetries) {
    // K, L, M at the midpoints of AB, AD and a third of the way up CG, on the cube of edge 12.
    const solid::Solid cube = solid::Cube(12);
    const std::array<Point, 3> task{{{0, -6, 6}, {-6, -6, 0}, {6, -2, -6}}};
    const struct {
        const char* name;
        std::array<Point, 3> other;
        bool same;
    } cases[] = {
        {"the names swapped", {{task[2], task[0], task[1]}}, true},
        {"its mirror image in x = 0", {{{0, -6, 6}, {6, -6, 0}, {-6, -2, -6}}}, true},
        {"turned a quarter about the y axis", {{{6, -6, 0}, {0, -6, 6}, {-6, -2, -6}}}, true},
        {"upside down", {{{0, 6, 6}, {-6, 6, 0}, {6, 2, -6}}}, true},
        {"M two thirds up instead", {{{0, -6, 6}, {-6, -6, 0}, {6, 2, -6}}}, false},
        {"M on the neighbouring edge", {{{0, -6, 6}, {-6, -6, 0}, {6, -2, 6}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SymmetryKey(cube, c.other) == SymmetryKey(cube, task), c.same);
    }
}

// The midpoint of AB, a quarter of AD from A and a third of CG from C against the same with AB
// and AD swapped: the mirror through A, C, G and E takes the one onto the other on the cube and
// on a box with |AB| = |AD|, but it is no symmetry of a box whose AB and AD differ. Mirrors in
// a box's middle planes are always its own.
TEST(SymmetryTest, SameTaskUpToTheSolidsOwnSymmetries) {
    const struct {
        const char* name;
        solid::Solid solid;
        bool swapped, mirrored;
    } cases[] = {
        {"cube", solid::Cube(4), true, true},
        {"square box 2 : 2 : 5", solid::Cuboid(2, 2, 5), true, true},
        {"cuboid 6 : 4 : 3", solid::Cuboid(6, 4, 3), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const solid::Solid& s = c.solid;
        const Rational half(1, 2), quarter(1, 4), third(1, 3);
        const std::array<Point, 3> task{At(s, 'A', 'B', half), At(s, 'A', 'D', quarter),
                                        At(s, 'C', 'G', third)};
        const std::array<Point, 3> swapped{At(s, 'A', 'D', half), At(s, 'A', 'B', quarter),
                                           At(s, 'C', 'G', third)};
        // In the plane halfway between ABFE and DCGH: A to D, B to C, C to B.
        const std::array<Point, 3> mirrored{At(s, 'D', 'C', half), At(s, 'D', 'A', quarter),
                                            At(s, 'B', 'F', third)};
        EXPECT_EQ(SymmetryKey(s, swapped) == SymmetryKey(s, task), c.swapped);
        EXPECT_EQ(SymmetryKey(s, mirrored) == SymmetryKey(s, task), c.mirrored);
    }
}

// The key against the maps written out by hand: of the triples of points on a solid's edges,
// two have one key exactly when one of its maps takes the one onto the other.
TEST(SymmetryTest, OneKeyExactlyWhenAHandWrittenMapTakesOneOntoTheOther) {
    const std::array<int, 3> squareBox[] = {{0, 1, 2}, {2, 1, 0}};
    const struct {
        const char* name;
        solid::Solid solid;
        std::vector<taskset::AxisMap> maps;
    } cases[] = {
        {"cube", solid::Cube(4), taskset::CubeMaps()},
        {"square box 2 : 2 : 5", solid::Cuboid(2, 2, 5), taskset::AxisMaps(squareBox)},
        {"cuboid 6 : 4 : 3", solid::Cuboid(6, 4, 3), taskset::CuboidMaps()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point> points;
        for (const solid::Vertex& vertex : c.solid.vertices)
            points.push_back(vertex.position);
        for (const char* edge : {"AB", "AD", "AE", "CG"}) {
            for (const Rational& t : {Rational(1, 4), Rational(1, 2), Rational(3, 4)})
                points.push_back(At(c.solid, edge[0], edge[1], t));
        }
        std::vector<std::string> keys;
        std::vector<std::vector<std::string>> forms;
        for (std::size_t a = 0; a < points.size(); ++a) {
            for (std::size_t b = a + 1; b < points.size(); ++b) {
                for (std::size_t d = b + 1; d < points.size(); ++d) {
                    const std::array<Point, 3> task{points[a], points[b], points[d]};
                    keys.push_back(SymmetryKey(c.solid, task));
                    forms.push_back(taskset::CanonicalForm(c.maps, task));
                }
            }
        }
        std::size_t alike = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            for (std::size_t j = i + 1; j < keys.size(); ++j) {
                ASSERT_EQ(keys[i] == keys[j], forms[i] == forms[j]) << keys[i] << " / " << keys[j];
                alike += keys[i] == keys[j] ? 1 : 0;
            }
        }
        EXPECT_GT(alike, 0U); // the check meets tasks alike, not only different ones
    }
}

} // namespace
