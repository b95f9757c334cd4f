#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plandor::reference {

// A second reading of the field's text-to-number rule, written apart from the program's and
// as plainly as possible: strings and digit counting instead of running arithmetic.
std::optional<std::int32_t> ParseInteger(const std::u16string& text);

} // namespace plandor::reference
