#include "figuremodel/Figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plandor::figure {

using section::CubeEdges;
using section::CubeFaces;
using section::CubeVertex;
using section::Edge;
using section::EdgeName;
using section::Face;
using section::Point;

namespace {

// Depth goes back at 45° shortened to one half: each unit of depth moves the picture by
// cos 45° / 2 = √2 / 4 to the right and as much up.
const double kDepthShift = std::numbers::sqrt2 / 4;

using Normal = std::array<int, 3>;

// The outward normal of a face: on the cube of edge 2 every vertex coordinate is ±1, so the
// sum of a face's four vertices is four times its normal.
Normal FaceNormal(const Face& face) {
    Point sum;
    for (const int vertex : face.vertices) {
        const Point corner = CubeVertex(vertex, 2);
        sum.x += corner.x;
        sum.y += corner.y;
        sum.z += corner.z;
    }
    return {static_cast<int>(sum.x.get_num().get_si() / 4),
            static_cast<int>(sum.y.get_num().get_si() / 4),
            static_cast<int>(sum.z.get_num().get_si() / 4)};
}

// Whether a face with outward normal n faces the viewer: the projection looks along
// -(√2/4, √2/4, 1), so the sign of (n.x + n.y)·√2/4 + n.z decides, found without roots.
bool FacesViewer(const Normal& n) {
    const int slant = n[0] + n[1];
    const int depth = n[2];
    if (slant >= 0 && depth >= 0)
        return slant > 0 || depth > 0;
    if (slant <= 0 && depth <= 0)
        return false;
    return slant > 0 ? slant * slant > 8 * depth * depth : 8 * depth * depth > slant * slant;
}

FigurePoint Difference(const FigurePoint& a, const FigurePoint& b) {
    return {a.x - b.x, a.y - b.y};
}

double Length(const FigurePoint& v) {
    return std::hypot(v.x, v.y);
}

FigurePoint ClosestPoint(const FigurePoint& p, const FigureSegment& segment) {
    const FigurePoint along = Difference(segment.to, segment.from);
    const FigurePoint offset = Difference(p, segment.from);
    const double squared = along.x * along.x + along.y * along.y;
    const double t = squared > 0
                         ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0, 1.0)
                         : 0.0;
    return {segment.from.x + t * along.x, segment.from.y + t * along.y};
}

// Distances that matter when placing a label: `same` for one place, `near` about a label's size.
struct Closeness {
    double same, near;
};

// The directions already taken at an anchor: the lines through it (one way from an end, both
// ways through the middle), the lines, points and labels close to it.
std::vector<double> TakenAngles(const FigurePoint& anchor, const Figure& figure,
                                const Closeness& closeness) {
    std::vector<double> angles;
    const auto toward = [&](const FigurePoint& target) {
        const FigurePoint v = Difference(target, anchor);
        angles.push_back(std::atan2(v.y, v.x));
    };
    const auto distance = [&](const FigurePoint& p) { return Length(Difference(p, anchor)); };
    const auto close = [&](const FigurePoint& p) {
        return distance(p) > closeness.same && distance(p) < closeness.near;
    };
    for (const FigureSegment& segment : figure.segments) {
        if (Length(Difference(segment.to, segment.from)) <= closeness.same)
            continue;
        const FigurePoint closest = ClosestPoint(anchor, segment);
        if (distance(closest) <= closeness.same) {
            if (distance(segment.to) > closeness.same)
                toward(segment.to);
            if (distance(segment.from) > closeness.same)
                toward(segment.from);
        } else if (close(closest)) {
            toward(closest);
        }
    }
    for (const FigureMark& mark : figure.marks) {
        if (close(mark.at))
            toward(mark.at);
    }
    // Where a label's text lies, roughly.
    for (const FigureLabel& label : figure.labels) {
        const FigurePoint text{label.anchor.x + label.direction.x * closeness.near / 2,
                               label.anchor.y + label.direction.y * closeness.near / 2};
        if (distance(text) < closeness.near)
            toward(text);
    }
    return angles;
}

// The middle of the widest free angle at the anchor. Between equally wide ones the one pointing
// further away from the cube's centre wins, so labels go outside the cube, then the one further
// left, so the choice never depends on rounding.
FigurePoint LabelDirection(const FigurePoint& anchor, const Figure& figure,
                           const Closeness& closeness) {
    const double tolerance = closeness.same;
    std::vector<double> angles = TakenAngles(anchor, figure, closeness);
    const double away = std::atan2(anchor.y, anchor.x);
    if (angles.empty())
        return Length(anchor) > tolerance
                   ? FigurePoint{std::cos(away), std::sin(away)}
                   : FigurePoint{std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2};
    std::ranges::sort(angles);
    const double fullTurn = 2 * std::numbers::pi;
    const double same = 1e-9;
    FigurePoint best;
    double bestGap = -1, bestAway = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double next = i + 1 < angles.size() ? angles[i + 1] : angles.front() + fullTurn;
        const double gap = next - angles[i];
        const double middle = angles[i] + gap / 2;
        const FigurePoint direction{std::cos(middle), std::sin(middle)};
        const double outward = Length(anchor) > tolerance ? std::cos(middle - away) : 0.0;
        const bool wider = gap > bestGap + same;
        const bool asWide = std::abs(gap - bestGap) <= same;
        const bool moreOutward = outward > bestAway + same;
        const bool asOutward = std::abs(outward - bestAway) <= same;
        if (wider || (asWide && (moreOutward || (asOutward && direction.x < best.x - same)))) {
            best = direction;
            bestGap = gap;
            bestAway = outward;
        }
    }
    return best;
}

FigureBounds BoundsOf(const Figure& figure) {
    std::vector<FigurePoint> points;
    for (const FigureSegment& segment : figure.segments) {
        points.push_back(segment.from);
        points.push_back(segment.to);
    }
    for (const std::vector<FigurePoint>& fill : figure.fills)
        points.insert(points.end(), fill.begin(), fill.end());
    for (const FigureMark& mark : figure.marks)
        points.push_back(mark.at);
    FigureBounds bounds{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const FigurePoint& p : points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::min(bounds.bottom, p.y);
        bounds.top = std::max(bounds.top, p.y);
    }
    return bounds;
}

} // namespace

FigurePoint Project(const Point& point) {
    const double depth = -point.z.get_d();
    return {point.x.get_d() + depth * kDepthShift, point.y.get_d() + depth * kDepthShift};
}

namespace {

// Whether the cube's edge, or the face, called `name` is seen: an edge is hidden when both
// faces meeting at it turn away from the viewer.
bool Seen(const std::string& name) {
    return std::ranges::any_of(CubeFaces(), [&](const Face& face) {
        const std::string faceName = section::FaceName(face);
        const bool holds = std::ranges::all_of(
            name, [&](char c) { return faceName.find(c) != std::string::npos; });
        return holds && FacesViewer(FaceNormal(face));
    });
}

} // namespace

Figure BuildFigure(const answer::Answer& answer, bool solution) {
    const section::Problem& problem = answer.problem;
    Figure figure;
    for (const Edge& edge : CubeEdges()) {
        figure.segments.push_back({Project(CubeVertex(edge.from, problem.cubeSize)),
                                   Project(CubeVertex(edge.to, problem.cubeSize)),
                                   LineRole::CubeEdge,
                                   Seen(EdgeName(edge)) ? LineStyle::Visible : LineStyle::Hidden});
    }

    const std::vector<answer::NamedVertex>& vertices = answer.vertices;
    if (solution) {
        std::vector<FigurePoint> corners;
        corners.reserve(vertices.size());
        for (const answer::NamedVertex& vertex : vertices)
            corners.push_back(Project(vertex.position));
        if (answer.area)
            figure.fills.push_back(corners);
        // A side on an edge is seen with the edge; one inside a face, with the face.
        for (std::size_t i = 0; i < answer.sides.size(); ++i) {
            const answer::NamedSide& side = answer.sides[i];
            const bool seen = Seen(side.edge.empty() ? side.face : side.edge);
            figure.segments.push_back({corners[i], corners[(i + 1) % corners.size()],
                                       LineRole::SectionSide,
                                       seen ? LineStyle::Visible : LineStyle::Hidden});
        }
        for (const FigurePoint& corner : corners)
            figure.marks.push_back({corner, MarkRole::SectionVertex});
    }
    for (const section::IntegerPoint& point : problem.points)
        figure.marks.push_back({Project(section::ToPoint(point)), MarkRole::DefiningPoint});
    figure.bounds = BoundsOf(figure);

    const double extent = std::max(
        {figure.bounds.right - figure.bounds.left, figure.bounds.top - figure.bounds.bottom, 1.0});
    // A label with its gap is about 6 % of the drawn figure's size.
    const Closeness closeness{extent * 1e-9, extent * 0.06};
    const auto label = [&](const std::string& text, const Point& at) {
        const FigurePoint anchor = Project(at);
        figure.labels.push_back({text, anchor, LabelDirection(anchor, figure, closeness)});
    };
    for (int vertex = 0; vertex < 8; ++vertex)
        label(std::string(1, section::VertexName(vertex)), CubeVertex(vertex, problem.cubeSize));
    for (std::size_t i = 0; i < problem.points.size(); ++i)
        label(problem.names[i], section::ToPoint(problem.points[i]));
    if (solution) {
        // A vertex that is a cube vertex or a given point is labelled already.
        for (const answer::NamedVertex& vertex : vertices) {
            const bool labelled = std::ranges::any_of(
                figure.labels, [&](const FigureLabel& given) { return given.text == vertex.name; });
            if (!labelled)
                label(vertex.name, vertex.position);
        }
    }
    return figure;
}

} // namespace plandor::figure
