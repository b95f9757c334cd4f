#include "task/GivenPoint.h"

#include <algorithm>

#include "section/Geometry.h"
#include "section/Radical.h"
#include "solid/Box.h"
#include "task/Origin.h"

namespace plandor::task {

namespace {

bool Joined(Vertex a, Vertex b) {
    return solid::FindEdge(LabelledBox(), solid::VertexId{a.Index()}, solid::VertexId{b.Index()})
        .has_value();
}

const section::Point& At(Vertex vertex, const solid::Solid& solid) {
    return solid::Position(solid, solid::VertexId{vertex.Index()});
}

} // namespace

const solid::Solid& LabelledBox() {
    static const solid::Solid box = solid::Cube(1);
    return box;
}

std::optional<Vertex> Vertex::FromLetter(char letter) {
    if (letter < 'A' || letter > 'H')
        return std::nullopt;
    return Vertex(letter - 'A');
}

char Vertex::Letter() const {
    return LabelledBox().vertices[static_cast<std::size_t>(index_)].label;
}

std::optional<WrittenEdge> WrittenEdge::Of(Vertex from, Vertex to) {
    if (!Joined(from, to))
        return std::nullopt;
    return WrittenEdge(from, to);
}

std::string WrittenEdge::Letters() const {
    return {from_.Letter(), to_.Letter()};
}

std::optional<WrittenDiagonal> WrittenDiagonal::Of(Vertex from, Vertex to) {
    if (from == to || Joined(from, to))
        return std::nullopt;
    const solid::Solid& box = LabelledBox();
    for (std::size_t f = 0; f < box.faces.size(); ++f) {
        const solid::FaceId face{static_cast<int>(f)};
        if (solid::OnFace(box, face, solid::VertexId{from.Index()}) &&
            solid::OnFace(box, face, solid::VertexId{to.Index()}))
            return WrittenDiagonal(from, to, solid::FaceName(box, face));
    }
    return WrittenDiagonal(from, to, "");
}

std::string WrittenDiagonal::Letters() const {
    return {from_.Letter(), to_.Letter()};
}

std::optional<Ratio> Ratio::Of(const Integer& m, const Integer& n) {
    if (m < 0 || n < 0 || (m == 0 && n == 0))
        return std::nullopt;
    const Integer common = exact::Gcd(m, n);
    return Ratio(m / common, n / common);
}

std::optional<WrittenFace> WrittenFace::Of(const std::array<Vertex, 4>& vertices) {
    // Four letters, each joined to the next and the last to the first, go round one face.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (!Joined(vertices[i], vertices[(i + 1) % vertices.size()]))
            return std::nullopt;
    }
    if (vertices[0] == vertices[2] || vertices[1] == vertices[3])
        return std::nullopt;
    return WrittenFace(vertices);
}

std::string WrittenFace::Letters() const {
    std::string letters;
    for (const Vertex vertex : vertices_)
        letters += vertex.Letter();
    return letters;
}

section::Point PositionOf(const Place& place, const solid::Solid& solid, section::Origin origin) {
    using section::Point;
    const auto along = [&](const auto& segment, const Rational& t) {
        const Point& from = At(segment.From(), solid);
        return from + t * (At(segment.To(), solid) - from);
    };
    const auto divided = [&](const auto& segment, const Ratio& ratio) {
        return along(segment, exact::Fraction(ratio.M(), ratio.M() + ratio.N()));
    };
    if (const auto* vertex = std::get_if<AtVertex>(&place))
        return At(vertex->vertex, solid);
    if (const auto* onEdge = std::get_if<OnEdge>(&place))
        return divided(onEdge->edge, onEdge->ratio);
    if (const auto* onLine = std::get_if<OnEdgeLine>(&place))
        return along(onLine->edge, onLine->t);
    if (const auto* onDiagonal = std::get_if<OnDiagonal>(&place))
        return divided(onDiagonal->diagonal, onDiagonal->ratio);
    if (const auto* onLine = std::get_if<OnDiagonalLine>(&place))
        return along(onLine->diagonal, onLine->t);
    if (std::holds_alternative<CubeCentre>(place))
        return Rational(1, 2) *
               (At(*Vertex::FromLetter('A'), solid) + At(*Vertex::FromLetter('G'), solid));
    if (const auto* centre = std::get_if<FaceCentre>(&place)) {
        const auto& v = centre->face.Vertices();
        return Rational(1, 2) * (At(v[0], solid) + At(v[2], solid));
    }
    if (const auto* inPlane = std::get_if<InFacePlane>(&place)) {
        const auto& v = inPlane->face.Vertices();
        const Point& corner = At(v[0], solid);
        return corner + inPlane->s * (At(v[1], solid) - corner) +
               inPlane->t * (At(v[3], solid) - corner);
    }
    return FromWritten(std::get<AtCoordinates>(place).point, origin, solid);
}

Place ScaledPlace(const Place& place, const Rational& factor) {
    if (const auto* at = std::get_if<AtCoordinates>(&place))
        return AtCoordinates{{factor * at->point.x, factor * at->point.y, factor * at->point.z}};
    return place;
}

std::string PlaceCode(const Place& place) {
    using section::FormatRational;
    if (const auto* vertex = std::get_if<AtVertex>(&place))
        return {vertex->vertex.Letter()};
    // The midpoint without its ratio.
    const auto divided = [](const std::string& letters, const Ratio& ratio) {
        if (ratio.M() == ratio.N())
            return letters;
        return letters + ":" + exact::ToString(ratio.M()) + ":" + exact::ToString(ratio.N());
    };
    if (const auto* onEdge = std::get_if<OnEdge>(&place))
        return divided(onEdge->edge.Letters(), onEdge->ratio);
    if (const auto* onLine = std::get_if<OnEdgeLine>(&place))
        return onLine->edge.Letters() + "@" + FormatRational(onLine->t);
    if (const auto* onDiagonal = std::get_if<OnDiagonal>(&place))
        return divided(onDiagonal->diagonal.Letters(), onDiagonal->ratio);
    if (const auto* onLine = std::get_if<OnDiagonalLine>(&place))
        return onLine->diagonal.Letters() + "@" + FormatRational(onLine->t);
    if (std::holds_alternative<CubeCentre>(place))
        return "ABCDEFGH";
    if (const auto* centre = std::get_if<FaceCentre>(&place))
        return centre->face.Letters();
    if (const auto* inPlane = std::get_if<InFacePlane>(&place))
        return inPlane->face.Letters() + "@" + FormatRational(inPlane->s) + ";" +
               FormatRational(inPlane->t);
    const section::Point& p = std::get<AtCoordinates>(place).point;
    return "[" + FormatRational(p.x) + ";" + FormatRational(p.y) + ";" + FormatRational(p.z) + "]";
}

void SetGivenPoints(section::Problem& problem, const std::array<GivenPoint, 3>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        problem.names[i] = points[i].name;
        problem.points[i] = PositionOf(points[i].place, *problem.solid, problem.origin);
        problem.places[i] = PlaceCode(points[i].place);
    }
}

} // namespace plandor::task
