#include "figure/SolutionText.h"

#include "section/Cube.h"
#include "section/Figure.h"

namespace plandor::figure {

namespace {

// Printed mathematics uses the minus sign, not the hyphen.
std::string Number(const section::Rational& value) {
    const std::string text = section::FormatRational(value);
    return text.front() == '-' ? "−" + text.substr(1) : text;
}

std::string Coordinates(const section::Point& point) {
    std::string text = "[";
    text.append(Number(point.x)).append("; ").append(Number(point.y)).append("; ");
    text.append(Number(point.z)).append("]");
    return text;
}

} // namespace

std::vector<std::string> TaskLines(const FigureRequest& request) {
    std::string points;
    for (std::size_t i = 0; i < request.points.size(); ++i) {
        const section::IntegerPoint& p = request.points[i];
        points += std::string(i > 0 ? ",   " : "") + static_cast<char>('X' + i) +
                  Coordinates({p.x, p.y, p.z});
    }
    const section::Rational edge(section::EdgeLength(request.cubeSize));
    return {"Zostrojte rez kocky ABCDEFGH rovinou XYZ.",
            "Kocka ABCDEFGH má hranu dĺžky " + Number(edge) +
                " a stred v začiatku sústavy súradníc: A" +
                Coordinates(section::CubeVertex(0, request.cubeSize)) + ", G" +
                Coordinates(section::CubeVertex(6, request.cubeSize)) + ".",
            points + "."};
}

std::vector<std::string> SolutionLines(const section::Section& section,
                                       const std::array<section::IntegerPoint, 3>& points) {
    std::vector<std::string> lines{section.message};
    const std::vector<std::string> names = section::SectionVertexNames(section, points);
    for (std::size_t i = 0; i < section.vertices.size(); ++i) {
        const section::SectionVertex& vertex = section.vertices[i];
        lines.push_back(names[i] + Coordinates(vertex.position) + " – " +
                        section::PlaceText(names[i], vertex.place));
    }
    if (section::HasArea(section))
        lines.push_back("Obsah rezu: S = " +
                        section::FormatRadical(section::SquareRootOf(section.squaredArea)) + " ≈ " +
                        section::ApproximateSumOfRoots({section.squaredArea}, 4, ',') + ".");
    return lines;
}

} // namespace plandor::figure
