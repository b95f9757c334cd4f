#include "render/GLSceneViewer.h"
#include "feedback/ErrorBox.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "support/ShownForm.h"
#include "support/ViewPixels.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <source_location>

namespace plandor {
namespace {

constexpr int kWidth = 985, kHeight = 713;

// The three visible faces' lit grey at their centres, 0.04 + 0.8 n.l averaged over the
// corners, on the 0..255 scale; the three faces are alike from the diagonal.
constexpr int kFaceGrey = 106;
// The ambient term alone: 0.2 global ambient x 0.2 material ambient.
constexpr int kAmbientGrey = 10;

QColor Raised(QColor c, int grey) {
    return QColor(std::min(c.red() + grey, 255), std::min(c.green() + grey, 255),
                  std::min(c.blue() + grey, 255));
}

struct Edge {
    Vec3f a, b;
};

// The twelve edges of the 4-unit cubes; the first three meet at (2, -2, 2), the corner
// farthest from the camera's start position.
const std::array<Edge, 12> kEdges{{
    {{2, -2, 2}, {-2, -2, 2}},
    {{2, -2, 2}, {2, 2, 2}},
    {{2, -2, 2}, {2, -2, -2}},
    {{-2, 2, -2}, {2, 2, -2}},
    {{-2, 2, -2}, {-2, -2, -2}},
    {{-2, 2, -2}, {-2, 2, 2}},
    {{2, 2, -2}, {2, -2, -2}},
    {{2, 2, -2}, {2, 2, 2}},
    {{-2, -2, -2}, {2, -2, -2}},
    {{-2, -2, -2}, {-2, -2, 2}},
    {{-2, 2, 2}, {2, 2, 2}},
    {{-2, 2, 2}, {-2, -2, 2}},
}};

struct ViewTest : ShownFormTest {
    QPalette originalPalette = QGuiApplication::palette();

    void SetUp() override {
        view.KeepLastFrame(true);
        ShownFormTest::SetUp();
        Settle();
    }
    void TearDown() override { QGuiApplication::setPalette(originalPalette); }

    // Lets every pending paint happen.
    void Settle() { QTest::qWait(100); }

    // Asks for one more frame and waits for it.
    void Redraw() { WaitForNextFrame(view); }

    void SetWindowColour(QColor colour) {
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Window, colour);
        QGuiApplication::setPalette(palette);
    }

    QColor WindowColour() const { return QGuiApplication::palette().color(QPalette::Window); }

    QPoint ToPixel(Vec3f world) const {
        return ToViewPixel(*form.GLCamera1, {kWidth, kHeight}, world);
    }

    QColor Pixel(QPoint p) const { return view.LastFrame().pixelColor(p); }

    // Samples an edge at 19 points; at each, looks within one pixel (where a line lands)
    // for a dark line pixel (black, up to `dark` added) and for any line pixel: a neutral
    // grey, black with some face's grey added where the face won the depth test. Faces
    // and background here are never neutral.
    struct EdgeSamples {
        int dark = 0, line = 0;
    };
    EdgeSamples SampleEdge(const Edge& e, int dark) const {
        EdgeSamples samples;
        for (int step = 1; step < 20; ++step) {
            const QPoint q = ToPixel(e.a + (e.b - e.a) * (static_cast<float>(step) / 20));
            bool darkLine = false, line = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QColor c = Pixel(q + QPoint(dx, dy));
                    const bool neutral = c.red() == c.green() && c.green() == c.blue();
                    line = line || neutral;
                    darkLine = darkLine || (neutral && c.red() <= dark);
                }
            samples.dark += darkLine;
            samples.line += line;
        }
        return samples;
    }

    // Edges that meet at the corner facing the camera are dark all along; silhouette
    // edges are dark for most of their length, a face's grey added where its depth at a
    // pixel centre just beats the line's; edges that are not drawn show no line at all.
    void ExpectEdges(const std::array<int, 3>& notDrawn, const std::array<int, 3>& inner,
                     int dark) {
        for (int i = 0; i < static_cast<int>(kEdges.size()); ++i) {
            const EdgeSamples samples = SampleEdge(kEdges[static_cast<size_t>(i)], dark);
            if (std::ranges::count(notDrawn, i)) {
                EXPECT_EQ(samples.line, 0) << "edge " << i;
                continue;
            }
            EXPECT_EQ(samples.line, 19) << "edge " << i;
            EXPECT_GE(samples.dark, std::ranges::count(inner, i) ? 19 : 14) << "edge " << i;
        }
    }
};

TEST_F(ViewTest, FramesHaveTheViewsSize) {
    EXPECT_EQ(view.LastFrame().size(), QSize(kWidth, kHeight));
}

TEST_F(ViewTest, BackgroundIsTheWindowColourAwayFromTheCubes) {
    for (const QPoint p : {QPoint(2, 2), QPoint(kWidth - 3, kHeight - 3), QPoint(100, 356),
                           QPoint(492, 60), QPoint(880, 650)})
        ExpectColour(Pixel(p), WindowColour(), 0);
}

TEST_F(ViewTest, TheClearColourIsReadAfreshEachFrame) {
    SetWindowColour(QColor(40, 60, 80));
    Redraw();
    ExpectColour(Pixel({2, 2}), QColor(40, 60, 80), 0);
}

TEST_F(ViewTest, InsideTheOutlineTheLitGreyIsAddedAndClamped) {
    // The start-up window colour saturates under the lit grey.
    for (const Vec3f centre : {Vec3f{0, 2, 0}, Vec3f{-2, 0, 0}, Vec3f{0, 0, -2}})
        ExpectColour(Pixel(ToPixel(centre)), Raised(WindowColour(), kFaceGrey), 0);
    SetWindowColour(QColor(40, 60, 180));
    Redraw();
    for (const Vec3f centre : {Vec3f{0, 2, 0}, Vec3f{-2, 0, 0}, Vec3f{0, 0, -2}})
        ExpectColour(Pixel(ToPixel(centre)), Raised(QColor(40, 60, 180), kFaceGrey), 5);
}

TEST_F(ViewTest, NineEdgesAreBlackAndTheThreeFarOnesAreNotDrawn) {
    SetWindowColour(QColor(40, 60, 80));
    Redraw();
    ExpectEdges({0, 1, 2}, {3, 4, 5}, 0);
}

TEST_F(ViewTest, TheMarkersShowBlueAtTheCentre) {
    // Around the corner's black lines: the markers' full blue, the solid cube's grey added.
    const QPoint centre = ToPixel({0, 0, 0});
    int blue = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QColor c = Pixel(centre + QPoint(dx, dy));
            if (c.blue() == 255 && c.red() == c.green() && c.red() > 80 && c.red() < 160)
                ++blue;
        }
    EXPECT_GE(blue, 10);
}

TEST_F(ViewTest, ANegativeCubeSizeDrawsTheFarFacesWithAmbientLightOnly) {
    SetWindowColour(QColor(40, 60, 80));
    form.SpinEdit11->SetValue(-4);
    Redraw();
    // The mirrored cube shows its far faces, which face away from the headlight.
    for (const Vec3f centre : {Vec3f{0, -2, 0}, Vec3f{2, 0, 0}, Vec3f{0, 0, 2}})
        ExpectColour(Pixel(ToPixel(centre)), Raised(QColor(40, 60, 80), kAmbientGrey), 1);
    // Now the edges round the far corner are drawn, and those round the near one are not;
    // the far faces add their ambient grey over the lines much as over the background.
    ExpectEdges({3, 4, 5}, {0, 1, 2}, kAmbientGrey);
    // Nothing is added over the markers, which stand in front of the far faces.
    const QColor marker = Pixel(ToPixel({0, 0, 0}) + QPoint(2, -1));
    EXPECT_EQ(marker.red(), 0);
    EXPECT_EQ(marker.green(), 0);
    EXPECT_GT(marker.blue(), 200);
}

// Counts the repaints the view asks for; the window system's own paints (a window of
// another test uncovering this one) come as exposures and are not counted.
struct RepaintRequests : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::UpdateRequest;
        return false;
    }
};

TEST_F(ViewTest, SeveralChangesGiveOneFrameAndNoChangeNone) {
    RepaintRequests requests;
    view.installEventFilter(&requests);
    Settle();
    EXPECT_EQ(requests.count, 0);
    const int before = view.FrameCount();
    form.SpinEdit1->SetValue(1);
    form.SpinEdit5->SetValue(2);
    form.SpinEdit11->SetValue(3);
    form.GLCamera1->SetFocalLength(60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.FrameCount() > before; }));
    Settle();
    EXPECT_EQ(requests.count, 1);
    view.removeEventFilter(&requests);
}

TEST(ViewListTest, TheViewJoinsTheScenesViewsAtItsFirstFrame) {
    TForm1 form;
    EXPECT_FALSE(form.GLScene1->HasView(*form.GLSceneViewer1));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.GLSceneViewer1->FrameCount() > 0; }));
    EXPECT_TRUE(form.GLScene1->HasView(*form.GLSceneViewer1));
}

TEST_F(ViewTest, AnOpenGLErrorReachesTheErrorBoxAndTheProgramGoesOn) {
    QStringList shown;
    const ScopedErrorPresenter presenter([&](const QString& message) { shown << message; });
    // Out of OpenGL's range of specular exponents.
    form.GLCube1->Material()->FrontProperties.Shininess = 200;
    Redraw();
    EXPECT_TRUE(shown.isEmpty()) << "not shown inside the paint";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QStringList{"invalid value"});

    form.GLCube1->Material()->FrontProperties.Shininess = 0;
    SetWindowColour(QColor(40, 60, 80));
    Redraw();
    ExpectColour(Pixel({2, 2}), QColor(40, 60, 80), 0);
    ExpectColour(Pixel(ToPixel({0, 2, 0})), Raised(QColor(40, 60, 80), kFaceGrey), 5);
    Settle();
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
} // namespace plandor
