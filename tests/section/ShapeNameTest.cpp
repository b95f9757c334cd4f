#include "section/ShapeName.h"
#include "section/Problem.h"

#include <gtest/gtest.h>

namespace plandor::section {
namespace {

struct ShapeCase {
    const char* name;
    std::vector<std::array<int, 2>> corners; // in the plane z = 0, in order
    const char* shape;
};

class Shape : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shape, IsNamedFromExactComparisons) {
    std::vector<Point> polygon;
    for (const auto& [x, y] : GetParam().corners)
        polygon.push_back({x, y, 0});
    EXPECT_EQ(ShapeName(polygon, *SharedCube(4)), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(
    ShapeName, Shape,
    testing::Values(
        ShapeCase{"Isosceles", {{0, 0}, {4, 0}, {2, 5}}, "rovnoramenný trojuholník"},
        ShapeCase{"Right", {{0, 0}, {4, 0}, {0, 3}}, "pravouhlý trojuholník"},
        ShapeCase{"RightIsosceles", {{0, 0}, {2, 0}, {0, 2}}, "pravouhlý rovnoramenný trojuholník"},
        ShapeCase{"ScaleneTriangle", {{0, 0}, {6, 0}, {1, 3}}, "rôznostranný trojuholník"},
        ShapeCase{"Square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, "štvorec"},
        ShapeCase{"Rectangle", {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, "obdĺžnik"},
        ShapeCase{"Rhombus", {{0, 0}, {5, 0}, {8, 4}, {3, 4}}, "kosoštvorec"},
        ShapeCase{"Parallelogram", {{0, 0}, {4, 0}, {5, 2}, {1, 2}}, "rovnobežník"},
        ShapeCase{"Trapezoid", {{0, 0}, {6, 0}, {4, 2}, {1, 2}}, "lichobežník"},
        ShapeCase{"TrapezoidParallelOtherWay", {{0, 0}, {2, 1}, {2, 5}, {0, 3}}, "lichobežník"},
        ShapeCase{
            "IsoscelesTrapezoid", {{0, 0}, {6, 0}, {4, 2}, {2, 2}}, "rovnoramenný lichobežník"},
        ShapeCase{
            "GeneralQuadrilateral", {{0, 0}, {5, 0}, {4, 3}, {1, 2}}, "všeobecný štvoruholník"},
        ShapeCase{"Pentagon", {{0, 0}, {4, 0}, {5, 2}, {2, 4}, {-1, 2}}, "päťuholník"},
        ShapeCase{"EquilateralButNotRegularHexagon",
                  {{0, 0}, {5, 0}, {8, 4}, {8, 9}, {3, 9}, {0, 5}},
                  "šesťuholník"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(ShapeName, RegularTrianglesAndHexagonsNeedTheThirdDimension) {
    // No equilateral triangle or regular hexagon has integer corners in a plane z = 0; across
    // the cube's corners they do.
    EXPECT_EQ(ShapeName({{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}, *SharedCube(4)),
              "rovnostranný trojuholník");
    EXPECT_EQ(ShapeName({{0, -2, 2}, {2, -2, 0}, {2, 0, -2}, {0, 2, -2}, {-2, 2, 0}, {-2, 0, 2}},
                        *SharedCube(4)),
              "pravidelný šesťuholník");
}

} // namespace
} // namespace plandor::section
