#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whole numbers and fractions of any size, exact. GMP's natively; Boost.Multiprecision's,
// header-only, where GMP is not at hand (in the browser). The program names only these types
// and the functions below, so the two give the same results.
#if defined(PLANDOR_EXACT_BOOST)
#include <boost/multiprecision/cpp_int.hpp>
#else
#include <gmpxx.h>
#endif

namespace plandor::exact {

#if defined(PLANDOR_EXACT_BOOST)
using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

inline const Integer& Numerator(const Rational& q) {
    return q.backend().data().numerator();
}
inline const Integer& Denominator(const Rational& q) {
    return q.backend().data().denominator();
}
inline int Sign(const Integer& n) {
    return n.sign();
}
inline int Sign(const Rational& q) {
    return q.sign();
}
// n/d in lowest terms, for d != 0. The denominator goes in positive: Boost 1.74's rational
// takes a negative one for an overflow of a bounded type and throws.
inline Rational Fraction(const Integer& n, const Integer& d) {
    return d < 0 ? Rational(Integer(-n), Integer(-d)) : Rational(n, d);
}
inline Rational Reduced(const Rational& q) {
    return q; // always kept in lowest terms
}
#else
using Integer = mpz_class;
using Rational = mpq_class;

inline const Integer& Numerator(const Rational& q) {
    return q.get_num();
}
inline const Integer& Denominator(const Rational& q) {
    return q.get_den();
}
inline int Sign(const Integer& n) {
    return sgn(n);
}
inline int Sign(const Rational& q) {
    return sgn(q);
}
// n/d in lowest terms, for d != 0.
inline Rational Fraction(const Integer& n, const Integer& d) {
    Rational q(n, d);
    q.canonicalize();
    return q;
}
// gmpxx keeps a fraction as built from two numbers; this one in lowest terms.
inline Rational Reduced(const Rational& q) {
    Rational reduced = q;
    reduced.canonicalize();
    return reduced;
}
#endif

// Both libraries name these alike, each in its own namespace.
inline Integer Gcd(const Integer& a, const Integer& b) {
    return gcd(a, b);
}
inline Integer Lcm(const Integer& a, const Integer& b) {
    return lcm(a, b);
}
inline Integer FloorSquareRoot(const Integer& n) {
    return sqrt(n);
}

// Decimal digits (only digits, at least one) as a whole number: never octal for a leading zero.
Integer FromDigits(std::string_view digits);
std::string ToString(const Integer& n);  // "-12"
std::string ToString(const Rational& q); // "-1/3", "2"
// The nearest double towards zero, as GMP rounds.
double ToDouble(const Rational& q);
// The value of a whole number that fits in 64 bits.
std::int64_t ToInt64(const Integer& n);
Integer Power(unsigned long base, unsigned long exponent);
bool Divides(const Integer& d, const Integer& n); // d | n, for d != 0
bool Divides(unsigned long d, const Integer& n);
bool IsPerfectSquare(const Integer& n);
int CompareAbs(const Integer& a, const Integer& b); // sign of |a| - |b|

} // namespace plandor::exact
