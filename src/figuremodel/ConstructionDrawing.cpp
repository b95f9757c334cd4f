#include "figuremodel/ConstructionDrawing.h"

#include "section/Geometry.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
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

Point Along(const Point& from, const Point& direction, const Rational& t) {
    return {from.x + t * direction.x, from.y + t * direction.y, from.z + t * direction.z};
}

// Where a point of the line lies along it, in lengths of its direction.
Rational ParameterOf(const NamedLine& line, const Point& p) {
    const Point& d = line.direction;
    const Rational along =
        (p.x - line.through.x) * d.x + (p.y - line.through.y) * d.y + (p.z - line.through.z) * d.z;
    return along / (d.x * d.x + d.y * d.y + d.z * d.z);
}

// The line a join or a parallel draws, with the names of the points it starts from.
std::optional<std::pair<NamedLine, std::vector<std::string>>> DrawnLine(const Step& step) {
    if (const auto* join = std::get_if<Join>(&step))
        return std::pair{join->line, std::vector<std::string>{join->points[0], join->points[1]}};
    if (const auto* parallel = std::get_if<Parallel>(&step))
        return std::pair{parallel->line, std::vector<std::string>{parallel->point}};
    return std::nullopt;
}

bool Same(const Point& a, const Point& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The edge's line, from its first vertex at 0 to its second at 1.
NamedLine EdgeLine(const section::Edge& edge, const solid::Solid& solid) {
    const Point from = solid::Position(solid, solid::VertexId{edge.from});
    const Point to = solid::Position(solid, solid::VertexId{edge.to});
    return {section::EdgeName(edge), from, {to.x - from.x, to.y - from.y, to.z - from.z}};
}

// The edge's line continued from the edge's nearer end to `p`, a point of that line, when `p`
// lies beyond the edge.
std::optional<std::pair<Point, Point>> Extension(const section::Edge& edge, const Point& p,
                                                 const solid::Solid& solid) {
    const NamedLine line = EdgeLine(edge, solid);
    const Rational t = ParameterOf(line, p);
    if (t < 0)
        return std::pair{line.through, p};
    if (t > 1)
        return std::pair{Along(line.through, line.direction, 1), p};
    return std::nullopt;
}

const section::Edge* EdgeNamed(const std::string& name) {
    const auto& edges = section::CubeEdges();
    const auto edge = std::ranges::find(edges, name, section::EdgeName);
    return edge != edges.end() ? &*edge : nullptr;
}

} // namespace

ConstructionDrawing DrawConstruction(const answer::Answer& answer) {
    ConstructionDrawing drawing;
    const auto* constructed =
        answer.construction ? std::get_if<Constructed>(&*answer.construction) : nullptr;
    if (constructed == nullptr)
        return drawing;
    const std::vector<Step>& steps = constructed->steps;
    drawing.steps = steps.size();
    const section::Problem& problem = answer.problem;

    // Where every name a step may use lies: the section's vertices, the given points, the
    // points the steps find and the cube's vertices.
    std::map<std::string, Point> known;
    for (const construction::NamedPoint& vertex : constructed->section)
        known.emplace(vertex.name, vertex.position);
    for (std::size_t i = 0; i < problem.points.size(); ++i)
        known.emplace(problem.names[i], problem.points[i]);
    for (const Step& step : steps) {
        if (const auto* meet = std::get_if<Meet>(&step))
            known.emplace(meet->point.name, meet->point.position);
    }
    for (int vertex = 0; vertex < 8; ++vertex)
        known.emplace(std::string(1, section::VertexName(vertex)),
                      solid::Position(*problem.solid, solid::VertexId{vertex}));
    const auto isSectionVertex = [&](const Point& p) {
        return std::ranges::any_of(constructed->section, [&](const construction::NamedPoint& v) {
            return Same(v.position, p);
        });
    };

    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (const auto* meet = std::get_if<Meet>(&steps[i])) {
            drawing.points.push_back({meet->point, meet->sectionVertex, i});
            // A line that no step drew is an edge's, continued as far as the point.
            for (const std::string& name : meet->lines) {
                const bool drawn =
                    std::any_of(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i),
                                [&](const Step& s) {
                                    const auto line = DrawnLine(s);
                                    return line && line->first.name == name;
                                });
                const section::Edge* edge = EdgeNamed(name);
                if (drawn || edge == nullptr)
                    continue;
                if (const auto ends = Extension(*edge, meet->point.position, *problem.solid))
                    drawing.stretches.push_back({ends->first, ends->second, true, i, {}});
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
        drawing.starts.insert(drawing.starts.end(), carried.begin(), carried.end());
        for (std::size_t j = i + 1; j < steps.size(); ++j) {
            if (const auto later = DrawnLine(steps[j]); later && later->first.name == line.name)
                break;
            const auto* meet = std::get_if<Meet>(&steps[j]);
            if (meet != nullptr && std::ranges::find(meet->lines, line.name) != meet->lines.end())
                carried.push_back(meet->point.position);
        }
        // A side whose other end another line finds, or a cube's vertex, is drawn to it.
        const bool onePoint = std::ranges::all_of(
            carried, [&](const Point& p) { return section::SamePoint(p, carried.front()); });
        for (const construction::NamedPoint& vertex : constructed->section) {
            if (onePoint && section::OnLine(line.through, line.direction, vertex.position))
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
        drawing.stretches.push_back({from,
                                     to,
                                     false,
                                     i,
                                     parallel ? line.name : std::string(),
                                     {isSectionVertex(from), isSectionVertex(to)}});
    }
    return drawing;
}

std::vector<ConstructionStretch> EdgeLinesToGivenPoints(const section::Problem& problem) {
    std::vector<ConstructionStretch> stretches;
    if (problem.solid->size[0] == 0)
        return stretches; // a cube of one point has no edges' lines
    for (const Point& p : problem.points) {
        for (const section::Edge& edge : section::CubeEdges()) {
            const NamedLine line = EdgeLine(edge, *problem.solid);
            if (!Same(Along(line.through, line.direction, ParameterOf(line, p)), p))
                continue;
            if (const auto ends = Extension(edge, p, *problem.solid))
                stretches.push_back({ends->first, ends->second, true, 0, {}, {true, true}});
        }
    }
    return stretches;
}

} // namespace plandor::figure
