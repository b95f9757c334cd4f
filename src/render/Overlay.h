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
};

// Marks drawn over a frame in the scene's projection, always visible: a closed outline of
// dark lines, dark dots and labels. Plain data: whoever owns it recomputes it whole.
struct Overlay {
    std::vector<Vec3f> outline;
    std::vector<Vec3f> dots;
    std::vector<OverlayLabel> labels;

    bool Empty() const { return outline.empty() && dots.empty() && labels.empty(); }
};

} // namespace plandor
