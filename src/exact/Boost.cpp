/*
 * Carries out the exact arithmetic with Boost's integers and fractions, giving the results that
 * GMP gives. Text goes in and out in decimal, and a fraction is written or converted from its
 * numerator and denominator, with the sign on the numerator.
 */
#include "exact/Exact.h"

#include <cmath>

namespace plandor::exact {

Integer FromDigits(std::string_view digits) {
    // Boost reads a leading zero as octal: take the digits one by one.
    Integer n = 0;
    for (const char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

std::string ToString(const Integer& n) {
    return n.str();
}

std::string ToString(const Rational& q) {
    std::string text = ToString(Numerator(q));
    if (Denominator(q) != 1)
        text += "/" + ToString(Denominator(q));
    return text;
}

// Zero leaves early because msb needs a positive number.
double ToDouble(const Rational& q) {
    // The quotient's first 53 bits, cut off towards zero, then scaled by a power of two: the
    // value GMP gives, bit for bit.
    if (q.is_zero())
        return 0;
    constexpr long kBits = 53;
    Integer n = abs(Numerator(q));
    Integer d = Denominator(q);
    // Scales the quotient to 54 or 55 bits, so at least 53 are always there to keep. For 1/3 the
    // shift is 54 - (0 - 1) = 55, and 2^55 / 3 has 54 bits.
    const long shift = kBits + 1 - (static_cast<long>(msb(n)) - static_cast<long>(msb(d)));
    if (shift > 0)
        n <<= static_cast<unsigned>(shift);
    else
        d <<= static_cast<unsigned>(-shift);
    Integer quotient = n / d;
    long exponent = -shift;
    const long excess = static_cast<long>(msb(quotient)) + 1 - kBits;
    // Dropping the extra bits here makes the conversion to double exact, so nothing rounds
    // upwards. For 1/3 one bit goes and the exponent becomes -54.
    if (excess > 0) {
        quotient >>= static_cast<unsigned>(excess);
        exponent += excess;
    }
    const double magnitude = std::ldexp(static_cast<double>(quotient.convert_to<std::uint64_t>()),
                                        static_cast<int>(exponent));
    return Sign(q) < 0 ? -magnitude : magnitude;
}

std::int64_t ToInt64(const Integer& n) {
    return n.convert_to<std::int64_t>();
}

Integer Power(unsigned long base, unsigned long exponent) {
    return pow(Integer(base), static_cast<unsigned>(exponent));
}

bool Divides(const Integer& d, const Integer& n) {
    return n % d == 0;
}

// A zero divisor throws here, so d must not be 0.
bool Divides(unsigned long d, const Integer& n) {
    return n % d == 0;
}

bool IsPerfectSquare(const Integer& n) {
    if (n < 0)
        return false;
    const Integer root = sqrt(n);
    return root * root == n;
}

int CompareAbs(const Integer& a, const Integer& b) {
    const Integer x = abs(a), y = abs(b);
    return (x > y) - (x < y);
}

} // namespace plandor::exact
