#include "figuremodel/Figure.h"
#include "render/OverlayDrawing.h"
#include "render/Worksheet.h"
#include "scene/GLCamera.h"
#include "section/Cube.h"
#include "sectionview/SectionPanel.h"
#include "support/NamedCase.h"
#include "support/ShownForm.h"
#include "support/ViewPixels.h"
#include "ui/FormLayout.h"
#include "ui/TSpinEdit.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <GL/gl.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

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
    // pixels from the bottom left, by the view's fit.
    QPointF FigurePixel(const section::Point& p, std::int32_t cubeSize) const {
        const figure::FigurePoint at = figure::Project(p);
        const WorksheetFit fit = FitWorksheet(static_cast<float>(cubeSize), view.size());
        return (fit.origin + QPointF(at.x, at.y) * fit.scale) * view.devicePixelRatio();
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

// The share of dark pixels along the middle of a line, from 20 % to 80 % of its length.
double InkShare(const BoardViewTest& test, QPointF from, QPointF to) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const int samples = static_cast<int>(length * 0.6);
    int ink = 0;
    for (int i = 0; i < samples; ++i) {
        const QPointF at = from + (to - from) * (0.2 + 0.6 * i / samples);
        ink += IsEdgeInk(test.FrameColour(at));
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
    std::array<GLdouble, 16> modelview{}, projection{};
    std::array<GLint, 4> viewport{};
    ASSERT_TRUE(view.Context()->makeCurrent(&view));
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    view.Context()->doneCurrent();
    const double shorter = std::min(viewport[2], viewport[3]);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(testing::Message() << "corner " << section::VertexName(i));
        const section::Point corner = section::CubeVertex(i, size);
        std::array<GLdouble, 3> gl{};
        ASSERT_TRUE(gluProject(exact::ToDouble(corner.x), exact::ToDouble(corner.y),
                               exact::ToDouble(corner.z), modelview.data(), projection.data(),
                               viewport.data(), &gl[0], &gl[1], &gl[2]));
        const QPointF expected = FigurePixel(corner, size);
        EXPECT_NEAR(gl[0], expected.x(), 0.5);
        EXPECT_NEAR(gl[1], expected.y(), 0.5);
        // In the view, clear of its border by a tenth of its shorter side for the names.
        EXPECT_GE(std::min(gl[0], gl[1]), 0.1 * shorter);
        EXPECT_LE(gl[0], viewport[2] - 0.1 * shorter);
        EXPECT_LE(gl[1], viewport[3] - 0.1 * shorter);
    }
    // The cube fills the view: its picture spans most of the shorter side.
    const QPointF a = FigurePixel(section::CubeVertex(0, size), size);
    const QPointF g = FigurePixel(section::CubeVertex(6, size), size);
    EXPECT_GE(g.x() - a.x(), 0.6 * shorter);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardViewSizeTest, testing::ValuesIn(kSizeCases), CaseName());

// The edges at D, which the cube hides, are dashed; the others are solid.
TEST_F(BoardViewTest, HiddenEdgesAreDashed) {
    SetCubeSize(4);
    for (const section::Edge& edge : section::CubeEdges()) {
        const std::string name = section::EdgeName(edge);
        SCOPED_TRACE(name);
        const double share = InkShare(*this, FigurePixel(section::CubeVertex(edge.from, 4), 4),
                                      FigurePixel(section::CubeVertex(edge.to, 4), 4));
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
    WaitForNextFrame(view);
    const QImage& frame = view.LastFrame();
    int green = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            green += IsGreen(frame.pixelColor(x, y));
    EXPECT_EQ(green, 0);
    const QColor background = frame.pixelColor(2, 2);
    const QColor middle = FrameColour(FigurePixel({0, 0, 0}, 4));
    EXPECT_NE(middle, background);
    EXPECT_GT(middle.lightness(), 150);
    const auto side = [&](std::array<int, 3> p, std::array<int, 3> q) {
        return InkShare(*this, FigurePixel({p[0], p[1], p[2]}, 4),
                        FigurePixel({q[0], q[1], q[2]}, 4));
    };
    EXPECT_GT(side({2, -2, 0}, {2, 0, -2}), 0.95); // on the right face
    EXPECT_LT(side({-2, 0, 2}, {-2, 2, 0}), 0.75); // on the left face, hidden
    EXPECT_LT(side({2, -2, 0}, {0, -2, 2}), 0.75); // on the bottom, hidden
    EXPECT_GT(side({-2, 0, 2}, {0, -2, 2}), 0.95); // on the front face
}

// A drag turns the worksheet into space, starting from a camera that looks along the
// worksheet's direction of projection.
TEST_F(BoardViewTest, DragSwitchesToSpaceAndOrbitsFromTheWorksheetsDirection) {
    const auto move = [&](Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, QPointF(200, 200), QPointF(200, 200), Qt::NoButton,
                          buttons, Qt::NoModifier);
        pointer.Send(&view, event);
    };
    move(Qt::NoButton);
    EXPECT_TRUE(view.ShowsWorksheet());
    move(Qt::LeftButton); // no way yet: the camera stays where the switch put it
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
    EXPECT_GE(viewerOnScreen.right(), screen.right() - 2 * (field.width() + 10));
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

// Ctrl++ and Ctrl+− make the overlay's lines, dots and names bigger and smaller for the back
// of the room, in steps, from once to three times their size.
TEST_F(BoardViewTest, CtrlPlusAndMinusScaleTheOverlayWithinOneToThree) {
    const OverlayDrawing& marks = view.OverlayMarks();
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
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(marks.LineWidth(), 2 * ratio);
    EXPECT_EQ(marks.LabelSize(0), smallest);
}

} // namespace
} // namespace plandor
