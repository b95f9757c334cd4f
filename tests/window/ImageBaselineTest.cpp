// Whole frames of the view in a few telling states, compared with the PNGs in
// tests/window/baselines/. On a mismatch the actual frame and a diff image (the difference of
// each pixel, brightened) are written to $PLANDOR_BASELINE_OUT, or the working directory, and
// their paths printed.
//
// To renew the baselines after an intended change of the picture:
//   export PLANDOR_RENEW_BASELINES=1
//   xvfb-run -a -s '-screen 0 1280x1024x24' ctest --preset dev -R Baseline
// writes the actual frames over the PNGs in the source tree; look at each before committing.
#include "support/NamedCase.h"
#include "support/ShownForm.h"
#include "support/ViewPixels.h"
#include "ui/TSpinEdit.h"

#include <QDir>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace plandor {
namespace {

// The frames come from Mesa's llvmpipe software rasteriser under Xvfb: on one machine it
// draws the same frame bit for bit, but another Mesa build may round an edge to the
// neighbouring pixel or a shade by a level or two. So each pixel is compared with the nearest
// of the other image's pixels within one pixel, both ways round: an edge moved by one pixel
// costs nothing, while a line or a marker that is missing or added still does.
//
// The largest difference of one channel allowed: a few levels of rounding in the lighting,
// well below the 10 levels of the faint ambient grey, the smallest colour this scene draws.
constexpr int kMaxDifference = 6;
// The mean difference over all pixels and channels allowed: rounding may move whole faces by
// a level, which stays below it; a change over a large part of the frame does not.
constexpr double kMeanDifference = 0.5;

QString BaselinePath(const std::string& name) {
    return QStringLiteral(PLANDOR_BASELINE_DIR "/%1.png").arg(QString::fromStdString(name));
}

QString OutputPath(const std::string& name) {
    const QString dir = qEnvironmentVariable("PLANDOR_BASELINE_OUT", QDir::currentPath());
    return QDir(dir).absoluteFilePath(QString::fromStdString(name));
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

int ChannelSum(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The pixel of `other` within one pixel of (x, y) that is closest to `colour`.
QRgb Nearest(const QImage& other, int x, int y, QRgb colour) {
    QRgb best = other.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= other.width() || ny >= other.height())
                continue;
            const QRgb candidate = other.pixel(nx, ny);
            if (ChannelSum(candidate, colour) < ChannelSum(best, colour))
                best = candidate;
        }
    return best;
}

struct Comparison {
    int max = 0;
    double mean = 0;
    QImage diff;
};

// Both images in Format_RGB32, of one size.
Comparison Compare(const QImage& actual, const QImage& expected) {
    Comparison result;
    result.diff = QImage(actual.size(), QImage::Format_RGB32);
    long long sum = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            const QRgb towardsExpected = Nearest(expected, x, y, a);
            const QRgb towardsActual = Nearest(actual, x, y, e);
            const bool aWorse = ChannelSum(a, towardsExpected) >= ChannelSum(e, towardsActual);
            const QRgb p = aWorse ? a : e, q = aWorse ? towardsExpected : towardsActual;
            const int difference = ChannelDifference(p, q);
            result.max = std::max(result.max, difference);
            sum += ChannelSum(p, q);
            const int shown = std::min(255, difference * 8);
            result.diff.setPixel(x, y, qRgb(shown, shown, shown));
        }
    result.mean = static_cast<double>(sum) / (3.0 * actual.width() * actual.height());
    return result;
}

struct BaselineCase : NamedCase {
    // Brings the window into the state to draw.
    void (*arrange)(ShownFormTest& test);
};

// A left-button drag over the view, from the top down: the camera rises over the cube.
void DragUpOverTheTop(ShownFormTest& test) {
    const auto move = [&](QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, at, test.view.mapToGlobal(at), Qt::NoButton, buttons,
                          Qt::NoModifier);
        test.pointer.Send(&test.view, event);
    };
    move({400, 100}, Qt::NoButton);
    // Far more than the 55 degrees from the start to the top: the orbit stops there.
    move({400, 600}, Qt::LeftButton);
}

const BaselineCase kCases[] = {
    {{"StartUp"}, [](ShownFormTest&) {}},
    {{"UnitTriangleMultiplierFive"},
     [](ShownFormTest& t) {
         t.form.SpinEdit4->SetValue(1); // P2 = (1, 0, 0)
         t.form.SpinEdit8->SetValue(1); // P3 = (0, 1, 0)
         ASSERT_EQ(t.form.SpinEdit10->Value(), 5);
     }},
    {{"CubeSizeMinusFour"}, [](ShownFormTest& t) { t.form.SpinEdit11->SetValue(-4); }},
    {{"Zoom1000"}, [](ShownFormTest& t) { t.form.SpinEdit12->SetValue(1000); }},
    {{"CameraAtTheTop"}, DragUpOverTheTop},
};

struct ImageBaselineTest : ShownFormTest, testing::WithParamInterface<BaselineCase> {
    void SetUp() override {
        view.KeepLastFrame(true);
        ShownFormTest::SetUp();
    }
};

TEST_P(ImageBaselineTest, TheFrameMatchesItsBaseline) {
    GetParam().arrange(*this);
    ASSERT_NO_FATAL_FAILURE(WaitForNextFrame(view));
    const QImage actual = view.LastFrame().convertToFormat(QImage::Format_RGB32);
    const std::string name = GetParam().name;
    const QString baselinePath = BaselinePath(name);

    if (qEnvironmentVariableIntValue("PLANDOR_RENEW_BASELINES") == 1) {
        ASSERT_TRUE(actual.save(baselinePath)) << baselinePath.toStdString();
        std::cout << "renewed " << baselinePath.toStdString() << '\n';
        return;
    }
    const QImage expected = QImage(baselinePath).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no baseline " << baselinePath.toStdString();
    ASSERT_EQ(actual.size(), expected.size());

    const Comparison c = Compare(actual, expected);
    if (c.max <= kMaxDifference && c.mean <= kMeanDifference)
        return;
    const QString actualPath = OutputPath(name + ".actual.png");
    const QString diffPath = OutputPath(name + ".diff.png");
    ASSERT_TRUE(actual.save(actualPath)) << actualPath.toStdString();
    ASSERT_TRUE(c.diff.save(diffPath)) << diffPath.toStdString();
    ADD_FAILURE() << "the frame differs from " << baselinePath.toStdString() << ": max difference "
                  << c.max << " (allowed " << kMaxDifference << "), mean " << c.mean << " (allowed "
                  << kMeanDifference << ")\n  actual " << actualPath.toStdString() << "\n  diff "
                  << diffPath.toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, ImageBaselineTest, testing::ValuesIn(kCases), CaseName());

} // namespace
} // namespace plandor
