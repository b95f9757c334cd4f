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
    ASSERT_EQ(read.Error(), nullptr) << read.ErrorPart();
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
    ErrorKind kind;
    const char* part; // the wrong part, its last occurrence in the text
};

const BadCase kBadCases[] = {
    {{"NoEqualsSign"}, "K", ErrorKind::NotPoint, "K"},
    {{"NoName"}, "=AE", ErrorKind::NameMissing, "="},
    {{"VertexName"}, "E=AB", ErrorKind::NameIsVertex, "E"},
    {{"SmallVertexName"}, "e=AB", ErrorKind::NameIsVertex, "e"},
    {{"VertexLetterWithDigits"}, "A1=AE", ErrorKind::NotName, "A1"},
    {{"NameWithALetterAfter"}, "KL=AE", ErrorKind::NotName, "KL"},
    {{"NoPlace"}, "K=", ErrorKind::PointPlaceMissing, "K="},
    {{"LetterTwice"}, "K=AA", ErrorKind::LetterTwice, "AA"},
    {{"ThreeLetters"}, "K=ABC", ErrorKind::NotEdgeNorFace, "ABC"},
    {{"FiveLetters"}, "K=ABCDA", ErrorKind::LetterTwice, "ABCDA"},
    {{"FaceOutOfOrder"}, "S=ACBD", ErrorKind::FaceOutOfOrder, "ACBD"},
    {{"CubeCentreWithARatio"}, "K=ABCDEFGH:1:2", ErrorKind::AfterCentre, ":1:2"},
    {{"EightLettersOneTwice"}, "K=ABCDEFGA", ErrorKind::LetterTwice, "ABCDEFGA"},
    {{"NoFace"}, "S=ABCE", ErrorKind::NotOneFace, "ABCE"},
    {{"NotACubeLetter"}, "K=AX", ErrorKind::NotVertex, "AX"},
    {{"RatioOfZeros"}, "K=AE:0:0", ErrorKind::ZeroRatio, ":0:0"},
    {{"RatioOfOneNumber"}, "K=AE:1", ErrorKind::NotRatio, ":1"},
    {{"RatioOfThreeNumbers"}, "K=AE:1:2:3", ErrorKind::NotRatio, ":1:2:3"},
    {{"NegativeRatio"}, "K=AE:-1:2", ErrorKind::RatioNotWhole, "-1"},
    {{"FractionInARatio"}, "K=AE:1:1/2", ErrorKind::RatioNotWhole, "1/2"},
    {{"RatioWithoutAnEdge"}, "K=:1:2", ErrorKind::SegmentMissing, ":1:2"},
    {{"FacePlaneWithoutAFace"}, "N=@1/4;1/2", ErrorKind::SegmentMissing, "@1/4;1/2"},
    {{"RatioAfterAVertex"}, "K=E:1:2", ErrorKind::AfterVertex, ":1:2"},
    {{"RatioOfAFace"}, "K=ABCD:1:2", ErrorKind::FaceRatio, ":1:2"},
    {{"NoNumberAfterAt"}, "M=AE@", ErrorKind::AlongNumberMissing, "@"},
    {{"WordAfterAt"}, "M=AE@tri", ErrorKind::NotNumber, "tri"},
    {{"ZeroDenominator"}, "M=AE@1/0", ErrorKind::ZeroDenominator, "1/0"},
    {{"TwoMinusSigns"}, "M=AE@--1", ErrorKind::NotNumber, "--1"},
    {{"OneNumberInAFacePlane"}, "N=ABFE@1/4", ErrorKind::NotTwoNumbers, "1/4"},
    {{"EmptyNumberInAFacePlane"}, "N=ABFE@1/4;", ErrorKind::NumberMissing, "ABFE@1/4;"},
    {{"UnclosedCoordinates"}, "K=[1;2;3", ErrorKind::BracketMissing, "[1;2;3"},
    {{"TwoCoordinates"}, "K=[1;2]", ErrorKind::NotThreeNumbers, "1;2"},
    {{"CoordinatesWithCommas"}, "K=[1,2,3]", ErrorKind::NotThreeNumbers, "1,2,3"},
    {{"BadCoordinate"}, "K=[1;x;3]", ErrorKind::NotNumber, "x"},
    {{"EmptyCoordinate"}, "K=[1;;3]", ErrorKind::NumberMissing, "[1;;3]"},
};

class BadSpecs : public testing::TestWithParam<BadCase> {};

TEST_P(BadSpecs, SayWhichPartIsWrongAndWhy) {
    const std::string_view text = GetParam().text;
    const Reading<GivenPoint> read = ReadGivenPoint(text);
    ASSERT_NE(read.Error(), nullptr);
    EXPECT_EQ(read.Value(), nullptr);
    EXPECT_EQ(read.Error()->kind, GetParam().kind);
    const std::string_view part = GetParam().part;
    EXPECT_EQ(read.Error()->SpanIn(text), (Span{text.rfind(part), part.size()}));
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
    ErrorKind kind;
    std::size_t count; // how many points the error counts
    const char* twice; // the name it says twice
};

const ThreeCase kThreeCases[] = {
    {{"One"}, {"K=AE"}, ErrorKind::PointCount, 1, ""},
    {{"Two"}, {"K=AE", "L=BF"}, ErrorKind::PointCount, 2, ""},
    {{"Four"}, {"K=AE", "L=BF", "M=CG", "N=DH"}, ErrorKind::PointCount, 4, ""},
    {{"Five"}, {"K=AE", "L=BF", "M=CG", "N=DH", "P=A"}, ErrorKind::PointCount, 5, ""},
    {{"OneNameTwice"}, {"K=AE", "L=BF", "K=CG"}, ErrorKind::NameTwice, 0, "K"},
};

class ThreePoints : public testing::TestWithParam<ThreeCase> {};

TEST_P(ThreePoints, AreExactlyThreeWithDifferentNames) {
    const auto three = ThreeGivenPoints(Read(GetParam().texts));
    ASSERT_NE(three.Error(), nullptr);
    EXPECT_EQ(three.Error()->kind, GetParam().kind);
    EXPECT_EQ(three.Error()->count, GetParam().count);
    EXPECT_EQ(three.Error()->text, GetParam().twice);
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
