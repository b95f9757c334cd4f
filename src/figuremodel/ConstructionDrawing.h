#pragma once

#include "answer/Answer.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace plandor::figure {

// A stretch of a line that the construction draws, in space, and the step (from 0) that draws
// it: a step's line between the farthest points it carries, or an edge's line continued from
// the cube to a point that a step finds on it beyond the edge.
struct ConstructionStretch {
    section::Point from, to; // an extension starts at the edge's end
    bool edgeExtension = false;
    std::size_t step = 0;
    std::string
        name; // a parallel's letter, to name it in the figure; a join is named by its points
    // Which ends, from and to, the line stops at instead of going on a little to show a
    // crossing: a vertex of the section, as the side it draws does, or a given point.
    std::array<bool, 2> stops{false, false};
};

// A point that a step finds: a vertex of the section, an auxiliary point or a point's foot.
struct ConstructionPoint {
    construction::NamedPoint point;
    bool sectionVertex = false;
    std::size_t step = 0;
};

struct ConstructionDrawing {
    std::vector<ConstructionStretch> stretches;
    std::vector<ConstructionPoint> points;
    // Where the points lie that a join or a parallel is drawn through: the figure must show
    // them, since a pupil draws from them.
    std::vector<section::Point> starts;
    std::size_t steps = 0;
};

// What the answer's construction draws, step by step; nothing when the answer has no steps.
ConstructionDrawing DrawConstruction(const answer::Answer& answer);

// The edges' lines continued from the cube to the given points that lie on them beyond an edge's
// end, so that a pupil sees where such a point is; every task shows them, from its first step.
std::vector<ConstructionStretch> EdgeLinesToGivenPoints(const section::Problem& problem);

} // namespace plandor::figure
