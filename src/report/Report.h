#pragma once

#include <string>

#include "answer/Answer.h"

namespace plandor::report {

// The answer for a reader, in Slovak: what the section is, its vertices with where they lie on
// the cube, its sides with where they lie, area and perimeter, exact and approximate.
std::string TextReport(const answer::Answer& answer);

// The same for programs: one JSON object, English keys, exact values as strings of reduced
// fractions, approximations as JSON numbers.
std::string JsonReport(const answer::Answer& answer);

// The text with the hyphen-minus for every typeset minus (U+2212): an answer for a terminal or
// a program writes one minus sign, the one shells and programs take.
std::string AsciiMinus(std::string text);

} // namespace plandor::report
