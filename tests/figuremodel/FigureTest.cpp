#include "figuremodel/Figure.h"

#include "section/Cube.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>

namespace plandor::figure {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

using section::CubeVertex;
using section::Point;
using Points = std::array<Point, 3>;
using Names = std::set<std::string>;

const Points kHexagon{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};

Figure FigureOf(const Points& points, bool solution) {
    return BuildFigure(answer::Solve({points, section::SharedCube(4)}), solution);
}

// The cube's edges by name, and the sections's sides by the edge or face holding them, drawn
// in a role and a style: the figure draws the cube's edges in their order, then the sides.
Names Places(const Points& points, LineRole role, LineStyle style) {
    const answer::Answer answer = answer::Solve({points, section::SharedCube(4)});
    const Figure figure = BuildFigure(answer, true);
    Names places;
    for (std::size_t i = 0; i < figure.segments.size(); ++i) {
        const FigureSegment& segment = figure.segments[i];
        if (segment.role != role || segment.style != style)
            continue;
        if (i < section::CubeEdges().size()) {
            places.insert(section::EdgeName(section::CubeEdges()[i]));
        } else {
            const answer::NamedSide& side = answer.sides.at(i - section::CubeEdges().size());
            places.insert(side.edge.empty() ? side.face : side.edge);
        }
    }
    return places;
}

std::vector<std::string> LabelTexts(const Figure& figure) {
    std::vector<std::string> texts;
    for (const FigureLabel& label : figure.labels)
        texts.push_back(label.text);
    return texts;
}

struct SideCase {
    const char* name;
    Points points;
    Names dashed, solid;
};

// Which sides of the section are dashed: those on faces turned away from the viewer
// (bottom ABCD, back CDHG, left ADHE); a side on an edge is seen when one of its faces is.
const SideCase kSideCases[] = {
    {"RegularHexagon", kHexagon, {"ABCD", "CDHG", "ADHE"}, {"ABFE", "BCGF", "EFGH"}},
    {"TriangleAtTheCornerF", {{{2, 2, 0}, {0, 2, 2}, {2, 0, 2}}}, {}, {"ABFE", "BCGF", "EFGH"}},
    {"TopFace", {{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}}, {}, {"EF", "FG", "GH", "EH"}},
    {"BottomFace", {{{0, -2, 0}, {1, -2, 0}, {0, -2, 1}}}, {"CD", "AD"}, {"AB", "BC"}},
    {"RectangleThroughABandGH",
     {{{-2, -2, 2}, {2, -2, 2}, {2, 2, -2}}},
     {"ADHE"},
     {"AB", "BCGF", "GH"}},
    {"SegmentAlongDH", {{{-2, 0, -2}, {-2, 1, -2}, {-3, 0, -1}}}, {"DH"}, {}},
    {"PointF", {{{2, 2, 2}, {3, 2, 1}, {2, 3, 1}}}, {}, {}},
};

class SectionSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(SectionSides, AreDashedExactlyOnHiddenFaces) {
    const SideCase& c = GetParam();
    EXPECT_EQ(Places(c.points, LineRole::SectionSide, LineStyle::Hidden), c.dashed);
    EXPECT_EQ(Places(c.points, LineRole::SectionSide, LineStyle::Visible), c.solid);
}

TEST_P(SectionSides, LeaveOnlyTheThreeBackEdgesOfTheCubeHidden) {
    const Points& points = GetParam().points;
    EXPECT_EQ(Places(points, LineRole::SolidEdge, LineStyle::Hidden), (Names{"AD", "CD", "DH"}));
    EXPECT_EQ(Places(points, LineRole::SolidEdge, LineStyle::Visible).size(), 9U);
}

INSTANTIATE_TEST_SUITE_P(NamedCases, SectionSides, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Figure, WithoutSolutionShowsOnlyTheCubeAndThePoints) {
    const Figure figure = FigureOf(kHexagon, false);
    EXPECT_EQ(figure.segments.size(), 12U);
    EXPECT_THAT(figure.fills, IsEmpty());
    ASSERT_EQ(figure.marks.size(), 3U);
    for (const FigureMark& mark : figure.marks)
        EXPECT_EQ(mark.role, MarkRole::DefiningPoint);
    EXPECT_THAT(LabelTexts(figure),
                ElementsAre("A", "B", "C", "D", "E", "F", "G", "H", "X", "Y", "Z"));
}

TEST(Figure, WithSolutionNamesTheSectionVerticesThatHaveNoName) {
    // Without the construction, whose points and lines have names too.
    const Figure figure =
        BuildFigure(answer::SolveSection({kHexagon, section::SharedCube(4)}), true);
    ASSERT_EQ(figure.fills.size(), 1U);
    EXPECT_EQ(figure.fills.front().size(), 6U);
    EXPECT_EQ(figure.marks.size(), 6U + 3U);
    // X, Y and Z are three of the hexagon's vertices; the other three get K, L, M.
    EXPECT_THAT(LabelTexts(figure), UnorderedElementsAreArray({"A", "B", "C", "D", "E", "F", "G",
                                                               "H", "X", "Y", "Z", "K", "L", "M"}));
}

TEST(Figure, NamesASectionVertexByTheCubeVertexOrDefiningPointItIs) {
    // The plane through E, C and Z, the midpoint of FG, also halves AD.
    const Points points{{{-2, 2, 2}, {2, -2, -2}, {2, 2, 0}}};
    std::vector<std::string> names =
        section::SectionVertexNames(section::ComputeSection({points, section::SharedCube(4)}));
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("C", "E", "K", "Z"));
}

TEST(Figure, ProjectsTheFrontFaceInTrueShapeAndTheDepthAtHalfLengthAnd45Degrees) {
    const FigurePoint a = Project(CubeVertex(0, 4));
    const FigurePoint b = Project(CubeVertex(1, 4));
    const FigurePoint e = Project(CubeVertex(4, 4));
    const FigurePoint d = Project(CubeVertex(3, 4));
    EXPECT_DOUBLE_EQ(b.x - a.x, 4.0);
    EXPECT_DOUBLE_EQ(b.y - a.y, 0.0);
    EXPECT_DOUBLE_EQ(e.y - a.y, 4.0);
    EXPECT_DOUBLE_EQ(e.x - a.x, 0.0);
    EXPECT_DOUBLE_EQ(std::hypot(d.x - a.x, d.y - a.y), 2.0);
    EXPECT_DOUBLE_EQ(std::atan2(d.y - a.y, d.x - a.x), std::numbers::pi / 4);
}

// Where the figure draws the cube's vertices, read from the ends of its edges.
std::array<FigurePoint, 8> DrawnVertices(const Figure& figure) {
    std::array<FigurePoint, 8> drawn{};
    for (std::size_t i = 0; i < section::CubeEdges().size(); ++i) {
        const section::Edge& edge = section::CubeEdges()[i];
        drawn[static_cast<std::size_t>(edge.from)] = figure.segments.at(i).from;
        drawn[static_cast<std::size_t>(edge.to)] = figure.segments.at(i).to;
    }
    return drawn;
}

// Where the figure draws a point of space: the scale and the shift that its drawn vertices A and
// E show, applied to the point's projection.
FigurePoint PlacedBy(const Figure& figure, std::int32_t cubeSize, const section::Point& point) {
    const std::array<FigurePoint, 8> drawn = DrawnVertices(figure);
    const FigurePoint a = Project(CubeVertex(0, cubeSize)), e = Project(CubeVertex(4, cubeSize));
    const double scale = (drawn[4].y - drawn[0].y) / (e.y - a.y);
    const FigurePoint projected = Project(point);
    return {drawn[0].x + scale * (projected.x - a.x), drawn[0].y + scale * (projected.y - a.y)};
}

FigurePoint Centre(const FigureBox& box) {
    return {(box.left + box.right) / 2, (box.bottom + box.top) / 2};
}

TEST(Figure, PutsTheLabelsOfTheOutlineVerticesOutsideTheCube) {
    const Figure figure = FigureOf(kHexagon, false);
    const std::array<FigurePoint, 8> drawn = DrawnVertices(figure);
    const FigurePoint centre{(drawn[0].x + drawn[6].x) / 2, (drawn[0].y + drawn[6].y) / 2};
    for (const FigureLabel& label : figure.labels) {
        if (label.text == "D" || label.text == "F" || label.text >= "X")
            continue; // D and F lie inside the drawn outline; X, Y, Z are not vertices
        const FigurePoint text = Centre(label.box);
        const double outward = (text.x - label.anchor.x) * (label.anchor.x - centre.x) +
                               (text.y - label.anchor.y) * (label.anchor.y - centre.y);
        EXPECT_GT(outward, 0) << label.text;
    }
}

// Whether the segment meets the box: an end inside it, or the segment crossing one of its
// sides.
bool Meets(const FigureBox& box, const FigurePoint& from, const FigurePoint& to) {
    const auto inside = [&](const FigurePoint& p) {
        return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top;
    };
    if (inside(from) || inside(to))
        return true;
    const auto turn = [](const FigurePoint& a, const FigurePoint& b, const FigurePoint& c) {
        const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return (cross > 0) - (cross < 0);
    };
    const FigurePoint corners[] = {
        {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
    for (int i = 0; i < 4; ++i) {
        const FigurePoint& a = corners[i];
        const FigurePoint& b = corners[(i + 1) % 4];
        if (turn(from, to, a) * turn(from, to, b) <= 0 && turn(a, b, from) * turn(a, b, to) <= 0)
            return true;
    }
    return false;
}

double DistanceToBox(const FigurePoint& p, const FigureBox& box) {
    return std::hypot(std::max({box.left - p.x, 0.0, p.x - box.right}),
                      std::max({box.bottom - p.y, 0.0, p.y - box.top}));
}

bool Disjoint(const FigureBox& a, const FigureBox& b) {
    return a.right < b.left || b.right < a.left || a.top < b.bottom || b.top < a.bottom;
}

struct LabelCase {
    const char* name;
    Points points;
    std::int32_t cubeSize;
    bool roomBeside = true; // for every label a place next to its point that crosses no line
};

const LabelCase kLabelCases[] = {
    {"RegularHexagon", kHexagon, 4},
    {"PointAtVertexF", {{{2, 2, 2}, {0, 0, 0}, {1, 0, 0}}}, 4},
    {"PointsAtVerticesACH", {{{-2, -2, 2}, {2, -2, -2}, {-2, 2, -2}}}, 4},
    {"PointInFrontOfD", {{{6, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, 4},
    // X, Y and the section's vertex K lie 2 from F on a cube of edge 100: 1 mm apart.
    {"SectionVerticesCloseTogetherAtF", {{{50, 50, 48}, {50, 48, 50}, {40, 58, 50}}}, 100},
    {"PointsCloseTogether", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 1000},
    {"FarPoint", {{{1000, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, 4},
    // X[−2147483648; 0; 0] is wider than the room left of the cube: it crosses the edge AE.
    {"FarPointsEverywhere", {{{INT32_MIN, 0, 0}, {0, INT32_MAX, 0}, {0, 0, INT32_MAX}}}, 4, false},
    {"CubeOfSizeZero", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 0},
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class Labels : public ::testing::TestWithParam<std::tuple<LabelCase, bool>> {
protected:
    static Figure Built() {
        const auto& [c, solution] = GetParam();
        return BuildFigure(answer::Solve({c.points, section::SharedCube(c.cubeSize)}), solution);
    }
};

TEST_P(Labels, LieInsideTheFigureBesideTheirPointEachAlone) {
    const Figure figure = Built();
    std::vector<FigureLabel> texts = figure.labels;
    texts.insert(texts.end(), figure.notes.begin(), figure.notes.end());
    for (const FigureLabel& label : texts) {
        EXPECT_TRUE(label.box.left >= 0 && label.box.bottom >= 0 &&
                    label.box.right <= figure.sizeMm && label.box.top <= figure.sizeMm)
            << label.text;
        EXPECT_LT(label.box.left, label.box.right) << label.text;
        EXPECT_LT(label.box.bottom, label.box.top) << label.text;
    }
    for (const FigureLabel& label : figure.labels) {
        const double distance = DistanceToBox(label.anchor, label.box);
        EXPECT_GE(distance, kLabelGapMm * 0.999) << label.text;
        EXPECT_LE(distance, kLabelGapMm + 2 * kLabelSizeMm) << label.text;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_TRUE(Disjoint(texts[i].box, texts[j].box))
                << texts[i].text << " and " << texts[j].text;
        }
    }
    // One place, one label: two labels never start from one point.
    for (std::size_t i = 0; i < figure.labels.size(); ++i) {
        for (std::size_t j = i + 1; j < figure.labels.size(); ++j) {
            const FigurePoint& a = figure.labels[i].anchor;
            const FigurePoint& b = figure.labels[j].anchor;
            EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1e-9)
                << figure.labels[i].text << " and " << figure.labels[j].text;
        }
    }
}

TEST_P(Labels, CrossNoLineAndCoverNoPoint) {
    const bool roomBeside = std::get<0>(GetParam()).roomBeside;
    const Figure figure = Built();
    std::vector<FigureLabel> texts = figure.labels;
    texts.insert(texts.end(), figure.notes.begin(), figure.notes.end());
    for (const FigureLabel& label : texts) {
        for (const FigureSegment& segment : figure.segments) {
            EXPECT_FALSE(roomBeside && Meets(label.box, segment.from, segment.to))
                << label.text << " crosses a line from " << segment.from.x << ", " << segment.from.y
                << " to " << segment.to.x << ", " << segment.to.y;
        }
        for (const FigureArrow& arrow : figure.arrows) {
            EXPECT_FALSE(Meets(label.box, arrow.tail, arrow.tip)) << label.text;
            EXPECT_FALSE(Meets(label.box, arrow.head[1], arrow.head[2])) << label.text;
        }
        for (const FigureMark& mark : figure.marks)
            EXPECT_GT(DistanceToBox(mark.at, label.box), kPointRadiusMm) << label.text;
    }
}

INSTANTIATE_TEST_SUITE_P(NamedCases, Labels,
                         ::testing::Combine(::testing::ValuesIn(kLabelCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithSolution" : "Task");
                         });

struct SharedCase {
    const char* name;
    Points points;
    std::int32_t cubeSize;
    std::vector<std::string> texts; // every label, with or without the solution
    // The construction's own names the solution adds: points inside the cube have one.
    std::vector<std::string> construction = {};
};

const SharedCase kSharedCases[] = {
    {"PointAtVertexF",
     {{{2, 2, 2}, {0, 0, 0}, {1, 0, 0}}},
     4,
     {"A", "B", "C", "D", "E", "X = F", "G", "H", "Y", "Z"},
     {"Z'", "P", "p", "q", "r"}},
    {"PointsAtVerticesACH",
     {{{-2, -2, 2}, {2, -2, -2}, {-2, 2, -2}}},
     4,
     {"X = A", "B", "Y = C", "D", "E", "F", "G", "Z = H"}},
    {"CubeOfSizeZeroAtX", {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 0, {"X = A = B = … = H", "Y", "Z"}},
};

void PrintTo(const SharedCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedLabels : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedLabels, NameEveryPointOnceWithTheGivenNameFirst) {
    const SharedCase& c = GetParam();
    for (const bool solution : {false, true}) {
        const Figure figure =
            BuildFigure(answer::Solve({c.points, section::SharedCube(c.cubeSize)}), solution);
        std::vector<std::string> texts = c.texts;
        if (solution)
            texts.insert(texts.end(), c.construction.begin(), c.construction.end());
        EXPECT_THAT(LabelTexts(figure), UnorderedElementsAreArray(texts))
            << (solution ? "with the solution" : "the task");
    }
}

INSTANTIATE_TEST_SUITE_P(NamedCases, SharedLabels, ::testing::ValuesIn(kSharedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Figure, SaysThatACubeOfSizeZeroIsOnePointAndMarksIt) {
    const Figure figure = BuildFigure(answer::Solve({kHexagon, section::SharedCube(0)}), false);
    ASSERT_EQ(figure.notes.size(), 1U);
    EXPECT_EQ(figure.notes.front().text, "Kocka je jediný bod.");
    EXPECT_THAT(figure.segments, IsEmpty());
    EXPECT_EQ(std::ranges::count(figure.marks, MarkRole::SolidPoint, &FigureMark::role), 1);
}

struct FarCase {
    const char* name;
    Points points;
    std::vector<std::string> far; // the labels at the arrows
};

const FarCase kFarCases[] = {
    {"NearEnoughToDraw", {{{6, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, {}},
    {"OneFarPoint", {{{1000, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {"X[1000; 0; 0]"}},
    // So far behind that the cube would keep less than a sixth of the figure.
    {"FarBehind", {{{0, 0, -100}, {0, 1, 0}, {1, 0, 0}}}, {"X[0; 0; −100]"}},
    {"FarPointsEverywhere",
     {{{INT32_MIN, 0, 0}, {0, INT32_MAX, 0}, {0, 0, INT32_MAX}}},
     {"X[−2147483648; 0; 0]", "Y[0; 2147483647; 0]", "Z[0; 0; 2147483647]"}},
};

void PrintTo(const FarCase& c, std::ostream* os) {
    *os << c.name;
}

class FarPoints : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarPoints, LeaveTheCubeHalfTheFigureAndGetAnArrowInTheMargin) {
    const FarCase& c = GetParam();
    const Figure figure = FigureOf(c.points, true);
    const std::array<FigurePoint, 8> drawn = DrawnVertices(figure);
    const auto [left, right] = std::ranges::minmax(drawn, {}, &FigurePoint::x);
    EXPECT_GE(right.x - left.x, figure.sizeMm / 2 - 1e-9);

    // Every drawn thing lies in the figure.
    std::vector<FigurePoint> ends;
    for (const FigureSegment& segment : figure.segments)
        ends.insert(ends.end(), {segment.from, segment.to});
    for (const FigureMark& mark : figure.marks)
        ends.push_back(mark.at);
    for (const FigureArrow& arrow : figure.arrows)
        ends.insert(ends.end(), {arrow.tail, arrow.tip, arrow.head[1], arrow.head[2]});
    for (const FigurePoint& p : ends)
        EXPECT_TRUE(p.x >= 0 && p.x <= figure.sizeMm && p.y >= 0 && p.y <= figure.sizeMm)
            << p.x << ", " << p.y;

    std::vector<std::string> far;
    for (const FigureLabel& label : figure.labels) {
        if (label.text.find('[') != std::string::npos)
            far.push_back(label.text);
    }
    EXPECT_THAT(far, UnorderedElementsAreArray(c.far));
    ASSERT_EQ(figure.arrows.size(), c.far.size());
    EXPECT_EQ(std::ranges::count(figure.marks, MarkRole::DefiningPoint, &FigureMark::role),
              static_cast<std::ptrdiff_t>(3 - c.far.size()));

    // The figure's scale and shift put each far point where its arrow points.
    for (const Point& point : c.points) {
        const FigurePoint at = PlacedBy(figure, 4, point);
        if (at.x >= 0 && at.x <= figure.sizeMm && at.y >= 0 && at.y <= figure.sizeMm)
            continue;
        const bool pointedAt = std::ranges::any_of(figure.arrows, [&](const FigureArrow& arrow) {
            const FigurePoint way{arrow.tip.x - arrow.tail.x, arrow.tip.y - arrow.tail.y};
            const FigurePoint rest{at.x - arrow.tip.x, at.y - arrow.tip.y};
            const double cross = way.x * rest.y - way.y * rest.x;
            const double dot = way.x * rest.x + way.y * rest.y;
            return dot > 0 &&
                   std::abs(cross) <= 1e-9 * std::hypot(way.x, way.y) * std::hypot(rest.x, rest.y);
        });
        EXPECT_TRUE(pointedAt) << point.x << ", " << point.y << ", " << point.z;
    }
    // Each arrow spans the margin, from the lines' room to the figure's edge.
    const auto border = [&](const FigurePoint& p) {
        return std::min({p.x, p.y, figure.sizeMm - p.x, figure.sizeMm - p.y});
    };
    for (const FigureArrow& arrow : figure.arrows) {
        EXPECT_NEAR(border(arrow.tail), kFigureMarginMm, 1e-9);
        EXPECT_NEAR(border(arrow.tip), kLabelGapMm, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(NamedCases, FarPoints, ::testing::ValuesIn(kFarCases),
                         [](const auto& info) { return std::string(info.param.name); });

double DistanceToSegment(const FigurePoint& p, const FigurePoint& from, const FigurePoint& to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double t =
        std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(from.x + t * dx - p.x, from.y + t * dy - p.y);
}

double DistanceToLine(const FigurePoint& p, const FigurePoint& a, const FigurePoint& b) {
    return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
           std::hypot(b.x - a.x, b.y - a.y);
}

bool IsConstruction(const FigureSegment& segment) {
    return segment.role == LineRole::ConstructionLine || segment.role == LineRole::EdgeExtension;
}

const construction::Constructed& ConstructedOf(const answer::Answer& answer) {
    return std::get<construction::Constructed>(answer.construction.value());
}

section::Point Along(const construction::NamedLine& line, double t) {
    return {line.through.x + t * line.direction.x, line.through.y + t * line.direction.y,
            line.through.z + t * line.direction.z};
}

// The line a step draws, if it draws one.
const construction::NamedLine* LineOf(const construction::Step& step) {
    if (const auto* join = std::get_if<construction::Join>(&step))
        return &join->line;
    if (const auto* parallel = std::get_if<construction::Parallel>(&step))
        return &parallel->line;
    return nullptr;
}

struct AuxiliaryPoint {
    std::string name;
    section::Point position;
};

struct ConstructionCase {
    const char* name;
    Points points;
    std::vector<AuxiliaryPoint> auxiliary; // found by hand: the points that are no vertices
};

// Cube 4: A[−2; −2; 2] … G[2; 2; −2].
const ConstructionCase kConstructionCases[] = {
    // XY, X on AB and Y on BF, meets the line EF at P[3; 2; 2], beyond F.
    {"PentagonWithAPointOnEdgeEFBeyondF",
     {{{1, -2, 2}, {2, 0, 2}, {-2, 2, -1}}},
     {{"P", {3, 2, 2}}}},
    // X a quarter along AB, Y three quarters along BC, Z the midpoint of DH: XY meets the
    // line CD at P[3; −2; −2], beyond C.
    {"PentagonWithAPointBeyondC", {{{-1, -2, 2}, {2, -2, -1}, {-2, 0, -2}}}, {{"P", {3, -2, -2}}}},
    // X and Y go to the front face along BC: X'[2; 1; 2] on BF, Y'[0; 2; 2] on EF; XY and
    // X'Y' meet at P[−2; 3; 2].
    {"FeetOnTheFrontFace",
     {{{2, 1, 0}, {0, 2, 1}, {-1, 0, 2}}},
     {{"X'", {2, 1, 2}}, {"Y'", {0, 2, 2}}, {"P", {-2, 3, 2}}}},
};

void PrintTo(const ConstructionCase& c, std::ostream* os) {
    *os << c.name;
}

class ConstructionFigure : public ::testing::TestWithParam<ConstructionCase> {
protected:
    const answer::Answer answer = answer::Solve({GetParam().points, section::SharedCube(4)});
    const Figure figure = BuildFigure(answer, true);
};

TEST_P(ConstructionFigure, MarksAndNamesEachAuxiliaryPointOnALineThroughIt) {
    EXPECT_EQ(std::ranges::count(figure.marks, MarkRole::AuxiliaryPoint, &FigureMark::role),
              static_cast<std::ptrdiff_t>(GetParam().auxiliary.size()));
    for (const auto& [name, position] : GetParam().auxiliary) {
        const FigurePoint at = PlacedBy(figure, 4, position);
        EXPECT_TRUE(std::ranges::any_of(figure.marks, [&](const FigureMark& mark) {
            return mark.role == MarkRole::AuxiliaryPoint &&
                   std::hypot(mark.at.x - at.x, mark.at.y - at.y) < 1e-6;
        })) << name;
        EXPECT_TRUE(std::ranges::any_of(figure.labels, [&](const FigureLabel& label) {
            return label.text == name &&
                   std::hypot(label.anchor.x - at.x, label.anchor.y - at.y) < 1e-6;
        })) << name;
        EXPECT_TRUE(std::ranges::any_of(figure.segments, [&](const FigureSegment& segment) {
            return segment.role == LineRole::ConstructionLine &&
                   DistanceToSegment(at, segment.from, segment.to) < 1e-6;
        })) << name;
    }
}

// Every point a step finds lies on what the figure draws of each line it is found on.
TEST_P(ConstructionFigure, DrawsEachLineAsFarAsThePointsFoundOnIt) {
    for (const construction::Step& step : ConstructedOf(answer).steps) {
        const auto* meet = std::get_if<construction::Meet>(&step);
        if (meet == nullptr)
            continue;
        const FigurePoint at = PlacedBy(figure, 4, meet->point.position);
        for (const std::string& line : meet->lines) {
            EXPECT_TRUE(std::ranges::any_of(figure.segments,
                                            [&](const FigureSegment& segment) {
                                                return DistanceToSegment(at, segment.from,
                                                                         segment.to) < 1e-6;
                                            }))
                << meet->point.name << " on " << line;
        }
    }
}

// Each piece of a step's line is dashed exactly when the cube hides it: walking from its middle
// towards the viewer, along (√2/4, √2/4, 1), enters the cube's inside.
TEST_P(ConstructionFigure, DashesTheLinesWhereTheCubeHidesThem) {
    const double k = std::numbers::sqrt2 / 4;
    int hidden = 0;
    for (const FigureSegment& segment : figure.segments) {
        if (segment.role != LineRole::ConstructionLine)
            continue;
        const construction::NamedLine* line = nullptr;
        for (const construction::Step& step : ConstructedOf(answer).steps) {
            const construction::NamedLine* drawn = LineOf(step);
            if (drawn == nullptr)
                continue;
            const FigurePoint a = PlacedBy(figure, 4, drawn->through);
            const FigurePoint b = PlacedBy(figure, 4, Along(*drawn, 1));
            if (DistanceToLine(segment.from, a, b) < 1e-6 &&
                DistanceToLine(segment.to, a, b) < 1e-6)
                line = drawn;
        }
        ASSERT_NE(line, nullptr);
        const FigurePoint a = PlacedBy(figure, 4, line->through);
        const FigurePoint b = PlacedBy(figure, 4, Along(*line, 1));
        const FigurePoint middle{(segment.from.x + segment.to.x) / 2,
                                 (segment.from.y + segment.to.y) / 2};
        const double t = ((middle.x - a.x) * (b.x - a.x) + (middle.y - a.y) * (b.y - a.y)) /
                         ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        const section::Point q = Along(*line, t);
        bool inside = false;
        for (int i = 1; i <= 4000 && !inside; ++i) {
            const double s = i * 0.002;
            inside = std::abs(exact::ToDouble(q.x) + s * k) < 2 &&
                     std::abs(exact::ToDouble(q.y) + s * k) < 2 &&
                     std::abs(exact::ToDouble(q.z) + s) < 2;
        }
        EXPECT_EQ(segment.style, inside ? LineStyle::Hidden : LineStyle::Visible)
            << segment.from.x << ", " << segment.from.y << " to " << segment.to.x << ", "
            << segment.to.y;
        hidden += inside;
    }
    EXPECT_GT(hidden, 0);
}

// On the page of step k the figure shows the steps up to k, with what step k finds or draws,
// and nothing else, highlighted; the cube stays where the whole construction has it.
TEST_P(ConstructionFigure, HighlightsOnEachStepsPageWhatThatStepAdds) {
    const std::vector<construction::Step>& steps = ConstructedOf(answer).steps;
    for (std::size_t k = 1; k <= steps.size(); ++k) {
        const Figure page = BuildStepFigure(answer, k);
        const construction::Step& step = steps[k - 1];
        const auto drawn = DrawnVertices(page), whole = DrawnVertices(figure);
        for (std::size_t v = 0; v < 8; ++v) {
            EXPECT_DOUBLE_EQ(drawn[v].x, whole[v].x);
            EXPECT_DOUBLE_EQ(drawn[v].y, whole[v].y);
        }
        std::vector<FigurePoint> marked;
        for (const FigureMark& mark : page.marks) {
            if (mark.highlighted)
                marked.push_back(mark.at);
        }
        std::vector<const FigureSegment*> lines;
        for (const FigureSegment& segment : page.segments) {
            if (segment.highlighted)
                lines.push_back(&segment);
        }
        EXPECT_GT(std::ranges::count_if(page.segments, IsConstruction), 0) << k;
        if (const auto* meet = std::get_if<construction::Meet>(&step)) {
            const FigurePoint at = PlacedBy(page, 4, meet->point.position);
            ASSERT_EQ(marked.size(), 1U) << k;
            EXPECT_LT(std::hypot(marked[0].x - at.x, marked[0].y - at.y), 1e-6) << k;
            EXPECT_TRUE(lines.empty()) << k;
            continue;
        }
        EXPECT_TRUE(marked.empty()) << k;
        ASSERT_FALSE(lines.empty()) << k;
        const construction::NamedLine& line = *LineOf(step);
        const FigurePoint a = PlacedBy(page, 4, line.through);
        const FigurePoint b = PlacedBy(page, 4, Along(line, 1));
        for (const FigureSegment* segment : lines) {
            EXPECT_EQ(segment->role, LineRole::ConstructionLine) << k;
            EXPECT_LT(DistanceToLine(segment->from, a, b), 1e-6) << k;
            EXPECT_LT(DistanceToLine(segment->to, a, b), 1e-6) << k;
        }
    }
    EXPECT_TRUE(std::ranges::none_of(figure.segments, &FigureSegment::highlighted));
    EXPECT_TRUE(std::ranges::none_of(figure.marks, &FigureMark::highlighted));
}

// A line that reaches a vertex of the section ends there, as the side does, on the whole
// construction's figure and on each step's: it goes on only past the points it is drawn to
// meet another line at.
TEST_P(ConstructionFigure, StopsEveryLineAtTheSectionVertexItEndsAt) {
    std::vector<Figure> figures{figure};
    for (std::size_t k = 1; k <= ConstructedOf(answer).steps.size(); ++k)
        figures.push_back(BuildStepFigure(answer, k));
    for (const Figure& shown : figures) {
        for (const answer::NamedVertex& vertex : answer.vertices) {
            const FigurePoint at = PlacedBy(shown, 4, vertex.position);
            for (const FigureSegment& segment : shown.segments) {
                if (!IsConstruction(segment) ||
                    DistanceToSegment(at, segment.from, segment.to) > 1e-6)
                    continue;
                for (const FigurePoint& end : {segment.from, segment.to}) {
                    const double past = std::hypot(end.x - at.x, end.y - at.y);
                    EXPECT_FALSE(past > 1e-6 && past < 3.5 &&
                                 std::hypot(segment.from.x - segment.to.x,
                                            segment.from.y - segment.to.y) > past + 1e-6)
                        << vertex.name << " overshot by " << past << " mm";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NamedCases, ConstructionFigure, ::testing::ValuesIn(kConstructionCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlainCase {
    const char* name;
    Points points;
    bool solution;
};

// Figures that show no construction: a task's, and solutions that have none (a plane only
// touching the cube).
const PlainCase kPlainCases[] = {
    {"PentagonTask", {{{1, -2, 2}, {2, 0, 2}, {-2, 2, -1}}}, false},
    {"PlaneTouchingAVertex", {{{2, 2, 2}, {4, 2, 0}, {2, 0, 4}}}, true},
    {"PlaneOfTheTopFace", {{{0, 2, 0}, {1, 2, 0}, {0, 2, 1}}}, true},
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class PlainFigure : public ::testing::TestWithParam<PlainCase> {};

// The same figure as an answer made without its construction gives, to the last label.
TEST_P(PlainFigure, IsTheFigureOfTheAnswerWithoutItsConstruction) {
    const PlainCase& c = GetParam();
    const Figure shown = BuildFigure(answer::Solve({c.points, section::SharedCube(4)}), c.solution);
    const Figure plain =
        BuildFigure(answer::SolveSection({c.points, section::SharedCube(4)}), c.solution);
    const auto same = [](const FigurePoint& a, const FigurePoint& b) {
        return a.x == b.x && a.y == b.y;
    };
    EXPECT_TRUE(std::ranges::none_of(shown.segments, IsConstruction));
    ASSERT_EQ(shown.segments.size(), plain.segments.size());
    for (std::size_t i = 0; i < shown.segments.size(); ++i) {
        EXPECT_TRUE(same(shown.segments[i].from, plain.segments[i].from) &&
                    same(shown.segments[i].to, plain.segments[i].to) &&
                    shown.segments[i].style == plain.segments[i].style)
            << i;
    }
    ASSERT_EQ(shown.marks.size(), plain.marks.size());
    for (std::size_t i = 0; i < shown.marks.size(); ++i)
        EXPECT_TRUE(same(shown.marks[i].at, plain.marks[i].at) &&
                    shown.marks[i].role == plain.marks[i].role)
            << i;
    ASSERT_EQ(shown.labels.size(), plain.labels.size());
    for (std::size_t i = 0; i < shown.labels.size(); ++i)
        EXPECT_TRUE(shown.labels[i].text == plain.labels[i].text &&
                    same(shown.labels[i].origin, plain.labels[i].origin))
            << shown.labels[i].text;
}

INSTANTIATE_TEST_SUITE_P(NamedCases, PlainFigure, ::testing::ValuesIn(kPlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

bool Near(const FigurePoint& a, const FigurePoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y) < 1e-6;
}

bool InRoom(const Figure& figure, const FigurePoint& p) {
    const double low = kFigureMarginMm - 1e-6, high = figure.sizeMm - kFigureMarginMm + 1e-6;
    return p.x >= low && p.x <= high && p.y >= low && p.y <= high;
}

// A dotted line from a vertex of the cube out to the given point on its edge's line.
struct DottedLine {
    int vertex;
    std::size_t point;
};

struct BeyondCase {
    const char* name;
    Points points;
    std::vector<DottedLine> dotted; // found by hand
};

// Cube 4: A[−2; −2; 2], B[2; −2; 2], C[2; −2; −2], D[−2; −2; −2], E… H the same 4 higher.
const BeyondCase kBeyondCases[] = {
    // K=AB L=CG M=DH@2: M one edge above H.
    {"OneEdgeBeyondH", {{{0, -2, 2}, {2, 0, -2}, {-2, 6, -2}}}, {{7, 2}}},
    // K=AB@2 L=AD@2 M=AE@2: one edge beyond B, D and E; L lies over the front face.
    {"BeyondBDAndE", {{{6, -2, 2}, {-2, -2, -6}, {-2, 6, 2}}}, {{1, 0}, {3, 1}, {4, 2}}},
    // K=AE@-1/2 L=BC@-1 M=GH@2: half an edge below A, an edge in front of B, beyond H.
    {"AroundTheCube", {{{-2, -4, 2}, {2, -2, 6}, {-6, 2, -2}}}, {{0, 0}, {1, 1}, {7, 2}}},
    // Given by coordinates, half an edge behind D on AD's line; X is on AB, Z inside FG.
    {"CoordinatesBehindD", {{{0, -2, 2}, {-2, -2, -4}, {2, 2, 0}}}, {{3, 1}}},
    // Twelve edges behind, on no edge's line; the cube keeps more than a sixth of the figure.
    {"FarBehind", {{{0, 0, -50}, {0, 1, 0}, {1, 0, 0}}}, {}},
};

void PrintTo(const BeyondCase& c, std::ostream* os) {
    *os << c.name;
}

class GivenPoints : public ::testing::TestWithParam<std::tuple<BeyondCase, bool>> {
protected:
    const answer::Answer answer =
        answer::Solve({std::get<0>(GetParam()).points, section::SharedCube(4)});
    const Figure figure = BuildFigure(answer, std::get<1>(GetParam()));
};

// The pupil draws from every given point: it is in the figure, named, not an arrow's note.
TEST_P(GivenPoints, AreEachInTheFigureByItsName) {
    EXPECT_THAT(figure.arrows, IsEmpty());
    for (const FigureLabel& label : figure.labels)
        EXPECT_EQ(label.text.find('['), std::string::npos) << label.text;
    for (std::size_t i = 0; i < 3; ++i) {
        const FigurePoint at = PlacedBy(figure, 4, answer.problem.points[i]);
        const std::string& name = answer.problem.names[i];
        EXPECT_TRUE(InRoom(figure, at)) << name;
        EXPECT_TRUE(std::ranges::any_of(figure.marks, [&](const FigureMark& mark) {
            return mark.role == MarkRole::DefiningPoint && Near(mark.at, at);
        })) << name;
        EXPECT_TRUE(std::ranges::any_of(figure.labels, [&](const FigureLabel& label) {
            return label.text.starts_with(name) && Near(label.anchor, at);
        })) << name;
    }
}

// On the task's figure those are its only lines besides the cube's edges.
TEST_P(GivenPoints, BeyondAVertexAreReachedByTheEdgesLineDotted) {
    const std::vector<DottedLine>& dotted = std::get<0>(GetParam()).dotted;
    const std::array<FigurePoint, 8> vertices = DrawnVertices(figure);
    for (const auto& [vertex, point] : dotted) {
        const FigurePoint at = PlacedBy(figure, 4, answer.problem.points[point]);
        EXPECT_TRUE(std::ranges::any_of(
            figure.segments,
            [&](const FigureSegment& segment) {
                return segment.role == LineRole::EdgeExtension &&
                       segment.style == LineStyle::Dotted &&
                       Near(segment.from, vertices[static_cast<std::size_t>(vertex)]) &&
                       Near(segment.to, at);
            }))
            << section::VertexName(vertex) << " to " << answer.problem.names[point];
    }
    if (!std::get<1>(GetParam())) {
        EXPECT_EQ(figure.segments.size(), 12 + dotted.size());
    }
}

INSTANTIATE_TEST_SUITE_P(NamedCases, GivenPoints,
                         ::testing::Combine(::testing::ValuesIn(kBeyondCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithSolution" : "Task");
                         });

// Tasks whose construction goes far from the cube: an auxiliary point four edges away.
const Points kFarConstruction[] = {
    kHexagon,
    // K=FG@2 L=DH:3:1 M=AB: the line MQ starts from Q[−14; −2; 10].
    {{{2, 2, -6}, {-2, 1, -2}, {0, -2, 2}}},
    // K=AB L=AD M=CG:2:1: P beyond C.
    {{{0, -2, 2}, {-2, -2, 0}, {2, exact::Fraction(2, 3), -2}}},
};

// Every step's picture is framed as the whole construction's, from the task at step 0 to the
// last step, and every point a step draws a line from is in it.
TEST(Figure, FramesEveryStepAlikeWithEachPointAStepStartsFrom) {
    for (const Points& points : kFarConstruction) {
        const answer::Answer answer = answer::Solve({points, section::SharedCube(4)});
        const Figure whole = BuildFigure(answer, true);
        const std::vector<construction::Step>& steps = ConstructedOf(answer).steps;
        for (const std::size_t k : {std::size_t{0}, std::size_t{1}, steps.size()}) {
            const auto drawn = DrawnVertices(BuildStepFigure(answer, k));
            const auto expected = DrawnVertices(whole);
            for (std::size_t v = 0; v < 8; ++v)
                EXPECT_TRUE(Near(drawn[v], expected[v])) << points[0].x << " step " << k;
        }
        EXPECT_THAT(whole.arrows, IsEmpty());
        for (const construction::Step& step : steps) {
            const auto* meet = std::get_if<construction::Meet>(&step);
            if (meet == nullptr)
                continue;
            const FigurePoint at = PlacedBy(whole, 4, meet->point.position);
            EXPECT_TRUE(InRoom(whole, at)) << meet->point.name;
        }
    }
}

} // namespace
} // namespace plandor::figure
