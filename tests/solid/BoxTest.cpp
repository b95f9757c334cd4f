#include "solid/Box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace plandor::solid {
namespace {

std::set<std::string> Names(const Solid& solid, const std::vector<EdgeId>& edges) {
    std::set<std::string> names;
    for (const EdgeId e : edges)
        names.insert(EdgeName(solid, e));
    return names;
}

TEST(Box, CuboidStandsWithAbAlongXAeUpAndAdAway) {
    const Solid box = Cuboid(6, 4, 3);
    const auto at = [&](char label) { return Position(box, *FindVertex(box, label)); };
    // Centred on the origin: A = (-3, -3/2, 2), B = A + 6x, D = A - 4z, E = A + 3y.
    EXPECT_TRUE(SamePoint(at('A'), {-3, Rational(-3, 2), 2}));
    EXPECT_TRUE(SamePoint(at('B'), {3, Rational(-3, 2), 2}));
    EXPECT_TRUE(SamePoint(at('D'), {-3, Rational(-3, 2), -2}));
    EXPECT_TRUE(SamePoint(at('E'), {-3, Rational(3, 2), 2}));
    EXPECT_TRUE(SamePoint(at('G'), {3, Rational(3, 2), -2}));
    EXPECT_EQ(Label(box), "ABCDEFGH");
    EXPECT_EQ(SquaredLength(box, at('G') - at('A')), 36 + 16 + 9);
}

TEST(Box, EdgesFacesAndTheirOppositesCarryTextbookNames) {
    const Solid cube = Cube(Rational(5, 2));
    std::vector<std::string> faces;
    for (int f = 0; f < 6; ++f)
        faces.push_back(FaceName(cube, FaceId{f}));
    EXPECT_EQ(faces, (std::vector<std::string>{"ABCD", "EFGH", "ABFE", "BCGF", "CDHG", "ADHE"}));
    ASSERT_EQ(cube.parallelFaces.size(), 3U);
    const auto opposite = [&](std::string_view face) {
        return FaceName(cube, *OppositeFace(cube, *FindFace(cube, face)));
    };
    EXPECT_EQ(opposite("ABCD"), "EFGH");
    EXPECT_EQ(opposite("BCGF"), "ADHE");
    EXPECT_EQ(opposite("CDHG"), "ABFE");
    // Any way round from any vertex names the same face; a diagonal plane is no face.
    EXPECT_EQ(FindFace(cube, "FBCG"), FindFace(cube, "BCGF"));
    EXPECT_EQ(FindFace(cube, "FGCB"), FindFace(cube, "BCGF"));
    EXPECT_FALSE(FindFace(cube, "ACGE"));
    EXPECT_FALSE(FindEdge(cube, *FindVertex(cube, 'A'), *FindVertex(cube, 'C')));
    EXPECT_EQ(EdgeName(cube, *FindEdge(cube, *FindVertex(cube, 'E'), *FindVertex(cube, 'A'))),
              "AE");
}

TEST(Box, EdgesFallIntoThreeDirectionsOfFourEdges) {
    const Solid box = Cuboid(6, 4, 3);
    ASSERT_EQ(box.directions.size(), 3U);
    EXPECT_EQ(Names(box, box.directions[0]), (std::set<std::string>{"AB", "CD", "EF", "GH"}));
    EXPECT_EQ(Names(box, box.directions[1]), (std::set<std::string>{"BC", "AD", "FG", "EH"}));
    EXPECT_EQ(Names(box, box.directions[2]), (std::set<std::string>{"AE", "BF", "CG", "DH"}));
}

// A box's symmetries: the eight sign changes of the axes, times the swaps of equal edges.
TEST(Box, SymmetriesKeepLengthsAndCountAsTheEqualEdgesAllow) {
    struct Case {
        const char* name;
        Rational ab, ad, ae;
        std::size_t count;
    };
    for (const Case& c : {Case{"cube", 2, 2, 2, 48}, Case{"square prism", 2, 2, 5, 16},
                          Case{"unequal", 6, 4, 3, 8}}) {
        const Solid box = Cuboid(c.ab, c.ad, c.ae);
        ASSERT_EQ(box.symmetries.size(), c.count) << c.name;
        for (std::size_t s = 0; s < box.symmetries.size(); ++s) {
            const Symmetry& symmetry = box.symmetries[s];
            for (std::size_t v = 0; v < 8; ++v) {
                const VertexId image = symmetry.image[v];
                EXPECT_TRUE(
                    SamePoint(Apply(symmetry, box.vertices[v].position), Position(box, image)))
                    << c.name << " symmetry " << s << " vertex " << v;
                if (s == 0) {
                    EXPECT_EQ(image.index, static_cast<int>(v)) << c.name << ": identity first";
                }
            }
        }
    }
}

TEST(Box, FlatOrPointBoxKeepsItsTablesAndOnlyItsIdentity) {
    for (const Solid& flat : {Cube(0), Cuboid(3, 0, 2)}) {
        EXPECT_EQ(flat.vertices.size(), 8U);
        EXPECT_EQ(flat.faces.size(), 6U);
        EXPECT_EQ(flat.symmetries.size(), 1U);
    }
    EXPECT_EQ(Cuboid(-6, 4, -3).size, (std::array<Rational, 3>{6, 4, 3}));
}

} // namespace
} // namespace plandor::solid
