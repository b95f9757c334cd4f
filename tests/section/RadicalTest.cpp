#include "section/Radical.h"

#include <gtest/gtest.h>

namespace plandor::section {
namespace {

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
    EXPECT_EQ(ApproximateSumOfRoots({c.square}, 4, '.'), c.approximate);
}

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
                    RootCase{"BigSquareFactor", Rational(mpz_class("13835058055282163712")),
                             "2147483648√3", "3719550786.7594"},
                    // (2^31 - 1)² · 2 with 2^31 - 1 prime: found by the perfect-square check.
                    RootCase{"BigPrimeSquare", Rational(mpz_class("9223372028264841218")),
                             "2147483647√2", "3037000498.5618"}),
    [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

TEST(Radical, LargePrimeSquareTimesOtherStaysExactUnderTheRoot) {
    // 4294967311 is prime and beyond trial division, and 4294967311² · 6 is no perfect square, so
    // the square factor stays under the root; squaring the result still gives the input back.
    const mpz_class prime("4294967311");
    const Radical r = SquareRootOf(Rational(prime * prime * 6));
    EXPECT_EQ(r.a * r.a * r.b, prime * prime * 6);
    EXPECT_EQ(r.c, 1);
}

TEST(Radical, RationalsAreReduced) {
    EXPECT_EQ(FormatRational(Rational(-2, 6)), "-1/3");
    EXPECT_EQ(FormatRational(Rational(4, 2)), "2");
    EXPECT_EQ(FormatRational(0), "0");
}

TEST(Radical, SumGathersLikeRootsSmallerRootsFirst) {
    EXPECT_EQ(FormatRadicalSum({{4, 2, 1}, {4, 1, 1}, {4, 2, 1}, {4, 1, 1}}), "8 + 8√2");
    EXPECT_EQ(FormatRadicalSum({{1, 3, 2}, {1, 3, 2}}), "√3");
    EXPECT_EQ(FormatRadicalSum({}), "0");
}

TEST(Radical, SumIsApproximatedBeforeRounding) {
    // 6 · 0.33333 would round each third first; the sum of six √(1/9) is exactly 2.
    const std::vector<Rational> thirds(6, Rational(1, 9));
    EXPECT_EQ(ApproximateSumOfRoots(thirds, 4, ','), "2,0000");
}

} // namespace
} // namespace plandor::section
