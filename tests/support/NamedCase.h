#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace plandor {

// A case of a parameterised test, named for the test's name and for failure messages:
//   struct WheelCase : NamedCase { int delta; };
//   INSTANTIATE_TEST_SUITE_P(Deltas, WheelTest, testing::ValuesIn(kCases), CaseName());
struct NamedCase {
    const char* name;
};

// Prints a case as its name; more constrained than gtest's own printer, so it is chosen.
template <std::derived_from<NamedCase> Case> void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

} // namespace plandor
