#include "figure/SolutionText.h"

#include "section/Figure.h"

#include <charconv>
#include <cmath>

namespace plandor::figure {

namespace {

// Printed mathematics uses the minus sign, not the hyphen.
std::string Number(const section::Rational& value) {
    const std::string text = section::FormatRational(value);
    return text.front() == '-' ? "−" + text.substr(1) : text;
}

std::string Coordinates(const section::Point& point) {
    return "[" + Number(point.x) + "; " + Number(point.y) + "; " + Number(point.z) + "]";
}

// Four decimals with the decimal comma.
std::string Approximately(double value) {
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed, 4)
                         .ptr;
    std::string text(digits.data(), end);
    std::ranges::replace(text, '.', ',');
    return text;
}

} // namespace

std::vector<std::string> TaskLines(const FigureRequest& request) {
    std::string points;
    for (std::size_t i = 0; i < request.points.size(); ++i) {
        const section::IntegerPoint& p = request.points[i];
        points += std::string(i > 0 ? ",   " : "") + static_cast<char>('X' + i) + " = " +
                  Coordinates({p.x, p.y, p.z});
    }
    const section::Rational edge(abs(mpz_class(request.cubeSize)));
    return {"Zostrojte rez kocky ABCDEFGH rovinou XYZ.",
            "Kocka ABCDEFGH má hranu dĺžky " + Number(edge) +
                " a stred v začiatku sústavy súradníc: A = " +
                Coordinates(section::CubeVertex(0, request.cubeSize)) +
                ", G = " + Coordinates(section::CubeVertex(6, request.cubeSize)) + ".",
            points + "."};
}

std::vector<std::string> SolutionLines(const section::Section& section,
                                       const std::array<section::IntegerPoint, 3>& points) {
    std::vector<std::string> lines{section.message};
    const std::vector<std::string> names = section::SectionVertexNames(section, points);
    for (std::size_t i = 0; i < section.vertices.size(); ++i) {
        const section::SectionVertex& vertex = section.vertices[i];
        const std::string& name = names[i];
        const std::string& place = vertex.place.name;
        std::string line = name + " = " + Coordinates(vertex.position);
        if (place.size() == 2)
            line += ", " + name + " ∈ " + place + ", |" + place.front() + name + "| : |" + name +
                    place.back() + "| = " + vertex.place.toFirst.get_str() + " : " +
                    vertex.place.toSecond.get_str();
        lines.push_back(line);
    }
    if (section.kind == section::SectionKind::Face || section.kind == section::SectionKind::Polygon)
        lines.push_back("Obsah rezu: S = " +
                        section::FormatRadical(section::SquareRootOf(section.squaredArea)) + " ≈ " +
                        Approximately(std::sqrt(section.squaredArea.get_d())) + ".");
    return lines;
}

} // namespace plandor::figure
