#include "feedback/ErrorBox.h"
#include "render/GLSceneViewer.h"
#include "render/PolygonBuild.h"
#include "scene/GLCamera.h"
#include "scene/GLLightSource.h"
#include "scene/GLPolygon.h"
#include "support/PolygonRecording.h"
#include "support/ShownForm.h"
#include "support/ViewPixels.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QTest>

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <source_location>

namespace plandor {
namespace {

constexpr int kWidth = 985, kHeight = 713;

// Per-vertex lighting of this scene on the 0..1 scale: the 0.2 global ambient times the
// material's ambient, plus n.l times its diffuse, the light standing at `light`.
float Lit(float ambient, float diffuse, Vec3f normal, Vec3f vertex, Vec3f light) {
    const Vec3f l = light - vertex;
    return std::min(1.0f, 0.2f * ambient + std::max(0.0f, Dot(normal, l) / Length(l)) * diffuse);
}

int ToLevel(float value) {
    return static_cast<int>(std::lround(value * 255));
}

// Barycentric weights of p (on the triangle's plane) within the triangle, or none outside.
std::optional<std::array<float, 3>> Weights(const std::array<Vec3f, 3>& t, Vec3f p) {
    const Vec3f n = Cross(t[1] - t[0], t[2] - t[0]);
    const float area = Dot(n, n);
    const std::array<float, 3> w{Dot(Cross(t[2] - t[1], p - t[1]), n) / area,
                                 Dot(Cross(t[0] - t[2], p - t[2]), n) / area,
                                 Dot(Cross(t[1] - t[0], p - t[0]), n) / area};
    if (std::ranges::any_of(w, [](float x) { return x < 0; }))
        return std::nullopt;
    return w;
}

// The section: P1 = (0, 0, 0), P2 = (1, 0, 0), P3 = (0, 1, 0), typed into the running
// window, with the start-up multiplier 5.
struct PolygonPixelTest : ShownFormTest {
    void SetUp() override {
        view.KeepLastFrame(true);
        ShownFormTest::SetUp();
        form.SpinEdit4->SetValue(1);
        form.SpinEdit8->SetValue(1);
        WaitForFrame();
    }

    // Waits for the frame that the last changes asked for.
    void WaitForFrame() { WaitForNextFrame(view); }

    QPoint ToPixel(Vec3f world) const {
        return ToViewPixel(*form.GLCamera1, {kWidth, kHeight}, world);
    }

    QColor Pixel(Vec3f world) const { return view.LastFrame().pixelColor(ToPixel(world)); }

    Vec3f Light() const { return form.GLLightSource1->Position().xyz(); }

    // The green of the patch's face towards the camera at p: the lit colours of its
    // corners, interpolated over the triangle of the tessellation that holds p.
    int PatchGreen(Vec3f p) const {
        const std::vector<PolygonFace> faces = PolygonFaces(form.GLPolygon2->Nodes(), {});
        const PolygonFace& bottom = faces.at(1); // normal (0, 0, -1), towards the camera
        for (const auto& t : Tessellated(bottom).triangles)
            if (const auto w = Weights(t, p)) {
                float green = 0;
                for (int i = 0; i < 3; ++i)
                    green += (*w)[static_cast<size_t>(i)] *
                             Lit(1, 1, *bottom.normal, t[static_cast<size_t>(i)], Light());
                return ToLevel(green);
            }
        ADD_FAILURE() << p << " is not on the patch";
        return -1;
    }

    // The range of the solid cube's lit grey, 0.04 + 0.8 n.l, over the corners of a face.
    std::pair<int, int> FaceGreyRange(Vec3f normal) const {
        int low = 255, high = 0;
        for (const float a : {-2.0f, 2.0f})
            for (const float b : {-2.0f, 2.0f}) {
                const Vec3f corner = normal.x != 0   ? Vec3f{normal.x * 2, a, b}
                                     : normal.y != 0 ? Vec3f{a, normal.y * 2, b}
                                                     : Vec3f{a, b, normal.z * 2};
                const int grey = ToLevel(Lit(0.2f, 0.8f, normal, corner, Light()));
                low = std::min(low, grey), high = std::max(high, grey);
            }
        return {low, high};
    }
};

// Points of the patch whose line of sight misses the cube.
constexpr Vec3f kBeyondTheCube[] = {{3, 2, 0}, {-4, 4, 0}, {1, 4, 0}, {-4, 5.5f, 0}};

TEST_F(PolygonPixelTest, BeyondTheCubeThePatchShowsItsLitGreen) {
    for (const Vec3f p : kBeyondTheCube) {
        SCOPED_TRACE(testing::Message() << p);
        ExpectColour(Pixel(p), QColor(0, PatchGreen(p), 0), 1);
    }
}

TEST_F(PolygonPixelTest, TheTriangleShowsRedThroughTheCubesTopFace) {
    // Its lit red, at least 0.75 at every corner, saturates under the face's grey.
    const auto [low, high] = FaceGreyRange({0, 1, 0});
    for (const Vec3f p : {Vec3f{0.33f, 0.33f, 0}, Vec3f{0.2f, 0.6f, 0}, Vec3f{0.6f, 0.2f, 0}}) {
        SCOPED_TRACE(testing::Message() << p);
        const QColor c = Pixel(p);
        ExpectColour(c, QColor(255, c.green(), c.green()), 0);
        EXPECT_GE(c.green(), low);
        EXPECT_LE(c.green(), high);
    }
}

TEST_F(PolygonPixelTest, InsideTheCubesOutlineTheSectionIsTheGreenRaisedByTheGrey) {
    // Seen through a face towards the camera: its grey on red and blue, added to the green.
    struct Sample {
        Vec3f point, face;
    };
    for (const auto [p, face] :
         {Sample{{1.5f, -1.5f, 0}, {0, 0, -1}}, Sample{{-1, -1, 0}, {-1, 0, 0}},
          Sample{{1.8f, 0.5f, 0}, {0, 1, 0}}}) {
        SCOPED_TRACE(testing::Message() << p);
        const auto [low, high] = FaceGreyRange(face);
        const QColor c = Pixel(p);
        ExpectColour(c, QColor(c.red(), std::min(255, PatchGreen(p) + c.red()), c.red()), 2);
        EXPECT_GE(c.red(), low);
        EXPECT_LE(c.red(), high);
    }
}

TEST_F(PolygonPixelTest, ATessellatorErrorIsShownOnceAndTheViewGoesOn) {
    QStringList shown;
    const ScopedErrorPresenter presenter([&](const QString& message) { shown << message; });
    form.GLPolygon1->SetNode(2, 0, std::numeric_limits<float>::infinity());
    WaitForFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
    WaitForFrame();
    WaitForFrame();
    EXPECT_EQ(shown, QStringList{QString("100155: ") + reinterpret_cast<const char*>(gluErrorString(
                                                           GLU_TESS_COORD_TOO_LARGE))});

    form.GLPolygon1->SetNode(2, 0, 0);
    WaitForFrame();
    EXPECT_EQ(Pixel({0.33f, 0.33f, 0}).red(), 255);
    for (const Vec3f p : kBeyondTheCube)
        ExpectColour(Pixel(p), QColor(0, PatchGreen(p), 0), 1);
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
} // namespace plandor
