#include "figuremodel/Figure.h"

#include "section/Cube.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace plandor::figure {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

using section::CubeVertex;
using section::IntegerPoint;
using Points = std::array<IntegerPoint, 3>;
using Names = std::set<std::string>;

const Points kHexagon{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};

Figure FigureOf(const Points& points, bool solution) {
    return BuildFigure(answer::Solve({points, 4}), solution);
}

// The cube's edges by name, and the sections's sides by the edge or face holding them, drawn
// in a role and a style: the figure draws the cube's edges in their order, then the sides.
Names Places(const Points& points, LineRole role, LineStyle style) {
    const answer::Answer answer = answer::Solve({points, 4});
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
    EXPECT_EQ(Places(points, LineRole::CubeEdge, LineStyle::Hidden), (Names{"AD", "CD", "DH"}));
    EXPECT_EQ(Places(points, LineRole::CubeEdge, LineStyle::Visible).size(), 9U);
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
    const Figure figure = FigureOf(kHexagon, true);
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
        section::SectionVertexNames(section::ComputeSection({points, 4}));
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("C", "E", "K", "Z"));
}

TEST(Figure, ShowsADefiningPointOutsideTheCube) {
    const Points points{{{10, 0, 0}, {0, 2, 0}, {0, 0, 2}}};
    const Figure figure = FigureOf(points, false);
    EXPECT_DOUBLE_EQ(figure.bounds.right, 10.0);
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

// Every label keeps clear of the lines through its anchor and of the other labels there.
TEST_P(SectionSides, PlaceEveryLabelAwayFromTheLinesThroughItsAnchor) {
    const Figure figure = FigureOf(GetParam().points, true);
    for (const FigureLabel& label : figure.labels) {
        const double angle = std::atan2(label.direction.y, label.direction.x);
        for (const FigureSegment& segment : figure.segments) {
            for (const auto& [from, to] :
                 {std::pair{segment.from, segment.to}, std::pair{segment.to, segment.from}}) {
                if (std::hypot(label.anchor.x - from.x, label.anchor.y - from.y) > 1e-9 ||
                    std::hypot(to.x - from.x, to.y - from.y) < 1e-9)
                    continue;
                const double line = std::atan2(to.y - from.y, to.x - from.x);
                const double apart = std::abs(std::remainder(angle - line, 2 * std::numbers::pi));
                EXPECT_GT(apart, std::numbers::pi / 6)
                    << label.text << " against a line to " << to.x << ", " << to.y;
            }
        }
        for (const FigureLabel& other : figure.labels) {
            if (&other == &label ||
                std::hypot(label.anchor.x - other.anchor.x, label.anchor.y - other.anchor.y) > 1e-9)
                continue;
            const double cosine =
                label.direction.x * other.direction.x + label.direction.y * other.direction.y;
            EXPECT_LT(cosine, std::cos(std::numbers::pi / 6))
                << label.text << " and " << other.text;
        }
    }
}

TEST(Figure, TurnsALabelAwayFromAnotherLabelCloseBy) {
    // Z = [0; 0; 3] lies in front of the cube, drawn just beside the vertex D.
    const Figure figure = FigureOf({{{6, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, false);
    const FigureLabel& d = figure.labels[3];
    const FigureLabel& z = figure.labels[10];
    ASSERT_EQ(d.text + z.text, "DZ");
    const FigurePoint away{z.anchor.x - d.anchor.x, z.anchor.y - d.anchor.y};
    EXPECT_GT(z.direction.x * away.x + z.direction.y * away.y, 0);
}

TEST(Figure, PutsTheLabelsOfTheOutlineVerticesOutsideTheCube) {
    const Figure figure = FigureOf(kHexagon, false);
    for (const FigureLabel& label : figure.labels) {
        if (label.text == "D" || label.text == "F" || label.text >= "X")
            continue; // D and F lie inside the drawn outline; X, Y, Z are not vertices
        const double outward =
            label.direction.x * label.anchor.x + label.direction.y * label.anchor.y;
        EXPECT_GT(outward, 0) << label.text;
    }
}

} // namespace
} // namespace plandor::figure
