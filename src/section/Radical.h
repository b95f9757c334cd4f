#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exact/Exact.h"

namespace plandor::section {

using exact::Integer;
using exact::Rational;

// a√b/c in simplest form: b has no square factor that trial division by small numbers finds
// (a larger one stays under the root, the value is exact either way), c > 0 shares no factor
// with a, and zero is 0√1/1.
struct Radical {
    Integer a, b, c;
};

Radical SquareRootOf(const Rational& square); // exact, for square >= 0

// "12√3", "16", "√6/2", "3√2/4"; with a unit, a multiple of it as textbooks write one, the
// unit before the root: "12a√3", "16a", "a√6/2", "3a²√2/4".
std::string FormatRadical(const Radical& r, std::string_view unit = {});
std::string FormatRational(const Rational& q, std::string_view unit = {}); // "-1/3", "-a/3"

// A sum of radicals with like roots gathered, smaller roots first: "8 + 8√2", "8a + 8a√2".
std::string FormatRadicalSum(const std::vector<Radical>& terms, std::string_view unit = {});

// The sum of the square roots of non-negative squares, rounded half up to `places` decimals
// without floating point: "20.7846" (or "20,7846" with a decimal comma).
std::string ApproximateSumOfRoots(const std::vector<Rational>& squares, int places,
                                  char decimalSeparator);

} // namespace plandor::section
