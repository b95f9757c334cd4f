#pragma once

#include "scene/Vector.h"

#include <QString>

#include <vector>

namespace plandor {

// A text beside a world point, on the side of it away from another point as both appear in
// the view (a corner's name outside the cube, clear of the corner itself).
struct OverlayLabel {
    Vec3f anchor;
    Vec3f awayFrom;
    QString text;
    // Placed after every other label, where room is left: a construction's names keep out of
    // the corners' way.
    bool yields = false;
};

struct OverlaySegment {
    Vec3f from, to;
};

// The colours the marks are drawn in, each channel from 0 to 1: dark ink over the scene, the
// worksheet's own colours over its picture.
struct OverlayColours {
    Vec3f section{0.08F, 0.08F, 0.12F}; // the outline, the sides and the dots
    Vec3f construction{0.08F, 0.08F, 0.12F};
    Vec3f highlight{0.85F, 0.05F, 0.05F};
};

// Marks drawn over a frame in the scene's projection, always visible: a closed outline of
// dark lines, dark dots and labels; a construction's thin lines, the outline's sides it has
// reached so far, and what its current step adds in a highlight colour. Plain data: whoever
// owns it recomputes it whole.
struct Overlay {
    std::vector<Vec3f> outline;
    // Side i, from outline[i] to the next point, is hidden by the cube in the worksheet's view,
    // which dashes it; none is when this is shorter than the outline.
    std::vector<bool> outlineHidden;
    std::vector<Vec3f> dots;
    std::vector<OverlayLabel> labels;
    std::vector<OverlaySegment> sides; // as wide as the outline
    std::vector<OverlaySegment> thinLines;
    // The same for the sides, the thin lines and the highlighted lines: dashed in the worksheet's
    // view where true.
    std::vector<bool> sidesHidden, thinHidden;
    // A thin line that continues an edge of the cube is dotted where true, as the worksheet
    // draws it.
    std::vector<bool> thinDotted;
    std::vector<OverlaySegment> highlightLines;
    std::vector<bool> highlightHidden; // as for the thin lines
    std::vector<Vec3f> highlightDots;
    OverlayColours colours;

    bool Empty() const {
        return outline.empty() && dots.empty() && labels.empty() && sides.empty() &&
               thinLines.empty() && highlightLines.empty() && highlightDots.empty();
    }
};

} // namespace plandor
