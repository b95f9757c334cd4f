#pragma once

#include <string>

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

} // namespace plandor::section
