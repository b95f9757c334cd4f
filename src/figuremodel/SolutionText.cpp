#include "figuremodel/SolutionText.h"

#include "answer/Format.h"
#include "section/Cube.h"

namespace plandor::figure {

namespace {

using answer::FormatPoint;
using answer::Minus;

std::string Coordinates(const section::Point& point) {
    return FormatPoint(point, Minus::Typeset);
}

} // namespace

std::vector<std::string> TaskLines(const section::Problem& problem) {
    std::string points;
    for (std::size_t i = 0; i < problem.points.size(); ++i) {
        points += (i > 0 ? ",   " : "") + problem.names[i] + Coordinates(problem.points[i]);
    }
    const section::Rational edge(section::EdgeLength(problem.cubeSize));
    return {"Zostrojte rez kocky ABCDEFGH rovinou " + problem.names[0] + problem.names[1] +
                problem.names[2] + ".",
            "Kocka ABCDEFGH má hranu dĺžky " + answer::FormatNumber(edge, Minus::Typeset) +
                " a stred v začiatku sústavy súradníc: A" +
                Coordinates(section::CubeVertex(0, problem.cubeSize)) + ", G" +
                Coordinates(section::CubeVertex(6, problem.cubeSize)) + ".",
            points + "."};
}

std::vector<std::string> SolutionLines(const answer::Answer& answer) {
    std::vector<std::string> lines{answer.message};
    for (const answer::NamedVertex& vertex : answer.vertices)
        lines.push_back(vertex.name + Coordinates(vertex.position) + " – " +
                        answer::PlaceText(vertex));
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
