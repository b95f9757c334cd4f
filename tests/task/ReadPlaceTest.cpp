#include "task/ReadPlace.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

namespace plandor::task {
namespace {

// A position worked out by hand on the cube of edge 6: A[-3; -3; 3], B[3; -3; 3],
// C[3; -3; -3], D[-3; -3; -3], and E, F, G, H above them at y = 3.
struct Exact {
    Rational x, y, z;
};

constexpr std::int32_t kCubeSize = 6;

Rational Fraction(const char* numerator, const char* denominator) {
    return exact::Fraction(exact::FromDigits(numerator), exact::FromDigits(denominator));
}

struct GoodCase : NamedCase {
    const char* text;
    const char* pointName;
    Exact position;
    const char* code; // as PlaceCode writes it back
};

const GoodCase kGoodCases[] = {
    {{"Vertex"}, "K=E", "K", {-3, 3, 3}, "E"},
    {{"SmallLetters"}, "k=ae", "K", {-3, 0, 3}, "AE"},
    {{"SmallLettersOfAFacePlane"},
     "n12=abfe@1/4;1/2",
     "N12",
     {Rational(-3, 2), 0, 3},
     "ABFE@1/4;1/2"},
    {{"Midpoint"}, "K=AE", "K", {-3, 0, 3}, "AE"},
    {{"MidpointFromTheOtherEnd"}, "K=EA", "K", {-3, 0, 3}, "EA"},
    {{"RatioOneToOneIsTheMidpoint"}, "K=AE:1:1", "K", {-3, 0, 3}, "AE"},
    // A + 1/3 (E - A): a third of 6 above A.
    {{"Ratio"}, "L=AE:1:2", "L", {-3, -1, 3}, "AE:1:2"},
    {{"RatioFromTheOtherEnd"}, "L=EA:2:1", "L", {-3, -1, 3}, "EA:2:1"},
    {{"RatioInLowestTerms"}, "L=AE:2:4", "L", {-3, -1, 3}, "AE:1:2"},
    {{"LeadingZerosAreDecimal"}, "L=AE:010:020", "L", {-3, -1, 3}, "AE:1:2"},
    {{"RatioAtAnEnd"}, "L=BF:0:1", "L", {3, -3, 3}, "BF:0:1"},
    {{"BigRatio"},
     "L=DC:99999999999999999999:1",
     "L",
     // D + 99999999999999999999/10^20 (C - D) = (-3 + 6 - 6/10^20, -3, -3)
     {Fraction("299999999999999999994", "100000000000000000000"), -3, -3},
     "DC:99999999999999999999:1"},
    // A + 3/2 (E - A): 9 above A, beyond E.
    {{"BeyondTheSecondLetter"}, "M=AE@3/2", "M", {-3, 6, 3}, "AE@3/2"},
    {{"BeyondTheFirstLetter"}, "M=AE@-1/2", "M", {-3, -6, 3}, "AE@-1/2"},
    {{"WholeFromTheOtherEnd"}, "M=EA@2", "M", {-3, -9, 3}, "EA@2"},
    {{"DecimalComma"}, "M=AE@0,25", "M", {-3, Rational(-3, 2), 3}, "AE@1/4"},
    {{"DecimalPointAndTypesetMinus"}, "M=AE@−0.5", "M", {-3, -6, 3}, "AE@-1/2"},
    {{"FaceCentre"}, "S=ABCD", "S", {0, -3, 0}, "ABCD"},
    {{"FaceCentreBackwards"}, "S=CBAD", "S", {0, -3, 0}, "CBAD"},
    {{"FaceCentreFromAnotherVertex"}, "S=HEFG", "S", {0, 3, 0}, "HEFG"},
    // A + 1/4 (B - A) + 1/2 (E - A) = (-3 + 6/4, -3 + 6/2, 3).
    {{"FacePlane"}, "N=ABFE@1/4;1/2", "N", {Rational(-3, 2), 0, 3}, "ABFE@1/4;1/2"},
    {{"FacePlaneTheOtherWay"}, "N=AEFB@1/2;1/4", "N", {Rational(-3, 2), 0, 3}, "AEFB@1/2;1/4"},
    // B - (C - B) + 2 (F - B) = (3, -3 + 12, 3 + 6).
    {{"FacePlaneBeyondTheFace"}, "N=BCGF@-1;2", "N", {3, 9, 9}, "BCGF@-1;2"},
    {{"FacePlaneReduced"}, "N=ABFE@2/4;0.5", "N", {0, 0, 3}, "ABFE@1/2;1/2"},
    {{"FaceDiagonalsMidpoint"}, "K=AC", "K", {0, -3, 0}, "AC"},
    // A + 1/4 (C - A) = (-3 + 6/4, -3, 3 - 6/4).
    {{"FaceDiagonalByARatio"}, "K=AC:1:3", "K", {Rational(-3, 2), -3, Rational(3, 2)}, "AC:1:3"},
    {{"FaceDiagonalFromTheOtherEnd"},
     "K=CA:3:1",
     "K",
     {Rational(-3, 2), -3, Rational(3, 2)},
     "CA:3:1"},
    // F + 1/3 (A - F) = (3 - 2, 3 - 2, 3).
    {{"DiagonalOfASide"}, "K=fa:1:2", "K", {1, 1, 3}, "FA:1:2"},
    // A + 3/2 (C - A) = (-3 + 9, -3, 3 - 9).
    {{"FaceDiagonalsLine"}, "K=AC@3/2", "K", {6, -3, -6}, "AC@3/2"},
    {{"BodyDiagonalsMidpoint"}, "K=AG:1:1", "K", {0, 0, 0}, "AG"},
    // A + 1/3 (G - A) = (-3 + 2, -3 + 2, 3 - 2): inside the cube.
    {{"BodyDiagonalByARatio"}, "K=AG:1:2", "K", {-1, -1, 1}, "AG:1:2"},
    {{"BodyDiagonalFromTheOtherEnd"}, "K=EC:1:2", "K", {-1, 1, 1}, "EC:1:2"},
    {{"CubeCentre"}, "K=ABCDEFGH", "K", {0, 0, 0}, "ABCDEFGH"},
    {{"CubeCentreInAnyOrder"}, "K=hgfedcba", "K", {0, 0, 0}, "ABCDEFGH"},
    {{"Coordinates"}, "P12=[1;-2;1/2]", "P12", {1, -2, Rational(1, 2)}, "[1;-2;1/2]"},
    {{"CoordinatesAsAWorksheetPrintsThem"},
     "K1=[ 1 ; −2 ; 0,5 ]",
     "K1",
     {1, -2, Rational(1, 2)},
     "[1;-2;1/2]"},
};

class GoodSpecs : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodSpecs, GiveTheExactPositionAndTheirCodeReadsBack) {
    const GoodCase& c = GetParam();
    const Reading<GivenPoint> read = ReadGivenPoint(c.text);
    ASSERT_EQ(read.Error(), nullptr) << *read.Error();
    const GivenPoint& point = *read.Value();
    EXPECT_EQ(point.name, c.pointName);
    const section::Point at = PositionOf(point.place, *section::SharedCube(kCubeSize));
    EXPECT_EQ(at.x, c.position.x);
    EXPECT_EQ(at.y, c.position.y);
    EXPECT_EQ(at.z, c.position.z);
    EXPECT_EQ(PlaceCode(point.place), c.code);
    const Reading<Place> again = ReadPlace(c.code);
    ASSERT_NE(again.Value(), nullptr);
    EXPECT_TRUE(*again.Value() == point.place);
}

INSTANTIATE_TEST_SUITE_P(ReadPlace, GoodSpecs, testing::ValuesIn(kGoodCases), CaseName());

TEST(ReadPlace, CoordinatesStayAsTheyAreOnEveryCube) {
    const Reading<Place> read = ReadPlace("[1;-2;3]");
    ASSERT_NE(read.Value(), nullptr);
    for (const std::int32_t size : {0, 1, -7}) {
        const section::Point at = PositionOf(*read.Value(), *section::SharedCube(size));
        EXPECT_TRUE(at.x == 1 && at.y == -2 && at.z == 3) << size;
    }
}

struct BadCase : NamedCase {
    const char* text;
    const char* error;
};

const BadCase kBadCases[] = {
    {{"NoEqualsSign"}, "K", "„K“ nie je bod zadaný ako názov=miesto, napríklad K=AE."},
    {{"NoName"}, "=AE", "Pred „=AE“ chýba názov bodu, napríklad K=AE."},
    {{"VertexName"}, "E=AB", "„E“ je vrchol kocky, bod sa tak nemôže volať."},
    {{"SmallVertexName"}, "e=AB", "„e“ je vrchol kocky, bod sa tak nemôže volať."},
    {{"VertexLetterWithDigits"},
     "A1=AE",
     "„A1“ nie je názov bodu: názov je veľké písmeno okrem A až H, za ktorým môžu byť číslice "
     "(K, L, P12)."},
    {{"NameWithALetterAfter"},
     "KL=AE",
     "„KL“ nie je názov bodu: názov je veľké písmeno okrem A až H, za ktorým môžu byť číslice "
     "(K, L, P12)."},
    {{"NoPlace"}, "K=", "Za „K=“ chýba miesto bodu, napríklad K=AE."},
    {{"LetterTwice"}, "K=AA", "„AA“ nie je hrana ani stena kocky: písmeno A je tam dvakrát."},
    {{"ThreeLetters"},
     "K=ABC",
     "„ABC“ nie je hrana ani stena kocky: hrana má dve písmená, stena štyri."},
    {{"FiveLetters"}, "K=ABCDA", "„ABCDA“ nie je hrana ani stena kocky: písmeno A je tam dvakrát."},
    {{"FaceOutOfOrder"},
     "S=ACBD",
     "„ACBD“ nie je stena kocky: písmená steny sa píšu postupne okolo nej, napríklad ABCD."},
    {{"CubeCentreWithARatio"},
     "K=ABCDEFGH:1:2",
     "Za stredom kocky „ABCDEFGH“ nemôže nasledovať „:1:2“."},
    {{"EightLettersOneTwice"},
     "K=ABCDEFGA",
     "„ABCDEFGA“ nie je hrana ani stena kocky: písmeno A je tam dvakrát."},
    {{"NoFace"}, "S=ABCE", "„ABCE“ nie je stena kocky: vrcholy A, B, C, E neležia v jednej stene."},
    {{"NotACubeLetter"},
     "K=AX",
     "„AX“ nie je vrchol, hrana ani stena kocky: vrcholy kocky sú A až H."},
    {{"RatioOfZeros"}, "K=AE:0:0", "„:0:0“ nie je pomer: pomer 0 : 0 neurčuje nijaký bod."},
    {{"RatioOfOneNumber"}, "K=AE:1", "„:1“ nie je pomer: píše sa :m:n, napríklad AE:1:2."},
    {{"RatioOfThreeNumbers"},
     "K=AE:1:2:3",
     "„:1:2:3“ nie je pomer: píše sa :m:n, napríklad AE:1:2."},
    {{"NegativeRatio"}, "K=AE:-1:2", "„-1“ v pomere „:-1:2“ nie je celé nezáporné číslo."},
    {{"FractionInARatio"}, "K=AE:1:1/2", "„1/2“ v pomere „:1:1/2“ nie je celé nezáporné číslo."},
    {{"RatioWithoutAnEdge"},
     "K=:1:2",
     "Pred „:1:2“ chýba hrana alebo stena kocky, napríklad AE:1:2."},
    {{"FacePlaneWithoutAFace"},
     "N=@1/4;1/2",
     "Pred „@1/4;1/2“ chýba hrana alebo stena kocky, napríklad ABFE@1/4;1/2."},
    {{"RatioAfterAVertex"}, "K=E:1:2", "Za vrcholom „E“ nemôže nasledovať „:1:2“."},
    {{"RatioOfAFace"},
     "K=ABCD:1:2",
     "Stena „ABCD“ sa nedelí v pomere; bod v rovine steny sa píše ako ABCD@1/4;1/2."},
    {{"NoNumberAfterAt"}, "M=AE@", "Za „AE@“ chýba číslo, napríklad AE@3/2."},
    {{"WordAfterAt"}, "M=AE@tri", "„tri“ nie je číslo."},
    {{"ZeroDenominator"}, "M=AE@1/0", "Zlomok „1/0“ má menovateľ 0."},
    {{"TwoMinusSigns"}, "M=AE@--1", "„--1“ nie je číslo."},
    {{"OneNumberInAFacePlane"},
     "N=ABFE@1/4",
     "„@1/4“ nie sú dve čísla oddelené bodkočiarkou, napríklad ABFE@1/4;1/2."},
    {{"EmptyNumberInAFacePlane"}, "N=ABFE@1/4;", "V „ABFE@1/4;“ chýba číslo."},
    {{"UnclosedCoordinates"}, "K=[1;2;3", "Súradniciam „[1;2;3“ chýba na konci „]“."},
    {{"TwoCoordinates"}, "K=[1;2]", "„[1;2]“ nie sú tri súradnice oddelené bodkočiarkou."},
    {{"CoordinatesWithCommas"},
     "K=[1,2,3]",
     "„[1,2,3]“ nie sú tri súradnice oddelené bodkočiarkou."},
    {{"BadCoordinate"}, "K=[1;x;3]", "„x“ nie je číslo."},
    {{"EmptyCoordinate"}, "K=[1;;3]", "V „[1;;3]“ chýba číslo."},
};

class BadSpecs : public testing::TestWithParam<BadCase> {};

TEST_P(BadSpecs, SayWhichPartIsWrong) {
    const Reading<GivenPoint> read = ReadGivenPoint(GetParam().text);
    ASSERT_NE(read.Error(), nullptr);
    EXPECT_EQ(read.Value(), nullptr);
    EXPECT_EQ(*read.Error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(ReadPlace, BadSpecs, testing::ValuesIn(kBadCases), CaseName());

std::vector<GivenPoint> Read(const std::vector<const char*>& texts) {
    std::vector<GivenPoint> points;
    for (const char* text : texts)
        points.push_back(*ReadGivenPoint(text).Value());
    return points;
}

struct ThreeCase : NamedCase {
    std::vector<const char*> texts;
    const char* error;
};

const ThreeCase kThreeCases[] = {
    {{"One"}, {"K=AE"}, "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadaný je 1 bod."},
    {{"Two"},
     {"K=AE", "L=BF"},
     "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadané sú 2 body."},
    {{"Four"},
     {"K=AE", "L=BF", "M=CG", "N=DH"},
     "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadané sú 4 body."},
    {{"Five"},
     {"K=AE", "L=BF", "M=CG", "N=DH", "P=A"},
     "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadaných je 5 bodov."},
    {{"OneNameTwice"},
     {"K=AE", "L=BF", "K=CG"},
     "Dva body sa volajú „K“, každý bod potrebuje iný názov."},
};

class ThreePoints : public testing::TestWithParam<ThreeCase> {};

TEST_P(ThreePoints, AreExactlyThreeWithDifferentNames) {
    const auto three = ThreeGivenPoints(Read(GetParam().texts));
    ASSERT_NE(three.Error(), nullptr);
    EXPECT_EQ(*three.Error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(ReadPlace, ThreePoints, testing::ValuesIn(kThreeCases), CaseName());

TEST(ReadPlace, AProblemKeepsThePointsOfItsTask) {
    const auto three = ThreeGivenPoints(Read({"K=AE", "L=BF:1:2", "M=[1;0;0]"}));
    ASSERT_NE(three.Value(), nullptr);
    section::Problem problem;
    problem.solid = section::SharedCube(6);
    SetGivenPoints(problem, *three.Value());
    EXPECT_EQ(problem.names, (std::array<std::string, 3>{"K", "L", "M"}));
    EXPECT_EQ(problem.places, (std::array<std::string, 3>{"AE", "BF:1:2", "[1;0;0]"}));
    // B + 1/3 (F - B) = (3, -3 + 2, 3)
    EXPECT_TRUE(problem.points[1].x == 3 && problem.points[1].y == -1 && problem.points[1].z == 3);
    const auto again = GivenPointsOf(problem);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *three.Value());

    problem.places[2].clear(); // a point given by its coordinates alone
    EXPECT_FALSE(GivenPointsOf(problem).has_value());
}

} // namespace
} // namespace plandor::task
