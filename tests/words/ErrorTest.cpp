/*
 * Checks the Slovak sentences for mistakes in the text of a task, from the raw text to the
 * finished words. A table pairs a faulty text with the reader that must refuse it and the exact
 * sentence expected. ErrorOf runs that reader and hands back its error, which Slovak().Error then
 * puts into words. The table is used twice: row by row for the sentences, and as a whole to count
 * the kinds of error its texts bring about.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/NamedCase.h"
#include "task/Origin.h"
#include "task/ReadTask.h"
#include "words/Words.h"

namespace plandor::words {
namespace {

using task::ErrorKind;

// Which reader a case's text goes to: a point, a whole task line, a place, the origin's word.
enum class Read { Point, Line, Place, Origin };

// The base holds the row's name, so a row of the table opens with an inner pair of braces for it,
// before this struct's own fields in their order.
struct ErrorCase : NamedCase {
    // The same text can be right for one reader and wrong for another: K=AE is a good point, but
    // as a whole line it fails for having one point instead of three.
    Read read;
    const char* text;
    const char* message;
};

// Many sentences quote just the faulty piece: K=AE:1:1/2 is answered with 1/2 and the ratio :1:1/2
// around it. The rows also fix which error wins when a text has two. ABCDA has five letters and a
// repeated A, and the repeated A is reported; ABC repeats nothing, so its number of letters is.
// Point names that differ only in case clash, so K and k in one line are the same name, and the
// sentence shows the capital.
const ErrorCase kErrors[] = {
    {{"NoEqualsSign"}, Read::Point, "K", "„K“ nie je bod zadaný ako názov=miesto, napríklad K=AE."},
    {{"NoName"}, Read::Point, "=AE", "Pred „=AE“ chýba názov bodu, napríklad K=AE."},
    {{"VertexName"}, Read::Point, "E=AB", "„E“ je vrchol kocky, bod sa tak nemôže volať."},
    {{"SmallVertexName"}, Read::Point, "e=AB", "„e“ je vrchol kocky, bod sa tak nemôže volať."},
    {{"VertexLetterWithDigits"},
     Read::Point,
     "A1=AE",
     "„A1“ nie je názov bodu: názov je veľké písmeno okrem A až H, za ktorým môžu byť číslice "
     "(K, L, P12)."},
    {{"NameWithALetterAfter"},
     Read::Point,
     "KL=AE",
     "„KL“ nie je názov bodu: názov je veľké písmeno okrem A až H, za ktorým môžu byť číslice "
     "(K, L, P12)."},
    {{"NoPlace"}, Read::Point, "K=", "Za „K=“ chýba miesto bodu, napríklad K=AE."},
    {{"LetterTwice"},
     Read::Point,
     "K=AA",
     "„AA“ nie je hrana ani stena kocky: písmeno A je tam dvakrát."},
    {{"ThreeLetters"},
     Read::Point,
     "K=ABC",
     "„ABC“ nie je hrana ani stena kocky: hrana má dve písmená, stena štyri."},
    {{"FiveLetters"},
     Read::Point,
     "K=ABCDA",
     "„ABCDA“ nie je hrana ani stena kocky: písmeno A je tam dvakrát."},
    {{"FaceOutOfOrder"},
     Read::Point,
     "S=ACBD",
     "„ACBD“ nie je stena kocky: písmená steny sa píšu postupne okolo nej, napríklad ABCD."},
    {{"CubeCentreWithARatio"},
     Read::Point,
     "K=ABCDEFGH:1:2",
     "Za stredom kocky „ABCDEFGH“ nemôže nasledovať „:1:2“."},
    {{"EightLettersOneTwice"},
     Read::Point,
     "K=ABCDEFGA",
     "„ABCDEFGA“ nie je hrana ani stena kocky: písmeno A je tam dvakrát."},
    {{"NoFace"},
     Read::Point,
     "S=ABCE",
     "„ABCE“ nie je stena kocky: vrcholy A, B, C, E neležia v jednej stene."},
    {{"NotACubeLetter"},
     Read::Point,
     "K=AX",
     "„AX“ nie je vrchol, hrana ani stena kocky: vrcholy kocky sú A až H."},
    {{"RatioOfZeros"},
     Read::Point,
     "K=AE:0:0",
     "„:0:0“ nie je pomer: pomer 0 : 0 neurčuje nijaký bod."},
    {{"RatioOfOneNumber"},
     Read::Point,
     "K=AE:1",
     "„:1“ nie je pomer: píše sa :m:n, napríklad AE:1:2."},
    {{"RatioOfThreeNumbers"},
     Read::Point,
     "K=AE:1:2:3",
     "„:1:2:3“ nie je pomer: píše sa :m:n, napríklad AE:1:2."},
    {{"NegativeRatio"},
     Read::Point,
     "K=AE:-1:2",
     "„-1“ v pomere „:-1:2“ nie je celé nezáporné číslo."},
    {{"FractionInARatio"},
     Read::Point,
     "K=AE:1:1/2",
     "„1/2“ v pomere „:1:1/2“ nie je celé nezáporné číslo."},
    {{"RatioWithoutAnEdge"},
     Read::Point,
     "K=:1:2",
     "Pred „:1:2“ chýba hrana alebo stena kocky, napríklad AE:1:2."},
    {{"FacePlaneWithoutAFace"},
     Read::Point,
     "N=@1/4;1/2",
     "Pred „@1/4;1/2“ chýba hrana alebo stena kocky, napríklad ABFE@1/4;1/2."},
    {{"RatioAfterAVertex"}, Read::Point, "K=E:1:2", "Za vrcholom „E“ nemôže nasledovať „:1:2“."},
    {{"RatioOfAFace"},
     Read::Point,
     "K=ABCD:1:2",
     "Stena „ABCD“ sa nedelí v pomere; bod v rovine steny sa píše ako ABCD@1/4;1/2."},
    {{"NoNumberAfterAt"}, Read::Point, "M=AE@", "Za „AE@“ chýba číslo, napríklad AE@3/2."},
    {{"WordAfterAt"}, Read::Point, "M=AE@tri", "„tri“ nie je číslo."},
    {{"ZeroDenominator"}, Read::Point, "M=AE@1/0", "Zlomok „1/0“ má menovateľ 0."},
    {{"TwoMinusSigns"}, Read::Point, "M=AE@--1", "„--1“ nie je číslo."},
    {{"OneNumberInAFacePlane"},
     Read::Point,
     "N=ABFE@1/4",
     "„@1/4“ nie sú dve čísla oddelené bodkočiarkou, napríklad ABFE@1/4;1/2."},
    {{"EmptyNumberInAFacePlane"}, Read::Point, "N=ABFE@1/4;", "V „ABFE@1/4;“ chýba číslo."},
    {{"UnclosedCoordinates"}, Read::Point, "K=[1;2;3", "Súradniciam „[1;2;3“ chýba na konci „]“."},
    {{"TwoCoordinates"},
     Read::Point,
     "K=[1;2]",
     "„[1;2]“ nie sú tri súradnice oddelené bodkočiarkou."},
    {{"CoordinatesWithCommas"},
     Read::Point,
     "K=[1,2,3]",
     "„[1,2,3]“ nie sú tri súradnice oddelené bodkočiarkou."},
    {{"BadCoordinate"}, Read::Point, "K=[1;x;3]", "„x“ nie je číslo."},
    {{"EmptyCoordinate"}, Read::Point, "K=[1;;3]", "V „[1;;3]“ chýba číslo."},
    {{"LineOptionOfTheCommand"},
     Read::Line,
     "K=AE --json L=BF M=GH",
     "„--json“ nie je časť úlohy: úloha má len body a hranu kocky, napríklad K=AE L=BF:1:2 "
     "M=GH kocka=6."},
    {{"LineWrongEdgeOfAPlace"},
     Read::Line,
     "K=AE, L=bx, M=GH",
     "„bx“ nie je vrchol, hrana ani stena kocky: vrcholy kocky sú A až H."},
    {{"LineWrongCoordinate"}, Read::Line, "K=[1; x; 3] L=BF M=GH", "„x“ nie je číslo."},
    {{"LineWrongRatio"},
     Read::Line,
     "K=AE L=BF:1:½ M=GH",
     "„½“ v pomere „:1:½“ nie je celé nezáporné číslo."},
    {{"LineUnclosedCoordinatesAtTheEnd"},
     Read::Line,
     "K=AE L=BF M=[1;2 ",
     "Súradniciam „[1;2“ chýba na konci „]“."},
    {{"LineNoName"},
     Read::Line,
     "K=AE L=BF GH",
     "„GH“ nie je bod zadaný ako názov=miesto, napríklad K=AE."},
    {{"LineEdgeTwice"},
     Read::Line,
     "K=AE L=BF M=GH kocka=4 kocka=6",
     "Hrana kocky je v úlohe zadaná dvakrát."},
    {{"LineOriginTwice"},
     Read::Line,
     "K=AE L=BF pociatok=A M=GH pociatok=stred",
     "Počiatok sústavy je v úlohe zadaný dvakrát."},
    {{"LineOriginNoVertex"},
     Read::Line,
     "K=AE L=BF M=GH pociatok=X",
     "Počiatok sústavy súradníc „X“ nepoznám: je vo vrchole A (A) alebo v strede kocky (stred)."},
    {{"LineEdgeNotANumber"},
     Read::Line,
     "K=AE L=BF M=GH kocka=šesť",
     "„šesť“ nie je číslo ani písmeno a až z."},
    {{"LineEdgeMissing"},
     Read::Line,
     "K=AE L=BF M=GH kocka=",
     "Za „kocka=“ chýba hrana kocky, napríklad kocka=6."},
    {{"LineEdgeTooLong"},
     Read::Line,
     "kocka=99999999999 K=AE L=BF M=GH",
     "Číslo „99999999999“ je mimo rozsahu od -2147483648 do 2147483647."},
    {{"LineFourPoints"},
     Read::Line,
     "K=AE L=BF M=GH N=DH",
     "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadané sú 4 body."},
    {{"LineTwoPoints"},
     Read::Line,
     "K=AE, L=BF, kocka=6",
     "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadané sú 2 body."},
    {{"LineOneNameTwice"},
     Read::Line,
     "K=AE L=BF k=GH",
     "Dva body sa volajú „K“, každý bod potrebuje iný názov."},
    {{"NoPlaceAtAll"}, Read::Place, "", "Chýba miesto bodu, napríklad AE."},
    {{"OriginNoVertex"},
     Read::Origin,
     "B",
     "Počiatok sústavy súradníc „B“ nepoznám: je vo vrchole A (A) alebo v strede kocky (stred)."},
    {{"OnePoint"},
     Read::Line,
     "K=AE",
     "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadaný je 1 bod."},
    {{"NoPoint"},
     Read::Line,
     "kocka=6",
     "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; nie je zadaný nijaký bod."},
    {{"FivePoints"},
     Read::Line,
     "K=AE L=BF M=CG N=DH P=A",
     "Treba zadať 3 body, napríklad K=AE L=BF:1:2 M=GH; zadaných je 5 bodov."},
};

// Runs the chosen reader and keeps just its error; the result is empty when the text was read
// without one.
std::optional<task::ReadError> ErrorOf(Read read, std::string_view text) {
    // Generic, so that the readers may return different types; it asks only for an Error() that
    // gives a pointer, null on success.
    const auto error = [](const auto& reading) {
        // The reading is a temporary that ends with the return statement in the switch, so the
        // error is copied out instead of passing on the pointer.
        return reading.Error() != nullptr ? std::optional(*reading.Error()) : std::nullopt;
    };
    // Without a default label, a compiler that warns about unhandled enumerators can point here
    // when Read gains a value.
    switch (read) {
    case Read::Point:
        return error(task::ReadGivenPoint(text));
    case Read::Line:
        return error(task::ReadTask(text));
    case Read::Place:
        return error(task::ReadPlace(text));
    case Read::Origin:
        return error(task::ReadOrigin(text));
    }
    return std::nullopt;
}

class ErrorSentences : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorSentences, SayWhatIsWrongInSlovak) {
    const auto error = ErrorOf(GetParam().read, GetParam().text);
    // Fatal, since the next line dereferences the error: a text that its reader accepts ends the
    // test here.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(Slovak().Error(*error), GetParam().message);
}

// The last argument gives each test a name in place of a running number. GoogleTest wants these
// names distinct and made of ASCII letters, digits and underscores, which binds the names in the
// table.
INSTANTIATE_TEST_SUITE_P(Words, ErrorSentences, testing::ValuesIn(kErrors), CaseName());

// The table above has a sentence for every kind of error.
TEST(Words, EveryErrorKindHasItsSentenceAbove) {
    // A set, because several rows may bring about one kind, and each kind must count once.
    std::set<ErrorKind> kinds;
    for (const ErrorCase& c : kErrors)
        kinds.insert(ErrorOf(c.read, c.text)->kind);
    // Kinds are counted, not named. The sum holds while the enumerators run from 0 without gaps
    // and UnknownOrigin is the last: its value plus one is then the number of kinds. A kind added
    // at the end has to take its place here.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(ErrorKind::UnknownOrigin) + 1);
}

} // namespace
} // namespace plandor::words
