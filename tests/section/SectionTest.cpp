#include "section/Section.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "section/Geometry.h"
#include "solid/Box.h"

namespace plandor::section {
namespace {

constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

std::string Places(const Section& section) {
    std::string text;
    for (const SectionVertex& v : VerticesOf(section)) {
        text += PlaceName(*section.problem.solid, v.place);
        if (const auto* inside = std::get_if<InsideEdge>(&v.place))
            text += "(" + exact::ToString(inside->toFirst) + ":" +
                    exact::ToString(inside->toSecond) + ")";
        text += " ";
    }
    return text;
}

// Each turn of the polygon goes counter-clockwise about the normal.
void ExpectCounterClockwise(const Section& section) {
    const Point normal{section.normal[0], section.normal[1], section.normal[2]};
    const auto vertices = VerticesOf(section);
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = vertices[i].position;
        const Point& b = vertices[(i + 1) % n].position;
        const Point& c = vertices[(i + 2) % n].position;
        EXPECT_GT(exact::Sign(Dot(Cross(b - a, c - b), normal)), 0)
            << "turn at vertex " << (i + 1) % n;
    }
}

struct ExactCase {
    const char* name;
    std::array<Point, 3> points;
    std::int32_t cubeSize;
    SectionKind kind;
    std::optional<Shape> shape;
    const char* places;
    Rational squaredArea;
};

class Sections : public testing::TestWithParam<ExactCase> {};

TEST_P(Sections, ComeOutExactly) {
    const ExactCase& c = GetParam();
    const Section section = ComputeSection({c.points, section::SharedCube(c.cubeSize)});
    EXPECT_EQ(KindOf(section), c.kind);
    const Polygon* polygon = AreaOf(section);
    EXPECT_EQ(polygon != nullptr ? std::optional(polygon->shape) : std::nullopt, c.shape);
    EXPECT_EQ(Places(section), c.places);
    EXPECT_EQ(polygon != nullptr ? polygon->squaredArea : 0, c.squaredArea);
    if (polygon != nullptr)
        ExpectCounterClockwise(section);
}

// 2^k as a rational, for areas of cubes near 2^31.
Rational Power2(unsigned k) {
    return Rational(exact::Power(2, k));
}

INSTANTIATE_TEST_SUITE_P(
    Section, Sections,
    testing::Values(
        ExactCase{"RegularHexagon",
                  {{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}},
                  4,
                  SectionKind::Polygon,
                  Shape{ShapeKind::Hexagon, {}, {}, true},
                  "AB(1:1) BC(1:1) CG(1:1) GH(1:1) EH(1:1) AE(1:1) ",
                  432}, // (12√3)²
        ExactCase{"EquilateralTriangle",
                  {{{2, 2, 0}, {0, 2, 2}, {2, 0, 2}}},
                  4,
                  SectionKind::Polygon,
                  Shape{ShapeKind::Triangle, TriangleKind::Equilateral},
                  "BF(1:1) FG(1:1) EF(1:1) ",
                  12}, // (2√3)²
        ExactCase{"MiddleSquare",
                  {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}},
                  4,
                  SectionKind::Polygon,
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Square},
                  "AE(1:1) DH(1:1) CG(1:1) BF(1:1) ",
                  256},
        ExactCase{"RatioOneToThree",
                  {{{0, -1, 0}, {1, -1, 0}, {0, -1, 1}}},
                  4,
                  SectionKind::Polygon,
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Square},
                  "AE(1:3) DH(1:3) CG(1:3) BF(1:3) ",
                  256},
        ExactCase{"TwoOppositeEdges",
                  {{{2, 2, 2}, {-2, -2, 2}, {2, 2, -2}}},
                  4,
                  SectionKind::Polygon,
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Rectangle},
                  "A D G F ",
                  512}, // (4 · 4√2)²
        ExactCase{"TopFace",
                  {{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}},
                  4,
                  SectionKind::Face,
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Square},
                  "E H G F ",
                  256},
        ExactCase{"OnlyVertexF",
                  {{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}},
                  4,
                  SectionKind::Point,
                  std::nullopt,
                  "F ",
                  0},
        ExactCase{"OnlyEdgeFG",
                  {{{2, 2, 0}, {2, 2, 1}, {3, 1, 0}}},
                  4,
                  SectionKind::Segment,
                  std::nullopt,
                  "F G ",
                  0},
        ExactCase{"TenAway",
                  {{{10, 0, 0}, {10, 1, 0}, {10, 0, 1}}},
                  4,
                  SectionKind::None,
                  std::nullopt,
                  "",
                  0},
        ExactCase{"SamePoint",
                  {{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}},
                  4,
                  SectionKind::NoPlane,
                  std::nullopt,
                  "",
                  0},
        ExactCase{"TwoSamePoints",
                  {{{1, 2, 3}, {1, 2, 3}, {5, 5, 5}}},
                  4,
                  SectionKind::NoPlane,
                  std::nullopt,
                  "",
                  0},
        ExactCase{"OneLine",
                  {{{kMin, kMin, kMin}, {0, 0, 0}, {kMax, kMax, kMax}}},
                  4,
                  SectionKind::NoPlane,
                  std::nullopt,
                  "",
                  0},
        ExactCase{"PointCubeOnThePlane",
                  {{{1, 0, 0}, {0, 1, 0}, {-1, -1, 0}}},
                  0,
                  SectionKind::Point,
                  std::nullopt,
                  "ABCDEFGH ",
                  0},
        ExactCase{"PointCubeOffThePlane",
                  {{{1, 0, 1}, {0, 1, 1}, {-1, -1, 1}}},
                  0,
                  SectionKind::None,
                  std::nullopt,
                  "",
                  0},
        // Cube size -2^31: edge 2^31, so the hexagon is 2^29 times the one of size 4.
        ExactCase{"HexagonOfTheLargestCube",
                  {{{1 << 30, -(1 << 30), 0}, {0, 1 << 30, -(1 << 30)}, {-(1 << 30), 0, 1 << 30}}},
                  kMin,
                  SectionKind::Polygon,
                  Shape{ShapeKind::Hexagon, {}, {}, true},
                  "AB(1:1) BC(1:1) CG(1:1) GH(1:1) EH(1:1) AE(1:1) ",
                  432 * Power2(116)},
        // The back face z = -2^30 of that cube, from points at the ends of the 32-bit range.
        ExactCase{"BackFaceFromExtremePoints",
                  {{{kMin, kMin, -(1 << 30)}, {kMax, kMin, -(1 << 30)}, {kMin, kMax, -(1 << 30)}}},
                  kMin,
                  SectionKind::Face,
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Square},
                  "C G H D ",
                  Power2(124)}),
    [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

// Sections of the cuboid of |AB| = 6, |AD| = 4, |AE| = 3 and of a cube with a fractional edge,
// worked by hand. The cuboid, centred on the origin, has x in [-3, 3] (along AB), y in
// [-3/2, 3/2] (along AE) and z in [-2, 2] (along DA): A = (-3, -3/2, 2), B = (3, -3/2, 2),
// C = (3, -3/2, -2), D = (-3, -3/2, -2), E..H above them at y = 3/2.
struct SolidCase {
    const char* name;
    std::array<Rational, 3> edges; // |AB|, |AD|, |AE|; a cube when all three are equal
    std::array<Point, 3> points;
    Shape shape;
    const char* places;
    Rational squaredArea;
};

class SolidSections : public testing::TestWithParam<SolidCase> {};

TEST_P(SolidSections, ComeOutAsWorkedByHand) {
    const SolidCase& c = GetParam();
    const auto& e = c.edges;
    const std::shared_ptr<const solid::Solid> solid =
        e[0] == e[1] && e[1] == e[2]
            ? SharedCube(e[0])
            : std::make_shared<const solid::Solid>(solid::Cuboid(e[0], e[1], e[2]));
    const Section section = ComputeSection({c.points, solid});
    ASSERT_EQ(KindOf(section), SectionKind::Polygon);
    const Polygon& polygon = *AreaOf(section);
    EXPECT_EQ(polygon.shape, c.shape);
    EXPECT_EQ(Places(section), c.places);
    EXPECT_EQ(polygon.squaredArea, c.squaredArea);
    ExpectCounterClockwise(section);
}

const Rational kHalf(1, 2);

INSTANTIATE_TEST_SUITE_P(
    Solid, SolidSections,
    testing::Values(
        // K, L, M the midpoints of AB, BC, FG: the plane holds the vertical FG's direction, so
        // the section is the rectangle KLMN with N the midpoint of EF, |KL|² = 3² + 2² = 13,
        // |LM| = 3, S² = 13 · 9. Seen from the normal (6, 0, 9), K→L runs right, M is above L.
        SolidCase{"CuboidRectangleThroughMidpoints",
                  {6, 4, 3},
                  {{{0, -3 * kHalf, 2}, {3, -3 * kHalf, 0}, {3, 3 * kHalf, 0}}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Rectangle},
                  "AB(1:1) BC(1:1) FG(1:1) EF(1:1) ",
                  117},
        // K on AB with |AK| : |KB| = 2 : 1, L and M the midpoints of BC and BF cut the corner B
        // with legs |BK| = 2, |BL| = 2, |BM| = 3/2, at right angles to each other:
        // |KL|² = 8, |LM|² = |MK|² = 4 + 9/4, so isosceles; S² = (a²b² + b²c² + c²a²)/4
        // = (16 + 9 + 9)/4 = 17/2.
        SolidCase{"CuboidCornerTriangle",
                  {6, 4, 3},
                  {{{1, -3 * kHalf, 2}, {3, -3 * kHalf, 0}, {3, 0, 2}}},
                  Shape{ShapeKind::Triangle, TriangleKind::Isosceles},
                  "AB(2:1) BC(1:1) BF(1:1) ",
                  17 * kHalf},
        // A, G and K on BF with |BK| : |KF| = 1 : 2 cut AKGL, L = A + G - K on DH with
        // |DL| : |LH| = 2 : 1. AK = (6, 1, 0) and KG = (0, 2, -4): |AK|² = 37, |KG|² = 20,
        // AK · KG = 2, a parallelogram; AK × KG = (-4, 24, 12), S² = 16 + 576 + 144.
        SolidCase{"CuboidParallelogramThroughADiagonal",
                  {6, 4, 3},
                  {{{-3, -3 * kHalf, 2}, {3, -kHalf, 2}, {3, 3 * kHalf, -2}}},
                  Shape{ShapeKind::Quadrilateral, {}, QuadrilateralKind::Parallelogram},
                  "A BF(1:2) G DH(2:1) ",
                  736},
        // The cube of edge 5/2 and the midpoints of BC, GH, AE: the regular hexagon of side s,
        // s² = 2 · (5/4)² = 25/8, S = (3√3/2) s², S² = (27/4) · 625/64.
        SolidCase{"CubeOfEdgeFiveHalvesHexagon",
                  {5 * kHalf, 5 * kHalf, 5 * kHalf},
                  {{{5 * kHalf / 2, -5 * kHalf / 2, 0},
                    {0, 5 * kHalf / 2, -5 * kHalf / 2},
                    {-5 * kHalf / 2, 0, 5 * kHalf / 2}}},
                  Shape{ShapeKind::Hexagon, {}, {}, true},
                  "AB(1:1) BC(1:1) CG(1:1) GH(1:1) EH(1:1) AE(1:1) ",
                  Rational(27 * 625, 4 * 64)}),
    [](const testing::TestParamInfo<SolidCase>& info) { return std::string(info.param.name); });

// Where each side lies: "face/edge" for a side along an edge, "face" inside one.
std::string SidePlaces(const std::vector<SectionSide>& sides) {
    std::string text;
    for (const SectionSide& side : sides)
        text += side.face + (side.edge.empty() ? "" : "/" + side.edge) + " ";
    return text;
}

TEST(Section, SidesAreMeasuredFromVertexToNextVertexAndKnowTheirFace) {
    const Section rectangle =
        ComputeSection({{{{2, 2, 2}, {-2, -2, 2}, {2, 2, -2}}}, section::SharedCube(4)});
    const Polygon* polygon = AreaOf(rectangle);
    ASSERT_NE(polygon, nullptr);
    std::vector<Rational> lengths;
    for (const SectionSide& side : polygon->sides)
        lengths.push_back(side.squaredLength);
    EXPECT_EQ(lengths, (std::vector<Rational>{16, 32, 16, 32})); // 4 × 4√2
    // A D G F: AD and GF are cube edges, DG and FA face diagonals.
    EXPECT_EQ(SidePlaces(polygon->sides), "ABCD/AD CDHG EFGH/FG ABFE ");
    EXPECT_EQ(rectangle.normal, (std::array<Rational, 3>{16, -16, 0}));

    const Section hexagon =
        ComputeSection({{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}}, section::SharedCube(4)});
    EXPECT_EQ(SidePlaces(AreaOf(hexagon)->sides), "ABCD BCGF CDHG EFGH ADHE ABFE ");
    const Section edge =
        ComputeSection({{{{2, 2, 0}, {2, 2, 1}, {3, 1, 0}}}, section::SharedCube(4)});
    EXPECT_EQ(SidePlaces({std::get<TouchEdge>(edge.result).side}), "EFGH/FG ");
}

TEST(Section, VerticesOnEdgesAreNamedFromK) {
    // x + y + z = 3 cuts off corner F: three points on its edges, none a cube vertex, and the
    // defining points lie off the cube.
    const std::array<Point, 3> offCube{{{3, 1, -1}, {-1, 3, 1}, {1, -1, 3}}};
    const Section section = ComputeSection({offCube, section::SharedCube(4)});
    EXPECT_EQ(SectionVertexNames(section), (std::vector<std::string>{"K", "L", "M"}));
    EXPECT_EQ(Places(section), "BF(1:3) FG(3:1) EF(1:3) ");
    EXPECT_EQ(VerticesOf(section)[0].position.y, -1);
    // The given points' own names are passed over.
    EXPECT_EQ(
        SectionVertexNames(ComputeSection({offCube, section::SharedCube(4), {"K", "M", "N"}})),
        (std::vector<std::string>{"L", "O", "P"}));
    const std::array<Point, 3> corners{{{2, 2, 2}, {-2, -2, 2}, {2, 2, -2}}};
    EXPECT_EQ(SectionVertexNames(ComputeSection({corners, section::SharedCube(4)})),
              (std::vector<std::string>{"A", "D", "G", "F"}));
    // A given point on the section is called by its name.
    const std::array<Point, 3> onEdges{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};
    EXPECT_EQ(
        SectionVertexNames(ComputeSection({onEdges, section::SharedCube(4), {"P", "Q", "R"}})),
        (std::vector<std::string>{"K", "P", "L", "Q", "M", "R"}));
    // The same hexagon x + y + z = 0 through the centre and two points inside faces: six new
    // names after K, L and M, passing over R and S (the area S, a line r).
    const std::array<Point, 3> offEdges{{{0, 0, 0}, {1, 1, -2}, {-2, 1, 1}}};
    EXPECT_EQ(
        SectionVertexNames(ComputeSection({offEdges, section::SharedCube(4), {"K", "L", "M"}})),
        (std::vector<std::string>{"N", "O", "P", "Q", "T", "U"}));
}

// What a section without an area says of itself: whether the three points are one, and
// whether the one point is the whole cube of size 0.
TEST(Section, TellsWhyThereIsNoPlaneAndWhenThePointIsTheCube) {
    const Section same =
        ComputeSection({{{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}}, section::SharedCube(4)});
    const Section line =
        ComputeSection({{{{1, 2, 3}, {1, 2, 3}, {5, 5, 5}}}, section::SharedCube(4)});
    EXPECT_TRUE(std::get<NoPlane>(same.result).coincide);
    EXPECT_FALSE(std::get<NoPlane>(line.result).coincide);
    const Section cube =
        ComputeSection({{{{1, 0, 0}, {0, 1, 0}, {-1, -1, 0}}}, section::SharedCube(0)});
    const Section vertex =
        ComputeSection({{{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}}, section::SharedCube(4)});
    EXPECT_TRUE(std::get<TouchPoint>(cube.result).wholeCube);
    EXPECT_FALSE(std::get<TouchPoint>(vertex.result).wholeCube);
}

TEST(Section, FractionsAreReduced) {
    // x + y + z = 1 on the cube of edge 3, whose vertices sit at halves.
    const Section section =
        ComputeSection({{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, section::SharedCube(3)});
    ASSERT_EQ(KindOf(section), SectionKind::Polygon);
    EXPECT_EQ(AreaOf(section)->shape, (Shape{ShapeKind::Hexagon}));
    EXPECT_EQ(VerticesOf(section)[0].position.x, 1);
    EXPECT_EQ(VerticesOf(section)[0].position.y, Rational(-3, 2));
    EXPECT_EQ(Places(section), "AB(5:1) BC(1:5) CG(5:1) GH(1:5) EH(1:5) AE(5:1) ");
}

TEST(Section, TouchingAVertexIsExactWhereDoublesSeeACrossing) {
    // A plane through vertex F = (1, 1, 1) of the cube of edge 2 and two points near the ends of
    // the 32-bit range, leaning so that it only touches the cube at F.
    const std::array<Point, 3> points{
        {{kMax, kMin, 189963082}, {kMin, 446333181, kMax}, {1, 1, 1}}};
    const Section section = ComputeSection({points, section::SharedCube(2)});
    EXPECT_EQ(KindOf(section), SectionKind::Point);
    EXPECT_EQ(PlaceName(*section.problem.solid, VerticesOf(section)[0].place), "F");

    // The same test in doubles: the normal's components near 2^62 lose their last bits, and F
    // comes out strictly on one side of the plane, so the plane would seem to cut the cube.
    const auto d = [](std::int32_t v) { return static_cast<double>(v); };
    const double u[3] = {d(kMin) - d(kMax), 446333181.0 - d(kMin), d(kMax) - 189963082.0};
    const double v[3] = {1.0 - d(kMax), 1.0 - d(kMin), 1.0 - 189963082.0};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    const double atF = n[0] + n[1] + n[2] - (n[0] * d(kMax) + n[1] * d(kMin) + n[2] * 189963082.0);
    EXPECT_NE(atF, 0.0);
}

} // namespace
} // namespace plandor::section
