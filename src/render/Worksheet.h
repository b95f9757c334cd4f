#pragma once

#include "scene/Vector.h"

#include <QPointF>
#include <QSize>

#include <numbers>
#include <vector>

namespace plandor {

// A line of the worksheet's picture, dashed where the cube hides it.
struct WorksheetLine {
    Vec3f from, to;
    bool hidden = false;
};

// What the view draws, as a textbook's worksheet draws it, in place of the scene: the cube's
// edges, the section lightly filled and the given points. The overlay comes over it.
struct WorksheetPicture {
    float cubeSize = 0; // the edge's length
    std::vector<WorksheetLine> edges;
    std::vector<Vec3f> fill; // the section, when it is a polygon
    Color4f fillColour{0.95F, 0.45F, 0.1F, 0.22F};
    std::vector<Vec3f> points; // the given points
    // Points beyond the cube that the view keeps in sight with it: a construction's.
    std::vector<Vec3f> frame;
    // How many times nearer than the fit the picture is drawn, about the fit's centre.
    double zoom = 1;
};

// The free parallel projection of the worksheet: the front face in true shape, the depth
// (towards -z) going up and to the right at 45°, shortened to one half; so a unit of depth
// moves a point by this much in x and in y.
inline constexpr double kWorksheetDepthShift = std::numbers::sqrt2 / 4;

// Where the worksheet's projected plane lands in a view: `scale` pixels to a unit of length,
// the origin at `origin`, both in the view's logical pixels from its bottom left.
struct WorksheetFit {
    double scale = 1;
    QPointF origin;
};

// The cube's picture with the picture's frame points centred in a view of `size` logical pixels,
// filling it but for a margin that keeps room for the names, then zoomed by the picture's zoom.
WorksheetFit FitWorksheet(const WorksheetPicture& picture, QSize size);

// Draws `picture` over a clear of `clear`, in a view of `size` logical pixels with the screen's
// `devicePixelRatio`, and leaves the worksheet's projection set for the overlay. Every other
// OpenGL setting it touches is put back.
void DrawWorksheet(const WorksheetPicture& picture, Color4f clear, QSize size,
                   double devicePixelRatio);

} // namespace plandor
