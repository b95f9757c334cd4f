/*
 * Checks how a point's place is told in Slovak, going from the typed text through the reader to
 * the sentence. Read turns a short notation such as K=AE into a GivenPoint, so a case also fails
 * if the reader refuses its text. The table covers single points; the tests after it join three
 * points into the sentence of a whole task.
 */
#include <gtest/gtest.h>

#include "support/NamedCase.h"
#include "task/ReadPlace.h"
#include "words/Words.h"

namespace plandor::words {

using task::AtVertex;
using task::GivenPoint;
using task::Reading;
using task::Vertex;

namespace {

// GoogleTest's ASSERT macros need a function returning void, so a refused text is reported with
// EXPECT and the caller still gets a point to go on with. The fallback, K at vertex A, avoids
// dereferencing null; the test has failed by then.
GivenPoint Read(const char* text) {
    const Reading<GivenPoint> read = task::ReadGivenPoint(text);
    EXPECT_EQ(read.Error(), nullptr) << text;
    return read.Value() != nullptr ? *read.Value()
                                   : GivenPoint{"K", AtVertex{*Vertex::FromLetter('A')}};
}

struct SentenceCase : NamedCase {
    const char* text;
    const char* sentence;
};

// The sentence follows the value, not the notation. The number after @ is the share of the edge
// from its first letter: GH@1/2 is the midpoint, GH@0 is G, AE@3/2 lies past E, and AE@-1/2 lies
// past A with its length told as 1/2. In a face, a term with factor 0 is dropped and a factor of 1
// is not written, so ABFE@0;-1 gives A − (E − A).
const SentenceCase kSentenceCases[] = {
    {{"Vertex"}, "K=E", "K = E"},
    {{"Midpoint"}, "K=AE", "K je stred hrany AE"},
    {{"MidpointAsWritten"}, "K=EA", "K je stred hrany EA"},
    {{"Ratio"}, "L=BF:1:2", "L leží na hrane BF, |BL| : |LF| = 1 : 2"},
    {{"RatioFromTheOtherEnd"}, "L=FB:2:1", "L leží na hrane FB, |FL| : |LB| = 2 : 1"},
    {{"RatioAtTheFirstEnd"}, "L=BF:0:3", "L = B"},
    {{"RatioAtTheSecondEnd"}, "L=BF:3:0", "L = F"},
    {{"BeyondTheSecondLetter"},
     "M=AE@3/2",
     "M leží na predĺžení hrany AE za vrcholom E, |AM| = 3/2 · |AE|"},
    {{"BeyondTheFirstLetter"},
     "M=AE@-1/2",
     "M leží na predĺžení hrany AE za vrcholom A, |AM| = 1/2 · |AE|"},
    {{"AnEdgeBeyondTheFirstLetter"},
     "M=AE@-1",
     "M leží na predĺžení hrany AE za vrcholom A, |AM| = |AE|"},
    {{"OnTheEdgeByALength"}, "M=GH@1/3", "M leží na hrane GH, |GM| = 1/3 · |GH|"},
    {{"HalfWayIsTheMidpoint"}, "M=GH@1/2", "M je stred hrany GH"},
    {{"AtTheFirstLetter"}, "M=GH@0", "M = G"},
    {{"AtTheSecondLetter"}, "M=GH@1", "M = H"},
    {{"FaceCentre"}, "S=ABCD", "S je stred steny ABCD"},
    {{"FaceCentreAsWritten"}, "S=FGCB", "S je stred steny FGCB"},
    {{"InTheFace"}, "N=ABFE@1/4;1/2", "N leží v stene ABFE, N = A + 1/4 · (B − A) + 1/2 · (E − A)"},
    {{"InTheFacesPlane"},
     "N=ABFE@-1/4;2",
     "N leží v rovine steny ABFE, N = A − 1/4 · (B − A) + 2 · (E − A)"},
    {{"OnTheFacesEdgeLine"}, "N=ABFE@0;-1", "N leží v rovine steny ABFE, N = A − (E − A)"},
    {{"AtTheFacesFirstLetter"}, "N=ABFE@0;0", "N = A"},
    {{"FaceDiagonalsMidpoint"}, "K=AC", "K je stred uhlopriečky AC steny ABCD"},
    {{"FaceDiagonalAsWritten"}, "K=GB", "K je stred uhlopriečky GB steny BCGF"},
    {{"FaceDiagonalByARatio"},
     "K=AC:1:3",
     "K leží na uhlopriečke AC steny ABCD, |AK| : |KC| = 1 : 3"},
    {{"FaceDiagonalAtAnEnd"}, "K=AC:0:1", "K = A"},
    {{"BeyondAFaceDiagonal"},
     "K=AC@3/2",
     "K leží na predĺžení uhlopriečky AC steny ABCD za vrcholom C, |AK| = 3/2 · |AC|"},
    {{"BodyDiagonalsMidpoint"}, "K=AG:1:1", "K je stred telesovej uhlopriečky AG"},
    {{"BodyDiagonalByARatio"},
     "K=AG:1:2",
     "K leží na telesovej uhlopriečke AG, |AK| : |KG| = 1 : 2"},
    {{"OnABodyDiagonalByALength"},
     "K=AG@1/4",
     "K leží na telesovej uhlopriečke AG, |AK| = 1/4 · |AG|"},
    {{"CubeCentre"}, "K=ABCDEFGH", "K je stred kocky"},
    {{"Coordinates"}, "K=[1;-2;1/2]", "K[1; −2; 1/2]"},
};

class PlaceSentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(PlaceSentences, SayItAsATextbook) {
    EXPECT_EQ(Slovak().PlaceSentence(Read(GetParam().text)), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(Sentence, PlaceSentences, testing::ValuesIn(kSentenceCases), CaseName());

TEST(Sentence, StatesTheWholeTask) {
    // The points' names are run together into the plane's name, and their sentences follow in the
    // order given, parted by semicolons.
    EXPECT_EQ(Slovak().TaskSentence({Read("K=AE"), Read("L=BF:1:2"), Read("M=G")}),
              "Zostrojte rez kocky ABCDEFGH rovinou KLM, kde K je stred hrany AE; L leží na hrane "
              "BF, |BL| : |LF| = 1 : 2; M = G.");
    // The centre and the solid cut are the cuboid's on a cuboid.
    EXPECT_EQ(Slovak().TaskSentence({Read("K=AE"), Read("L=ABCDEFGH"), Read("M=G")}, {},
                                    solid::SolidKind::Cuboid),
              "Zostrojte rez kvádra ABCDEFGH rovinou KLM, kde K je stred hrany AE; L je stred "
              "kvádra; M = G.");
}

// On a cube of edge a, coordinates are its multiples; ratios stay numbers.
TEST(Sentence, GivesCoordinatesInMultiplesOfTheEdgesLetter) {
    // Here 1 becomes a, −2 becomes −2a, 1/2 becomes a/2 and 0 stays 0, while the 3/2 of L is a
    // share of the edge.
    EXPECT_EQ(
        Slovak().TaskSentence({Read("K=[1;-2;1/2]"), Read("L=AE@3/2"), Read("M=[0;-1/3;-1]")}, "a"),
        "Zostrojte rez kocky ABCDEFGH rovinou KLM, kde K[a; −2a; a/2]; L leží na predĺžení "
        "hrany AE za vrcholom E, |AL| = 3/2 · |AE|; M[0; −a/3; −a].");
}

} // namespace
} // namespace plandor::words
