#include "answer/Format.h"

#include "section/Radical.h"
#include "words/Words.h"

namespace plandor::answer {

namespace {

// A decimal with the language's mark, without trailing zeros when they are trimmed.
std::string Decimal(std::string digits, bool trimZeros) {
    if (trimZeros && digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.')
            digits.pop_back();
    }
    return words::Slovak().Decimal(digits);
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
        return exact + " = " + Decimal(measure.approx, true) + measure.unit;
    case Measure::Precision::Rounded:
        break;
    }
    return exact + " ≈ " + Decimal(measure.approx, false) + measure.unit;
}

std::string PlaceText(const NamedVertex& vertex, const solid::Solid& solid) {
    return words::Slovak().VertexPlace(vertex.name, vertex.place, solid);
}

std::string SidePlaceText(const NamedSide& side) {
    return words::Slovak().SidePlace(side.face, side.edge);
}

} // namespace plandor::answer
