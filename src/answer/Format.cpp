#include "answer/Format.h"

#include "section/Radical.h"

namespace plandor::answer {

namespace {

// A decimal with a comma, as Slovak writes it, without trailing zeros.
std::string SlovakDecimal(std::string digits, bool trimZeros) {
    if (trimZeros && digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.')
            digits.pop_back();
    }
    for (char& c : digits) {
        if (c == '.')
            c = ',';
    }
    return digits;
}

} // namespace

std::string FormatNumber(const section::Rational& value, Minus minus, std::string_view unit) {
    std::string text = section::FormatRational(value, unit);
    if (minus == Minus::Typeset && text.front() == '-')
        return "−" + text.substr(1);
    return text;
}

std::string FormatPoint(const section::Point& point, Minus minus, std::string_view unit) {
    return "[" + FormatNumber(point.x, minus, unit) + "; " + FormatNumber(point.y, minus, unit) +
           "; " + FormatNumber(point.z, minus, unit) + "]";
}

std::string MeasureText(const Measure& measure) {
    const std::string& exact = measure.unit.empty() ? measure.exact : measure.exactWithUnit;
    switch (measure.precision) {
    case Measure::Precision::Whole:
        return exact;
    case Measure::Precision::ShortDecimal:
        return exact + " = " + SlovakDecimal(measure.approx, true) + measure.unit;
    case Measure::Precision::Rounded:
        break;
    }
    return exact + " ≈ " + SlovakDecimal(measure.approx, false) + measure.unit;
}

std::string PlaceText(const NamedVertex& vertex, const solid::Solid& solid) {
    const std::string of = solid.kind == solid::SolidKind::Cuboid ? "kvádra" : "kocky";
    const auto* inside = std::get_if<section::InsideEdge>(&vertex.place);
    if (inside == nullptr)
        return std::holds_alternative<section::AtSolidVertex>(vertex.place)
                   ? "vrchol " + of
                   : "všetky vrcholy " + of;
    const solid::Edge& edge = solid.edges[static_cast<std::size_t>(inside->edge.index)];
    const std::string from = solid::VertexName(solid, edge.from);
    const std::string to = solid::VertexName(solid, edge.to);
    return "na hrane " + from + to + ", |" + from + vertex.name + "| : |" + vertex.name + to +
           "| = " + exact::ToString(inside->toFirst) + " : " + exact::ToString(inside->toSecond);
}

std::string SidePlaceText(const NamedSide& side) {
    return side.edge.empty() ? "v stene " + side.face : "na hrane " + side.edge;
}

} // namespace plandor::answer
