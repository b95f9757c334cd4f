#include "taskset/Drawable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <variant>

namespace plandor::taskset {

bool NearACorner(const section::Section& section) {
    return std::ranges::any_of(section::VerticesOf(section), [](const auto& vertex) {
        const auto* inside = std::get_if<section::InsideEdge>(&vertex.place);
        if (inside == nullptr)
            return false; // the corner itself
        // a : b along the edge.
        const section::Integer& a = inside->toFirst;
        const section::Integer& b = inside->toSecond;
        return kLeastCornerPart * std::min(a, b) < a + b;
    });
}

double FlattestMeeting(const solid::Solid& solid, const construction::Constructed& construction,
                       Projection project) {
    // Every line a step may meet by its name: the solid's edges and the lines the steps draw.
    // The figure's projection is affine, so a direction is drawn as the image of its end less
    // that of the origin.
    std::map<std::string, section::Point> directions;
    for (std::size_t e = 0; e < solid.edges.size(); ++e) {
        const solid::Edge& edge = solid.edges[e];
        directions[solid::EdgeName(solid, solid::EdgeId{static_cast<int>(e)})] =
            solid::Position(solid, edge.to) - solid::Position(solid, edge.from);
    }
    for (const construction::Step& step : construction.steps) {
        if (const auto* join = std::get_if<construction::Join>(&step))
            directions[join->line.name] = join->line.direction;
        else if (const auto* parallel = std::get_if<construction::Parallel>(&step))
            directions[parallel->line.name] = parallel->line.direction;
    }
    const std::array<double, 2> origin = project({0, 0, 0});
    const auto drawn = [&](const std::string& line) {
        const std::array<double, 2> end = project(directions.at(line));
        return std::atan2(end[1] - origin[1], end[0] - origin[0]);
    };
    double flattest = 90;
    for (const construction::Step& step : construction.steps) {
        const auto* meet = std::get_if<construction::Meet>(&step);
        if (meet == nullptr)
            continue;
        // Lines, not rays: the angle between them is at most a right one.
        double angle =
            std::fabs(drawn(meet->lines[0]) - drawn(meet->lines[1])) * 180 / std::numbers::pi;
        angle = std::fmod(angle, 180);
        flattest = std::min(flattest, std::min(angle, 180 - angle));
    }
    return flattest;
}

} // namespace plandor::taskset
