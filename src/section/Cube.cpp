#include "section/Cube.h"

namespace plandor::section {

Integer EdgeLength(std::int32_t cubeSize) {
    return abs(Integer(cubeSize));
}

Rational HalfEdge(std::int32_t cubeSize) {
    return exact::Fraction(EdgeLength(cubeSize), 2);
}

Point CubeVertex(int index, std::int32_t cubeSize) {
    const Rational h = HalfEdge(cubeSize);
    const bool right = index % 4 == 1 || index % 4 == 2; // B, C, F, G
    const bool back = index % 4 >= 2;                    // C, D, G, H
    const bool top = index >= 4;
    return {right ? h : Rational(-h), top ? h : Rational(-h), back ? Rational(-h) : h};
}

char VertexName(int index) {
    return static_cast<char>('A' + index);
}

const std::array<Edge, 12>& CubeEdges() {
    static const std::array<Edge, 12> edges{{{0, 1},
                                             {1, 2},
                                             {2, 3},
                                             {0, 3},
                                             {4, 5},
                                             {5, 6},
                                             {6, 7},
                                             {4, 7},
                                             {0, 4},
                                             {1, 5},
                                             {2, 6},
                                             {3, 7}}};
    return edges;
}

std::string EdgeName(const Edge& edge) {
    return {VertexName(edge.from), VertexName(edge.to)};
}

const std::array<Face, 6>& CubeFaces() {
    static const std::array<Face, 6> faces{{{{0, 1, 2, 3}},
                                            {{4, 5, 6, 7}},
                                            {{0, 1, 5, 4}},
                                            {{1, 2, 6, 5}},
                                            {{2, 3, 7, 6}},
                                            {{0, 3, 7, 4}}}};
    return faces;
}

std::string FaceName(const Face& face) {
    std::string name;
    for (const int vertex : face.vertices)
        name += VertexName(vertex);
    return name;
}

} // namespace plandor::section
