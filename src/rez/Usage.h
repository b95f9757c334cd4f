#pragma once

#include <string>

namespace plandor::rez {

// plandor-rez's usage text, several lines ending with a newline: how a task is given, then every
// option the request reads with what it takes and does.
const std::string& Usage();

} // namespace plandor::rez
