#include "figure/PaintFigure.h"

#include "figuremodel/Svg.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace plandor::figure {
namespace {

constexpr int kPixels = 1000;

QImage Blank() {
    QImage image(kPixels, kPixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage Painted(const Figure& figure) {
    QImage image = Blank();
    QPainter painter(&image);
    PaintFigure(painter, figure, QPointF(0, 0), kPixels / figure.sizeMm);
    return image;
}

// Drawn by Qt's own SVG renderer, which draws with the painter's pens and brushes.
QImage Rendered(const Figure& figure) {
    QImage image = Blank();
    QSvgRenderer renderer(QByteArray::fromStdString(SvgPicture(figure)));
    EXPECT_TRUE(renderer.isValid());
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Pixels of two pictures of one size that differ plainly, not by a shade of anti-aliasing.
int DifferentPixels(const QImage& one, const QImage& other) {
    int different = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            if (std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                          std::abs(qBlue(a[x]) - qBlue(b[x]))}) > 64)
                ++different;
        }
    }
    return different;
}

struct LookCase : NamedCase {
    std::array<section::Point, 3> points;
    std::int32_t cubeSize;
};

const LookCase kLookCases[] = {
    {{"Hexagon"}, {{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}}, 4},
    // Dotted edges beyond the cube, the construction's dashed lines, auxiliary points.
    {{"LongConstruction"}, {{{2, 1, 0}, {0, 2, 1}, {-1, 0, 2}}}, 4},
    {{"FarPoints"}, {{{INT32_MIN, 0, 0}, {0, INT32_MAX, 0}, {0, 0, -50}}}, 4},
    {{"CubeOfSizeZero"}, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 0},
};

class SvgLook : public ::testing::TestWithParam<LookCase> {};

// The SVG looks as the painter draws the figure: its fills, lines, arrows and marks where the
// painter has them, in its colours, widths and dashes, differing at most in a shade of
// anti-aliasing. The texts are left out: Qt's SVG renderer places their glyphs its own way, a
// pixel or so off the painter's, whoever wrote the file.
TEST_P(SvgLook, AsThePainterDrawsIt) {
    const LookCase& c = GetParam();
    Figure figure = BuildFigure(answer::Solve({c.points, section::SharedCube(c.cubeSize)}), true);
    figure.labels.clear();
    figure.notes.clear();
    const QImage painted = Painted(figure);
    const int drawn = DifferentPixels(painted, Blank());
    EXPECT_GT(drawn, 0);
    EXPECT_LE(DifferentPixels(painted, Rendered(figure)), drawn / 1000);
}

INSTANTIATE_TEST_SUITE_P(Figures, SvgLook, ::testing::ValuesIn(kLookCases), CaseName());

} // namespace
} // namespace plandor::figure
