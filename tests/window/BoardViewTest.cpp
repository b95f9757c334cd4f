#include "figuremodel/Figure.h"
#include "figuremodel/FigureStyle.h"
#include "render/CubeGeometry.h"
#include "render/OverlayDrawing.h"
#include "render/Worksheet.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLSphere.h"
#include "section/Cube.h"
#include "section/Geometry.h"
#include "sectionview/SectionPanel.h"
#include "sectionview/SectionSummary.h"
#include "support/NamedCase.h"
#include "support/ShownForm.h"
#include "support/ViewPixels.h"
#include "task/ReadPlace.h"
#include "ui/FormLayout.h"
#include "ui/TSpinEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>

#include <GL/gl.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <variant>

namespace plandor {
namespace {

// The window as `plandor --rez` starts: the cube as the worksheet draws it, frames kept.
struct BoardViewTest : ShownFormTest {
    SectionPanel& panel = *new SectionPanel(form);

    void SetUp() override {
        panel.ShowWorksheet(true);
        view.KeepLastFrame(true);
        ShownFormTest::SetUp();
    }

    void SetCubeSize(std::int32_t size) {
        form.SpinEdit11->SetValue(size);
        WaitForNextFrame(view);
    }

    // Where the figure model's projection of `p` lands in this view's frame, in the screen's
    // pixels from the bottom left, by the fit of the picture the view draws.
    QPointF FigurePixel(const section::Point& p) const {
        const figure::FigurePoint at = figure::Project(p);
        const WorksheetFit fit = FitWorksheet(*view.Worksheet(), view.size());
        return (fit.origin + QPointF(at.x, at.y) * fit.scale) * view.devicePixelRatio();
    }

    // The pointer at `at`, with `buttons` held after the event.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, button, buttons, Qt::NoModifier);
        pointer.Send(&view, event);
    }

    // The view's GL matrices as it last drew.
    struct GLView {
        std::array<GLdouble, 16> modelview{}, projection{};
        std::array<GLint, 4> viewport{};
        // Where GL puts `p` in the frame, in the screen's pixels from the bottom left.
        QPointF Pixel(const Vec3f& p) const {
            std::array<GLdouble, 3> gl{};
            EXPECT_TRUE(gluProject(p.x, p.y, p.z, modelview.data(), projection.data(),
                                   viewport.data(), &gl[0], &gl[1], &gl[2]));
            return {gl[0], gl[1]};
        }
    };
    GLView ReadGLView() {
        GLView gl;
        EXPECT_TRUE(view.Context()->makeCurrent(&view));
        glGetDoublev(GL_MODELVIEW_MATRIX, gl.modelview.data());
        glGetDoublev(GL_PROJECTION_MATRIX, gl.projection.data());
        glGetIntegerv(GL_VIEWPORT, gl.viewport.data());
        view.Context()->doneCurrent();
        return gl;
    }

    // The colour of the last frame at a pixel given from the bottom left.
    QColor FrameColour(QPointF at) const {
        const QImage& frame = view.LastFrame();
        return frame.pixelColor(static_cast<int>(at.x()),
                                frame.height() - 1 - static_cast<int>(at.y()));
    }
};

bool IsEdgeInk(QColor c) {
    return c.red() < 120 && c.green() < 120 && c.blue() < 140;
}
// Dark enough for a line or a dot, in any of the worksheet's colours.
bool IsDark(QColor c) {
    return c.lightness() < 120;
}

// The share of dark pixels along the middle of a line, from 20 % to 80 % of its length.
double InkShare(const BoardViewTest& test, QPointF from, QPointF to) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const int samples = static_cast<int>(length * 0.6);
    int ink = 0;
    for (int i = 0; i < samples; ++i) {
        const QPointF at = from + (to - from) * (0.2 + 0.6 * i / samples);
        ink += IsDark(test.FrameColour(at));
    }
    return samples > 0 ? double(ink) / samples : 0;
}

struct SizeCase : NamedCase {
    std::int32_t cubeSize;
};

const SizeCase kSizeCases[] = {{{"Start"}, 4}, {{"Unit"}, 1}, {{"Large"}, 1000}, {{"Odd"}, 7}};

struct BoardViewSizeTest : BoardViewTest, testing::WithParamInterface<SizeCase> {};

// GL's projection of the cube's corners with the view's own matrices lands where the figure
// model's projection of them does, mapped by the view's fit: the same picture as the worksheet.
TEST_P(BoardViewSizeTest, CornersLandWhereTheWorksheetPutsThem) {
    const std::int32_t size = GetParam().cubeSize;
    SetCubeSize(size);
    const GLView gl = ReadGLView();
    const auto& viewport = gl.viewport;
    const double shorter = std::min(viewport[2], viewport[3]);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(testing::Message() << "corner " << section::VertexName(i));
        const section::Point corner = section::CubeVertex(i, size);
        const QPointF at = gl.Pixel({static_cast<float>(exact::ToDouble(corner.x)),
                                     static_cast<float>(exact::ToDouble(corner.y)),
                                     static_cast<float>(exact::ToDouble(corner.z))});
        const QPointF expected = FigurePixel(corner);
        EXPECT_NEAR(at.x(), expected.x(), 0.5);
        EXPECT_NEAR(at.y(), expected.y(), 0.5);
        // In the view, clear of its border by a tenth of its shorter side for the names.
        EXPECT_GE(std::min(at.x(), at.y()), 0.1 * shorter);
        EXPECT_LE(at.x(), viewport[2] - 0.1 * shorter);
        EXPECT_LE(at.y(), viewport[3] - 0.1 * shorter);
    }
    // The cube fills the view: its picture spans most of the shorter side.
    const QPointF a = FigurePixel(section::CubeVertex(0, size));
    const QPointF g = FigurePixel(section::CubeVertex(6, size));
    EXPECT_GE(g.x() - a.x(), 0.6 * shorter);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardViewSizeTest, testing::ValuesIn(kSizeCases), CaseName());

// The edges at D, which the cube hides, are dashed; the others are solid.
TEST_F(BoardViewTest, HiddenEdgesAreDashed) {
    SetCubeSize(4);
    for (const section::Edge& edge : section::CubeEdges()) {
        const std::string name = section::EdgeName(edge);
        SCOPED_TRACE(name);
        const double share = InkShare(*this, FigurePixel(section::CubeVertex(edge.from, 4)),
                                      FigurePixel(section::CubeVertex(edge.to, 4)));
        if (name.find('D') != std::string::npos) {
            EXPECT_GT(share, 0.25);
            EXPECT_LT(share, 0.75);
        } else {
            EXPECT_GT(share, 0.95);
        }
    }
}

bool IsGreen(QColor c) {
    return c.green() > c.red() + 60 && c.green() > c.blue() + 60;
}

// The plane's green patch is the perspective view's; the worksheet shows the section only,
// filled lightly, the sides the cube hides dashed.
TEST_F(BoardViewTest, SectionIsFilledWithoutThePlanesPatch) {
    // The regular hexagon through the middles of six edges; its sides on the faces at the
    // back, the left and the bottom are hidden.
    const std::array<std::array<int, 3>, 3> points{{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}};
    for (size_t i = 0; i < 9; ++i)
        form.Fields()[i]->SetValue(points[i / 3][i % 3]);
    panel.RevealButton()->click();
    WaitForNextFrame(view);
    const QImage& frame = view.LastFrame();
    int green = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            green += IsGreen(frame.pixelColor(x, y));
    EXPECT_EQ(green, 0);
    const QColor background = frame.pixelColor(2, 2);
    const QColor middle = FrameColour(FigurePixel({0, 0, 0}));
    EXPECT_NE(middle, background);
    EXPECT_GT(middle.lightness(), 150);
    const auto side = [&](std::array<int, 3> p, std::array<int, 3> q) {
        return InkShare(*this, FigurePixel({p[0], p[1], p[2]}), FigurePixel({q[0], q[1], q[2]}));
    };
    EXPECT_GT(side({2, -2, 0}, {2, 0, -2}), 0.95); // on the right face
    EXPECT_LT(side({-2, 0, 2}, {-2, 2, 0}), 0.75); // on the left face, hidden
    EXPECT_LT(side({2, -2, 0}, {0, -2, 2}), 0.75); // on the bottom, hidden
    EXPECT_GT(side({-2, 0, 2}, {0, -2, 2}), 0.95); // on the front face
}

// A drag turns the worksheet into space, starting from a camera that looks along the
// worksheet's direction of projection.
TEST_F(BoardViewTest, DragSwitchesToSpaceAndOrbitsFromTheWorksheetsDirection) {
    const QPointF start(150, 200);
    Mouse(QEvent::MouseMove, start, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    EXPECT_TRUE(view.ShowsWorksheet());
    // The camera stays where the switch put it: the orbit starts from there.
    Mouse(QEvent::MouseMove, QPointF(200, 200), Qt::LeftButton);
    EXPECT_FALSE(view.ShowsWorksheet());
    EXPECT_EQ(panel.ViewChoice()->currentIndex(), SectionPanel::kSpatialView);
    const Vec3f eye = form.GLCamera1->Position().xyz() - form.GLCamera1->TargetPoint();
    const double k = kWorksheetDepthShift;
    const double norm = std::sqrt(2 * k * k + 1);
    const double length = Length(eye);
    EXPECT_NEAR(eye.x / length, k / norm, 1e-5);
    EXPECT_NEAR(eye.y / length, k / norm, 1e-5);
    EXPECT_NEAR(eye.z / length, 1 / norm, 1e-5);
    EXPECT_NEAR(length, std::sqrt(3 * 64.0), 1e-3); // the start's distance kept
    WaitForNextFrame(view);
    panel.ViewChoice()->setCurrentIndex(SectionPanel::kWorksheetView);
    EXPECT_TRUE(view.ShowsWorksheet());
}

// A tap on the board is no drag: a press that moves less than the platform's drag distance
// leaves the worksheet, the camera and the step as they were. A drag, another view, the zoom
// keep the step too.
TEST_F(BoardViewTest, TapChangesNothingAndNoViewLosesTheStep) {
    panel.StartAtTheBoard();
    panel.ShowSteps(3);
    const Vec4f camera = form.GLCamera1->Position();
    const QPointF at(200, 200), tapped(202, 200);
    ASSERT_LT(2, QGuiApplication::styleHints()->startDragDistance());
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseMove, tapped, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, tapped, Qt::NoButton);
    EXPECT_TRUE(view.ShowsWorksheet());
    EXPECT_EQ(panel.ShownSteps(), 3U);
    EXPECT_EQ(form.GLCamera1->Position().xyz(), camera.xyz());

    const QPointF far = at + QPointF(QGuiApplication::styleHints()->startDragDistance() + 30, 0);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseMove, at + QPointF(QGuiApplication::styleHints()->startDragDistance(), 0),
          Qt::LeftButton);
    Mouse(QEvent::MouseMove, far, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, far, Qt::NoButton);
    EXPECT_FALSE(view.ShowsWorksheet());
    EXPECT_NE(form.GLCamera1->Position().xyz(), camera.xyz());
    EXPECT_EQ(panel.ShownSteps(), 3U) << "orbited";
    form.SpinEdit12->SetValue(form.SpinEdit12->Value() + 10);
    EXPECT_EQ(panel.ShownSteps(), 3U) << "zoomed";
    panel.ViewChoice()->setCurrentIndex(SectionPanel::kWorksheetView);
    EXPECT_TRUE(view.ShowsWorksheet());
    EXPECT_EQ(panel.ShownSteps(), 3U) << "back in the worksheet's view";
}

section::Point ExactPoint(const Vec3f& p) {
    return {section::Rational(p.x), section::Rational(p.y), section::Rational(p.z)};
}

// A task whose construction reaches beyond the cube, on the edge it is given on or another.
struct FrameCase : NamedCase {
    const char* task;
    std::int32_t cubeSize; // 0 for the task's own
};

const FrameCase kFrameCases[] = {
    {{"HexagonsAuxiliaryPoint"}, "K=AB L=CG M=EH", 0},
    {{"GivenBeyondAVertex"}, "K=AE@-1/2 L=BC M=GH", 0},
    {{"PointsFarOutOnEdgeOne"}, "K=AB L=CG M=EH", 1},
};

struct BoardFrameTest : BoardViewTest, testing::WithParamInterface<FrameCase> {};

// The picture is framed once for the task, from every point of its construction: it stands
// still from step to step, and every point and line end of the whole construction is in view.
TEST_P(BoardFrameTest, EveryPointIsInViewAndTheFrameStandsStill) {
    const FrameCase& c = GetParam();
    panel.TaskLine()->setText(QString::fromUtf8(c.task));
    QTest::keyClick(panel.TaskLine(), Qt::Key_Return);
    ASSERT_FALSE(panel.TaskMessage()->isVisible());
    if (c.cubeSize > 0)
        SetCubeSize(c.cubeSize);
    const answer::Answer answer = answer::Solve(panel.Problem());
    const size_t whole = static_cast<size_t>(panel.StepList()->count());
    const WorksheetFit start = FitWorksheet(*view.Worksheet(), view.size());
    const Overlay all = ConstructionOverlay(answer, whole);
    std::vector<Vec3f> points = all.dots;
    for (const OverlayLabel& label : all.labels)
        points.push_back(label.anchor);
    for (const auto* lines : {&all.thinLines, &all.sides})
        for (const OverlaySegment& line : *lines)
            points.insert(points.end(), {line.from, line.to});
    for (const section::Point& p : answer.problem.points)
        points.push_back({static_cast<float>(exact::ToDouble(p.x)),
                          static_cast<float>(exact::ToDouble(p.y)),
                          static_cast<float>(exact::ToDouble(p.z))});
    const QSizeF frame = QSizeF(view.size()) * view.devicePixelRatio();
    for (size_t shown = 0; shown <= whole; ++shown) {
        SCOPED_TRACE(testing::Message() << "up to step " << shown);
        panel.ShowSteps(shown);
        const WorksheetFit fit = FitWorksheet(*view.Worksheet(), view.size());
        EXPECT_EQ(fit.scale, start.scale);
        EXPECT_EQ(fit.origin, start.origin);
    }
    for (const Vec3f& p : points) {
        const QPointF at = FigurePixel(ExactPoint(p));
        SCOPED_TRACE(testing::Message() << p.x << " " << p.y << " " << p.z);
        EXPECT_GE(std::min(at.x(), at.y()), 0.05 * frame.width());
        EXPECT_LE(at.x(), 0.95 * frame.width());
        EXPECT_LE(at.y(), frame.height() - 0.05 * frame.width());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardFrameTest, testing::ValuesIn(kFrameCases), CaseName());

// The wheel zooms the worksheet's picture too, by the zoom field it steps.
TEST_F(BoardViewTest, ZoomFieldZoomsTheWorksheet) {
    const double scale = FitWorksheet(*view.Worksheet(), view.size()).scale;
    form.SpinEdit12->SetValue(2 * form.SpinEdit12->Value());
    EXPECT_DOUBLE_EQ(FitWorksheet(*view.Worksheet(), view.size()).scale, 2 * scale);
}

// F11 gives the view the whole screen, the right-hand column beside it still in reach; Esc
// puts everything back.
TEST_F(BoardViewTest, FullScreenGivesTheViewTheRoomAndKeepsTheColumn) {
    const QRect screen = form.screen()->geometry();
    const QRect normal = form.geometry();
    QTest::keyClick(&form, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.geometry() == screen; }));
    QWidget& viewer = *form.ViewerContainer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.height() == screen.height(); }));
    const QRect viewerOnScreen(viewer.mapToGlobal(QPoint()), viewer.size());
    const QRect panelOnScreen(panel.mapToGlobal(QPoint()), panel.size());
    const QRect field(form.SpinEdit1->mapToGlobal(QPoint()), form.SpinEdit1->size());
    EXPECT_EQ(viewerOnScreen.topLeft(), screen.topLeft());
    // The column right of the view, in reach without scrolling sideways; a screen lower than
    // the column lets it scroll up and down.
    EXPECT_LT(viewerOnScreen.right(), std::min(panelOnScreen.left(), field.left()));
    EXPECT_LE(std::max(panelOnScreen.right(), field.right()), screen.right());
    EXPECT_GE(viewerOnScreen.right(), field.left() - 20);
    EXPECT_TRUE(panel.isVisible());
    // The scroll area sets its bars when it next lays itself out.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !form.ScrollArea()->horizontalScrollBar()->isVisible(); }, 1000));
    if (screen.height() >= kViewerRect.height) {
        EXPECT_TRUE(screen.contains(panelOnScreen));
    }
    QTest::keyClick(&form, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isFullScreen(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.geometry() == normal; }));
    EXPECT_EQ(viewer.geometry(),
              QRect(kViewerRect.left, kViewerRect.top, kViewerRect.width, kViewerRect.height));
}

// The strip with the task and the steps stands beside the column: the window is as low as the
// plain one and fits a projector's screen of 1280 × 800 or 1366 × 768, the strip in it whole.
TEST_F(BoardViewTest, WindowFitsAScreenOf1280By800) {
    EXPECT_LE(form.frameGeometry().width(), 1280);
    EXPECT_LE(form.frameGeometry().height(), kFormPlacement.height);
    // Twice the scale makes this screen a smaller one than that, where the window scrolls.
    const QSize screen = form.screen()->availableGeometry().size();
    if (screen.width() < 1280 || screen.height() < 800)
        return;
    const QRect client(QPoint(), form.ScrollArea()->viewport()->size());
    const std::array<const QWidget*, 4> controls{panel.TaskLine(), panel.StepList(),
                                                 panel.NextStepButton(), panel.WholeButton()};
    for (const QWidget* control : controls) {
        const QRect place(control->mapTo(form.ScrollArea()->viewport(), QPoint()), control->size());
        EXPECT_TRUE(client.contains(place)) << control->accessibleName().toStdString();
    }
    EXPECT_FALSE(form.ScrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form.ScrollArea()->verticalScrollBar()->isVisible());
}

// Ctrl++ and Ctrl+− make the overlay's lines, dots and names bigger and smaller for the back
// of the room, in steps, from once to three times their size.
TEST_F(BoardViewTest, CtrlPlusAndMinusScaleTheOverlayWithinOneToThree) {
    const OverlayDrawing& marks = view.OverlayMarks();
    // The strip's text with them: the task line, the step shown, the list of steps.
    const std::array<const QWidget*, 3> texts{panel.TaskLine(), panel.StepSentence(),
                                              panel.StepList()};
    std::vector<int> textSizes;
    for (const QWidget* text : texts)
        textSizes.push_back(QFontInfo(text->font()).pixelSize());
    const double ratio = view.devicePixelRatio();
    const QSize smallest = marks.LabelSize(0);
    double previousWidth = marks.LineWidth();
    EXPECT_DOUBLE_EQ(previousWidth, 2 * ratio);
    int previousHeight = smallest.height();
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
        const bool grows = i < 4;
        SCOPED_TRACE(testing::Message() << "Ctrl++ " << i + 1);
        EXPECT_EQ(marks.LineWidth() > previousWidth, grows);
        EXPECT_EQ(marks.LabelSize(0).height() > previousHeight, grows);
        EXPECT_LE(marks.LineWidth(), 3 * 2 * ratio);
        EXPECT_LE(marks.DotSize(), 3 * 7 * ratio);
        previousWidth = marks.LineWidth();
        previousHeight = marks.LabelSize(0).height();
    }
    EXPECT_DOUBLE_EQ(marks.LineWidth(), 3 * 2 * ratio);
    EXPECT_GE(marks.LabelSize(0).height(), 2.5 * smallest.height());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_GE(QFontInfo(texts[i]->font()).pixelSize(), 1.9 * textSizes[i])
            << texts[i]->accessibleName().toStdString();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(marks.LineWidth(), 2 * ratio);
    EXPECT_EQ(marks.LabelSize(0), smallest);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(QFontInfo(texts[i]->font()).pixelSize(), textSizes[i]);
}

// Where a task's points lie on the cube of edge `cubeSize`.
std::array<section::Point, 3> TaskPoints(const char* text, std::int32_t cubeSize) {
    std::array<section::Point, 3> points;
    std::istringstream words(text);
    std::string word;
    for (section::Point& point : points) {
        words >> word;
        point = task::PositionOf(task::ReadGivenPoint(word).Value()->place,
                                 *section::SharedCube(cubeSize));
    }
    return points;
}

// Whether a dot of ink lies at the point, the centre of the 5×5 pixels round it dark.
bool DottedAt(const BoardViewTest& test, const section::Point& p) {
    int ink = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            ink += IsDark(test.FrameColour(test.FigurePixel(p) + QPointF(dx, dy)));
    return ink > 20;
}

// The lesson starts from the example task, written in the task line and taken into the fields,
// at its statement: the task's sentence, no step listed, nothing of the answer, the auxiliary
// points beyond the cube not yet there. "Celý postup" then draws the pentagon's whole
// construction, each auxiliary point with its dot.
TEST_F(BoardViewTest, StartsAtTheExampleTasksStatement) {
    panel.StartAtTheBoard();
    WaitForNextFrame(view);
    EXPECT_EQ(panel.TaskLine()->text().toStdString(), SectionPanel::kExampleTask);
    EXPECT_FALSE(panel.TaskMessage()->isVisible());
    const std::int32_t size = form.SpinEdit11->Value();
    // Halves and a third of an edge: 6 is the smallest even edge with every coordinate whole.
    ASSERT_EQ(size, 6);
    const std::array<section::Point, 3> expected = TaskPoints(SectionPanel::kExampleTask, size);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(section::SamePoint(
            section::ToPoint({form.Fields()[i * 3]->Value(), form.Fields()[i * 3 + 1]->Value(),
                              form.Fields()[i * 3 + 2]->Value()}),
            expected[i]))
            << "point " << i;
    const answer::Answer answer = answer::Solve(panel.Problem());
    EXPECT_EQ(answer.vertices.size(), 5U);
    const auto& steps = std::get<construction::Constructed>(*answer.construction).steps;
    EXPECT_EQ(panel.ShownSteps(), 0U);
    EXPECT_EQ(panel.StepHeading()->text().toStdString(), "Zadanie");
    EXPECT_TRUE(panel.StepSentence()->text().startsWith(
        QStringLiteral("Zostrojte rez kocky ABCDEFGH rovinou KLM")))
        << panel.StepSentence()->text().toStdString();
    for (int row = 0; row < panel.StepList()->count(); ++row)
        EXPECT_TRUE(panel.StepList()->isRowHidden(row)) << "row " << row;
    for (const QLabel* label : {panel.ShapeLabel(), panel.VerticesLabel(), panel.AreaLabel()})
        EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(panel.RevealButton()->isVisible());
    EXPECT_TRUE(view.Worksheet()->fill.empty());
    const auto auxiliary = [&] {
        std::vector<section::Point> points;
        for (const construction::Step& step : steps)
            if (const auto* meet = std::get_if<construction::Meet>(&step);
                meet != nullptr && !meet->sectionVertex)
                points.push_back(meet->point.position);
        return points;
    }();
    ASSERT_FALSE(auxiliary.empty());
    for (const section::Point& p : auxiliary)
        EXPECT_FALSE(DottedAt(*this, p));

    panel.WholeButton()->click();
    WaitForNextFrame(view);
    EXPECT_EQ(panel.ShownSteps(), steps.size() + 1);
    EXPECT_EQ(static_cast<size_t>(panel.StepList()->count()), steps.size() + 1);
    EXPECT_EQ(panel.StepHeading()->text().toStdString(), "Celý postup");
    for (int row = 0; row < panel.StepList()->count(); ++row)
        EXPECT_FALSE(panel.StepList()->isRowHidden(row)) << "row " << row;
    EXPECT_TRUE(panel.AreaLabel()->isVisible());
    for (const section::Point& p : auxiliary)
        EXPECT_TRUE(DottedAt(*this, p));
}

// The keyboard starts in the task line: what the teacher types first is the task, not a
// point's coordinate.
TEST_F(BoardViewTest, FocusStartsInTheTaskLine) {
    panel.StartAtTheBoard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.TaskLine()->hasFocus(); }, 1000));
    const std::int32_t x = form.SpinEdit1->Value();
    panel.TaskLine()->clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(panel.TaskLine()->text().toStdString(), "12");
    EXPECT_EQ(form.SpinEdit1->Value(), x);
}

// The list shows the steps taken and no more; the answer's lines come with the last step, or
// earlier when the teacher asks for them, and the step stays where it was.
TEST_F(BoardViewTest, TheAnswerWaitsForTheLastStepOrTheTeacher) {
    panel.StartAtTheBoard();
    const size_t steps = panel.StepList()->count() - 1;
    for (const size_t shown : {size_t{2}, steps - 1, steps}) {
        SCOPED_TRACE(testing::Message() << "up to step " << shown);
        panel.ShowSteps(shown);
        for (int row = 0; row < panel.StepList()->count(); ++row)
            // The conclusion comes with the last step.
            EXPECT_EQ(panel.StepList()->isRowHidden(row),
                      static_cast<size_t>(row) >= shown && shown < steps)
                << "row " << row;
        EXPECT_EQ(panel.StepHeading()->text(),
                  QStringLiteral("Krok %1 z %2").arg(shown).arg(steps));
        EXPECT_EQ(panel.StepSentence()->text(), panel.StepList()->item(int(shown) - 1)->text());
        EXPECT_EQ(panel.AreaLabel()->isVisible(), shown == steps);
    }
    panel.ShowSteps(2);
    panel.RevealButton()->click();
    EXPECT_EQ(panel.ShownSteps(), 2U);
    EXPECT_TRUE(panel.AreaLabel()->isVisible());
    EXPECT_FALSE(panel.StepList()->isRowHidden(int(steps)));
    EXPECT_TRUE(panel.StepList()->isRowHidden(2));
}

struct SolidCase : NamedCase {
    std::vector<const char*> tasks; // typed one after another in the task line
    std::array<float, 3> halves;    // of the box the view shows, along x, y and z
    const char* shape;
    const char* area;
    bool sizeField; // whether the cube's size field has a say
};

// K, L and M halve AB, BC and CG. On the box 6 × 4 × 3 the plane 2x − 3y + 4z = 6 (from A,
// x along AB, y along AD, z along AE) meets AE and EH at their middles and GH at its own:
// a hexagon whose ground plan, the rectangle 6 × 4 less two corners of 3, is 18, and whose
// area is 18 · √29 / 4. On the cube of 6 it is the regular hexagon of side 3√2.
const SolidCase kSolidCases[] = {
    {{"Cuboid"},
     {"teleso=kvader:6:4:3 K=AB L=BC M=CG"},
     {3, 1.5F, 2},
     "šesťuholník",
     "9√29/2",
     false},
    {{"CubeAgainAfterACuboid"},
     {"teleso=kvader:6:4:3 K=AB L=BC M=CG", "K=AB L=BC M=CG kocka=6"},
     {3, 3, 3},
     "pravidelný šesťuholník",
     "27√3",
     true},
};

struct BoardSolidTest : BoardViewTest, testing::WithParamInterface<SolidCase> {};

// The task line takes a cuboid: the answer is the box's, and the view draws the box with its
// own edges, its corners where the box has them; a cube's task brings the cube back.
TEST_P(BoardSolidTest, ViewShowsTheTasksSolid) {
    const SolidCase& c = GetParam();
    panel.ShowWorksheet(false);
    for (const char* task : c.tasks) {
        panel.TaskLine()->setText(QString::fromUtf8(task));
        QTest::keyClick(panel.TaskLine(), Qt::Key_Return);
        ASSERT_FALSE(panel.TaskMessage()->isVisible()) << task;
    }
    panel.RevealResult();
    EXPECT_EQ(panel.ShapeLabel()->accessibleName().toStdString().rfind(c.shape, 0), 0U)
        << panel.ShapeLabel()->accessibleName().toStdString();
    EXPECT_TRUE(panel.AreaLabel()->accessibleName().contains(QString::fromUtf8(c.area)))
        << panel.AreaLabel()->accessibleName().toStdString();
    EXPECT_EQ(form.SpinEdit11->isEnabled(), c.sizeField);
    for (const TGLCube* cube : {form.GLCube1, form.GLCube2}) {
        const Mat4f world = const_cast<TGLCube*>(cube)->WorldMatrix();
        for (const CubeFace& face : CubeFaces(*cube))
            for (const Vec3f& corner : face.vertices) {
                const Vec3f at = world.TransformPoint(corner);
                for (int axis = 0; axis < 3; ++axis)
                    EXPECT_FLOAT_EQ(std::abs(at[axis]), c.halves[static_cast<size_t>(axis)])
                        << cube->Name() << " axis " << axis;
            }
    }
    // The markers stand where the task puts its points, K in the middle of AB.
    const section::Point k = answer::Solve(panel.Problem()).problem.points[0];
    EXPECT_FLOAT_EQ(form.GLSphere1->Position()[1], static_cast<float>(exact::ToDouble(k.y)));
    EXPECT_FLOAT_EQ(form.GLSphere1->Position()[1], -c.halves[1]);
    // In the frame, AB and AE are drawn, AB much the longer on the box of 6 × 4 × 3, not on
    // the cube.
    WaitForNextFrame(view);
    const GLView gl = ReadGLView();
    const auto& h = c.halves;
    const QPointF a = gl.Pixel({-h[0], -h[1], h[2]});
    const QPointF b = gl.Pixel({h[0], -h[1], h[2]});
    const QPointF e = gl.Pixel({-h[0], h[1], h[2]});
    const double ab = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double ae = std::hypot(e.x() - a.x(), e.y() - a.y());
    // The edges drawn there: the frame is dark along the middle of both.
    EXPECT_GE(InkShare(*this, a, b), 0.5);
    EXPECT_GE(InkShare(*this, a, e), 0.5);
    EXPECT_EQ(ab > 1.5 * ae, h[0] > 1.5F * h[1]) << ab << " " << ae;
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardSolidTest, testing::ValuesIn(kSolidCases), CaseName());

// Enter on the task shown keeps its step; another task starts at its statement.
TEST_F(BoardViewTest, EnterKeepsTheStepOfTheSameTask) {
    panel.StartAtTheBoard();
    panel.ShowSteps(3);
    QTest::keyClick(panel.TaskLine(), Qt::Key_Return);
    EXPECT_EQ(panel.ShownSteps(), 3U);
    panel.TaskLine()->setText(QStringLiteral("K=AE L=BF:1:2 M=GH"));
    QTest::keyClick(panel.TaskLine(), Qt::Key_Return);
    EXPECT_EQ(panel.ShownSteps(), 0U);
}

// Up and Down in the list of steps step the picture, as the buttons do.
TEST_F(BoardViewTest, ArrowsInTheListStepThePicture) {
    panel.StartAtTheBoard();
    panel.StepList()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.StepList()->hasFocus(); }, 1000));
    QTest::keyClick(panel.StepList(), Qt::Key_Down);
    QTest::keyClick(panel.StepList(), Qt::Key_Down);
    EXPECT_EQ(panel.ShownSteps(), 2U);
    EXPECT_EQ(panel.StepList()->currentRow(), 1);
    QTest::keyClick(panel.StepList(), Qt::Key_Up);
    EXPECT_EQ(panel.ShownSteps(), 1U);
}

// How many of the 9×9 pixels round `at` differ from the view's background and are no ink.
int FilledPixelsNear(const BoardViewTest& test, QPointF at) {
    const QColor background = test.view.LastFrame().pixelColor(2, 2);
    int filled = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const QColor c = test.FrameColour(at + QPointF(dx, dy));
            filled += c != background && !IsEdgeInk(c);
        }
    return filled;
}

// The section's light fill comes with its last side, not before: an early step does not give
// the answer away.
TEST_F(BoardViewTest, SectionIsFilledOnlyOnceItsConstructionIsComplete) {
    panel.StartAtTheBoard();
    const answer::Answer answer = answer::Solve(panel.Problem());
    const size_t steps = std::get<construction::Constructed>(*answer.construction).steps.size();
    section::Point middle{0, 0, 0};
    for (const answer::NamedVertex& vertex : answer.vertices) {
        middle.x += vertex.position.x / 5;
        middle.y += vertex.position.y / 5;
        middle.z += vertex.position.z / 5;
    }
    const QPointF at = FigurePixel(middle);
    const struct {
        size_t shown;
        bool filled;
    } cases[] = {{1, false}, {steps - 1, false}, {steps, true}, {steps + 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "up to step " << c.shown);
        panel.ShowSteps(c.shown);
        WaitForNextFrame(view);
        if (c.filled)
            EXPECT_GT(FilledPixelsNear(*this, at), 70);
        else
            EXPECT_LT(FilledPixelsNear(*this, at), 10);
    }
}

// The share of the middle of a line, 20 % to 80 % of it, with a pixel of the colour `is` within
// a pixel: a thin line solid all along has nearly all, a dashed one about half.
template <typename Colour>
double ShareNear(const BoardViewTest& test, QPointF from, QPointF to, Colour is) {
    const int samples = 60;
    int found = 0;
    for (int i = 0; i < samples; ++i) {
        const QPointF at = from + (to - from) * (0.2 + 0.6 * i / samples);
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                near = near || is(test.FrameColour(at + QPointF(dx, dy)));
        found += near;
    }
    return double(found) / samples;
}

// KL runs in the bottom, a face turned away, out to P beyond the cube, where nothing hides it:
// drawn solid there, as the worksheet's figure draws it.
TEST_F(BoardViewTest, LineInAFaceTurnedAwayIsSolidBeyondTheCube) {
    panel.StartAtTheBoard();
    panel.WholeButton()->click();
    WaitForNextFrame(view);
    const answer::Answer answer = answer::Solve(panel.Problem());
    const std::int32_t size =
        static_cast<std::int32_t>(exact::ToDouble(answer.problem.solid->size[0]));
    const Overlay whole = ConstructionOverlay(answer, panel.ShownSteps());
    const float h = static_cast<float>(size) / 2;
    const auto beyond = [&](const OverlaySegment& line) {
        const Vec3f m = (line.from + line.to) * 0.5F;
        return std::max({std::abs(m.x), std::abs(m.y), std::abs(m.z)}) > h &&
               (line.from.y == -h && line.to.y == -h);
    };
    const auto found = std::ranges::find_if(whole.thinLines, beyond);
    ASSERT_NE(found, whole.thinLines.end());
    EXPECT_GT(ShareNear(*this, FigurePixel(ExactPoint(found->from)),
                        FigurePixel(ExactPoint(found->to)), IsDark),
              0.9);
}

// The construction over the worksheet's view takes the worksheet figure's colours: its lines in
// the construction's, the section's sides in the section's.
TEST_F(BoardViewTest, ConstructionHasTheWorksheetsColours) {
    panel.StartAtTheBoard();
    panel.WholeButton()->click();
    WaitForNextFrame(view);
    const answer::Answer answer = answer::Solve(panel.Problem());
    const Overlay whole = ConstructionOverlay(answer, panel.ShownSteps());
    const auto near = [](figure::Rgb rgb) {
        return [rgb](QColor c) {
            return std::abs(c.red() - rgb.red) <= 30 && std::abs(c.green() - rgb.green) <= 30 &&
                   std::abs(c.blue() - rgb.blue) <= 30;
        };
    };
    ASSERT_FALSE(whole.thinLines.empty());
    const auto solid = std::ranges::find(whole.thinDotted, false) - whole.thinDotted.begin();
    ASSERT_LT(static_cast<size_t>(solid), whole.thinLines.size());
    const OverlaySegment& line = whole.thinLines[solid];
    EXPECT_GT(ShareNear(*this, FigurePixel(ExactPoint(line.from)), FigurePixel(ExactPoint(line.to)),
                        near(figure::kConstructionColour)),
              0.5);
    const section::Point& a = answer.vertices[0].position;
    const section::Point& b = answer.vertices[1].position;
    EXPECT_GT(ShareNear(*this, FigurePixel(a), FigurePixel(b), near(figure::kSectionColour)), 0.5);
}

// The line a step draws stands out in red, solid where it is seen and dashed where the cube
// hides it, whatever was dashed before it.
TEST_F(BoardViewTest, StepsNewLineIsRedAndDashedOnlyWhereHidden) {
    panel.StartAtTheBoard();
    const answer::Answer answer = answer::Solve(panel.Problem());
    const auto red = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
    int lines = 0;
    const size_t whole = std::get<construction::Constructed>(*answer.construction).steps.size() + 1;
    for (size_t shown = 1; shown < whole; ++shown) {
        const Overlay marks = ConstructionOverlay(answer, shown);
        if (marks.highlightLines.empty())
            continue;
        SCOPED_TRACE(testing::Message() << "step " << shown);
        panel.ShowSteps(shown);
        WaitForNextFrame(view);
        for (size_t i = 0; i < marks.highlightLines.size(); ++i) {
            const OverlaySegment& line = marks.highlightLines[i];
            const double share = ShareNear(*this, FigurePixel(ExactPoint(line.from)),
                                           FigurePixel(ExactPoint(line.to)), red);
            if (marks.highlightHidden[i]) {
                EXPECT_GT(share, 0.25);
                EXPECT_LT(share, 0.75);
            } else {
                EXPECT_GT(share, 0.9);
            }
            ++lines;
        }
    }
    EXPECT_GT(lines, 2);
}

} // namespace
} // namespace plandor
