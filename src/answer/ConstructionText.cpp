#include "answer/ConstructionText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <variant>

#include "construction/StepFacts.h"
#include "solid/Solid.h"
#include "words/Words.h"

namespace plandor::answer {

namespace {

using construction::Constructed;
using construction::Join;
using construction::Meet;
using construction::Parallel;
using construction::ParallelBecause;
using construction::Step;

using solid::EdgeId;
using solid::FaceId;
using solid::VertexId;

FaceId FaceAt(std::size_t f) {
    return FaceId{static_cast<int>(f)};
}

EdgeId EdgeAt(std::size_t e) {
    return EdgeId{static_cast<int>(e)};
}

// The three corners of a face that span its plane: a vertex and its two neighbours on it.
std::array<section::Point, 3> FaceCorners(const solid::Solid& solid, const solid::Face& face) {
    return {solid::Position(solid, face.cycle[0]), solid::Position(solid, face.cycle[1]),
            solid::Position(solid, face.cycle.back())};
}

// Whether a step's plane or line goes by a face's or an edge's own name.
bool IsFaceName(const solid::Solid& solid, const std::string& plane) {
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        if (solid::FaceName(solid, FaceAt(f)) == plane)
            return true;
    }
    return false;
}

bool IsEdgeName(const solid::Solid& solid, const std::string& line) {
    for (std::size_t e = 0; e < solid.edges.size(); ++e) {
        if (solid::EdgeName(solid, EdgeAt(e)) == line)
            return true;
    }
    return false;
}

construction::JoinPlane PlaneOf(const solid::Solid& solid, const Constructed& constructed,
                                const std::string& plane) {
    using Kind = construction::JoinPlane::Kind;
    if (IsFaceName(solid, plane))
        return {Kind::Face, plane, {}};
    for (const construction::AuxiliaryPlane& auxiliary : constructed.auxiliaryPlanes) {
        if (auxiliary.name == plane) {
            return {Kind::Auxiliary, plane,
                    auxiliary.points[0] + auxiliary.points[1] + auxiliary.points[2] +
                        auxiliary.points[3]};
        }
    }
    return {};
}

// The face planes that hold |p| besides |plane|: where an auxiliary point or a foot lies too.
std::vector<std::string> OtherFacePlanes(const section::Point& p, const std::string& plane,
                                         const solid::Solid& solid) {
    std::vector<std::string> names;
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        const auto [a, b, d] = FaceCorners(solid, solid.faces[f]);
        const bool holds = solid::Dot(solid::Cross(b - a, d - a), p - a) == 0;
        const std::string name = solid::FaceName(solid, FaceAt(f));
        if (holds && name != plane)
            names.push_back(name);
    }
    return names;
}

// The plane in which the line |name| was drawn, if a step drew it.
std::string PlaneOfLine(const Constructed& constructed, const std::string& name) {
    for (const Step& step : constructed.steps) {
        if (const auto* join = std::get_if<Join>(&step); join && join->line.name == name)
            return join->plane;
        if (const auto* parallel = std::get_if<Parallel>(&step);
            parallel && parallel->line.name == name)
            return parallel->plane;
    }
    return {};
}

// The meet that ends the line |name| drawn to find a point's foot.
const Meet* FootMeet(const Constructed& constructed, const std::string& name) {
    for (const Step& step : constructed.steps) {
        if (const auto* meet = std::get_if<Meet>(&step);
            meet && (meet->lines[0] == name || meet->lines[1] == name))
            return meet;
    }
    return nullptr;
}

construction::JoinFacts JoinOf(const solid::Solid& solid, const Constructed& constructed,
                               const Join& join) {
    return {join.line.name, join.points, PlaneOf(solid, constructed, join.plane)};
}

// The vertex beyond which a point of an edge's line outside the edge lies; none for a point
// of the edge.
std::optional<char> Beyond(const section::Point& p, const std::string& edgeName,
                           const solid::Solid& solid) {
    for (std::size_t e = 0; e < solid.edges.size(); ++e) {
        const solid::Edge& edge = solid.edges[e];
        if (solid::EdgeName(solid, EdgeAt(e)) != edgeName)
            continue;
        const section::Point a = solid::Position(solid, edge.from);
        const section::Point b = solid::Position(solid, edge.to);
        const section::Point d{b.x - a.x, b.y - a.y, b.z - a.z};
        const section::Rational t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y + (p.z - a.z) * d.z) /
                                    (d.x * d.x + d.y * d.y + d.z * d.z);
        if (t > 1)
            return solid::VertexName(solid, edge.to)[0];
        if (t < 0)
            return solid::VertexName(solid, edge.from)[0];
    }
    return std::nullopt;
}

// The solid's vertices a drawn line of the section passes through, not met on an earlier one:
// the pupil sees them lie in the section's plane without a step.
std::vector<char> ThroughVertices(const section::Point& through, const section::Point& direction,
                                  const solid::Solid& solid, std::set<int>& shown) {
    std::vector<char> met;
    for (int v = 0; v < static_cast<int>(solid.vertices.size()); ++v) {
        const section::Point p = solid::Position(solid, VertexId{v});
        const section::Point w{p.x - through.x, p.y - through.y, p.z - through.z};
        const bool on = w.y * direction.z == w.z * direction.y &&
                        w.z * direction.x == w.x * direction.z &&
                        w.x * direction.y == w.y * direction.x;
        if (on && shown.insert(v).second)
            met.push_back(solid::VertexName(solid, VertexId{v})[0]);
    }
    return met;
}

// An edge with two known points of the section's plane lies in it, and so do its ends: the
// two points and the first edge so found whose ends were not shown yet.
std::optional<std::array<std::string, 3>>
EdgeInSection(const Answer& answer, const std::vector<construction::NamedPoint>& met,
              std::set<int>& shown) {
    const solid::Solid& solid = *answer.problem.solid;
    for (std::size_t e = 0; e < solid.edges.size(); ++e) {
        const int from = solid.edges[e].from.index, to = solid.edges[e].to.index;
        if (shown.contains(from) && shown.contains(to))
            continue;
        const section::Point a = solid::Position(solid, VertexId{from});
        const section::Point b = solid::Position(solid, VertexId{to});
        const section::Point d{b.x - a.x, b.y - a.y, b.z - a.z};
        std::vector<std::string> on;
        const auto onEdge = [&](const section::Point& p) {
            const section::Point w{p.x - a.x, p.y - a.y, p.z - a.z};
            return w.y * d.z == w.z * d.y && w.z * d.x == w.x * d.z && w.x * d.y == w.y * d.x;
        };
        for (const construction::NamedPoint& p : met) {
            if (onEdge(p.position) && std::ranges::find(on, p.name) == on.end())
                on.push_back(p.name);
        }
        for (const int v : shown) {
            const section::Point p = solid::Position(solid, VertexId{v});
            const bool given = std::ranges::any_of(met, [&p](const construction::NamedPoint& m) {
                return m.position.x == p.x && m.position.y == p.y && m.position.z == p.z;
            });
            if ((v == from || v == to) && !given)
                on.push_back(solid::VertexName(solid, VertexId{v}));
        }
        if (on.size() < 2)
            continue;
        shown.insert(from);
        shown.insert(to);
        return std::array<std::string, 3>{on[0], on[1], solid::EdgeName(solid, EdgeAt(e))};
    }
    return std::nullopt;
}

// The first face whose plane is parallel to the section's: the given points lie equally far
// from it.
std::string ParallelFace(const Answer& answer) {
    const auto& n = answer.normal;
    const solid::Solid& solid = *answer.problem.solid;
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        const auto [a, b, d] = FaceCorners(solid, solid.faces[f]);
        const section::Point u = b - a, v = d - a;
        if (n[0] * u.x + n[1] * u.y + n[2] * u.z == 0 && n[0] * v.x + n[1] * v.y + n[2] * v.z == 0)
            return solid::FaceName(solid, FaceAt(f));
    }
    return {};
}

construction::ParallelFacts ParallelOf(const Answer& answer, const Constructed& constructed,
                                       const Parallel& parallel) {
    construction::ParallelFacts facts;
    facts.line = parallel.line.name;
    facts.to = parallel.to;
    facts.point = parallel.point;
    facts.because = parallel.because;
    facts.plane = parallel.plane;
    const solid::Solid& solid = *answer.problem.solid;
    switch (parallel.because) {
    case ParallelBecause::OppositeFaces: {
        std::string other = PlaneOfLine(constructed, parallel.to);
        // An edge of the section lies in the face opposite the parallel's, sharing no vertex.
        for (std::size_t f = 0; f < solid.faces.size(); ++f) {
            const std::string name = solid::FaceName(solid, FaceAt(f));
            if (other.empty() && IsEdgeName(solid, parallel.to) &&
                name.find(parallel.to[0]) != std::string::npos &&
                name.find(parallel.to[1]) != std::string::npos &&
                name.find_first_of(parallel.plane) == std::string::npos)
                other = name;
        }
        if (IsFaceName(solid, other))
            facts.oppositeFace = other;
        break;
    }
    case ParallelBecause::LineParallel:
        break;
    case ParallelBecause::PlaneParallel:
        facts.given = answer.problem.names;
        facts.parallelFace = ParallelFace(answer);
        break;
    case ParallelBecause::Foot:
        if (const Meet* meet = FootMeet(constructed, facts.line))
            facts.footFaces = OtherFacePlanes(meet->point.position, meet->plane, solid);
        facts.alongEdge = IsEdgeName(solid, parallel.to);
        break;
    }
    return facts;
}

construction::MeetFacts MeetOf(const Answer& answer, const Meet& meet) {
    using Kind = construction::MeetFacts::Kind;
    const std::string& name = meet.point.name;
    construction::MeetFacts facts{name, meet.lines,
                                  IsFaceName(*answer.problem.solid, meet.lines[1])};
    if (meet.sectionVertex) {
        // Where the answer says the vertex lies, also when two drawn lines meet there.
        facts.kind = Kind::SectionVertex;
        for (const NamedVertex& vertex : answer.vertices) {
            if (vertex.name != name)
                continue;
            facts.kind = std::holds_alternative<section::AtSolidVertex>(vertex.place)
                             ? Kind::CubeVertex
                             : Kind::OnEdge;
            facts.where = section::PlaceName(*answer.problem.solid, vertex.place);
            break;
        }
        return facts;
    }
    facts.faces = OtherFacePlanes(meet.point.position, meet.plane, *answer.problem.solid);
    if (facts.faces.empty()) {
        facts.kind = Kind::Auxiliary;
    } else if (name.find('\'') != std::string::npos) {
        facts.kind = Kind::Foot;
        facts.where = name.substr(0, name.find('\''));
    } else if (const auto beyond =
                   Beyond(meet.point.position, meet.lines[1], *answer.problem.solid)) {
        facts.kind = Kind::Beyond;
        facts.where = meet.lines[1];
        facts.beyond = std::string(1, *beyond);
        facts.faces.clear();
    } else {
        facts.kind = Kind::InFaces;
    }
    return facts;
}

bool FaceFacesViewer(const solid::Face& face, const section::Problem& problem);

// Which sides the worksheet draws dashed: those in faces turned away from its viewer, and the
// faces that hold them.
void DashedSides(const Answer& answer, std::vector<std::string>& sides,
                 std::vector<std::string>& faces) {
    for (const NamedSide& side : answer.sides) {
        bool visible = false;
        std::vector<std::string> holding;
        const solid::Solid& solid = *answer.problem.solid;
        for (std::size_t f = 0; f < solid.faces.size(); ++f) {
            const solid::Face& face = solid.faces[f];
            const std::string name = solid::FaceName(solid, FaceAt(f));
            const bool holds = side.edge.empty() ? name == side.face
                                                 : name.find(side.edge[0]) != std::string::npos &&
                                                       name.find(side.edge[1]) != std::string::npos;
            if (!holds)
                continue;
            holding.push_back(name);
            visible = visible || FaceFacesViewer(face, answer.problem);
        }
        if (visible)
            continue;
        sides.push_back(side.from + side.to);
        for (const std::string& f : holding) {
            if (std::ranges::find(faces, f) == faces.end())
                faces.push_back(f);
        }
    }
}

// The worksheet looks at the cube from the front, the right and above: a face is seen when its
// outward normal has a positive coordinate.
bool FaceFacesViewer(const solid::Face& face, const section::Problem& problem) {
    section::Point centre;
    for (const VertexId v : face.cycle)
        centre = centre + solid::Position(*problem.solid, v);
    // The centre of a face is its outward normal scaled, the cube's centre at the origin; a
    // cube of negative size is the same cube.
    const int sign = problem.edgeSign;
    return sign * centre.x > 0 || sign * centre.y > 0 || sign * centre.z > 0;
}

} // namespace

std::vector<std::string> ConstructionStepLines(const Answer& answer) {
    std::vector<std::string> lines;
    const auto* constructed =
        answer.construction ? std::get_if<Constructed>(&*answer.construction) : nullptr;
    if (constructed == nullptr)
        return lines;
    const solid::Solid& solid = *answer.problem.solid;
    // The vertices the pupil knows to lie in the section's plane: those given, then those a
    // line of the section passes through.
    std::set<int> shown;
    for (int v = 0; v < static_cast<int>(solid.vertices.size()); ++v) {
        const section::Point p = solid::Position(solid, VertexId{v});
        for (const section::Point& g : answer.problem.points) {
            if (g.x == p.x && g.y == p.y && g.z == p.z)
                shown.insert(v);
        }
    }
    // The points of the section's plane named so far: the given ones, then those met.
    std::vector<construction::NamedPoint> met;
    for (std::size_t i = 0; i < answer.problem.points.size(); ++i)
        met.push_back({answer.problem.names[i], answer.problem.points[i]});
    const auto inSection = [&answer](const construction::NamedLine& line) {
        const auto& n = answer.normal;
        const section::Point& a = line.through;
        const section::Point& d = line.direction;
        const section::Point& g = answer.problem.points[0];
        return n[0] * d.x + n[1] * d.y + n[2] * d.z == 0 &&
               n[0] * (a.x - g.x) + n[1] * (a.y - g.y) + n[2] * (a.z - g.z) == 0;
    };
    for (const Step& step : constructed->steps) {
        construction::StepFacts facts;
        facts.solid = solid.kind;
        if (const auto* join = std::get_if<Join>(&step)) {
            facts.step = JoinOf(solid, *constructed, *join);
            if (inSection(join->line))
                facts.throughVertices =
                    ThroughVertices(join->line.through, join->line.direction, solid, shown);
        } else if (const auto* parallel = std::get_if<Parallel>(&step)) {
            facts.step = ParallelOf(answer, *constructed, *parallel);
            if (inSection(parallel->line))
                facts.throughVertices =
                    ThroughVertices(parallel->line.through, parallel->line.direction, solid, shown);
        } else {
            const Meet& meet = std::get<Meet>(step);
            facts.step = MeetOf(answer, meet);
            const section::Point& p = meet.point.position;
            const auto& n = answer.normal;
            const section::Point& g = answer.problem.points[0];
            if (n[0] * (p.x - g.x) + n[1] * (p.y - g.y) + n[2] * (p.z - g.z) == 0)
                met.push_back(meet.point);
        }
        facts.edgeInSection = EdgeInSection(answer, met, shown);
        lines.push_back(std::to_string(lines.size() + 1) + ". " + words::Slovak().Step(facts));
    }
    return lines;
}

std::string ConstructionConclusion(const Answer& answer) {
    if (!answer.construction)
        return {};
    if (const auto* absent = std::get_if<construction::NotConstructible>(&*answer.construction))
        return words::Slovak().Conclusion(*absent);
    const Constructed& constructed = std::get<Constructed>(*answer.construction);
    if (answer.area && answer.area->face)
        return words::Slovak().Conclusion(
            construction::FaceConclusion{answer.problem.names, *answer.area->face});
    construction::PolygonConclusion polygon;
    if (answer.area)
        polygon.shape = answer.area->kind;
    for (const construction::NamedPoint& vertex : constructed.section)
        polygon.vertices += vertex.name;
    DashedSides(answer, polygon.dashedSides, polygon.hiddenFaces);
    return words::Slovak().Conclusion(polygon);
}

std::vector<std::string> ConstructionLines(const Answer& answer) {
    std::vector<std::string> lines = ConstructionStepLines(answer);
    if (std::string conclusion = ConstructionConclusion(answer); !conclusion.empty())
        lines.push_back(std::move(conclusion));
    return lines;
}

} // namespace plandor::answer
