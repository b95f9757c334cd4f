#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "answer/Answer.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/StepScene.h"

namespace plandor::figure {

// A point of the figure: x to the right, y up. Project gives it in the cube's units of length,
// the figure in millimetres from its bottom left corner.
struct FigurePoint {
    double x = 0, y = 0;
};

enum class LineStyle { Visible, Hidden, Dotted }; // solid, dashed, dotted

struct FigureSegment {
    FigurePoint from, to;
    LineRole role = LineRole::SolidEdge;
    LineStyle style = LineStyle::Visible;
    bool highlighted = false; // what the step on a page of the construction draws
};

struct FigureMark {
    FigurePoint at;
    MarkRole role = MarkRole::DefiningPoint;
    bool highlighted = false;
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
    bool lineName = false; // a construction's line named at its end
};

// A given point too far away to be drawn: an arrow in the margin points towards it, a line from
// `tail`, on the border of the lines' room, to `tip`, and the filled triangle `head`.
struct FigureArrow {
    FigurePoint tail, tip;
    std::array<FigurePoint, 3> head;
};

// What a worksheet figure shows, laid out in a square of `sizeMm` for every way of drawing it.
// Drawn in this order: the fills, the lines as LinesInDrawingOrder gives them, the arrows, the
// marks (a highlighted one last), the labels and the notes. No two texts overlap.
struct Figure {
    double sizeMm = kFigureSizeMm;
    // What is cut, which a figure's title names.
    solid::SolidKind solid = solid::SolidKind::Cube;
    // The cube's 12 edges first, then the section's sides, then the construction's lines.
    std::vector<FigureSegment> segments;
    std::vector<std::vector<FigurePoint>> fills;
    std::vector<FigureArrow> arrows;
    std::vector<FigureMark> marks;
    std::vector<FigureLabel> labels; // one for each named place
    std::vector<FigureLabel> notes;  // what the picture alone cannot say
};

// How a line is drawn, the same in every format: solid with round caps, or dashes (a dot is a
// short dash) with flat ones.
struct LineLook {
    Rgb colour;
    double widthMm;
    double dashMm = 0, gapMm = 0; // no dashes when dashMm is 0
};
LineLook LookOf(const FigureSegment& segment);

struct MarkLook {
    Rgb colour;
    double radiusMm;
};
MarkLook LookOf(const FigureMark& mark);

// A point's name black, a line's in the colour of the construction.
Rgb TextColour(const FigureLabel& label);

// The lines in the order they are drawn: the construction's under the hidden lines, the
// visible lines over both, and what a step highlights over everything.
std::vector<const FigureSegment*> LinesInDrawingOrder(const Figure& figure);

// The marks in the order they are drawn: a highlighted one over the others.
std::vector<const FigureMark*> MarksInDrawingOrder(const Figure& figure);

// Free parallel projection as textbooks draw a cube: the front face in true shape, the depth
// (towards -z) going up and to the right at 45°, shortened to one half.
FigurePoint Project(const section::Point& point);

// The cube, its vertex labels and the given points, with an edge's line dotted out to a given
// point on it beyond the edge; with `solution` also the section (its fill, sides and vertices,
// and the names of those that have none yet) and the construction, when the answer has one:
// each step's line as far as the points it carries, hidden parts dashed, the cube's edges
// continued dotted to the points found on them beyond the cube, and the auxiliary points with
// their names. Points at one place share one label, "X = A". The figure takes in every given
// point and every point a step is drawn from, as long as the cube keeps a sixth of the
// figure's width, and the other points it names as long as the cube keeps half of it: a point
// that would lie beyond the figure's border gets an arrow there, with its name and coordinates.
// Without the solution the figure is laid out for the given points alone, so that it tells
// nothing of where the construction's points lie.
Figure BuildFigure(const answer::Answer& answer, bool solution, double sizeMm = kFigureSizeMm);
// The same from the answer's scene, built once for all its figures.
Figure BuildFigure(const answer::Answer& answer, const StepScene& scene, bool solution,
                   double sizeMm = kFigureSizeMm);

// The figure of the construction's first `steps` steps, the last of them highlighted: what that
// step draws or finds; with 0 steps the task. Laid out as the whole construction's figure is, so
// that the pictures of the steps follow one another; the section is drawn only by the steps.
Figure BuildStepFigure(const answer::Answer& answer, std::size_t steps,
                       double sizeMm = kFigureSizeMm);
Figure BuildStepFigure(const answer::Answer& answer, const StepScene& scene, std::size_t steps,
                       double sizeMm = kFigureSizeMm);

} // namespace plandor::figure
