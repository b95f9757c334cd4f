#pragma once

#include "answer/Answer.h"
#include "solid/Solid.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plandor::figure {

// Besides the solid and the section, the construction draws its steps' lines and continues the
// solid's edges to the points it finds on them beyond the solid.
enum class LineRole { SolidEdge, SectionSide, ConstructionLine, EdgeExtension };

// A solid of size 0 is one point, drawn as a given point is. An auxiliary point is one the
// construction finds that is no vertex of the section, a point's foot on a face plane too.
enum class MarkRole { DefiningPoint, SectionVertex, SolidPoint, AuxiliaryPoint };

// The part of a line from `from` (at 0) to `to` (at 1) that the solid hides from the
// worksheet's viewer, by its parameters; unbounded where the hidden part is.
using HiddenStretch = std::pair<double, double>;

// A line of the picture in space, in the solid's frame, and the step from which it shows: 0
// from the task on, k from the construction's k-th step (the first is 1).
struct SceneLine {
    section::Point from, to; // an edge's continuation starts at the edge's end
    LineRole role = LineRole::SolidEdge;
    std::size_t shownFrom = 0;
    // What the solid hides of it in the worksheet's view; an edge's continuation, dotted
    // beyond the solid, has nothing hidden.
    std::optional<HiddenStretch> hidden;
    std::string name; // a parallel's letter; a join is named by its points
    // Which ends, from and to, the line stops at instead of going on a little to show a
    // crossing: a vertex of the section, as the side it draws does, or a given point.
    std::array<bool, 2> stops{false, false};
};

// Whether the solid hides the whole line, as it hides an edge or a side on a face turned away.
bool WhollyHidden(const SceneLine& line);

// A named point of the picture and the step from which it shows, counted as a line's.
struct ScenePoint {
    section::Point at;
    std::string name;
    MarkRole role = MarkRole::DefiningPoint;
    std::size_t shownFrom = 0;
};

// What each step of the answer's construction shows, built once per answer from its solid, with
// what the solid hides in the worksheet's view, for every way of drawing it: the worksheet's
// figure, the board's view and the page. Step k shows every element whose shownFrom is at most
// k, and those whose shownFrom is k are its own, drawn in the highlight.
struct StepScene {
    solid::Solid solid;
    bool solidIsPoint = false;
    std::vector<bool> faceSeen; // by face: turned towards the worksheet's viewer
    // The outward normal of each face, so that a view of its own can tell which faces it sees.
    std::vector<section::Point> faceNormals;
    std::vector<SceneLine> edges; // the solid's, in the solid's order
    // The section's sides in the answer's order, side i from vertex i to the next, each from
    // the step that makes it: the first after which a drawn line carries both its ends and
    // both are known. Without a construction every side shows from 0.
    std::vector<SceneLine> sides;
    std::vector<ScenePoint> given; // from 0
    // The section's vertices in the answer's order, each from the step that finds it (0 for a
    // given one, the last step for one no step names); without a construction, from 0.
    std::vector<ScenePoint> vertices;
    // The edges' lines continued to the given points beyond them, from 0, then the steps'
    // lines and the edges' lines continued to the points the steps find, in the steps' order.
    std::vector<SceneLine> lines;
    // The points the steps find, in their order: the section's vertices and auxiliary points.
    std::vector<ScenePoint> found;
    // The frame, one per task: where the points lie that a join or a parallel is drawn
    // through, which a picture must show, since a pupil draws from them.
    std::vector<section::Point> starts;
    std::size_t steps = 0; // the construction's; 0 without one
};

StepScene BuildScene(const answer::Answer& answer);
// The same on the solid given, which the answer's points lie on.
StepScene BuildScene(const answer::Answer& answer, solid::Solid solid);

// The frame, one per task: the given points and every point the construction's steps draw,
// whichever step is shown, so that a picture framed by them stands still from step to step.
std::vector<section::Point> FramePoints(const StepScene& scene);

// Whether the element shows at step `shown` (0 the task; past the last step, everything).
template <class Element> bool ShowsAt(const Element& element, std::size_t shown) {
    return element.shownFrom <= shown;
}

} // namespace plandor::figure
