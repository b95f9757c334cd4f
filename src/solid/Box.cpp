/*
 * Lays out a box's corners, edges and faces from index tables, then hands the solid to Complete,
 * which derives the rest from those three lists and so has to run last. A cube is built as a
 * cuboid with equal edges, and only its kind is changed afterwards.
 */
#include "solid/Box.h"

namespace plandor::solid {

Solid Cuboid(const Rational& ab, const Rational& ad, const Rational& ae) {
    Solid solid;
    solid.kind = SolidKind::Cuboid;
    solid.size = {abs(ab), abs(ad), abs(ae)};
    // The size keeps the order AB, AD, AE, so the depth z comes from size[1] and the height y from
    // size[2].
    const Rational x = solid.size[0] / 2, z = solid.size[1] / 2, y = solid.size[2] / 2;
    // A, B, C, D round the bottom, E, F, G, H above them.
    for (int index = 0; index < 8; ++index) {
        const bool right = index % 4 == 1 || index % 4 == 2; // B, C, F, G
        const bool back = index % 4 >= 2;                    // C, D, G, H
        const bool top = index >= 4;
        solid.vertices.push_back(
            {static_cast<char>('A' + index),
             {right ? x : Rational(-x), top ? y : Rational(-y), back ? Rational(-z) : z}});
    }
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {4, 5}, {5, 6},
                              {6, 7}, {4, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges)
        solid.edges.push_back({VertexId{e[0]}, VertexId{e[1]}});
    // Neighbours in a cycle must share an edge, since the face normals and names are read from
    // this order.
    const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                             {1, 2, 6, 5}, {2, 3, 7, 6}, {0, 3, 7, 4}};
    for (const auto& f : faces)
        solid.faces.push_back({{VertexId{f[0]}, VertexId{f[1]}, VertexId{f[2]}, VertexId{f[3]}}});
    Complete(solid);
    return solid;
}

Solid Cube(const Rational& edge) {
    Solid solid = Cuboid(edge, edge, edge);
    solid.kind = SolidKind::Cube;
    return solid;
}

} // namespace plandor::solid
