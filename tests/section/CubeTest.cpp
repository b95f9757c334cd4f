/*
 * Checks the cube's vertex positions and the tables of its edges and faces. Vertices are indices 0
 * to 7, named A to H, and both tables refer to them by index. The last test ties the tables
 * together: every side of a face must be found among the edges.
 */
#include "section/Cube.h"

#include <gtest/gtest.h>

namespace plandor::section {
namespace {

TEST(Cube, VerticesStandWithYUpAndTheViewerInFront) {
    const auto at = [](int index) { return CubeVertex(index, 4); };
    // ABCD on the floor (y = -2), ABFE facing the viewer (z = 2), E..H above A..D.
    EXPECT_EQ(at(0).x, -2);
    EXPECT_EQ(at(0).y, -2);
    EXPECT_EQ(at(0).z, 2);
    EXPECT_EQ(at(2).x, 2);
    EXPECT_EQ(at(2).z, -2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(at(i).y, -2) << VertexName(i);
        EXPECT_EQ(at(i + 4).y, 2) << VertexName(i + 4);
        EXPECT_EQ(at(i + 4).x, at(i).x);
        EXPECT_EQ(at(i + 4).z, at(i).z);
    }
}

TEST(Cube, HalfOfAnOddOrMostNegativeSizeIsExact) {
    EXPECT_EQ(CubeVertex(6, 3).x, Rational(3, 2));
    // The half edge is 2^31 / 2 = 2^30. The size 2^31 itself has no 32-bit signed value, so its
    // absolute value must be taken in a wider type.
    EXPECT_EQ(CubeVertex(6, INT32_MIN).y, Rational(exact::FromDigits("1073741824")));
    EXPECT_EQ(CubeVertex(6, -4).x, 2); // the edge is |s|
}

TEST(Cube, EdgesAndFacesCarryTextbookNames) {
    std::string edges;
    for (const Edge& e : CubeEdges())
        edges += EdgeName(e) + " ";
    // Each name starts with the lower vertex, hence AD and not DA, though the floor is listed
    // going round.
    EXPECT_EQ(edges, "AB BC CD AD EF FG GH EH AE BF CG DH ");
    std::string faces;
    for (const Face& f : CubeFaces())
        faces += FaceName(f) + " ";
    EXPECT_EQ(faces, "ABCD EFGH ABFE BCGF CDHG ADHE ");
}

TEST(Cube, EveryFaceGoesRoundAlongEdges) {
    for (const Face& f : CubeFaces()) {
        for (int i = 0; i < 4; ++i) {
            // Edges are stored from the lower index to the higher, while a face may run either
            // way. The last side of ADHE goes from E to A, indices 4 and 0, and is looked up as 0
            // to 4. A diagonal such as AC would not be found.
            const int a = std::min(f.vertices[i], f.vertices[(i + 1) % 4]);
            const int b = std::max(f.vertices[i], f.vertices[(i + 1) % 4]);
            const bool isEdge =
                std::any_of(CubeEdges().begin(), CubeEdges().end(),
                            [&](const Edge& e) { return e.from == a && e.to == b; });
            EXPECT_TRUE(isEdge) << FaceName(f) << " side " << i;
        }
    }
}

} // namespace
} // namespace plandor::section
