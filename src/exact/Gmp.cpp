/*
 * Carries out the same exact arithmetic by handing each operation to GMP, through its C++ classes
 * or, for powers, divisibility, squares and absolute comparison, its C functions.
 */
#include "exact/Exact.h"

namespace plandor::exact {

Integer FromDigits(std::string_view digits) {
    // The explicit base 10 keeps a leading zero from meaning octal: "010" is ten.
    return Integer(std::string(digits), 10);
}

std::string ToString(const Integer& n) {
    return n.get_str();
}

std::string ToString(const Rational& q) {
    return q.get_str();
}

double ToDouble(const Rational& q) {
    return q.get_d();
}

std::int64_t ToInt64(const Integer& n) {
    // get_si returns a long, so where long has 32 bits the build stops here instead of losing high
    // bits.
    static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed long holds 64 bits here");
    return n.get_si();
}

Integer Power(unsigned long base, unsigned long exponent) {
    Integer power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
    return power;
}

bool Divides(const Integer& d, const Integer& n) {
    return mpz_divisible_p(n.get_mpz_t(), d.get_mpz_t()) != 0;
}

bool Divides(unsigned long d, const Integer& n) {
    return mpz_divisible_ui_p(n.get_mpz_t(), d) != 0;
}

bool IsPerfectSquare(const Integer& n) {
    return mpz_perfect_square_p(n.get_mpz_t()) != 0;
}

int CompareAbs(const Integer& a, const Integer& b) {
    // GMP promises only the sign of this result, so it is reduced to -1, 0 or 1.
    const int c = mpz_cmpabs(a.get_mpz_t(), b.get_mpz_t());
    return (c > 0) - (c < 0);
}

} // namespace plandor::exact
