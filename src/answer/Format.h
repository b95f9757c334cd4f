#pragma once

#include <string>
#include <string_view>

#include "answer/Answer.h"

namespace plandor::answer {

// Which minus sign a negative number gets: a terminal's answer is pasted into a shell or a
// program, so it keeps the hyphen-minus; a typeset sheet or a window shows the minus sign U+2212.
enum class Minus { Ascii, Typeset };

// "-3/2", "−3/2"; in multiples of a unit, "−3a/2".
std::string FormatNumber(const section::Rational& value, Minus minus, std::string_view unit = {});
// "[0; −2; 5/2]"; in multiples of a unit, "[0; −2a; 5a/2]".
std::string FormatPoint(const section::Point& point, Minus minus, std::string_view unit = {});

// "12√3 ≈ 20,7846"; "16" for a whole number; "3/2 = 1,5" for a short decimal; with a unit,
// "3a²√3/4 ≈ 1,2990a²", "4a", "3a/2 = 1,5a".
std::string MeasureText(const Measure& measure);

// Where a vertex lies on the solid, as a textbook says it: "vrchol kocky", or
// "na hrane AE, |AK| : |KE| = 1 : 3".
std::string PlaceText(const NamedVertex& vertex, const solid::Solid& solid);

// Where a side lies: "na hrane AB" or "v stene ABCD".
std::string SidePlaceText(const NamedSide& side);

} // namespace plandor::answer
