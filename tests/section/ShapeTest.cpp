/*
 * Checks the Shape value that ShapeOf gives for a polygon and the cube of edge 4. Table cases put
 * their corners in the plane z = 0 and state the whole expected value, so a right family with a
 * wrong triangle or quadrilateral kind fails too. A separate test covers the two regular figures
 * that need corners in a slanting plane.
 */
#include "section/Shape.h"
#include "section/Problem.h"

#include <gtest/gtest.h>

namespace plandor::section {
namespace {

struct ShapeCase {
    const char* name;
    std::vector<std::array<int, 2>> corners; // in the plane z = 0, in order
    // Filled by position: family, triangle kind, quadrilateral kind, then a flag. A quadrilateral
    // therefore needs an empty {} in the triangle's place, and members left out keep their
    // defaults.
    Shape shape;
};

// A fixture called Shape would hide the type Shape inside this unnamed namespace, where the table
// and the assertions use it.
class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, AreToldFromExactComparisons) {
    std::vector<Point> polygon;
    // GetParam() returns a reference to the stored case, so its corners outlive the loop.
    for (const auto& [x, y] : GetParam().corners)
        polygon.push_back({x, y, 0});
    EXPECT_EQ(ShapeOf(polygon, *SharedCube(4)), GetParam().shape);
}

// The two plain trapezoids differ in which opposite sides are parallel: first and third, (6, 0)
// and (-3, 0), or second and fourth, (0, 4) and (0, -3). Their legs have squared lengths 8 and 5,
// while both legs of IsoscelesTrapezoid have 8.
INSTANTIATE_TEST_SUITE_P(
    Shape, Shapes,
    testing::Values(
        ShapeCase{"Isosceles",
                  {{0, 0}, {4, 0}, {2, 5}},
                  Shape{ShapeKind::Triangle, TriangleKind::Isosceles}},
        ShapeCase{
            "Right", {{0, 0}, {4, 0}, {0, 3}}, Shape{ShapeKind::Triangle, TriangleKind::Right}},
        ShapeCase{"RightIsosceles",
                  {{0, 0}, {2, 0}, {0, 2}},
                  Shape{ShapeKind::Triangle, TriangleKind::RightIsosceles}},
        ShapeCase{"ScaleneTriangle",
                  {{0, 0}, {6, 0}, {1, 3}},
                  Shape{ShapeKind::Triangle, TriangleKind::Scalene}},
        ShapeCase{"Square",
                  {{0, 0}, {2, 0}, {2, 2}, {0, 2}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Square}},
        ShapeCase{"Rectangle",
                  {{0, 0}, {3, 0}, {3, 2}, {0, 2}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Rectangle}},
        ShapeCase{"Rhombus",
                  {{0, 0}, {5, 0}, {8, 4}, {3, 4}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Rhombus}},
        ShapeCase{"Parallelogram",
                  {{0, 0}, {4, 0}, {5, 2}, {1, 2}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Parallelogram}},
        ShapeCase{"Trapezoid",
                  {{0, 0}, {6, 0}, {4, 2}, {1, 2}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Trapezoid}},
        ShapeCase{"TrapezoidParallelOtherWay",
                  {{0, 0}, {2, 1}, {2, 5}, {0, 3}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Trapezoid}},
        ShapeCase{"IsoscelesTrapezoid",
                  {{0, 0}, {6, 0}, {4, 2}, {2, 2}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::IsoscelesTrapezoid}},
        ShapeCase{"GeneralQuadrilateral",
                  {{0, 0}, {5, 0}, {4, 3}, {1, 2}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::General}},
        ShapeCase{
            "Pentagon", {{0, 0}, {4, 0}, {5, 2}, {2, 4}, {-1, 2}}, Shape{ShapeKind::Pentagon}},
        ShapeCase{"EquilateralButNotRegularHexagon",
                  {{0, 0}, {5, 0}, {8, 4}, {8, 9}, {3, 9}, {0, 5}},
                  Shape{ShapeKind::Hexagon}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(Shape, RegularTrianglesAndHexagonsNeedTheThirdDimension) {
    // No equilateral triangle or regular hexagon has integer corners in a plane z = 0; across
    // the cube's corners they do.
    EXPECT_EQ(ShapeOf({{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}, *SharedCube(4)),
              (Shape{ShapeKind::Triangle, TriangleKind::Equilateral}));
    // The expected value sets the fourth member to true, which the table's equilateral hexagon
    // leaves at its default. Its outer parentheses keep the macro from splitting it at the commas
    // inside the braces.
    EXPECT_EQ(ShapeOf({{0, -2, 2}, {2, -2, 0}, {2, 0, -2}, {0, 2, -2}, {-2, 2, 0}, {-2, 0, 2}},
                      *SharedCube(4)),
              (Shape{ShapeKind::Hexagon, {}, {}, true}));
}

} // namespace
} // namespace plandor::section
