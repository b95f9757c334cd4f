#pragma once

#include <array>
#include <string>
#include <vector>

#include "answer/Answer.h"
#include "figuremodel/FigureStyle.h"

namespace plandor::figure {

// A point of the figure: x to the right, y up. Project gives it in the cube's units of length,
// the figure in millimetres from its bottom left corner.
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

// A cube of size 0 is one point, drawn as a given point is.
enum class MarkRole { DefiningPoint, SectionVertex, CubePoint };

struct FigureMark {
    FigurePoint at;
    MarkRole role = MarkRole::DefiningPoint;
};

struct FigureBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// A text in the label font (FigureStyle's size, LabelFont's widths): its baseline starts at
// `origin`, its ink lies within `box`. A name sits beside `anchor`, the point it names.
struct FigureLabel {
    std::string text;
    FigurePoint anchor;
    FigurePoint origin;
    FigureBox box;
};

// A given point too far away to be drawn: an arrow in the margin points towards it, a line from
// `tail`, on the border of the lines' room, to `tip`, and the filled triangle `head`.
struct FigureArrow {
    FigurePoint tail, tip;
    std::array<FigurePoint, 3> head;
};

// What a worksheet figure shows, laid out in a square of `sizeMm` for every way of drawing it.
// Drawn in this order: the fills, the hidden lines, the visible lines, the arrows, the marks,
// the labels and the notes. No two texts overlap.
struct Figure {
    double sizeMm = kFigureSizeMm;
    std::vector<FigureSegment> segments; // the cube's 12 edges first, then the section sides
    std::vector<std::vector<FigurePoint>> fills;
    std::vector<FigureArrow> arrows;
    std::vector<FigureMark> marks;
    std::vector<FigureLabel> labels; // one for each named place
    std::vector<FigureLabel> notes;  // what the picture alone cannot say
};

// Free parallel projection as textbooks draw a cube: the front face in true shape, the depth
// (towards -z) going up and to the right at 45°, shortened to one half.
FigurePoint Project(const section::Point& point);

// The cube, its vertex labels and the given points; with `solution` also the section (its fill,
// sides and vertices, and the names of those that have none yet). Points at one place share one
// label, "X = A". The cube keeps at least half of the figure's width: a given point that would
// lie beyond the figure's border gets an arrow there, with its name and coordinates.
Figure BuildFigure(const answer::Answer& answer, bool solution, double sizeMm = kFigureSizeMm);

} // namespace plandor::figure
