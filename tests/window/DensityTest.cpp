// Runs under QT_SCALE_FACTOR 1, 1.5 and 2 (see CMakeLists.txt): the window as Qt scales it
// for a screen of that density.
#include "render/GLSceneViewer.h"
#include "scene/GLCamera.h"
#include "support/ShownForm.h"
#include "support/ViewProjection.h"
#include "ui/TForm1.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plandor {
namespace {

// The view's designed size in logical pixels, which are pixels at 96 dpi.
constexpr QSize kViewSize(985, 713);

// The solid cube's outline seen from the camera's start position on the cube's diagonal:
// the six corners off the line of sight, in order round it.
constexpr std::array<Vec3f, 6> kOutline{{
    {-2, -2, -2},
    {2, -2, -2},
    {2, 2, -2},
    {2, 2, 2},
    {-2, 2, 2},
    {-2, -2, 2},
}};

struct DensityTest : ShownFormTest {
    void SetUp() override {
        // At the screen's top left, so that as much of the view as fits is on the screen.
        form.move(0, 0);
        // The stored size even where the screen is smaller at the higher factors, so that
        // nothing of the window hides part of the view.
        form.resize(1088, 750);
        view.KeepLastFrame(true);
        ShownFormTest::SetUp();
        QTest::qWait(100);
    }

    static qreal RequestedFactor() {
        return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    }

    // For the projection of the view's logical size.
    QPointF Project(Vec3f world) const { return ToViewNdc(*form.GLCamera1, kViewSize, world); }

    // The part of the view inside the cube's outline.
    double OutlineFraction() const {
        double twiceArea = 0;
        for (size_t i = 0; i < kOutline.size(); ++i) {
            const QPointF p = Project(kOutline[i]);
            const QPointF q = Project(kOutline[(i + 1) % kOutline.size()]);
            twiceArea += p.x() * q.y() - q.x() * p.y();
        }
        return std::abs(twiceArea) / 2 / 4;
    }

    // The outline's bounding box in the frame's pixels.
    QRectF OutlineBounds(QSize frame) const {
        double left = 1, right = -1, bottom = 1, top = -1;
        for (const Vec3f& corner : kOutline) {
            const QPointF p = Project(corner);
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            bottom = std::min(bottom, p.y());
            top = std::max(top, p.y());
        }
        const double w = frame.width(), h = frame.height();
        return QRectF(QPointF((left + 1) / 2 * w, (1 - top) / 2 * h),
                      QPointF((right + 1) / 2 * w, (1 - bottom) / 2 * h));
    }
};

TEST_F(DensityTest, TheWindowRunsAtTheRequestedFactor) {
    EXPECT_DOUBLE_EQ(view.devicePixelRatio(), RequestedFactor());
    EXPECT_EQ(view.size(), kViewSize);
}

TEST_F(DensityTest, FramesCoverTheViewsWindowInTheScreensPixels) {
    const QImage& frame = view.LastFrame();
    EXPECT_EQ(frame.size(), kViewSize * RequestedFactor());
    // The window system's own idea of the view's size: a frame smaller than it would
    // leave a strip unpainted.
    const QImage shown = view.screen()->grabWindow(view.winId()).toImage();
    ASSERT_EQ(shown.size(), frame.size());
    // The part on the screen shows the frame pixel for pixel: nothing scaled or blurred.
    const QSize screen = view.screen()->grabWindow(0).size();
    const QRect visible = QRect(QPoint(), frame.size()) & QRect(QPoint(), screen);
    const QImage expected = frame.convertToFormat(shown.format());
    int differing = 0;
    for (int y = visible.top(); y <= visible.bottom(); ++y)
        for (int x = visible.left(); x <= visible.right(); ++x)
            differing += shown.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0) << "of " << visible.width() << " x " << visible.height();
}

TEST_F(DensityTest, TheCubeCoversTheSameFractionOfTheViewAtEveryFactor) {
    const QImage frame = view.LastFrame().convertToFormat(QImage::Format_RGB32);
    const QRgb background = QGuiApplication::palette().color(QPalette::Window).rgb();
    qint64 covered = 0;
    QRect bounds;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != background) {
                ++covered;
                bounds |= QRect(x, y, 1, 1);
            }
    const double fraction = static_cast<double>(covered) / (frame.width() * frame.height());
    // Pixels along the outline fall either way: about 1% of the area at factor 1.
    const double expected = OutlineFraction();
    EXPECT_NEAR(fraction, expected, expected * 0.02);
    const QRectF outline = OutlineBounds(frame.size());
    EXPECT_NEAR(bounds.left(), outline.left(), 2);
    EXPECT_NEAR(bounds.right() + 1, outline.right(), 2);
    EXPECT_NEAR(bounds.top(), outline.top(), 2);
    EXPECT_NEAR(bounds.bottom() + 1, outline.bottom(), 2);
}

TEST_F(DensityTest, ADragTurnsOneDegreePerLogicalPixel) {
    // Through the window system's interface, which takes positions in the screen's pixels.
    pointer.Deliver([&] {
        QTest::mouseMove(&view, QPoint(100, 100));
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(&view, QPoint(110, 100));
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(110, 100));
    });
    // Ten degrees clockwise seen from above, from (-8, 8, -8).
    const double phi = -10 * std::numbers::pi / 180;
    const Vec4f camera = form.GLCamera1->Position();
    EXPECT_NEAR(camera.x, -8 * std::cos(phi) - 8 * std::sin(phi), 1e-4);
    EXPECT_NEAR(camera.y, 8, 1e-4);
    EXPECT_NEAR(camera.z, 8 * std::sin(phi) - 8 * std::cos(phi), 1e-4);
}

} // namespace
} // namespace plandor
