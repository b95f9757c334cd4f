#pragma once

#include <string>
#include <vector>

#include <gmpxx.h>

namespace plandor::section {

using Rational = mpq_class;

// a√b/c in simplest form: b has no square factor that trial division by small numbers finds
// (a larger one stays under the root, the value is exact either way), c > 0 shares no factor
// with a, and zero is 0√1/1.
struct Radical {
    mpz_class a, b, c;
};

Radical SquareRootOf(const Rational& square); // exact, for square >= 0

std::string FormatRadical(const Radical& r);   // "12√3", "16", "√6/2", "3√2/4"
std::string FormatRational(const Rational& q); // "2", "-1/3"

// A sum of radicals with like roots gathered, smaller roots first: "8 + 8√2".
std::string FormatRadicalSum(const std::vector<Radical>& terms);

// The sum of the square roots of non-negative squares, rounded half up to `places` decimals
// without floating point: "20.7846" (or "20,7846" with a decimal comma).
std::string ApproximateSumOfRoots(const std::vector<Rational>& squares, int places,
                                  char decimalSeparator);

} // namespace plandor::section
