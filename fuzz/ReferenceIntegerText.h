#pragma once

#include "number/ParseInteger.h"

#include <string>

namespace plandor::reference {

// A second reading of the text-to-number rule, written apart from the program's and as plainly
// as possible: strings and digit counting instead of running arithmetic. Only the result's type
// is the program's.
IntegerReading ParseInteger(const std::u16string& text);

// A command line's bytes: each byte is the character of the same code, so none outside ASCII
// is a digit.
IntegerReading ParseInteger(const std::string& bytes);

} // namespace plandor::reference
