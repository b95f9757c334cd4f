#include "figuremodel/StepScene.h"

#include "figuremodel/HiddenPart.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <utility>
#include <variant>

namespace plandor::figure {

namespace {

using construction::Constructed;
using construction::Join;
using construction::Meet;
using construction::NamedLine;
using construction::Parallel;
using construction::Step;
using section::Point;
using section::Rational;

constexpr double kEndless = std::numeric_limits<double>::infinity();

Point Along(const Point& from, const Point& direction, const Rational& t) {
    return from + t * direction;
}

// Where a point of the line lies along it, in lengths of its direction.
Rational ParameterOf(const NamedLine& line, const Point& p) {
    return solid::Dot(p - line.through, line.direction) /
           solid::Dot(line.direction, line.direction);
}

Point Mean(const std::vector<Point>& points) {
    Point sum;
    for (const Point& p : points)
        sum = sum + p;
    const Rational n = static_cast<int>(points.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

// The face's normal pointing out of the solid, which is convex: away from its centre.
Point OutwardNormal(const solid::Solid& solid, const solid::Face& face) {
    std::vector<Point> corners;
    for (const solid::VertexId vertex : face.cycle)
        corners.push_back(solid::Position(solid, vertex));
    Point normal = solid::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    std::vector<Point> all;
    for (const solid::Vertex& vertex : solid.vertices)
        all.push_back(vertex.position);
    if (solid::Dot(normal, Mean(corners) - Mean(all)) < 0)
        normal = Rational(-1) * normal;
    return normal;
}

// Whether a face with outward normal n faces the viewer: the projection looks along
// -(√2/4, √2/4, 1), so the sign of (n.x + n.y)·√2/4 + n.z decides, found without roots.
bool FacesViewer(const Point& n) {
    const Rational slant = n.x + n.y;
    const Rational& depth = n.z;
    if (slant >= 0 && depth >= 0)
        return slant > 0 || depth > 0;
    if (slant <= 0 && depth <= 0)
        return false;
    const Rational slantSquared = slant * slant, depthSquared = 8 * depth * depth;
    return slant > 0 ? slantSquared > depthSquared : depthSquared > slantSquared;
}

// Whether an edge is seen: when one of the faces meeting at it turns towards the viewer.
bool EdgeSeen(const StepScene& scene, solid::VertexId a, solid::VertexId b) {
    for (std::size_t face = 0; face < scene.solid.faces.size(); ++face) {
        const solid::FaceId id{static_cast<int>(face)};
        if (scene.faceSeen[face] && solid::OnFace(scene.solid, id, a) &&
            solid::OnFace(scene.solid, id, b))
            return true;
    }
    return false;
}

std::optional<HiddenStretch> Whole(bool seen) {
    return seen ? std::nullopt : std::optional(HiddenStretch{-kEndless, kEndless});
}

// The edge's line, from its first vertex at 0 to its second at 1.
NamedLine EdgeLine(const solid::Solid& solid, solid::EdgeId id) {
    const solid::Edge& edge = solid.edges[static_cast<std::size_t>(id.index)];
    const Point& from = solid::Position(solid, edge.from);
    return {solid::EdgeName(solid, id), from, solid::Position(solid, edge.to) - from};
}

// The edge's line continued from the edge's nearer end to `p`, a point of that line, when `p`
// lies beyond the edge.
std::optional<std::pair<Point, Point>> Extension(const NamedLine& line, const Point& p) {
    const Rational t = ParameterOf(line, p);
    if (t < 0)
        return std::pair{line.through, p};
    if (t > 1)
        return std::pair{Along(line.through, line.direction, 1), p};
    return std::nullopt;
}

std::optional<solid::EdgeId> EdgeNamed(const solid::Solid& solid, const std::string& name) {
    for (std::size_t edge = 0; edge < solid.edges.size(); ++edge) {
        const solid::EdgeId id{static_cast<int>(edge)};
        if (solid::EdgeName(solid, id) == name)
            return id;
    }
    return std::nullopt;
}

// The line a join or a parallel draws, with the names of the points it starts from.
std::optional<std::pair<NamedLine, std::vector<std::string>>> DrawnLine(const Step& step) {
    if (const auto* join = std::get_if<Join>(&step))
        return std::pair{join->line, std::vector<std::string>{join->points[0], join->points[1]}};
    if (const auto* parallel = std::get_if<Parallel>(&step))
        return std::pair{parallel->line, std::vector<std::string>{parallel->point}};
    return std::nullopt;
}

// The box's half sizes along the axes: the solid is centred on the origin.
std::array<double, 3> HalfSizes(const solid::Solid& solid) {
    std::array<double, 3> half{0, 0, 0};
    for (const solid::Vertex& vertex : solid.vertices) {
        half[0] = std::max(half[0], exact::ToDouble(abs(vertex.position.x)));
        half[1] = std::max(half[1], exact::ToDouble(abs(vertex.position.y)));
        half[2] = std::max(half[2], exact::ToDouble(abs(vertex.position.z)));
    }
    return half;
}

// The edges' lines continued from the solid to the given points that lie on them beyond an
// edge's end, so that a pupil sees where such a point is; every task shows them.
void AddGivenExtensions(StepScene& scene, const section::Problem& problem) {
    if (scene.solidIsPoint)
        return; // a solid of one point has no edges' lines
    for (const Point& p : problem.points) {
        for (std::size_t edge = 0; edge < scene.solid.edges.size(); ++edge) {
            const NamedLine line = EdgeLine(scene.solid, solid::EdgeId{static_cast<int>(edge)});
            if (!solid::SamePoint(Along(line.through, line.direction, ParameterOf(line, p)), p))
                continue;
            if (const auto ends = Extension(line, p))
                scene.lines.push_back(
                    {ends->first, ends->second, LineRole::EdgeExtension, 0, {}, {}, {true, true}});
        }
    }
}

// What the construction's steps draw: each step's line between the farthest points it
// carries, the edges' lines continued from the solid to the points found on them beyond it,
// and the points found.
void AddConstruction(StepScene& scene, const Constructed& constructed,
                     const section::Problem& problem) {
    const std::vector<Step>& steps = constructed.steps;
    scene.steps = steps.size();
    // Where every name a step may use lies: the section's vertices, the given points, the
    // points the steps find and the solid's vertices.
    std::map<std::string, Point> known;
    for (const construction::NamedPoint& vertex : constructed.section)
        known.emplace(vertex.name, vertex.position);
    for (std::size_t i = 0; i < problem.points.size(); ++i)
        known.emplace(problem.names[i], problem.points[i]);
    for (const Step& step : steps) {
        if (const auto* meet = std::get_if<Meet>(&step))
            known.emplace(meet->point.name, meet->point.position);
    }
    for (const solid::Vertex& vertex : scene.solid.vertices)
        known.emplace(std::string(1, vertex.label), vertex.position);
    const auto isSectionVertex = [&](const Point& p) {
        return std::ranges::any_of(constructed.section, [&](const construction::NamedPoint& v) {
            return solid::SamePoint(v.position, p);
        });
    };
    const std::array<double, 3> half = HalfSizes(scene.solid);

    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (const auto* meet = std::get_if<Meet>(&steps[i])) {
            scene.found.push_back(
                {meet->point.position, meet->point.name,
                 meet->sectionVertex ? MarkRole::SectionVertex : MarkRole::AuxiliaryPoint, i + 1});
            // A line that no step drew is an edge's, continued as far as the point.
            for (const std::string& name : meet->lines) {
                const bool drawn =
                    std::any_of(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i),
                                [&](const Step& s) {
                                    const auto line = DrawnLine(s);
                                    return line && line->first.name == name;
                                });
                const std::optional<solid::EdgeId> edge = EdgeNamed(scene.solid, name);
                if (drawn || !edge)
                    continue;
                if (const auto ends = Extension(EdgeLine(scene.solid, *edge), meet->point.position))
                    scene.lines.push_back(
                        {ends->first, ends->second, LineRole::EdgeExtension, i + 1, {}, {}, {}});
            }
            continue;
        }
        const auto [line, names] = *DrawnLine(steps[i]);
        // The points it carries: those it is drawn through, and those later steps find on it,
        // until a step draws another line of that name.
        std::vector<Point> carried;
        for (const std::string& name : names) {
            if (const auto place = known.find(name); place != known.end())
                carried.push_back(place->second);
        }
        scene.starts.insert(scene.starts.end(), carried.begin(), carried.end());
        for (std::size_t j = i + 1; j < steps.size(); ++j) {
            if (const auto later = DrawnLine(steps[j]); later && later->first.name == line.name)
                break;
            const auto* meet = std::get_if<Meet>(&steps[j]);
            if (meet != nullptr && std::ranges::find(meet->lines, line.name) != meet->lines.end())
                carried.push_back(meet->point.position);
        }
        // A side whose other end another line finds, or a solid's vertex, is drawn to it.
        const bool onePoint = std::ranges::all_of(
            carried, [&](const Point& p) { return solid::SamePoint(p, carried.front()); });
        for (const construction::NamedPoint& vertex : constructed.section) {
            if (onePoint && solid::OnLine(line.through, line.direction, vertex.position))
                carried.push_back(vertex.position);
        }
        if (carried.empty())
            carried.push_back(line.through);
        std::vector<Rational> along;
        along.reserve(carried.size());
        for (const Point& p : carried)
            along.push_back(ParameterOf(line, p));
        const auto [first, last] = std::ranges::minmax(along);
        const bool parallel = std::holds_alternative<Parallel>(steps[i]);
        const Point from = Along(line.through, line.direction, first);
        const Point to = Along(line.through, line.direction, last);
        scene.lines.push_back({from,
                               to,
                               LineRole::ConstructionLine,
                               i + 1,
                               HiddenPart(from, to, half),
                               parallel ? line.name : std::string(),
                               {isSectionVertex(from), isSectionVertex(to)}});
    }
}

// The step (from 1) after which each name is known: 0 for a given point, the step that finds
// any other.
std::map<std::string, std::size_t> KnownFrom(const Constructed& constructed,
                                             const section::Problem& problem) {
    std::map<std::string, std::size_t> knownFrom;
    for (const std::string& name : problem.names)
        knownFrom.emplace(name, 0);
    for (std::size_t i = 0; i < constructed.steps.size(); ++i)
        if (const auto* meet = std::get_if<Meet>(&constructed.steps[i]))
            knownFrom.emplace(meet->point.name, i + 1);
    return knownFrom;
}

// The section's vertices and sides, each from the step that makes it: a vertex once it is
// known, a side from the first step after which a line drawn so far passes through both its
// ends and both are known.
void AddSection(StepScene& scene, const answer::Answer& answer, const Constructed* constructed) {
    const std::vector<answer::NamedVertex>& vertices = answer.vertices;
    const std::size_t steps = scene.steps;
    std::map<std::string, std::size_t> knownFrom;
    if (constructed != nullptr)
        knownFrom = KnownFrom(*constructed, answer.problem);
    const auto stepOf = [&](const std::string& name) {
        if (steps == 0)
            return std::size_t{0};
        const auto known = knownFrom.find(name);
        return known != knownFrom.end() ? known->second : steps;
    };
    for (const answer::NamedVertex& vertex : vertices)
        scene.vertices.push_back(
            {vertex.position, vertex.name, MarkRole::SectionVertex, stepOf(vertex.name)});
    for (std::size_t i = 0; i < answer.sides.size(); ++i) {
        const answer::NamedSide& side = answer.sides[i];
        const answer::NamedVertex& a = vertices[i];
        const answer::NamedVertex& b = vertices[(i + 1) % vertices.size()];
        std::size_t drawn = 0;
        for (std::size_t j = 0; j < steps && drawn == 0; ++j) {
            const auto line = DrawnLine(constructed->steps[j]);
            if (line && solid::OnLine(line->first.through, line->first.direction, a.position) &&
                solid::OnLine(line->first.through, line->first.direction, b.position))
                drawn = j + 1;
        }
        // A side on an edge is seen with the edge; one inside a face, with the face.
        bool seen = false;
        if (!side.edge.empty()) {
            seen = EdgeSeen(scene, *solid::FindVertex(scene.solid, side.edge[0]),
                            *solid::FindVertex(scene.solid, side.edge[1]));
        } else if (const auto face = solid::FindFace(scene.solid, side.face)) {
            seen = scene.faceSeen[static_cast<std::size_t>(face->index)];
        }
        scene.sides.push_back({a.position,
                               b.position,
                               LineRole::SectionSide,
                               std::max({drawn, stepOf(a.name), stepOf(b.name)}),
                               Whole(seen),
                               {},
                               {}});
    }
}

} // namespace

bool WhollyHidden(const SceneLine& line) {
    return line.hidden && line.hidden->first <= 0 && line.hidden->second >= 1;
}

std::vector<section::Point> FramePoints(const StepScene& scene) {
    std::vector<section::Point> frame;
    for (const ScenePoint& point : scene.given)
        frame.push_back(point.at);
    for (const SceneLine& line : scene.lines)
        if (line.shownFrom > 0)
            frame.insert(frame.end(), {line.from, line.to});
    for (const ScenePoint& point : scene.found)
        frame.push_back(point.at);
    return frame;
}

StepScene BuildScene(const answer::Answer& answer) {
    return BuildScene(answer, *answer.problem.solid);
}

StepScene BuildScene(const answer::Answer& answer, solid::Solid solid) {
    StepScene scene;
    const section::Problem& problem = answer.problem;
    scene.solid = std::move(solid);
    scene.solidIsPoint = std::ranges::all_of(scene.solid.vertices, [&](const solid::Vertex& v) {
        return solid::SamePoint(v.position, scene.solid.vertices.front().position);
    });
    for (const solid::Face& face : scene.solid.faces) {
        scene.faceNormals.push_back(OutwardNormal(scene.solid, face));
        // A solid of one point hides nothing of itself.
        scene.faceSeen.push_back(scene.solidIsPoint || FacesViewer(scene.faceNormals.back()));
    }
    for (const solid::Edge& edge : scene.solid.edges)
        scene.edges.push_back({solid::Position(scene.solid, edge.from),
                               solid::Position(scene.solid, edge.to),
                               LineRole::SolidEdge,
                               0,
                               Whole(EdgeSeen(scene, edge.from, edge.to)),
                               {},
                               {}});
    for (std::size_t i = 0; i < problem.points.size(); ++i)
        scene.given.push_back({problem.points[i], problem.names[i], MarkRole::DefiningPoint, 0});
    AddGivenExtensions(scene, problem);
    const auto* constructed =
        answer.construction ? std::get_if<Constructed>(&*answer.construction) : nullptr;
    if (constructed != nullptr)
        AddConstruction(scene, *constructed, problem);
    AddSection(scene, answer, constructed);
    return scene;
}

} // namespace plandor::figure
