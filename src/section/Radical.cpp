#include "section/Radical.h"

#include <map>

namespace plandor::section {

namespace {

// Trial division stops here: enough for every square a cube of small size gives, and quick for
// the 200-bit numbers of coordinates near 2^31, whose large square factors may stay under the
// root (the value is exact either way).
constexpr unsigned long trialDivisionLimit = 4096;

// Splits n > 0 into k² m, taking out the square factors trial division finds.
void TakeOutSquares(const mpz_class& n, mpz_class& k, mpz_class& m) {
    mpz_class rest = n;
    k = 1;
    m = 1;
    for (unsigned long d = 2; d <= trialDivisionLimit && d * d <= rest; d += d == 2 ? 1 : 2) {
        const unsigned long square = d * d;
        while (mpz_divisible_ui_p(rest.get_mpz_t(), square)) {
            rest /= square;
            k *= d;
        }
        if (mpz_divisible_ui_p(rest.get_mpz_t(), d)) {
            rest /= d;
            m *= d;
        }
    }
    if (mpz_perfect_square_p(rest.get_mpz_t())) {
        k *= sqrt(rest);
        rest = 1;
    }
    m *= rest;
}

} // namespace

Radical SquareRootOf(const Rational& square) {
    if (sgn(square) <= 0)
        return {0, 1, 1};
    // √(p/q) = √(p q) / q
    mpz_class k, m;
    TakeOutSquares(square.get_num() * square.get_den(), k, m);
    mpz_class c = square.get_den();
    const mpz_class common = gcd(k, c);
    k /= common;
    c /= common;
    return {k, m, c};
}

std::string FormatRadical(const Radical& r, std::string_view unit) {
    if (r.a == 0)
        return "0";
    // A coefficient of one is left out before a unit or a root, as it is written by hand.
    std::string text = r.a == 1 ? "" : r.a == -1 ? "-" : r.a.get_str();
    text.append(unit);
    if (r.b != 1)
        text.append("√").append(r.b.get_str());
    if (text.empty() || text == "-")
        text.append("1");
    if (r.c != 1)
        text.append("/").append(r.c.get_str());
    return text;
}

std::string FormatRational(const Rational& q, std::string_view unit) {
    Rational reduced = q;
    reduced.canonicalize();
    return FormatRadical({reduced.get_num(), 1, reduced.get_den()}, unit);
}

std::string FormatRadicalSum(const std::vector<Radical>& terms, std::string_view unit) {
    std::map<mpz_class, Rational> byRoot;
    for (const Radical& term : terms)
        byRoot[term.b] += Rational(term.a, term.c);
    std::string text;
    for (const auto& [root, coefficient] : byRoot) {
        if (coefficient == 0)
            continue;
        if (!text.empty())
            text += " + ";
        text += FormatRadical({coefficient.get_num(), root, coefficient.get_den()}, unit);
    }
    return text.empty() ? "0" : text;
}

std::string ApproximateSumOfRoots(const std::vector<Rational>& squares, int places,
                                  char decimalSeparator) {
    // Every root is floored with guard digits, so the sum is off by less than one unit of the
    // last guard digit per term; only then is it rounded to the places asked for.
    constexpr int guardDigits = 12;
    mpz_class guard, unit;
    mpz_ui_pow_ui(guard.get_mpz_t(), 10, guardDigits);
    mpz_ui_pow_ui(unit.get_mpz_t(), 10, static_cast<unsigned long>(places));
    const mpz_class scale = guard * unit;
    mpz_class sum = 0;
    for (const Rational& square : squares) {
        const Rational scaled = square * Rational(scale * scale);
        const mpz_class whole = scaled.get_num() / scaled.get_den();
        sum += sqrt(whole);
    }
    const mpz_class rounded = (sum + guard / 2) / guard;
    const mpz_class integerPart = rounded / unit;
    std::string text = integerPart.get_str();
    if (places > 0) {
        std::string fraction = mpz_class(rounded % unit).get_str();
        fraction.insert(0, static_cast<size_t>(places) - fraction.size(), '0');
        text += decimalSeparator + fraction;
    }
    return text;
}

} // namespace plandor::section
