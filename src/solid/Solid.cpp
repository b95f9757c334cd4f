/*
 * Derives a solid's parallel faces, edge directions and symmetries from its vertices, edges and
 * faces, and answers questions about names, incidence and measure. Complete fills the derived
 * lists once the basic ones are in place; OppositeFace later reads the face pairs, and Apply
 * carries points through a symmetry. Coordinates are exact rationals, so tests for zero and
 * equality need no tolerance. Lengths and areas go through the frame: a Cartesian one takes plain
 * dot products, any other its Gram matrix.
 */
#include "solid/Solid.h"

#include <algorithm>
#include <cstddef>

namespace plandor::solid {

namespace {

using Matrix = std::array<std::array<Rational, 3>, 3>;

Rational Determinant(const Matrix& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The columns' matrix of three vectors.
Matrix Columns(const Point& u, const Point& v, const Point& w) {
    return {{{u.x, v.x, w.x}, {u.y, v.y, w.y}, {u.z, v.z, w.z}}};
}

// Transposed cofactors over the determinant, which must not be 0. Taking the two other rows and
// columns cyclically builds in the alternating signs: for i = 0, j = 1 the rows are 2, 0 and the
// columns 1, 2, which gives the minor already negated.
Matrix Inverse(const Matrix& m) {
    const Rational det = Determinant(m);
    Matrix inverse;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t r0 = (j + 1) % 3, r1 = (j + 2) % 3;
            const std::size_t c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            inverse[i][j] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
        }
    }
    return inverse;
}

Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix p;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            p[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
    return p;
}

Point Times(const Matrix& m, const Point& p) {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

Point EdgeVector(const Solid& solid, const Edge& edge) {
    return Position(solid, edge.to) - Position(solid, edge.from);
}

// The cross product of the two sides meeting at the cycle's first vertex. Its length is not
// normalised and its sense follows the cycle, which need not make it point outwards, so it serves
// for testing parallelism. A face squashed to a line gives the zero vector.
Point FaceNormal(const Solid& solid, const Face& face) {
    const Point& a = Position(solid, face.cycle[0]);
    return Cross(Position(solid, face.cycle[1]) - a, Position(solid, face.cycle.back()) - a);
}

// Four vertices spanning space, the first vertex and three more, if the solid is not flat.
std::optional<std::array<std::size_t, 4>> Spanning(const Solid& solid) {
    // Needs at least one vertex, as the first is the origin of the three difference vectors. For a
    // box with no zero edge, A, B, C, D lie in one plane and are passed over, and the result is 0,
    // 1, 2, 4, that is A, B, C, E.
    const std::size_t n = solid.vertices.size();
    const Point& o = solid.vertices[0].position;
    for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t k = j + 1; k < n; ++k) {
                const Matrix m =
                    Columns(solid.vertices[i].position - o, solid.vertices[j].position - o,
                            solid.vertices[k].position - o);
                if (Determinant(m) != 0)
                    return std::array<std::size_t, 4>{0, i, j, k};
            }
        }
    }
    return std::nullopt;
}

// Every permutation of the vertices that keeps all their distances and takes edges to edges,
// by extending a partial assignment one vertex at a time.
void CollectSymmetries(Solid& solid) {
    const std::size_t n = solid.vertices.size();
    const std::optional<std::array<std::size_t, 4>> base = Spanning(solid);
    if (!base) { // a flat solid keeps only its identity: its tasks are not drawn in sets
        Symmetry identity;
        for (std::size_t v = 0; v < n; ++v)
            identity.image.push_back(VertexId{static_cast<int>(v)});
        identity.matrix = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        identity.shift = {0, 0, 0};
        solid.symmetries.push_back(identity);
        return;
    }
    // Squared distances compare exactly, with no roots to take, and they are measured in the
    // solid's frame.
    std::vector<std::vector<Rational>> distance(n, std::vector<Rational>(n));
    std::vector<std::vector<bool>> joined(n, std::vector<bool>(n, false));
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = 0; b < n; ++b)
            distance[a][b] =
                SquaredLength(solid, solid.vertices[b].position - solid.vertices[a].position);
    }
    for (const Edge& e : solid.edges) {
        joined[static_cast<std::size_t>(e.from.index)][static_cast<std::size_t>(e.to.index)] = true;
        joined[static_cast<std::size_t>(e.to.index)][static_cast<std::size_t>(e.from.index)] = true;
    }
    // Named one by one: a lambda may not capture structured bindings in C++20.
    const std::size_t o = (*base)[0], i = (*base)[1], j = (*base)[2], k = (*base)[3];
    // Takes the base's three difference vectors to the unit vectors. It is the same for every
    // symmetry, so it is computed once; Spanning has made sure the determinant is not 0.
    const Matrix from = Inverse(Columns(solid.vertices[i].position - solid.vertices[o].position,
                                        solid.vertices[j].position - solid.vertices[o].position,
                                        solid.vertices[k].position - solid.vertices[o].position));
    std::vector<std::size_t> image(n);
    std::vector<bool> used(n, false);
    // Assigns vertex v once all earlier ones have their images, and records a symmetry when none
    // is left. The lambda gets itself as `self` because it cannot call itself by name.
    const auto extend = [&](const auto& self, std::size_t v) -> void {
        if (v == n) {
            Symmetry s;
            for (const std::size_t w : image)
                s.image.push_back(VertexId{static_cast<int>(w)});
            const Point& wo = solid.vertices[image[o]].position;
            // The images of the base vectors times `from` give the linear part, since the map is
            // fixed by where four spanning vertices go. The shift then makes vertex o land on its
            // image; for a box centred on the origin it is 0.
            s.matrix = Product(Columns(solid.vertices[image[i]].position - wo,
                                       solid.vertices[image[j]].position - wo,
                                       solid.vertices[image[k]].position - wo),
                               from);
            s.shift = wo - Times(s.matrix, solid.vertices[o].position);
            solid.symmetries.push_back(std::move(s));
            return;
        }
        for (std::size_t w = 0; w < n; ++w) {
            if (used[w])
                continue;
            bool fits = true;
            // Checking v against the earlier vertices is enough: by the last vertex each pair has
            // been compared. In a cube A has 8 places, B then 3 and C 2, and the rest are forced,
            // giving 8 · 3 · 2 = 48 symmetries.
            for (std::size_t u = 0; u < v && fits; ++u)
                fits =
                    distance[u][v] == distance[image[u]][w] && joined[u][v] == joined[image[u]][w];
            if (!fits)
                continue;
            used[w] = true;
            image[v] = w;
            self(self, v + 1);
            // Frees w for the next branch. The entry image[v] may stay, as it is overwritten
            // before being read again.
            used[w] = false;
        }
    };
    extend(extend, 0);
    // The identity is found first: every vertex tries itself before the others.
}

} // namespace

// Call it once, with vertices, edges, faces and frame final: it appends to the derived lists
// without clearing them, and later changes are not followed.
void Complete(Solid& solid) {
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        for (std::size_t g = f + 1; g < solid.faces.size(); ++g) {
            // A zero cross product means parallel in either sense. In a box with no zero edge this
            // leaves three pairs, such as ABCD with EFGH.
            if (IsZero(Cross(FaceNormal(solid, solid.faces[f]), FaceNormal(solid, solid.faces[g]))))
                solid.parallelFaces.push_back(
                    {FaceId{static_cast<int>(f)}, FaceId{static_cast<int>(g)}});
        }
    }
    for (std::size_t e = 0; e < solid.edges.size(); ++e) {
        const Point d = EdgeVector(solid, solid.edges[e]);
        // Comparing with the first edge of a group is enough, because parallelism carries over
        // between nonzero vectors. Sense does not matter: AB and CD run opposite ways round the
        // bottom of a box but share a group, so a box with no zero edge has three groups of four.
        const auto same = std::find_if(
            solid.directions.begin(), solid.directions.end(), [&](const std::vector<EdgeId>& c) {
                return IsZero(Cross(
                    EdgeVector(solid, solid.edges[static_cast<std::size_t>(c.front().index)]), d));
            });
        if (same == solid.directions.end())
            solid.directions.push_back({EdgeId{static_cast<int>(e)}});
        else
            same->push_back(EdgeId{static_cast<int>(e)});
    }
    CollectSymmetries(solid);
}

// The index is not checked, so it must belong to this solid. The reference points into the solid's
// vertex list and lasts only as long as that list is unchanged.
const Point& Position(const Solid& solid, VertexId vertex) {
    return solid.vertices[static_cast<std::size_t>(vertex.index)].position;
}

std::string VertexName(const Solid& solid, VertexId vertex) {
    return std::string(1, solid.vertices[static_cast<std::size_t>(vertex.index)].label);
}

// The letters come in the stored order, so a box's edge is "AD" and not "DA", though FindEdge
// accepts its ends either way round.
std::string EdgeName(const Solid& solid, EdgeId edge) {
    const Edge& e = solid.edges[static_cast<std::size_t>(edge.index)];
    return VertexName(solid, e.from) + VertexName(solid, e.to);
}

std::string FaceName(const Solid& solid, FaceId face) {
    std::string name;
    for (const VertexId v : solid.faces[static_cast<std::size_t>(face.index)].cycle)
        name += VertexName(solid, v);
    return name;
}

std::string Label(const Solid& solid) {
    std::string label;
    for (const Vertex& v : solid.vertices)
        label += v.label;
    return label;
}

std::optional<VertexId> FindVertex(const Solid& solid, char label) {
    for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
        if (solid.vertices[v].label == label)
            return VertexId{static_cast<int>(v)};
    }
    return std::nullopt;
}

std::optional<EdgeId> FindEdge(const Solid& solid, VertexId a, VertexId b) {
    for (std::size_t e = 0; e < solid.edges.size(); ++e) {
        const Edge& edge = solid.edges[e];
        if ((edge.from == a && edge.to == b) || (edge.from == b && edge.to == a))
            return EdgeId{static_cast<int>(e)};
    }
    return std::nullopt;
}

std::optional<FaceId> FindFace(const Solid& solid, std::string_view name) {
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        const std::string own = FaceName(solid, FaceId{static_cast<int>(f)});
        // Without the length test a part such as "AB" would be found inside the doubled name.
        if (own.size() != name.size())
            continue;
        // Going round either way from any vertex names the same face.
        const std::string twice = own + own;
        // For ABFE the doubled names are "ABFEABFE" and "EFBAEFBA": "FEAB" is found in the first
        // and "BAEF" in the second, while "AFBE", which crosses the face, is in neither.
        std::string backwards(own.rbegin(), own.rend());
        backwards += backwards;
        if (twice.find(name) != std::string::npos || backwards.find(name) != std::string::npos)
            return FaceId{static_cast<int>(f)};
    }
    return std::nullopt;
}

// Reads the pairs Complete has stored and returns the partner from the first one holding the face,
// or nothing when the face has no parallel.
std::optional<FaceId> OppositeFace(const Solid& solid, FaceId face) {
    for (const std::array<FaceId, 2>& pair : solid.parallelFaces) {
        if (pair[0] == face)
            return pair[1];
        if (pair[1] == face)
            return pair[0];
    }
    return std::nullopt;
}

bool OnFace(const Solid& solid, FaceId face, VertexId vertex) {
    const std::vector<VertexId>& cycle = solid.faces[static_cast<std::size_t>(face.index)].cycle;
    return std::find(cycle.begin(), cycle.end(), vertex) != cycle.end();
}

// Outside a Cartesian frame the product is the sum of a[i] · G[i][j] · b[j], where G holds the dot
// products of the frame's basis vectors. Pointers let the loops index the coordinates without
// copying rationals.
Rational MetricDot(const Solid& solid, const Point& a, const Point& b) {
    if (solid.frame.kind == Frame::Kind::Cartesian)
        return Dot(a, b);
    const std::array<const Rational*, 3> u{&a.x, &a.y, &a.z}, v{&b.x, &b.y, &b.z};
    Rational sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (solid.frame.gram[i][j] != 0)
                sum += *u[i] * solid.frame.gram[i][j] * *v[j];
        }
    }
    return sum;
}

Rational SquaredLength(const Solid& solid, const Point& a) {
    return MetricDot(solid, a, a);
}

// Takes the cross product of two coordinate vectors and gives the squared area of their
// parallelogram; a triangle's is a quarter of that. With G = diag(1, 1, 4), the vectors (1, 0, 0)
// and (0, 0, 1) have the cross product (0, -1, 0), and 4 · 1 = 4 is the square of 1 · 2.
Rational SquaredArea(const Solid& solid, const Point& cross) {
    const Matrix& gram = solid.frame.gram;
    if (solid.frame.kind == Frame::Kind::Cartesian)
        return Dot(cross, cross);
    // The cross product of coordinates is the true one times det(M)·M⁻ᵀ for the map M from
    // coordinates to lengths, whose MᵀM is G.
    const Point lowered = Times(Inverse(gram), cross);
    return Determinant(gram) * Dot(cross, lowered);
}

Point Apply(const Symmetry& symmetry, const Point& p) {
    // A box's maps are signed permutations about its centre: most products are by 0 and most
    // shifts are 0, and sets apply them to every place of a solid, so those are passed over.
    const std::array<const Rational*, 3> in{&p.x, &p.y, &p.z};
    const std::array<const Rational*, 3> shift{&symmetry.shift.x, &symmetry.shift.y,
                                               &symmetry.shift.z};
    Point image;
    const std::array<Rational*, 3> out{&image.x, &image.y, &image.z};
    // Each coordinate starts from the shift and gathers its matrix row times p, the result being
    // built apart from p so that the inputs stay intact.
    for (std::size_t i = 0; i < 3; ++i) {
        *out[i] = *shift[i];
        for (std::size_t j = 0; j < 3; ++j) {
            const Rational& m = symmetry.matrix[i][j];
            if (m == 1)
                *out[i] += *in[j];
            else if (m == -1)
                *out[i] -= *in[j];
            else if (m != 0)
                *out[i] += m * *in[j];
        }
    }
    return image;
}

} // namespace plandor::solid
