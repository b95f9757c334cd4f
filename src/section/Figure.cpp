#include "section/Figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plandor::section {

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

bool HasVertex(const Face& face, int vertex) {
    return std::ranges::find(face.vertices, vertex) != face.vertices.end();
}

// A point lies on a face when its coordinate along the face's normal is h = |s| / 2.
bool OnFace(const Point& point, const Normal& n, const Rational& h) {
    return n[0] * point.x + n[1] * point.y + n[2] * point.z == h;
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

// Where a section side lies: the cube edge holding both its ends, else the face; a visible face
// is preferred, since a side on an edge between a visible and a hidden face is seen.
FigureSegment SectionSide(const Point& from, const Point& to, const Rational& h) {
    FigureSegment side{Project(from), Project(to), LineRole::SectionSide, LineStyle::Hidden, {}};
    std::vector<const Face*> faces;
    for (const Face& face : CubeFaces()) {
        const Normal n = FaceNormal(face);
        if (!OnFace(from, n, h) || !OnFace(to, n, h))
            continue;
        faces.push_back(&face);
        if (FacesViewer(n))
            side.style = LineStyle::Visible;
        if (side.place.empty() || FacesViewer(n))
            side.place = FaceName(face);
    }
    if (faces.size() == 2) {
        for (const Edge& edge : CubeEdges()) {
            if (HasVertex(*faces[0], edge.from) && HasVertex(*faces[0], edge.to) &&
                HasVertex(*faces[1], edge.from) && HasVertex(*faces[1], edge.to))
                side.place = EdgeName(edge);
        }
    }
    return side;
}

} // namespace

FigurePoint Project(const Point& point) {
    const double depth = -point.z.get_d();
    return {point.x.get_d() + depth * kDepthShift, point.y.get_d() + depth * kDepthShift};
}

Figure BuildFigure(const Section& section, const std::array<IntegerPoint, 3>& points,
                   std::int32_t cubeSize, bool solution) {
    Figure figure;
    // An edge is hidden when both faces meeting at it turn away from the viewer.
    for (const Edge& edge : CubeEdges()) {
        bool seen = false;
        for (const Face& face : CubeFaces()) {
            if (HasVertex(face, edge.from) && HasVertex(face, edge.to) &&
                FacesViewer(FaceNormal(face)))
                seen = true;
        }
        figure.segments.push_back({Project(CubeVertex(edge.from, cubeSize)),
                                   Project(CubeVertex(edge.to, cubeSize)), LineRole::CubeEdge,
                                   seen ? LineStyle::Visible : LineStyle::Hidden, EdgeName(edge)});
    }

    const std::vector<SectionVertex>& vertices = section.vertices;
    if (solution) {
        const Rational h = HalfEdge(cubeSize);
        std::vector<FigurePoint> corners;
        corners.reserve(vertices.size());
        for (const SectionVertex& vertex : vertices)
            corners.push_back(Project(vertex.position));
        if (HasArea(section))
            figure.fills.push_back(corners);
        // A segment has one side; a polygon closes on itself.
        const std::size_t sides = vertices.size() == 2  ? 1
                                  : vertices.size() > 2 ? vertices.size()
                                                        : 0;
        for (std::size_t i = 0; i < sides; ++i)
            figure.segments.push_back(
                SectionSide(vertices[i].position, vertices[(i + 1) % vertices.size()].position, h));
        for (const FigurePoint& corner : corners)
            figure.marks.push_back({corner, MarkRole::SectionVertex});
    }
    for (const IntegerPoint& point : points)
        figure.marks.push_back({Project({point.x, point.y, point.z}), MarkRole::DefiningPoint});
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
        label(std::string(1, VertexName(vertex)), CubeVertex(vertex, cubeSize));
    for (std::size_t i = 0; i < points.size(); ++i)
        label(std::string(1, static_cast<char>('X' + i)), {points[i].x, points[i].y, points[i].z});
    if (solution) {
        // A vertex that is a cube vertex or a defining point is labelled already.
        const std::vector<std::string> names = SectionVertexNames(section, points);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const bool labelled = std::ranges::any_of(
                figure.labels, [&](const FigureLabel& given) { return given.text == names[i]; });
            if (!labelled)
                label(names[i], vertices[i].position);
        }
    }
    return figure;
}

} // namespace plandor::section
