#pragma once

#include <string>

#include "rez/Arguments.h"
#include "section/Section.h"

namespace plandor::rez {

// The answer for a reader, in Slovak: what the section is, its vertices with where they lie on
// the cube, its sides, area and perimeter, exact and to 4 decimals (with a decimal comma).
std::string TextReport(const Arguments& arguments, const section::Section& section);

// The same for programs: one JSON object, English keys, exact values as strings of reduced
// fractions, approximations as JSON numbers.
std::string JsonReport(const Arguments& arguments, const section::Section& section);

} // namespace plandor::rez
