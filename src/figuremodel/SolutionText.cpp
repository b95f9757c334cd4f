#include "figuremodel/SolutionText.h"

#include <algorithm>
#include <vector>

#include "answer/Format.h"
#include "section/Cube.h"
#include "section/Radical.h"
#include "task/Origin.h"
#include "task/ReadPlace.h"
#include "words/Words.h"

namespace plandor::figure {

namespace {

using answer::FormatPoint;
using answer::Minus;

// In the problem's frame, in multiples of the edge's letter when it has one.
std::string Coordinates(const section::Point& point, const section::Problem& problem) {
    return FormatPoint(task::Written(point, problem.origin, *problem.solid), Minus::Typeset,
                       problem.edgeName);
}

// Where the frame's origin is and the vertices that show its axes: the centre with A and G, or
// A with B, D and E.
std::string Frame(const section::Problem& problem) {
    const bool atA = problem.origin == section::Origin::VertexA;
    std::string corners;
    for (const int v : atA ? std::vector{0, 1, 3, 4} : std::vector{0, 6}) {
        corners += (corners.empty() ? "" : ", ") +
                   solid::VertexName(*problem.solid, solid::VertexId{v}) +
                   Coordinates(solid::Position(*problem.solid, solid::VertexId{v}), problem);
    }
    return words::Slovak().Frame(atA, corners);
}

// The cuboid's three lengths as a task gives them: "|AB| = 6, |AD| = 4, |AE| = 3".
std::string CuboidEdges(const section::Problem& problem) {
    std::string edges;
    const char* names[] = {"AB", "AD", "AE"};
    for (std::size_t i = 0; i < 3; ++i) {
        const exact::Rational& length = problem.solid->size[i];
        edges += (i > 0 ? ", |" : "|") + std::string(names[i]) + "| = " +
                 (problem.edgeName.empty() ? answer::FormatNumber(length, Minus::Typeset)
                                           : section::FormatRational(length, problem.edgeName));
    }
    return edges;
}

} // namespace

std::vector<std::string> TaskLines(const section::Problem& problem) {
    const std::string& unit = problem.edgeName;
    const std::string edge =
        unit.empty() ? answer::FormatNumber(problem.solid->size[0], Minus::Typeset) : unit;
    const bool cuboid = problem.solid->kind == solid::SolidKind::Cuboid;
    // A task given by places reads as the textbook's; the solid's coordinates only matter when
    // a point is given by its own.
    if (const auto given = task::GivenPointsOf(problem)) {
        std::vector<std::string> lines{
            words::Slovak().TaskSentence(*given, unit, problem.solid->kind),
            cuboid ? words::Slovak().CuboidEdgesLine(CuboidEdges(problem))
                   : words::Slovak().EdgeLine(edge)};
        // From A the answer's coordinates need it too.
        if (problem.origin == section::Origin::VertexA ||
            std::ranges::any_of(*given, [](const task::GivenPoint& point) {
                return std::holds_alternative<task::AtCoordinates>(point.place);
            }))
            lines.push_back(cuboid ? words::Slovak().CuboidLine({}, Frame(problem))
                                   : words::Slovak().CubeLine({}, {}, Frame(problem)));
        return lines;
    }
    std::string points;
    for (std::size_t i = 0; i < problem.points.size(); ++i) {
        points +=
            (i > 0 ? ",   " : "") + problem.names[i] + Coordinates(problem.points[i], problem);
    }
    return {words::Slovak().PlaneTask(problem.names, problem.solid->kind),
            cuboid ? words::Slovak().CuboidLine(CuboidEdges(problem), Frame(problem))
                   : words::Slovak().CubeLine(edge, unit, Frame(problem)),
            points + "."};
}

std::vector<std::string> SolutionLines(const answer::Answer& answer) {
    std::vector<std::string> lines{answer.message};
    for (const answer::NamedVertex& vertex : answer.vertices)
        lines.push_back(vertex.name + Coordinates(vertex.position, answer.problem) + " – " +
                        answer::PlaceText(vertex, *answer.problem.solid));
    if (answer.area) {
        std::vector<std::string> sides;
        sides.reserve(answer.sides.size());
        for (const answer::NamedSide& side : answer.sides)
            sides.push_back(side.from + side.to + " " + SidePlaceText(side));
        lines.push_back(words::Slovak().SidesLine(sides));
        lines.push_back(words::Slovak().AreaLine(answer::MeasureText(answer.area->area)));
    }
    return lines;
}

} // namespace plandor::figure
