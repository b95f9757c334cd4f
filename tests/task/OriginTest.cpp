#include "task/Origin.h"

#include <gtest/gtest.h>

#include "section/Cube.h"
#include "support/NamedCase.h"

namespace plandor::task {
namespace {

struct Exact {
    Rational x, y, z;
};

bool Same(const section::Point& p, const Exact& q) {
    return p.x == q.x && p.y == q.y && p.z == q.z;
}

// With the origin at A on the cube of edge 4, AB, AD and AE lie along x, y and z: each vertex
// is written by how far along AB, AD and AE it is from A.
struct VertexCase : NamedCase {
    char vertex;
    Exact fromA;
};

const VertexCase kVertices[] = {
    {{"A"}, 'A', {0, 0, 0}}, {{"B"}, 'B', {4, 0, 0}}, {{"C"}, 'C', {4, 4, 0}},
    {{"D"}, 'D', {0, 4, 0}}, {{"E"}, 'E', {0, 0, 4}}, {{"F"}, 'F', {4, 0, 4}},
    {{"G"}, 'G', {4, 4, 4}}, {{"H"}, 'H', {0, 4, 4}},
};

class FromA : public testing::TestWithParam<VertexCase> {};

TEST_P(FromA, WritesTheVertexAlongTheEdgesFromA) {
    const section::Point vertex = section::CubeVertex(GetParam().vertex - 'A', 4);
    EXPECT_TRUE(Same(Written(vertex, Origin::VertexA, *section::SharedCube(4)), GetParam().fromA));
    const auto [x, y, z] = GetParam().fromA;
    const section::Point back = FromWritten({x, y, z}, Origin::VertexA, *section::SharedCube(4));
    EXPECT_TRUE(back.x == vertex.x && back.y == vertex.y && back.z == vertex.z);
    EXPECT_TRUE(Same(Written(vertex, Origin::Centre, *section::SharedCube(4)),
                     {vertex.x, vertex.y, vertex.z}));
}

INSTANTIATE_TEST_SUITE_P(Origin, FromA, testing::ValuesIn(kVertices), CaseName());

// A direction turns with the axes and does not move with the origin: AB's stays along x, AE's
// (up, +y of the cube's own frame) is along z.
TEST(Origin, TurnsADirectionWithoutMovingIt) {
    EXPECT_TRUE(Same(WrittenDirection({0, 1, 0}, Origin::VertexA), {0, 0, 1}));
    EXPECT_TRUE(Same(WrittenDirection({1, 0, 0}, Origin::VertexA), {1, 0, 0}));
    EXPECT_TRUE(Same(WrittenDirection({0, 0, -1}, Origin::VertexA), {0, 1, 0}));
    EXPECT_TRUE(Same(WrittenDirection({1, 2, 3}, Origin::Centre), {1, 2, 3}));
}

// On the cube of edge 3 the centre is [3/2; 3/2; 3/2] from A: coordinates in a place are read
// in the frame, and a place on the cube is where it is in either.
TEST(Origin, PlacesCoordinatesInTheFrame) {
    const auto centre = ReadPlace("[3/2;3/2;3/2]");
    ASSERT_NE(centre.Value(), nullptr);
    EXPECT_TRUE(
        Same(PositionOf(*centre.Value(), *section::SharedCube(3), Origin::VertexA), {0, 0, 0}));
    EXPECT_TRUE(Same(PositionOf(*centre.Value(), *section::SharedCube(3)),
                     {Rational(3, 2), Rational(3, 2), Rational(3, 2)}));
    const auto onEdge = ReadPlace("AE:1:2");
    ASSERT_NE(onEdge.Value(), nullptr);
    EXPECT_TRUE(Same(PositionOf(*onEdge.Value(), *section::SharedCube(3), Origin::VertexA),
                     {Rational(-3, 2), Rational(-1, 2), Rational(3, 2)}));
}

TEST(Origin, ReadsAOrTheCentre) {
    EXPECT_EQ(*ReadOrigin("A").Value(), Origin::VertexA);
    EXPECT_EQ(*ReadOrigin("a").Value(), Origin::VertexA);
    EXPECT_EQ(*ReadOrigin("stred").Value(), Origin::Centre);
    EXPECT_EQ(OriginCode(Origin::VertexA), "A");
    EXPECT_EQ(OriginCode(Origin::Centre), "stred");
    const Reading<Origin> wrong = ReadOrigin("B");
    ASSERT_NE(wrong.Error(), nullptr);
    EXPECT_EQ(wrong.Error()->kind, ErrorKind::UnknownOrigin);
    EXPECT_EQ(wrong.Error()->text, "B");
}

} // namespace
} // namespace plandor::task
