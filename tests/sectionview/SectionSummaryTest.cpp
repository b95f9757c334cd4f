#include "sectionview/SectionSummary.h"

#include "sectionview/SectionPanel.h"

#include "section/Cube.h"
#include "support/PanelCases.h"
#include "support/Printers.h"
#include "task/ReadPlace.h"
#include "task/ReadTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace plandor {
namespace {

using section::Point;

class SummarizeTest : public testing::TestWithParam<PanelCase> {};

TEST_P(SummarizeTest, NamesShapeVerticesAndArea) {
    const PanelCase& c = GetParam();
    const SectionSummary summary = Summarize(
        answer::SolveSection({section::ToPoints(c.points), section::SharedCube(c.cubeSize)}));
    EXPECT_EQ(summary.shape.toStdString(), c.shape);
    EXPECT_EQ(summary.vertices.toStdString(), c.vertices);
    EXPECT_EQ(summary.area.toStdString(), c.area);
}

INSTANTIATE_TEST_SUITE_P(Cases, SummarizeTest, testing::ValuesIn(kPanelCases), CaseName());

TEST(SectionOverlayTest, OutlinesHexagonAndNamesCorners) {
    const Overlay overlay = SectionOverlay(
        answer::Solve({{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}}, section::SharedCube(4)}));
    ASSERT_EQ(overlay.outline.size(), 6U);
    EXPECT_EQ(overlay.dots.size(), 6U);
    // Every vertex of this hexagon is the midpoint of an edge: two coordinates ±2, one 0.
    for (const Vec3f& p : overlay.outline) {
        int zeros = 0;
        for (int c = 0; c < 3; ++c) {
            zeros += p[c] == 0.0F;
            EXPECT_TRUE(p[c] == 0.0F || p[c] == 2.0F || p[c] == -2.0F);
        }
        EXPECT_EQ(zeros, 1);
    }
    ASSERT_EQ(overlay.labels.size(), 8U);
    QString names;
    for (const OverlayLabel& label : overlay.labels)
        names += label.text;
    EXPECT_EQ(names, QStringLiteral("ABCDEFGH"));
    // Named outside the cube: beside its corner, away from the centre.
    for (int i = 0; i < 8; ++i) {
        const section::Point corner = section::CubeVertex(i, 4);
        const Vec3f anchor = overlay.labels[static_cast<size_t>(i)].anchor;
        EXPECT_EQ(anchor[0], exact::ToDouble(corner.x));
        EXPECT_EQ(anchor[1], exact::ToDouble(corner.y));
        EXPECT_EQ(anchor[2], exact::ToDouble(corner.z));
        EXPECT_EQ(overlay.labels[static_cast<size_t>(i)].awayFrom, (Vec3f{0, 0, 0}));
    }
}

// What is drawn besides the polygon's outline: the cube's corners are named whenever there is a
// cube, and a section that only touches it is marked where it touches.
struct OverlayCase : NamedCase {
    std::array<Point, 3> points;
    std::int32_t cubeSize;
    std::vector<Vec3f> dots; // in any order
    bool outlined;
    size_t labels;
};

const OverlayCase kOverlayCases[] = {
    {{"CoincidentPoints"}, {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}, 4, {}, false, 8},
    {{"CollinearPoints"}, {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}, 4, {}, false, 8},
    {{"PlaneMissesCube"}, {{{10, 10, 10}, {11, 10, 10}, {10, 11, 10}}}, 4, {}, false, 8},
    // x + y + z = 6 touches the corner F = (2, 2, 2) only.
    {{"OnlyVertexF"}, {{{2, 2, 2}, {6, 0, 0}, {0, 6, 0}}}, 4, {{2, 2, 2}}, false, 8},
    // y − z = −4 holds the edge from A = (−2, −2, 2) to B = (2, −2, 2) only.
    {{"OnlyEdgeAB"}, {{{0, -2, 2}, {1, -2, 2}, {0, 0, 4}}}, 4, {{-2, -2, 2}, {2, -2, 2}}, true, 8},
    // The whole cube is the one point at the origin: no names piled on it.
    {{"CubeOfSizeZero"}, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 0, {{0, 0, 0}}, false, 0},
};

class SectionOverlayCaseTest : public testing::TestWithParam<OverlayCase> {};

TEST_P(SectionOverlayCaseTest, NamesTheCornersAndMarksWhereThePlaneTouches) {
    const OverlayCase& c = GetParam();
    const Overlay overlay =
        SectionOverlay(answer::SolveSection({c.points, section::SharedCube(c.cubeSize)}));
    EXPECT_EQ(overlay.labels.size(), c.labels);
    std::vector<Vec3f> dots = overlay.dots;
    std::vector<Vec3f> expected = c.dots;
    const auto coordinates = [](const Vec3f& p) { return std::array{p.x, p.y, p.z}; };
    std::ranges::sort(dots, {}, coordinates);
    std::ranges::sort(expected, {}, coordinates);
    EXPECT_EQ(dots, expected);
    EXPECT_EQ(overlay.outline.empty(), !c.outlined);
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionOverlayCaseTest, testing::ValuesIn(kOverlayCases),
                         CaseName());

// The dialog's filters, written out as the user sees them.
constexpr const char* kPdfFilter = "Obrázok PDF (*.pdf)";
constexpr const char* kSvgFilter = "Obrázok SVG (*.svg)";
constexpr const char* kPngFilter = "Obrázok PNG (*.png)";
constexpr const char* kTikzFilter = "TikZ pre LaTeX (*.tex)";

// Seen by the worksheet's viewer, who looks along -(k, k, 1): a point of the cube's surface is
// hidden when a small step from it towards him goes into the cube.
bool HiddenFromWorksheetViewer(const Vec3f& a, const Vec3f& b, float cubeSize) {
    const double step = 1e-3 * cubeSize;
    const double h = cubeSize / 2.0;
    const double towards[3] = {kWorksheetDepthShift, kWorksheetDepthShift, 1};
    for (int c = 0; c < 3; ++c) {
        const double moved = (a[c] + b[c]) / 2.0 + step * towards[c];
        if (!(-h < moved && moved < h))
            return false;
    }
    return true;
}

class WorksheetHiddenTest : public testing::TestWithParam<PanelCase> {};

TEST_P(WorksheetHiddenTest, HidesWhatTheCubeCoversFromTheViewer) {
    const PanelCase& c = GetParam();
    const answer::Answer answer =
        answer::SolveSection({section::ToPoints(c.points), section::SharedCube(c.cubeSize)});
    const WorksheetPicture picture = SectionPicture(answer);
    ASSERT_EQ(picture.edges.size(), 12U);
    int hiddenEdges = 0;
    for (const WorksheetLine& edge : picture.edges) {
        EXPECT_EQ(edge.hidden, HiddenFromWorksheetViewer(edge.from, edge.to, picture.cubeSize));
        hiddenEdges += edge.hidden;
    }
    // The three edges at D, the corner at the back, below and on the left.
    EXPECT_EQ(hiddenEdges, 3);
    const Overlay overlay = SectionOverlay(answer);
    const size_t n = overlay.outline.size();
    ASSERT_EQ(overlay.outlineHidden.size(), n);
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(overlay.outlineHidden[i],
                  HiddenFromWorksheetViewer(overlay.outline[i], overlay.outline[(i + 1) % n],
                                            picture.cubeSize))
            << "side " << i;
    EXPECT_EQ(picture.fill.size(), n >= 3 ? n : 0U);
    EXPECT_EQ(picture.points.size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorksheetHiddenTest, testing::ValuesIn(kPanelCases), CaseName());

TEST(FigureNameFiltersTest, OfferEveryTypeWithPdfFirst) {
    const QStringList filters = FigureNameFilters();
    ASSERT_EQ(filters.size(), 4);
    EXPECT_EQ(filters[0].toStdString(), kPdfFilter);
    for (const QString& filter : filters)
        EXPECT_TRUE(filter.endsWith(QStringLiteral("(*.%1)").arg(FigureSuffix(filter))))
            << filter.toStdString();
}

struct TargetCase : NamedCase {
    const char* chosen;
    const char* filter;
    const char* path;
    figure::FigureFormat format;
    const char* error; // UTF-8
};

using figure::FigureFormat;
const TargetCase kTargetCases[] = {
    {{"Svg"}, "/tmp/rez.svg", kSvgFilter, "/tmp/rez.svg", FigureFormat::Svg, ""},
    {{"Pdf"}, "/tmp/rez.pdf", kPdfFilter, "/tmp/rez.pdf", FigureFormat::Pdf, ""},
    {{"Png"}, "/tmp/rez.png", kPngFilter, "/tmp/rez.png", FigureFormat::Png, ""},
    {{"Tikz"}, "/tmp/rez.tex", kTikzFilter, "/tmp/rez.tex", FigureFormat::Tikz, ""},
    {{"UpperCase"}, "/tmp/REZ.PNG", kPngFilter, "/tmp/REZ.PNG", FigureFormat::Png, ""},
    // A name's own extension wins over the type chosen.
    {{"ExtensionOverFilter"}, "/tmp/rez.svg", kPdfFilter, "/tmp/rez.svg", FigureFormat::Svg, ""},
    {{"BareNamePdf"}, "/tmp/rez", kPdfFilter, "/tmp/rez.pdf", FigureFormat::Pdf, ""},
    {{"BareNameSvg"}, "/tmp/rez", kSvgFilter, "/tmp/rez.svg", FigureFormat::Svg, ""},
    {{"BareNamePng"}, "/tmp/rez", kPngFilter, "/tmp/rez.png", FigureFormat::Png, ""},
    {{"BareNameTikz"}, "/tmp/rez", kTikzFilter, "/tmp/rez.tex", FigureFormat::Tikz, ""},
    {{"BareNameNoFilter"}, "/tmp/rez", "", "/tmp/rez.pdf", FigureFormat::Pdf, ""},
    {{"Unknown"},
     "/tmp/rez.docx",
     kSvgFilter,
     "",
     FigureFormat::Pdf,
     "Obrázok „rez.docx“ nemožno uložiť: prípona .docx nie je známa. Použite .svg, .pdf, .png "
     "alebo .tex."},
};

class ChooseFigureTargetTest : public testing::TestWithParam<TargetCase> {};

TEST_P(ChooseFigureTargetTest, TakesFormatFromExtensionOrTypeChosen) {
    const TargetCase& c = GetParam();
    const FigureTarget target =
        ChooseFigureTarget(QString::fromUtf8(c.chosen), QString::fromUtf8(c.filter));
    EXPECT_EQ(target.path.toStdString(), c.path);
    EXPECT_EQ(target.format, c.format);
    EXPECT_EQ(target.error.toStdString(), c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseFigureTargetTest, testing::ValuesIn(kTargetCases),
                         CaseName());

// The problem of a textbook task "K=AE L=BF:1:2 M=GH" on the cube of edge 4.
// A task line's problem on the cube of edge 4, or of the whole edge the line names.
section::Problem TaskProblem(const std::string& text) {
    const task::Reading<task::Task> read = task::ReadTask(text);
    EXPECT_NE(read.Value(), nullptr) << text;
    section::Problem problem;
    if (read.Value() == nullptr)
        return problem;
    if (const auto& edge = read.Value()->edge)
        problem.solid = section::SharedCube(edge->length);
    task::SetGivenPoints(problem, read.Value()->points);
    return problem;
}

// The pentagon KLNMO of "K=AB:1:3 L=BC:3:1 M=DH", whose construction is: 1. KL; 2. P = KL ∩ CD;
// 3. MP; 4. N = MP ∩ CG; 5. LN; 6. p ∥ MP through K; 7. O = p ∩ AE; 8. MO.
section::Problem PentagonTask() {
    return TaskProblem("K=AB:1:3 L=BC:3:1 M=DH");
}

struct StepCase : NamedCase {
    std::size_t shown;
    std::size_t sides; // KL from step 1, NM from 4, LN from 5, OK from 7, MO from 8
    // The lines of the steps before it less what drawn sides cover: KL on from L to P, CD out to
    // P, MP on from N to P; LN, p and MO are sides once drawn.
    std::size_t thinLines;
    // This step's line, in a piece the cube hides and one seen: KL out to P is hidden up to L,
    // in the bottom. N and O lie on their edges, no line goes out.
    std::size_t highlighted;
    std::size_t highlightDots; // this step's point
    std::size_t names;         // the corners', K, L, M, and P, N, O once found, p once drawn
};

const StepCase kStepCases[] = {
    {{"Start"}, 0, 0, 0, 0, 0, 11},      {{"JoinKL"}, 1, 1, 0, 2, 0, 11},
    {{"AuxiliaryP"}, 2, 1, 1, 1, 1, 12}, {{"VertexN"}, 4, 2, 3, 0, 1, 13},
    {{"SideLN"}, 5, 3, 3, 1, 0, 13},     {{"VertexO"}, 7, 4, 3, 0, 1, 15},
    {{"LastSide"}, 8, 5, 3, 1, 0, 15},
};

class ConstructionOverlayTest : public testing::TestWithParam<StepCase> {};

TEST_P(ConstructionOverlayTest, ShowsEachSideFromTheStepThatMakesIt) {
    const StepCase& c = GetParam();
    const Overlay overlay = ConstructionOverlay(answer::Solve(PentagonTask()), c.shown);
    EXPECT_TRUE(overlay.outline.empty());
    EXPECT_EQ(overlay.sides.size(), c.sides);
    EXPECT_EQ(overlay.thinLines.size(), c.thinLines);
    EXPECT_EQ(overlay.highlightLines.size(), c.highlighted);
    EXPECT_EQ(overlay.highlightDots.size(), c.highlightDots);
    EXPECT_EQ(overlay.labels.size(), c.names);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConstructionOverlayTest, testing::ValuesIn(kStepCases), CaseName());

// Past the last step the whole outline as SectionOverlay draws it, the construction's lines
// thin under it, nothing highlighted.
TEST(ConstructionOverlayWholeTest, OutlinesTheSectionWithNothingHighlighted) {
    const answer::Answer answer = answer::Solve(PentagonTask());
    const Overlay whole = ConstructionOverlay(answer, 9);
    EXPECT_EQ(whole.outline.size(), 5U);
    EXPECT_TRUE(whole.sides.empty());
    EXPECT_EQ(whole.thinLines.size(), 3U); // what the sides leave of KL, CD and MP
    EXPECT_TRUE(whole.highlightLines.empty());
    EXPECT_TRUE(whole.highlightDots.empty());
    // K, L, M, the points found, P, N, O, and the parallel p.
    const auto yields = std::ranges::count_if(whole.labels, &OverlayLabel::yields);
    EXPECT_EQ(yields, 7);
    // Of the thin lines only CD's continuation to P is an edge's, dotted as the worksheet dots it.
    ASSERT_EQ(whole.thinDotted.size(), whole.thinLines.size());
    EXPECT_EQ(std::ranges::count(whole.thinDotted, true), 1);
}

// K = A + (−1/2)·(E − A) lies on AE's line beyond A, at [−2; −4; 2] on the cube of edge 4: from
// the task's statement on, the line is dotted from A out to K, and from no other corner.
TEST(BoardOverlayTest, GivenPointBeyondAVertexHasItsEdgesLineDottedOut) {
    const answer::Answer answer = answer::Solve(TaskProblem("K=AE@-1/2 L=BC M=GH"));
    const Vec3f a{-2, -2, 2}, k{-2, -4, 2};
    for (const std::size_t shown : {std::size_t{0}, std::size_t{1}, std::size_t{100}}) {
        SCOPED_TRACE(testing::Message() << "up to step " << shown);
        const Overlay overlay = BoardOverlay(answer, shown, false);
        ASSERT_EQ(overlay.thinDotted.size(), overlay.thinLines.size());
        int dotted = 0;
        for (std::size_t i = 0; i < overlay.thinLines.size(); ++i) {
            const OverlaySegment& line = overlay.thinLines[i];
            dotted += overlay.thinDotted[i] && line.from == a && line.to == k;
        }
        EXPECT_EQ(dotted, 1);
    }
}

// Whether the cube of edge `cubeSize` stands between `p` and the worksheet's viewer: some point
// of the way from `p` towards him, along (k, k, 1), lies inside the cube. Sampled finely.
bool BehindTheCube(const Vec3f& p, float cubeSize) {
    const double h = cubeSize / 2.0;
    const double towards[3] = {kWorksheetDepthShift, kWorksheetDepthShift, 1};
    const double reach =
        4 * (h + std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)})) / kWorksheetDepthShift;
    constexpr int kSamples = 20000;
    for (int i = 1; i <= kSamples; ++i) {
        const double t = reach * i / kSamples;
        bool inside = true;
        for (int c = 0; c < 3; ++c)
            inside = inside && std::abs(p[c] + t * towards[c]) < h * (1 - 1e-9);
        if (inside)
            return true;
    }
    return false;
}

bool InHiddenFacePlane(const OverlaySegment& line, float cubeSize) {
    for (int c = 0; c < 3; ++c)
        if (line.from[c] == -cubeSize / 2 && line.to[c] == -cubeSize / 2)
            return true;
    return false;
}

bool BeyondTheCube(const Vec3f& p, float cubeSize) {
    return std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) > cubeSize / 2;
}

class ConstructionDashTest : public testing::TestWithParam<const char*> {};

// A construction's line is dashed where the cube stands in front of it and solid elsewhere:
// a line in a face turned away is solid beyond the cube, where nothing hides it.
TEST_P(ConstructionDashTest, DashesOnlyWhereTheCubeHidesTheLine) {
    const answer::Answer answer = answer::Solve(TaskProblem(GetParam()));
    const auto cubeSize = static_cast<float>(exact::ToDouble(answer.problem.solid->size[0]));
    const std::size_t steps =
        std::get<construction::Constructed>(*answer.construction).steps.size();
    int solidBeyondInHiddenFace = 0;
    int hiddenHighlights = 0;
    for (std::size_t shown = 1; shown <= steps + 1; ++shown) {
        const Overlay overlay = ConstructionOverlay(answer, shown);
        // The thin lines of the steps before, and the current step's red one.
        for (const auto& [lines, hidden] :
             {std::pair(&overlay.thinLines, &overlay.thinHidden),
              std::pair(&overlay.highlightLines, &overlay.highlightHidden)}) {
            ASSERT_EQ(hidden->size(), lines->size());
            for (std::size_t i = 0; i < lines->size(); ++i) {
                const OverlaySegment& line = (*lines)[i];
                for (const float at : {0.25F, 0.5F, 0.75F}) {
                    const Vec3f p = line.from + (line.to - line.from) * at;
                    EXPECT_EQ((*hidden)[i], BehindTheCube(p, cubeSize))
                        << "step " << shown << ", line " << i << " at " << at;
                }
                const Vec3f middle = (line.from + line.to) * 0.5F;
                solidBeyondInHiddenFace += !(*hidden)[i] && InHiddenFacePlane(line, cubeSize) &&
                                           BeyondTheCube(middle, cubeSize);
            }
        }
        hiddenHighlights += std::ranges::count(overlay.highlightHidden, true);
    }
    EXPECT_GT(hiddenHighlights, 0);
    EXPECT_GT(solidBeyondInHiddenFace, 0);
}

// Both have a line in a face turned away that goes on beyond the cube: KL in the bottom out to
// P, and the window's example, KL in the bottom out to P beyond B.
INSTANTIATE_TEST_SUITE_P(Tasks, ConstructionDashTest,
                         testing::Values("K=AB:1:3 L=BC:3:1 M=DH", SectionPanel::kExampleTask));

// In the worksheet's view the section is filled once its construction has made every side, so
// an early step does not give the answer away.
TEST(SectionPictureTest, FillsTheSectionOnceEverySideIsMade) {
    const answer::Answer answer = answer::Solve(PentagonTask());
    const Overlay last = ConstructionOverlay(answer, 8);
    ASSERT_EQ(last.sides.size(), 5U);
    for (std::size_t shown = 0; shown <= 9; ++shown) {
        SCOPED_TRACE(testing::Message() << "up to step " << shown);
        const bool complete = shown >= 8;
        EXPECT_EQ(SectionComplete(answer, shown), complete);
        EXPECT_EQ(SectionPicture(answer, shown).fill.size(), complete ? 5U : 0U);
    }
    EXPECT_EQ(SectionPicture(answer).fill.size(), 5U);
}

} // namespace
} // namespace plandor
