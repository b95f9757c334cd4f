/*
 * Draws an overlay's lines, dots and names over a frame with fixed-function OpenGL, and works out
 * where each name can stand without covering another. Set and SetScale render the names' texts
 * with Qt into one sheet and record each text's box; Draw then only reads that sheet, so a frame
 * with unchanged texts renders no text. Draw lays the construction's lines and yielding names down
 * first, then the section, then the highlighted step, and the remaining names last. Names are
 * placed in window pixels projected through the matrices current at that moment, so Draw relies on
 * the scene's matrices being set. LabelCorner and PlaceLabels do the placing by plain geometry,
 * without OpenGL.
 */
#include "render/OverlayDrawing.h"

#include "render/GLTexture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace plandor {

namespace {

// The labels' text, on any ground.
constexpr GLfloat kInk[3] = {0.08F, 0.08F, 0.12F};
// Line widths, dot size and label gap are multiplied by the scale and the device pixel ratio
// before use: at scale 1.5 and ratio 2 the outline is 2 * 1.5 * 2 = 6 screen pixels wide. The
// label's font size takes only the scale, since the image it is painted on carries the ratio.
constexpr qreal kLineWidth = 2;     // logical pixels
constexpr qreal kThinLineWidth = 1; // logical pixels
constexpr qreal kDotSize = 7;       // logical pixels
constexpr int kLabelPixelSize = 15; // logical pixels
constexpr qreal kLabelGap = 6;      // logical pixels between a corner and its label
constexpr double kSmallestScale = 1;
constexpr double kLargestScale = 3;

// Where the current matrices put world points in the window, in the screen's pixels.
class WindowProjection {
public:
    // The matrices and viewport are copied once, here, so later changes to the OpenGL matrices do
    // not affect this object. It has to be made while the scene's matrices are current.
    WindowProjection() {
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview_.data());
        glGetDoublev(GL_PROJECTION_MATRIX, projection_.data());
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
    }

    // x and y in pixels, z the depth from 0 (near) to 1 (far).
    std::array<GLdouble, 3> operator()(const Vec3f& p) const {
        std::array<GLdouble, 3> window{};
        gluProject(p[0], p[1], p[2], modelview_.data(), projection_.data(), viewport_.data(),
                   &window[0], &window[1], &window[2]);
        return window;
    }

    const std::array<GLint, 4>& Viewport() const { return viewport_; }

private:
    std::array<GLdouble, 16> modelview_{}, projection_{};
    std::array<GLint, 4> viewport_{};
};

// The text in dark ink on a half-clear white ground, so it reads over any part of the scene.
QImage RenderLabel(const QString& text, qreal devicePixelRatio, double scale) {
    QFont font;
    font.setPixelSize(static_cast<int>(std::lround(kLabelPixelSize * scale)));
    font.setBold(true);
    // Measured with the scaled font, so the box grows with the text. The 4 extra pixels leave
    // about 2 on each side of the centred text.
    const QFontMetrics metrics(font);
    const QSize logical(metrics.horizontalAdvance(text) + 4, metrics.height());
    QImage image(logical * devicePixelRatio, QImage::Format_RGBA8888_Premultiplied);
    // Set before painting, so that the painter works in logical pixels and the text comes out at
    // the screen's full density.
    image.setDevicePixelRatio(devicePixelRatio);
    // In the premultiplied format this white is stored as 160 in all four channels. DrawLabels'
    // blending adds the scene times 1 - 160/255, so a black scene shows 160 and a white one stays
    // 255.
    image.fill(QColor(255, 255, 255, 160));
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor::fromRgbF(kInk[0], kInk[1], kInk[2]));
        painter.drawText(QRect(QPoint(0, 0), logical), Qt::AlignCenter, text);
    }
    return image;
}

// The smallest power of two not below n: 60 gives 64, 64 stays 64, and 0 or less gives 1.
int PowerOfTwo(int n) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 1))));
}

void Vertices(const std::vector<Vec3f>& points) {
    for (const Vec3f& p : points)
        glVertex3f(p[0], p[1], p[2]);
}

// With no segments the line width is left as it was, so code drawing afterwards must not count on
// this call having set it.
void Segments(const std::vector<OverlaySegment>& segments, qreal width) {
    if (segments.empty())
        return;
    glLineWidth(static_cast<GLfloat>(width));
    glBegin(GL_LINES);
    for (const OverlaySegment& segment : segments)
        Vertices({segment.from, segment.to});
    glEnd();
}

// The unit vector from awayFrom to anchor in window pixels, y up. Points less than a pixel apart
// give no usable direction, and the test also keeps the division away from a zero length.
QPointF AwayDirection(const QPointF& anchor, double anchorDepth, const QPointF& awayFrom,
                      double awayDepth) {
    const QPointF away = anchor - awayFrom;
    const qreal length = std::hypot(away.x(), away.y());
    // Seen straight along the line between them (a cube along its diagonal), the nearer
    // label goes up and the farther one down, so the two do not cover each other.
    return length >= 1 ? away / length : anchorDepth < awayDepth ? QPointF(0, 1) : QPointF(0, -1);
}

// The box's centre goes far enough along the direction that the box clears the anchor.
QPoint CornerAlong(const QPointF& anchor, const QPointF& direction, QSize box, double gap) {
    // Half the box's extent as measured along the direction, plus the gap. For a 40 by 20 box, gap
    // 6 and direction (1, 0), reach is 20 + 0 + 6 = 26, which puts the box's left edge 6 pixels
    // right of the anchor and its lower edge 10 below it.
    const qreal reach = std::abs(direction.x()) * box.width() / 2 +
                        std::abs(direction.y()) * box.height() / 2 + gap;
    const QPointF corner = anchor + direction * reach - QPointF(box.width(), box.height()) / 2;
    // Whole pixels, so that each texel of the text lands on one pixel.
    return {static_cast<int>(std::lround(corner.x())), static_cast<int>(std::lround(corner.y()))};
}

// Turns counter-clockwise for positive degrees, as y points up here: (1, 0) turned by 90 becomes
// (0, 1). The length is kept, so a unit direction stays one, as CornerAlong expects.
QPointF Turned(const QPointF& direction, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {c * direction.x() - s * direction.y(), s * direction.x() + c * direction.y()};
}

} // namespace

// The preferred place only, with no regard to other labels. PlaceLabels starts from the same
// direction and turns away from it when the place is taken.
QPoint LabelCorner(const QPointF& anchor, double anchorDepth, const QPointF& awayFrom,
                   double awayDepth, QSize box, double gap) {
    return CornerAlong(anchor, AwayDirection(anchor, anchorDepth, awayFrom, awayDepth), box, gap);
}

namespace {

// The end points are tested first because a side lying wholly inside the box meets none of its
// four edges.
bool Crosses(const QLineF& side, const QRectF& box) {
    if (box.contains(side.p1()) || box.contains(side.p2()))
        return true;
    const std::array<QLineF, 4> edges{
        QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
        QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    return std::ranges::any_of(edges, [&](const QLineF& edge) {
        return side.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

} // namespace

std::vector<QPoint> PlaceLabels(const std::vector<LabelSpot>& labels, double gap,
                                const std::vector<QLineF>& sides) {
    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // False sorts before true, so labels that do not yield come first, and within each group the
    // smaller depth, which is nearer. The sort is stable, so labels at equal depth keep their
    // given order and the result does not vary between calls.
    std::ranges::stable_sort(
        order, {}, [&](size_t i) { return std::pair(labels[i].yields, labels[i].anchorDepth); });
    // The turns tried, nearest to the preferred side first.
    constexpr std::array<double, 8> kTurns{0, 45, -45, 90, -90, 135, -135, 180};
    std::vector<QPoint> corners(labels.size());
    std::vector<QRect> placed;
    for (const size_t i : order) {
        const LabelSpot& label = labels[i];
        const QPointF preferred =
            AwayDirection(label.anchor, label.anchorDepth, label.awayFrom, label.awayDepth);
        // Kept when every turn fails in both passes: the label is then shown at its preferred
        // place even though it overlaps another.
        corners[i] = CornerAlong(label.anchor, preferred, label.box, gap);
        const auto free = [&](const QRect& box, bool ofSides) {
            return std::ranges::none_of(
                       placed, [&](const QRect& other) { return other.intersects(box); }) &&
                   (!ofSides || std::ranges::none_of(sides, [&](const QLineF& side) {
                       return Crosses(side, QRectF(box));
                   }));
        };
        bool found = false;
        // The first pass wants a place clear of both the placed labels and the sides, the second
        // accepts one that crosses a side. Without sides the two passes would test the same thing,
        // so the loop stops after the first.
        for (const bool ofSides : {true, false}) {
            for (const double turn : kTurns) {
                const QPoint corner =
                    CornerAlong(label.anchor, Turned(preferred, turn), label.box, gap);
                if (free(QRect(corner, label.box), ofSides)) {
                    corners[i] = corner;
                    found = true;
                    break;
                }
            }
            if (found || sides.empty())
                break;
        }
        // Recorded whether or not a free place was found, so later labels avoid this one too. The
        // corners are stored under the label's own index, so the result follows the input's order
        // and not the order of placing.
        placed.emplace_back(corners[i], label.box);
    }
    return corners;
}

OverlayDrawing::OverlayDrawing(Overlay overlay, qreal devicePixelRatio) {
    Set(std::move(overlay), devicePixelRatio);
}

void OverlayDrawing::Set(Overlay overlay, qreal devicePixelRatio) {
    const auto text = [](const OverlayLabel& label) { return label.text; };
    // Compared before the members are overwritten below. The texts must match in order as well,
    // because labelBoxes_[i] belongs to labels[i]; moved anchors or changed yields flags leave the
    // sheet valid.
    const bool sameLabels = devicePixelRatio == devicePixelRatio_ &&
                            std::ranges::equal(overlay.labels, overlay_.labels, {}, text, text);
    overlay_ = std::move(overlay);
    devicePixelRatio_ = devicePixelRatio;
    if (!sameLabels)
        RenderLabels();
}

void OverlayDrawing::SetScale(double scale) {
    // Clamped before the comparison, so asking for 5 when the scale is already 3 renders nothing
    // again.
    scale = std::clamp(scale, kSmallestScale, kLargestScale);
    if (scale == scale_)
        return;
    scale_ = scale;
    RenderLabels();
}

double OverlayDrawing::LineWidth() const {
    return kLineWidth * scale_ * devicePixelRatio_;
}

double OverlayDrawing::DotSize() const {
    return kDotSize * scale_ * devicePixelRatio_;
}

void OverlayDrawing::RenderLabels() {
    // Cleared first, so an overlay without labels leaves no boxes behind; Draw takes empty boxes
    // to mean there are no names to draw.
    labelBoxes_.clear();
    labelSheet_ = QImage();
    if (overlay_.labels.empty())
        return;
    // The labels one above the other in one sheet, the first at the top.
    std::vector<QImage> images;
    QSize used;
    for (const OverlayLabel& label : overlay_.labels) {
        images.push_back(RenderLabel(label.text, devicePixelRatio_, scale_));
        // The sheet needs the widest image's width and the sum of the heights: images of 40 by 20
        // and 60 by 20 use 60 by 40, which PowerOfTwo rounds to a 64 by 64 sheet.
        used = QSize(std::max(used.width(), images.back().width()),
                     used.height() + images.back().height());
    }
    QImage sheet(PowerOfTwo(used.width()), PowerOfTwo(used.height()),
                 QImage::Format_RGBA8888_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        // Copies each image's pixels with their alpha instead of blending them onto the sheet.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        int top = 0;
        for (const QImage& image : images) {
            // Drawn pixel for pixel, whatever the image's own density.
            QImage pixels = image;
            pixels.setDevicePixelRatio(1);
            painter.drawImage(QPoint(0, top), pixels);
            // OpenGL counts rows from the bottom.
            labelBoxes_.emplace_back(0, sheet.height() - top - image.height(), image.width(),
                                     image.height());
            top += image.height();
        }
    }
    labelSheet_ = sheet.mirrored(false, true);
}

void OverlayDrawing::Draw(GLTexture& labels) const {
    if (overlay_.Empty())
        return;
    // Saves the settings changed below, including the matrix mode, the bound texture and the
    // blending. The client attributes are saved apart because GLTexture::Bind changes the pixel
    // unpacking. Both pushes need their pops at the end, so a return added in between would leave
    // the stacks unbalanced.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_FOG);
    glDisable(GL_DITHER);
    const OverlayColours& colours = overlay_.colours;
    glColor3fv(colours.construction.data());
    // The construction's thin lines and names first, so the outline and the dots cover them.
    DrawThinLines();
    if (!labelBoxes_.empty()) {
        DrawLabels(labels, true);
        // DrawLabels leaves texturing and blending on; the outline and dots after it need both off
        // to show in their plain colours.
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
    }
    glColor3fv(colours.section.data());

    // DrawOutline sets no width of its own and uses this one.
    glLineWidth(static_cast<GLfloat>(LineWidth()));
    DrawOutline();
    SegmentsDashedWhereHidden(overlay_.sides, overlay_.sidesHidden, LineWidth());

    glPointSize(static_cast<GLfloat>(DotSize()));
    glBegin(GL_POINTS);
    Vertices(overlay_.dots);
    glEnd();

    glColor3fv(colours.highlight.data());
    SegmentsDashedWhereHidden(overlay_.highlightLines, overlay_.highlightHidden, LineWidth());
    // The point size set for the section's dots still holds here.
    glBegin(GL_POINTS);
    Vertices(overlay_.highlightDots);
    glEnd();
    glColor3fv(kInk);

    if (!labelBoxes_.empty())
        DrawLabels(labels, false);
    glPopClientAttrib();
    glPopAttrib();
}

void OverlayDrawing::SegmentsDashedWhereHidden(const std::vector<OverlaySegment>& segments,
                                               const std::vector<bool>& hidden, qreal width) const {
    // Flags that do not cover every segment are ignored as a whole, and all the segments are drawn
    // solid.
    if (!dashHidden_ || hidden.size() < segments.size()) {
        Segments(segments, width);
        return;
    }
    std::vector<OverlaySegment> seen, behind;
    for (size_t i = 0; i < segments.size(); ++i)
        (hidden[i] ? behind : seen).push_back(segments[i]);
    Segments(seen, width);
    // Saves the line width and the stipple state, so that lines drawn after the dashed ones are
    // solid again.
    glPushAttrib(GL_LINE_BIT);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(std::max(1, static_cast<int>(std::lround(3 * devicePixelRatio_))), 0x0F0F);
    Segments(behind, width);
    glPopAttrib();
}

void OverlayDrawing::DrawThinLines() const {
    const qreal width = kThinLineWidth * scale_ * devicePixelRatio_;
    const std::vector<OverlaySegment>& lines = overlay_.thinLines;
    // Without a dotted flag for each line, none is dotted and only the hidden flags count.
    if (overlay_.thinDotted.size() < lines.size()) {
        SegmentsDashedWhereHidden(lines, overlay_.thinHidden, width);
        return;
    }
    std::vector<OverlaySegment> drawn, dotted;
    std::vector<bool> hidden;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Dotted wins over hidden: such a line never reaches the dashed drawing.
        if (overlay_.thinDotted[i]) {
            dotted.push_back(lines[i]);
            continue;
        }
        drawn.push_back(lines[i]);
        // Built in step with `drawn`, since leaving out the dotted lines shifts the indices. A
        // missing flag counts as not hidden, which keeps the list long enough for
        // SegmentsDashedWhereHidden to use it.
        hidden.push_back(i < overlay_.thinHidden.size() && overlay_.thinHidden[i]);
    }
    SegmentsDashedWhereHidden(drawn, hidden, width);
    glPushAttrib(GL_LINE_BIT);
    glEnable(GL_LINE_STIPPLE);
    // The pattern draws two units and skips two, a unit being the factor in pixels: scale 2 at
    // ratio 2 gives 8 pixels drawn and 8 skipped.
    glLineStipple(std::max(1, static_cast<int>(std::lround(scale_ * devicePixelRatio_))), 0x3333);
    Segments(dotted, width);
    glPopAttrib();
}

void OverlayDrawing::DrawOutline() const {
    const std::vector<Vec3f>& outline = overlay_.outline;
    if (!dashHidden_ || overlay_.outlineHidden.size() < outline.size()) {
        glBegin(GL_LINE_LOOP);
        Vertices(outline);
        glEnd();
        return;
    }
    // Draws just the sides whose flag equals `hidden`, as separate lines, since a line loop could
    // not leave any out. The index wraps round, so with 4 points side 3 runs from point 3 back to
    // point 0.
    const auto sides = [&](bool hidden) {
        glBegin(GL_LINES);
        for (size_t i = 0; i < outline.size(); ++i) {
            if (overlay_.outlineHidden[i] != hidden)
                continue;
            const Vec3f& to = outline[(i + 1) % outline.size()];
            glVertex3f(outline[i][0], outline[i][1], outline[i][2]);
            glVertex3f(to[0], to[1], to[2]);
        }
        glEnd();
    };
    sides(false);
    // Only these sides: the step's red line drawn after them is solid.
    glPushAttrib(GL_LINE_BIT);
    glEnable(GL_LINE_STIPPLE);
    // Four units drawn and four skipped: at scale 1 and ratio 1 the factor is 3, which makes
    // dashes and gaps of 12 pixels.
    glLineStipple(std::max(1, static_cast<int>(std::lround(3 * scale_ * devicePixelRatio_))),
                  0x0F0F);
    sides(true);
    glPopAttrib();
}

void OverlayDrawing::DrawLabels(GLTexture& labels, bool yielding) const {
    // Has to come before the matrices are replaced further down, as it reads the scene's.
    const WindowProjection project;
    // Labels out of view are skipped, so positions in `spots` and `corners` differ from label
    // indices; shown[k] is the label that spot k stands for.
    std::vector<size_t> shown;
    std::vector<LabelSpot> spots;
    for (size_t i = 0; i < labelBoxes_.size(); ++i) {
        const OverlayLabel& label = overlay_.labels[i];
        const auto anchor = project(label.anchor);
        // A depth outside 0 to 1 is a corner behind the eye or past the far plane: not in view,
        // and its projection no place for a name.
        if (anchor[2] < 0 || anchor[2] > 1)
            continue;
        const auto from = project(label.awayFrom);
        shown.push_back(i);
        spots.push_back({{anchor[0], anchor[1]},
                         anchor[2],
                         {from[0], from[1]},
                         from[2],
                         labelBoxes_[i].size(),
                         label.yields});
    }
    // In the worksheet's view, as on the worksheet, the names keep off the section's sides
    // drawn so far and the step's new line, in window pixels.
    std::vector<QLineF> sides;
    // A side with either end outside the depth range is left out entirely, since that end's
    // projection is no usable point.
    const auto addSide = [&](const Vec3f& from, const Vec3f& to) {
        const auto a = project(from);
        const auto b = project(to);
        if (a[2] >= 0 && a[2] <= 1 && b[2] >= 0 && b[2] <= 1)
            sides.emplace_back(a[0], a[1], b[0], b[1]);
    };
    const std::vector<Vec3f>& outline = overlay_.outline;
    // With dashHidden_ off no sides are gathered, and PlaceLabels then keeps the names clear only
    // of each other.
    for (size_t i = 0; dashHidden_ && outline.size() >= 2 && i < outline.size(); ++i)
        addSide(outline[i], outline[(i + 1) % outline.size()]);
    for (const auto* segments : {&overlay_.sides, &overlay_.highlightLines})
        for (size_t i = 0; dashHidden_ && i < segments->size(); ++i)
            addSide((*segments)[i].from, (*segments)[i].to);
    // All the labels in view are placed on both of Draw's calls, whichever kind is drawn. Each
    // call thus finds the same places, and the yielding names, though drawn first, already avoid
    // the others.
    std::vector<QPoint> corners = PlaceLabels(spots, kLabelGap * scale_ * devicePixelRatio_, sides);
    // Window pixels from here on, y up.
    const std::array<GLint, 4> viewport = project.Viewport();
    // A name near the border stays whole in the view, however large.
    for (size_t k = 0; k < corners.size(); ++k) {
        const QSize box = spots[k].box;
        // In a view 800 wide, a box 60 wide at x 770 moves to 740. The inner max keeps the upper
        // bound from dropping below 0 when the box is larger than the view; the box then starts at
        // 0.
        corners[k].setX(std::clamp(corners[k].x(), 0, std::max(0, viewport[2] - box.width())));
        corners[k].setY(std::clamp(corners[k].y(), 0, std::max(0, viewport[3] - box.height())));
    }
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit per pixel with y up, so the corners serve directly as vertex coordinates.
    glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glEnable(GL_TEXTURE_2D);
    labels.Bind(labelSheet_);
    // The texture's colour replaces the current one, so the names are not tinted by the colour of
    // the marks drawn before them.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_BLEND);
    // The sheet's colours are already multiplied by their alpha, so the source factor is one;
    // multiplying by alpha again would darken the ground and the text's soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto sheetWidth = static_cast<GLfloat>(labelSheet_.width());
    const auto sheetHeight = static_cast<GLfloat>(labelSheet_.height());
    glBegin(GL_QUADS);
    for (size_t k = 0; k < shown.size(); ++k) {
        if (overlay_.labels[shown[k]].yields != yielding)
            continue;
        const QRect& box = labelBoxes_[shown[k]];
        const QPoint& at = corners[k];
        const GLfloat s0 = static_cast<GLfloat>(box.left()) / sheetWidth;
        // Uses left plus width because QRect::right() is one less than that and would cut off the
        // last column of texels; the same goes for the rows. A box at row 44, 20 high, in a sheet
        // of 64 gives t from 0.6875 to 1.
        const GLfloat s1 = static_cast<GLfloat>(box.left() + box.width()) / sheetWidth;
        const GLfloat t0 = static_cast<GLfloat>(box.top()) / sheetHeight;
        const GLfloat t1 = static_cast<GLfloat>(box.top() + box.height()) / sheetHeight;
        const auto x0 = static_cast<GLfloat>(at.x());
        const auto x1 = static_cast<GLfloat>(at.x() + box.width());
        const auto y0 = static_cast<GLfloat>(at.y());
        const auto y1 = static_cast<GLfloat>(at.y() + box.height());
        glTexCoord2f(s0, t0);
        glVertex2f(x0, y0);
        glTexCoord2f(s1, t0);
        glVertex2f(x1, y0);
        glTexCoord2f(s1, t1);
        glVertex2f(x1, y1);
        glTexCoord2f(s0, t1);
        glVertex2f(x0, y1);
    }
    glEnd();

    // Puts the scene's matrices back, which the attribute stack in Draw does not save. Draw's
    // second call to this method projects the anchors through them again.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

} // namespace plandor
