/*
 * Checks exact square roots of rationals, their text and their decimal approximation. SquareRootOf
 * turns a square into a Radical with fields a, b and c, meaning a√b/c, and the format functions
 * write one or a sum of them, with or without a unit. ApproximateSumOfRoots starts from the
 * squares themselves and not from radicals. Two tables drive the parameterised tests, and single
 * tests cover signs, gathering of like roots and rounding.
 */
#include "section/Radical.h"

#include <gtest/gtest.h>

namespace plandor::section {
namespace {

// One square with both of its expected texts. For 3/2 the root is √(6/4), written √6/2, so no root
// is left in the denominator.
struct RootCase {
    const char* name;
    Rational square;
    const char* exact;
    const char* approximate;
};

class SquareRoot : public testing::TestWithParam<RootCase> {};

TEST_P(SquareRoot, IsInSimplestRadicalFormAndRoundedToFourPlaces) {
    const RootCase& c = GetParam();
    EXPECT_EQ(FormatRadical(SquareRootOf(c.square)), c.exact);
    // The list holds a single square, so the sum is just that root. The last two arguments are the
    // number of decimal places and the decimal mark.
    EXPECT_EQ(ApproximateSumOfRoots({c.square}, 4, '.'), c.approximate);
}

// HalfRoundsUp has the root 1/20000 = 0.00005, exactly between 0.0000 and 0.0001.
// CoefficientRootAndDenominator widens 9/8 to 18/16, whose root is 3√2/4.
INSTANTIATE_TEST_SUITE_P(
    Radical, SquareRoot,
    testing::Values(RootCase{"Zero", 0, "0", "0.0000"},
                    RootCase{"WholeSquare", 256, "16", "16.0000"},
                    RootCase{"FactorOut", 432, "12√3", "20.7846"},
                    RootCase{"RootOverWhole", Rational(3, 2), "√6/2", "1.2247"},
                    RootCase{"CoefficientRootAndDenominator", Rational(9, 8), "3√2/4", "1.0607"},
                    RootCase{"FractionSquare", Rational(9, 16), "3/4", "0.7500"},
                    RootCase{"Unreduced", Rational(18, 4), "3√2/2", "2.1213"},
                    RootCase{"HalfRoundsUp", Rational(1, 400000000), "1/20000", "0.0001"},
                    // 2^62 · 3, as sizes near 2^31 give.
                    RootCase{"BigSquareFactor", Rational(exact::FromDigits("13835058055282163712")),
                             "2147483648√3", "3719550786.7594"},
                    // (2^31 - 1)² · 2 with 2^31 - 1 prime: found by the perfect-square check.
                    RootCase{"BigPrimeSquare", Rational(exact::FromDigits("9223372028264841218")),
                             "2147483647√2", "3037000498.5618"}),
    [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

TEST(Radical, LargePrimeSquareTimesOtherStaysExactUnderTheRoot) {
    // 4294967311 is prime and beyond trial division, and 4294967311² · 6 is no perfect square, so
    // the square factor stays under the root; squaring the result still gives the input back.
    const Integer prime = exact::FromDigits("4294967311");
    const Radical r = SquareRootOf(Rational(prime * prime * 6));
    // Compares a²·b with the input, so it holds for any correct split between a and b. The product
    // is above 64 bits and needs Integer.
    EXPECT_EQ(r.a * r.a * r.b, prime * prime * 6);
    EXPECT_EQ(r.c, 1);
}

TEST(Radical, RationalsAreReduced) {
    // The sign goes in front of the fraction, and a denominator of 1 is not written.
    EXPECT_EQ(FormatRational(Rational(-2, 6)), "-1/3");
    EXPECT_EQ(FormatRational(Rational(4, 2)), "2");
    EXPECT_EQ(FormatRational(0), "0");
}

TEST(Radical, SumGathersLikeRootsSmallerRootsFirst) {
    // Terms with the same b are added: 4 + 4 = 8 for b = 1 and 4√2 + 4√2 = 8√2 for b = 2. The sum
    // is also reduced, as √3/2 + √3/2 = √3 shows below, and an empty list gives 0.
    EXPECT_EQ(FormatRadicalSum({{4, 2, 1}, {4, 1, 1}, {4, 2, 1}, {4, 1, 1}}), "8 + 8√2");
    EXPECT_EQ(FormatRadicalSum({{1, 3, 2}, {1, 3, 2}}), "√3");
    EXPECT_EQ(FormatRadicalSum({}), "0");
}

// The terms are given as {a, b, c}, so {3, 3, 4} with the unit a² reads 3a²√3/4. A factor of 1 is
// left out before the unit, and a zero sum drops the unit as well.
struct UnitCase {
    const char* name;
    std::vector<Radical> terms;
    const char* unit;
    const char* text;
};

class MultiplesOfAUnit : public testing::TestWithParam<UnitCase> {};

// A multiple of the edge a as a textbook writes it: the unit after the number, before the root.
TEST_P(MultiplesOfAUnit, PutTheUnitBeforeTheRoot) {
    EXPECT_EQ(FormatRadicalSum(GetParam().terms, GetParam().unit), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Radical, MultiplesOfAUnit,
                         testing::Values(UnitCase{"One", {{1, 1, 1}}, "a", "a"},
                                         UnitCase{"Whole", {{4, 1, 1}}, "a", "4a"},
                                         UnitCase{"Fraction", {{3, 1, 2}}, "b", "3b/2"},
                                         UnitCase{"UnitFraction", {{1, 1, 2}}, "a", "a/2"},
                                         UnitCase{"Root", {{1, 2, 2}}, "a", "a√2/2"},
                                         UnitCase{"Area", {{3, 3, 4}}, "a²", "3a²√3/4"},
                                         UnitCase{"Sum", {{8, 1, 1}, {8, 2, 1}}, "a", "8a + 8a√2"},
                                         UnitCase{"Zero", {{0, 1, 1}}, "a", "0"}),
                         [](const testing::TestParamInfo<UnitCase>& info) {
                             // GoogleTest builds the test's name from this string, so each case
                             // needs a unique name of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(Radical, RationalsInAUnitKeepTheirSign) {
    EXPECT_EQ(FormatRational(Rational(-2, 6), "a"), "-a/3");
    EXPECT_EQ(FormatRational(Rational(-3, 2), "a"), "-3a/2");
    // With a unit the 1 disappears and only the sign stays; without one, as in the next line, the
    // 1 must be written.
    EXPECT_EQ(FormatRational(-1, "a"), "-a");
    EXPECT_EQ(FormatRational(-1), "-1");
}

TEST(Radical, SumIsApproximatedBeforeRounding) {
    // 6 · 0.33333 would round each third first; the sum of six √(1/9) is exactly 2.
    const std::vector<Rational> thirds(6, Rational(1, 9));
    // The comma passed here replaces the point as the decimal mark.
    EXPECT_EQ(ApproximateSumOfRoots(thirds, 4, ','), "2,0000");
}

} // namespace
} // namespace plandor::section
