#pragma once

#include <string>

#include "answer/Answer.h"

namespace plandor::answer {

// Which minus sign a negative number gets: a terminal's answer is pasted into a shell or a
// program, so it keeps the hyphen-minus; a typeset sheet or a window shows the minus sign U+2212.
enum class Minus { Ascii, Typeset };

std::string FormatNumber(const section::Rational& value, Minus minus); // "-3/2", "−3/2"
std::string FormatPoint(const section::Point& point, Minus minus);     // "[0; −2; 5/2]"

// "12√3 ≈ 20,7846"; "16" for a whole number; "3/2 = 1,5" for a short decimal.
std::string MeasureText(const Measure& measure);

// Where a vertex lies, as a textbook says it: "vrchol kocky", or
// "na hrane AE, |AK| : |KE| = 1 : 3".
std::string PlaceText(const NamedVertex& vertex);

// Where a side lies: "na hrane AB" or "v stene ABCD".
std::string SidePlaceText(const NamedSide& side);

} // namespace plandor::answer
