#include <gtest/gtest.h>

#include <set>

#include "taskset/Symmetry.h"

namespace {

using namespace plandor;
using section::Point;
using taskset::SymmetryKey;

std::string Text(const Point& p) {
    return exact::ToString(p.x) + " " + exact::ToString(p.y) + " " + exact::ToString(p.z);
}

// Each symmetry takes the cube's corners onto its corners and keeps every edge an edge; all 48
// differ.
TEST(SymmetryTest, FortyEightThatKeepTheCube) {
    std::set<std::string> corners, edges, images;
    for (int i = 0; i < 8; ++i)
        corners.insert(Text(section::CubeVertex(i, 2)));
    for (const section::Edge& e : section::CubeEdges())
        edges.insert(Text(section::CubeVertex(e.from, 2)) + "|" +
                     Text(section::CubeVertex(e.to, 2)));
    for (const taskset::Symmetry& s : taskset::CubeSymmetries()) {
        std::string image;
        for (int i = 0; i < 8; ++i) {
            const Point p = taskset::Apply(s, section::CubeVertex(i, 2));
            EXPECT_TRUE(corners.contains(Text(p)));
            image += Text(p) + ";";
        }
        for (const section::Edge& e : section::CubeEdges()) {
            const std::string a = Text(taskset::Apply(s, section::CubeVertex(e.from, 2)));
            const std::string b = Text(taskset::Apply(s, section::CubeVertex(e.to, 2)));
            EXPECT_TRUE(edges.contains(a + "|" + b) || edges.contains(b + "|" + a));
        }
        images.insert(image);
    }
    EXPECT_EQ(images.size(), 48U);
}

TEST(SymmetryTest, SameTaskUpToTheCubesSymmetries) {
    // K, L, M at the midpoints of AB, AD and a third of the way up CG, on the cube of edge 12.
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
        EXPECT_EQ(SymmetryKey(c.other) == SymmetryKey(task), c.same);
    }
}

} // namespace
