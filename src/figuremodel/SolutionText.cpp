#include "figuremodel/SolutionText.h"

#include <algorithm>
#include <vector>

#include "answer/Format.h"
#include "section/Cube.h"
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

// Where the frame's origin is and the vertices that show its axes: "stred v začiatku sústavy
// súradníc: A[−2; −2; 2], G[2; 2; −2]." or, from A, "vrchol A v začiatku sústavy súradníc:
// A[0; 0; 0], B[4; 0; 0], D[0; 4; 0], E[0; 0; 4]."
std::string Frame(const section::Problem& problem) {
    const bool atA = problem.origin == section::Origin::VertexA;
    std::string corners;
    for (const int v : atA ? std::vector{0, 1, 3, 4} : std::vector{0, 6}) {
        corners += (corners.empty() ? "" : ", ") + std::string(1, section::VertexName(v)) +
                   Coordinates(solid::Position(*problem.solid, solid::VertexId{v}), problem);
    }
    return std::string(atA ? "vrchol A" : "stred") + " v začiatku sústavy súradníc: " + corners +
           ".";
}

} // namespace

std::vector<std::string> TaskLines(const section::Problem& problem) {
    const std::string& unit = problem.edgeName;
    const std::string edge =
        unit.empty() ? answer::FormatNumber(problem.solid->size[0], Minus::Typeset) : unit;
    // A task given by places reads as the textbook's; the cube's coordinates only matter when
    // a point is given by its own.
    if (const auto given = task::GivenPointsOf(problem)) {
        std::vector<std::string> lines{words::Slovak().TaskSentence(*given, unit),
                                       "Hrana kocky má dĺžku " + edge + "."};
        // From A the answer's coordinates need it too.
        if (problem.origin == section::Origin::VertexA ||
            std::ranges::any_of(*given, [](const task::GivenPoint& point) {
                return std::holds_alternative<task::AtCoordinates>(point.place);
            }))
            lines.push_back("Kocka má " + Frame(problem));
        return lines;
    }
    std::string points;
    for (std::size_t i = 0; i < problem.points.size(); ++i) {
        points +=
            (i > 0 ? ",   " : "") + problem.names[i] + Coordinates(problem.points[i], problem);
    }
    // "hranu dĺžky a a stred" would read as a slip.
    const std::string cube = unit.empty() ? "Kocka ABCDEFGH má hranu dĺžky " + edge + " a "
                                          : "Kocka ABCDEFGH s hranou " + unit + " má ";
    return {"Zostrojte rez kocky ABCDEFGH rovinou " + problem.names[0] + problem.names[1] +
                problem.names[2] + ".",
            cube + Frame(problem), points + "."};
}

std::vector<std::string> SolutionLines(const answer::Answer& answer) {
    std::vector<std::string> lines{answer.message};
    for (const answer::NamedVertex& vertex : answer.vertices)
        lines.push_back(vertex.name + Coordinates(vertex.position, answer.problem) + " – " +
                        answer::PlaceText(vertex, *answer.problem.solid));
    if (answer.area) {
        std::string sides = "Strany rezu: ";
        for (std::size_t i = 0; i < answer.sides.size(); ++i) {
            const answer::NamedSide& side = answer.sides[i];
            sides += (i > 0 ? ", " : "") + side.from + side.to + " " + SidePlaceText(side);
        }
        lines.push_back(sides + ".");
        lines.push_back("Obsah rezu: S = " + answer::MeasureText(answer.area->area) + ".");
    }
    return lines;
}

} // namespace plandor::figure
