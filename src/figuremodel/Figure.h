#pragma once

#include <string>
#include <vector>

#include "answer/Answer.h"

namespace plandor::figure {

// A point of the figure: x to the right, y up, in the cube's units of length.
struct FigurePoint {
    double x = 0, y = 0;
};

enum class LineStyle { Visible, Hidden }; // solid, dashed
enum class LineRole { CubeEdge, SectionSide };

struct FigureSegment {
    FigurePoint from, to;
    LineRole role = LineRole::CubeEdge;
    LineStyle style = LineStyle::Visible;
};

enum class MarkRole { DefiningPoint, SectionVertex };

struct FigureMark {
    FigurePoint at;
    MarkRole role = MarkRole::DefiningPoint;
};

// The text sits beside its anchor on the side `direction` (a unit vector) points to, chosen in
// the widest angle left free by the lines through the anchor and by earlier labels there.
struct FigureLabel {
    std::string text;
    FigurePoint anchor;
    FigurePoint direction;
};

struct FigureBounds {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// What a worksheet figure shows, for every way of drawing it. Drawn in this order: the fills,
// the hidden lines, the visible lines, the marks, the labels.
struct Figure {
    std::vector<FigureSegment> segments; // the cube's 12 edges first, then the section sides
    std::vector<std::vector<FigurePoint>> fills;
    std::vector<FigureMark> marks;
    std::vector<FigureLabel> labels;
    FigureBounds bounds; // of every line, fill and mark; labels lie outside it
};

// Free parallel projection as textbooks draw a cube: the front face in true shape, the depth
// (towards -z) going up and to the right at 45°, shortened to one half.
FigurePoint Project(const section::Point& point);

// The cube, its vertex labels and the given points; with `solution` also the section (its fill,
// sides and vertices, and the names of those that have none yet).
Figure BuildFigure(const answer::Answer& answer, bool solution);

} // namespace plandor::figure
