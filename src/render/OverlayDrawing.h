#pragma once

#include "render/Overlay.h"

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QRect>

#include <vector>

namespace plandor {

class GLTexture;

// Where a label's box goes, as its lower left pixel in window pixels (y up): beside `anchor`,
// on the side away from `awayFrom`, clear of the anchor by `gap`. Both points are in window
// pixels with their depth (0 near, 1 far) as z.
QPoint LabelCorner(const QPointF& anchor, double anchorDepth, const QPointF& awayFrom,
                   double awayDepth, QSize box, double gap);

// A label's box to place, with its anchor and the point it keeps away from, as LabelCorner
// takes them.
struct LabelSpot {
    QPointF anchor;
    double anchorDepth;
    QPointF awayFrom;
    double awayDepth;
    QSize box;
    bool yields = false; // placed after all that do not
};

// Where each label's box goes, as LabelCorner puts it unless that box would cover a label
// placed already or cross one of `sides`: then it turns round its anchor to the nearest side
// where it does neither, or failing that covers no label, so two corners seen close together
// keep both names readable and no name hides a side. Nearer anchors are placed first, those
// that yield after all others.
std::vector<QPoint> PlaceLabels(const std::vector<LabelSpot>& labels, double gap,
                                const std::vector<QLineF>& sides = {});

// An overlay ready to draw: its labels' texts rendered once at one device pixel ratio, all in
// one image that becomes one texture.
class OverlayDrawing {
public:
    OverlayDrawing() = default;
    OverlayDrawing(Overlay overlay, qreal devicePixelRatio);

    // The marks drawn from now on. The labels are rendered again only when their texts or the
    // density change: a new section moves the corners' names, it does not rename them.
    void Set(Overlay overlay, qreal devicePixelRatio);

    // The lines, dots and names this many times their size, clamped to 1 to 3.
    void SetScale(double scale);
    double Scale() const { return scale_; }
    // Whether the outline's hidden sides are dashed, as the worksheet's view draws them.
    void SetDashHidden(bool dash) { dashHidden_ = dash; }

    // The width of the outline and the size of the dots, in the screen's pixels.
    double LineWidth() const;
    double DotSize() const;

    qreal DevicePixelRatio() const { return devicePixelRatio_; }
    const Overlay& Marks() const { return overlay_; }
    // The box label i is drawn in, in the screen's pixels.
    QSize LabelSize(size_t i) const { return labelBoxes_.at(i).size(); }

    // Draws over the frame with the scene's projection and modelview still set, the labels from
    // `labels` (uploaded when it holds another drawing's); every OpenGL setting it touches is
    // put back, so the next frame starts as it would without it.
    void Draw(GLTexture& labels) const;

private:
    void RenderLabels();
    // The labels that yield, or the others; both placed together.
    void DrawLabels(GLTexture& labels, bool yielding) const;
    void DrawOutline() const;
    // The construction's thin lines, an edge's continuation dotted.
    void DrawThinLines() const;
    // Solid, or in the worksheet's view dashed where `hidden` says the cube hides them.
    void SegmentsDashedWhereHidden(const std::vector<OverlaySegment>& segments,
                                   const std::vector<bool>& hidden, qreal width) const;

    Overlay overlay_;
    qreal devicePixelRatio_ = 1;
    double scale_ = 1;
    bool dashHidden_ = false;
    QImage labelSheet_;             // premultiplied RGBA, bottom row first, sides powers of 2
    std::vector<QRect> labelBoxes_; // each label's place in labelSheet_, in the sheet's rows
};

} // namespace plandor
