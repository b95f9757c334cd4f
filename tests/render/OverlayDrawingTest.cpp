#include "render/OverlayDrawing.h"

#include "support/NamedCase.h"
#include "support/RectPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace plandor {
namespace {

// A 20×10 box placed with a gap of 6; window pixels, y up.
struct LabelCornerCase : NamedCase {
    QPointF anchor;
    double anchorDepth;
    QPointF awayFrom;
    double awayDepth;
    QPoint corner;
};

const LabelCornerCase kLabelCornerCases[] = {
    // Straight out: the box's near side lies 6 pixels from the anchor.
    {{"AwayToTheRight"}, {100, 100}, 0.5, {50, 100}, 0.5, {106, 95}},
    {{"AwayToTheLeft"}, {100, 100}, 0.5, {150, 100}, 0.5, {74, 95}},
    {{"AwayUp"}, {100, 100}, 0.5, {100, 40}, 0.5, {90, 106}},
    // Along (0.6, 0.8): the centre goes 0.6·10 + 0.8·5 + 6 = 16 out, then to whole pixels.
    {{"Diagonal"}, {100, 100}, 0.5, {97, 96}, 0.5, {100, 108}},
    // Less than a pixel apart on the screen: the nearer point's label above, the farther's below.
    {{"CoincidentNearer"}, {100, 100}, 0.2, {100.5, 100}, 0.5, {90, 106}},
    {{"CoincidentFarther"}, {100, 100}, 0.7, {100.5, 100}, 0.5, {90, 84}},
};

class LabelCornerTest : public testing::TestWithParam<LabelCornerCase> {};

TEST_P(LabelCornerTest, PutsTheBoxBesideTheAnchorAwayFromTheOtherPoint) {
    const LabelCornerCase& c = GetParam();
    const QSize box(20, 10);
    const QPoint corner = LabelCorner(c.anchor, c.anchorDepth, c.awayFrom, c.awayDepth, box, 6);
    EXPECT_EQ(corner, c.corner);
    EXPECT_FALSE(QRectF(corner, box).contains(c.anchor));
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelCornerTest, testing::ValuesIn(kLabelCornerCases), CaseName());

// Labels of 20×10 placed together with a gap of 6; window pixels, y up. The first `kept`
// labels, nearest first after those that yield, stay where LabelCorner puts them.
struct PlaceLabelsCase : NamedCase {
    std::vector<LabelSpot> labels;
    size_t kept;
};

const QSize kBox(20, 10);
const PlaceLabelsCase kPlaceLabelsCases[] = {
    {{"FarApart"},
     {{{50, 100}, 0.5, {100, 100}, 0.5, kBox}, {{150, 100}, 0.5, {100, 100}, 0.5, kBox}},
     2},
    // Two corners a few pixels apart, both left of the centre: the nearer keeps its side.
    {{"NearlyMeeting"},
     {{{101, 102}, 0.7, {150, 100}, 0.5, kBox}, {{100, 100}, 0.3, {150, 100}, 0.5, kBox}},
     1},
    {{"ThreeOnOnePoint"},
     {{{100, 100}, 0.6, {150, 150}, 0.5, kBox},
      {{100, 100}, 0.2, {150, 150}, 0.5, kBox},
      {{100, 100}, 0.4, {150, 150}, 0.5, kBox}},
     1},
    // A construction's name nearer than a corner on the same spot: the corner keeps its side.
    {{"NearerNameYields"},
     {{{100, 100}, 0.2, {150, 150}, 0.5, kBox, true}, {{100, 100}, 0.6, {150, 150}, 0.5, kBox}},
     1},
};

class PlaceLabelsTest : public testing::TestWithParam<PlaceLabelsCase> {};

TEST_P(PlaceLabelsTest, KeepsEveryBoxBesideItsAnchorAndClearOfTheOthers) {
    const PlaceLabelsCase& c = GetParam();
    const double gap = 6;
    const std::vector<QPoint> corners = PlaceLabels(c.labels, gap);
    ASSERT_EQ(corners.size(), c.labels.size());
    std::vector<size_t> nearestFirst(c.labels.size());
    std::iota(nearestFirst.begin(), nearestFirst.end(), size_t{0});
    std::ranges::sort(nearestFirst, {}, [&](size_t i) {
        return std::pair(c.labels[i].yields, c.labels[i].anchorDepth);
    });
    for (size_t k = 0; k < c.labels.size(); ++k) {
        const size_t i = nearestFirst[k];
        const LabelSpot& label = c.labels[i];
        SCOPED_TRACE(testing::Message() << "label " << i);
        const QRect box(corners[i], label.box);
        EXPECT_FALSE(QRectF(box).contains(label.anchor));
        // Beside its anchor: its nearest point within the gap and the box's height.
        const double dx = std::max(
            {box.left() - label.anchor.x(), 0.0, label.anchor.x() - box.left() - box.width()});
        const double dy = std::max(
            {box.top() - label.anchor.y(), 0.0, label.anchor.y() - box.top() - box.height()});
        EXPECT_LE(std::hypot(dx, dy), gap + box.height());
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(box.intersects(QRect(corners[j], c.labels[j].box))) << "and " << j;
        if (k < c.kept) {
            EXPECT_EQ(corners[i], LabelCorner(label.anchor, label.anchorDepth, label.awayFrom,
                                              label.awayDepth, label.box, gap));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceLabelsTest, testing::ValuesIn(kPlaceLabelsCases), CaseName());

// A name whose preferred place, right of its anchor, a side crosses turns to a place beside the
// anchor that no side crosses; with no side it keeps its place.
TEST(PlaceLabelsSidesTest, NameTurnsOffASide) {
    const std::vector<LabelSpot> spot{{{100, 100}, 0.5, {50, 100}, 0.5, kBox}};
    const double gap = 6;
    const QPoint preferred = LabelCorner({100, 100}, 0.5, {50, 100}, 0.5, kBox, gap);
    // The preferred box spans x from 106 to 126; the side runs down through x = 110.
    const QLineF side(110, 60, 110, 140);
    ASSERT_TRUE(QRectF(QRect(preferred, kBox)).contains(QPointF(110, 100)));
    EXPECT_EQ(PlaceLabels(spot, gap), std::vector<QPoint>{preferred});
    const QRect turned(PlaceLabels(spot, gap, {side}).at(0), kBox);
    EXPECT_TRUE(turned.right() < 110 || turned.left() > 110) << turned.x() << " " << turned.y();
    EXPECT_FALSE(QRectF(turned).contains(QPointF(100, 100)));
    EXPECT_LE(std::hypot(turned.center().x() - 100, turned.center().y() - 100), gap + kBox.width());
}

Overlay Named(std::initializer_list<const char*> names) {
    Overlay overlay;
    for (const char* name : names)
        overlay.labels.push_back({{0, 0, 0}, {1, 1, 1}, QString::fromLatin1(name)});
    return overlay;
}

// A label's box follows its text and the density, however the drawing came to them.
TEST(OverlayDrawingTest, LabelBoxesFollowTheTextsAndTheDensity) {
    OverlayDrawing drawing(Named({"A", "B"}), 1);
    const QSize one = drawing.LabelSize(0);
    EXPECT_FALSE(one.isEmpty());

    drawing.Set(Named({"AAAA", "B"}), 1);
    EXPECT_GT(drawing.LabelSize(0).width(), one.width());
    EXPECT_EQ(drawing.LabelSize(0).height(), one.height());

    drawing.Set(Named({"A", "B"}), 2);
    EXPECT_EQ(drawing.LabelSize(0), one * 2);

    drawing.Set(Named({"A", "B"}), 1);
    EXPECT_EQ(drawing.LabelSize(0), one);
    EXPECT_EQ(drawing.LabelSize(1), OverlayDrawing(Named({"B"}), 1).LabelSize(0));
}

} // namespace
} // namespace plandor
