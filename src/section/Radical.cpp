#include "section/Radical.h"

#include <map>

namespace plandor::section {

namespace {

// Trial division stops here: enough for every square a cube of small size gives, and quick for
// the 200-bit numbers of coordinates near 2^31, whose large square factors may stay under the
// root (the value is exact either way).
constexpr unsigned long trialDivisionLimit = 4096;

// Splits n > 0 into k² m, taking out the square factors trial division finds.
void TakeOutSquares(const Integer& n, Integer& k, Integer& m) {
    Integer rest = n;
    k = 1;
    m = 1;
    for (unsigned long d = 2; d <= trialDivisionLimit && d * d <= rest; d += d == 2 ? 1 : 2) {
        const unsigned long square = d * d;
        while (exact::Divides(square, rest)) {
            rest /= square;
            k *= d;
        }
        if (exact::Divides(d, rest)) {
            rest /= d;
            m *= d;
        }
    }
    if (exact::IsPerfectSquare(rest)) {
        k *= exact::FloorSquareRoot(rest);
        rest = 1;
    }
    m *= rest;
}

} // namespace

Radical SquareRootOf(const Rational& square) {
    if (exact::Sign(square) <= 0)
        return {0, 1, 1};
    // √(p/q) = √(p q) / q
    Integer k, m;
    TakeOutSquares(exact::Numerator(square) * exact::Denominator(square), k, m);
    Integer c = exact::Denominator(square);
    const Integer common = exact::Gcd(k, c);
    k /= common;
    c /= common;
    return {k, m, c};
}

std::string FormatRadical(const Radical& r, std::string_view unit) {
    if (r.a == 0)
        return "0";
    // A coefficient of one is left out before a unit or a root, as it is written by hand.
    std::string text = r.a == 1 ? "" : r.a == -1 ? "-" : exact::ToString(r.a);
    text.append(unit);
    if (r.b != 1)
        text.append("√").append(exact::ToString(r.b));
    if (text.empty() || text == "-")
        text.append("1");
    if (r.c != 1)
        text.append("/").append(exact::ToString(r.c));
    return text;
}

std::string FormatRational(const Rational& q, std::string_view unit) {
    const Rational reduced = exact::Reduced(q);
    return FormatRadical({exact::Numerator(reduced), 1, exact::Denominator(reduced)}, unit);
}

std::string FormatRadicalSum(const std::vector<Radical>& terms, std::string_view unit) {
    std::map<Integer, Rational> byRoot;
    for (const Radical& term : terms)
        byRoot[term.b] += exact::Fraction(term.a, term.c);
    std::string text;
    for (const auto& [root, coefficient] : byRoot) {
        if (coefficient == 0)
            continue;
        if (!text.empty())
            text += " + ";
        text += FormatRadical(
            {exact::Numerator(coefficient), root, exact::Denominator(coefficient)}, unit);
    }
    return text.empty() ? "0" : text;
}

std::string ApproximateSumOfRoots(const std::vector<Rational>& squares, int places,
                                  char decimalSeparator) {
    // Every root is floored with guard digits, so the sum is off by less than one unit of the
    // last guard digit per term; only then is it rounded to the places asked for.
    constexpr int guardDigits = 12;
    const Integer guard = exact::Power(10, guardDigits);
    const Integer unit = exact::Power(10, static_cast<unsigned long>(places));
    const Integer scale = guard * unit;
    Integer sum = 0;
    for (const Rational& square : squares) {
        const Rational scaled = square * Rational(scale * scale);
        const Integer whole = exact::Numerator(scaled) / exact::Denominator(scaled);
        sum += exact::FloorSquareRoot(whole);
    }
    const Integer rounded = (sum + guard / 2) / guard;
    const Integer integerPart = rounded / unit;
    std::string text = exact::ToString(integerPart);
    if (places > 0) {
        std::string fraction = exact::ToString(Integer(rounded % unit));
        fraction.insert(0, static_cast<size_t>(places) - fraction.size(), '0');
        text += decimalSeparator + fraction;
    }
    return text;
}

} // namespace plandor::section
