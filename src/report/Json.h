#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plandor::report {

// text as a JSON string literal: quotes, backslashes and control characters escaped, UTF-8
// passed through (JSON text is UTF-8).
std::string JsonString(std::string_view text);

// texts as a JSON array of strings: ["K", "L"].
std::string JsonStrings(const std::vector<std::string>& texts);

} // namespace plandor::report
