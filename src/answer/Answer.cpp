#include "answer/Answer.h"

#include <cstddef>
#include <variant>

#include "section/Radical.h"
#include "words/Words.h"

namespace plandor::answer {

namespace {

using section::Rational;

// Whether a decimal of q ends within kApproximatePlaces places: its denominator divides 10^places.
bool ShortDecimal(const Rational& q) {
    return exact::Divides(exact::Denominator(q), exact::Power(10, kApproximatePlaces));
}

Measure::Precision PrecisionOf(const std::vector<section::Radical>& terms) {
    Rational sum = 0;
    for (const section::Radical& term : terms) {
        if (term.b != 1)
            return Measure::Precision::Rounded;
        sum += exact::Fraction(term.a, term.c);
    }
    if (exact::Denominator(sum) == 1)
        return Measure::Precision::Whole;
    return ShortDecimal(sum) ? Measure::Precision::ShortDecimal : Measure::Precision::Rounded;
}

} // namespace

Measure MeasureOfRoots(const std::vector<Rational>& squares, const std::string& unit) {
    std::vector<section::Radical> terms;
    terms.reserve(squares.size());
    for (const Rational& square : squares)
        terms.push_back(section::SquareRootOf(square));
    return {section::FormatRadicalSum(terms),
            section::ApproximateSumOfRoots(squares, kApproximatePlaces, '.'), PrecisionOf(terms),
            unit, section::FormatRadicalSum(terms, unit)};
}

namespace {

NamedSide Named(const section::SectionSide& side, std::string from, std::string to,
                const std::string& unit) {
    return {std::move(from), std::move(to),      side.face,
            side.edge,       side.squaredLength, MeasureOfRoots({side.squaredLength}, unit)};
}

} // namespace

Answer MakeAnswer(const section::Section& section) {
    Answer answer{section.problem,
                  section::KindOf(section),
                  words::Slovak().SectionSentence(section),
                  section.normal,
                  {},
                  {},
                  std::nullopt,
                  std::nullopt};
    // Lengths in multiples of the edge's letter, when it has one, and areas of its square.
    const std::string& length = section.problem.edgeName;
    const std::string area = length.empty() ? "" : length + "²";
    const std::vector<std::string> names = section::SectionVertexNames(section);
    const auto vertices = section::VerticesOf(section);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        answer.vertices.push_back({names[i], vertices[i].position, vertices[i].place});
    if (const auto* segment = std::get_if<section::TouchEdge>(&section.result))
        answer.sides.push_back(Named(segment->side, names[0], names[1], length));
    if (const section::Polygon* polygon = section::AreaOf(section)) {
        std::vector<Rational> squares;
        for (std::size_t i = 0; i < polygon->sides.size(); ++i) {
            answer.sides.push_back(
                Named(polygon->sides[i], names[i], names[(i + 1) % names.size()], length));
            squares.push_back(polygon->sides[i].squaredLength);
        }
        const auto* face = std::get_if<section::FaceSection>(&section.result);
        answer.area = AreaAnswer{words::Slovak().ShapeName(polygon->shape),
                                 polygon->shape,
                                 face != nullptr ? std::optional(face->face) : std::nullopt,
                                 polygon->squaredArea,
                                 MeasureOfRoots({polygon->squaredArea}, area),
                                 MeasureOfRoots(squares, length)};
    }
    return answer;
}

Answer Solve(const section::Problem& problem) {
    const section::Section section = section::ComputeSection(problem);
    Answer answer = MakeAnswer(section);
    answer.construction = construction::BuildConstruction(section);
    return answer;
}

} // namespace plandor::answer
