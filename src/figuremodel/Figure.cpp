#include "figuremodel/Figure.h"

#include "answer/Format.h"
#include "figuremodel/HiddenPart.h"
#include "figuremodel/LabelFont.h"
#include "figuremodel/StepScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

namespace plandor::figure {

using section::Point;

namespace {

FigurePoint Difference(const FigurePoint& a, const FigurePoint& b) {
    return {a.x - b.x, a.y - b.y};
}

double Length(const FigurePoint& v) {
    return std::hypot(v.x, v.y);
}

FigurePoint Sum(const FigurePoint& a, const FigurePoint& b) {
    return {a.x + b.x, a.y + b.y};
}

FigurePoint Scaled(const FigurePoint& v, double factor) {
    return {v.x * factor, v.y * factor};
}

FigureBox BoundsOf(const std::vector<FigurePoint>& points) {
    FigureBox bounds{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const FigurePoint& p : points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::min(bounds.bottom, p.y);
        bounds.top = std::max(bounds.top, p.y);
    }
    return bounds;
}

FigureBox Grown(const FigureBox& box, double by) {
    return {box.left - by, box.bottom - by, box.right + by, box.top + by};
}

bool Holds(const FigureBox& box, const FigurePoint& p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top;
}

bool Overlap(const FigureBox& a, const FigureBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// A stretch of a line from `from` (at 0) to `to` (at 1), by the parameters of its ends.
using Stretch = std::pair<double, double>;

// The part of the line's stretch `along` that lies in the box, found by clipping its parameter
// to each pair of sides in turn; nothing when they leave none.
std::optional<Stretch> InBox(const FigureBox& box, const FigurePoint& from, const FigurePoint& to,
                             const Stretch& along = {0, 1}) {
    double enter = along.first, leave = along.second;
    const auto clip = [&](double start, double change, double low, double high) {
        if (change == 0)
            return start >= low && start <= high;
        double first = (low - start) / change, second = (high - start) / change;
        if (first > second)
            std::swap(first, second);
        enter = std::max(enter, first);
        leave = std::min(leave, second);
        return enter <= leave;
    };
    if (clip(from.x, to.x - from.x, box.left, box.right) &&
        clip(from.y, to.y - from.y, box.bottom, box.top))
        return Stretch{enter, leave};
    return std::nullopt;
}

// Whether the segment meets the box.
bool Crosses(const FigureBox& box, const FigurePoint& from, const FigurePoint& to) {
    return InBox(box, from, to).has_value();
}

// How far from its centre a box of half sizes (halfWidth, halfHeight) reaches along a unit
// direction.
double Reach(double halfWidth, double halfHeight, const FigurePoint& direction) {
    const double alongX = direction.x != 0 ? halfWidth / std::abs(direction.x) : INFINITY;
    const double alongY = direction.y != 0 ? halfHeight / std::abs(direction.y) : INFINITY;
    return std::min(alongX, alongY);
}

double Extent(const FigureBox& box) {
    return std::max(box.right - box.left, box.top - box.bottom);
}

FigurePoint Centre(const FigureBox& box) {
    return {(box.left + box.right) / 2, (box.bottom + box.top) / 2};
}

// The least share of the figure's width that the cube keeps to take in the points it must show;
// a point so far away that the cube would be smaller still is out of the picture, with an
// arrow in the margin.
constexpr double kSmallestCubeShare = 1.0 / 6;

// Fits the picture into the figure: one scale, and a point of the picture put at the figure's
// centre. Every point of `kept` is in the room inside the margins, unless the cube would keep
// less than kSmallestCubeShare of the figure's width; the rest of `all`, only as long as the cube
// keeps half of it. Points beyond the room are out of the picture, and the cube keeps clear of
// the border, as far as the kept points let it, so that their arrows in the margin and their
// labels have room.
class Frame {
public:
    Frame(const FigureBox& cube, std::vector<FigurePoint> kept, const FigureBox& all, double sizeMm)
        : sizeMm_(sizeMm), room_(Grown({0, 0, sizeMm, sizeMm}, -kFigureMarginMm)) {
        constexpr double kClearanceMm = 10;
        const double room = sizeMm - 2 * kFigureMarginMm;
        // A cube of size 0 with every point at its centre is one point: any scale shows it.
        if (Extent(all) > 0)
            scale_ = room / Extent(all);
        centre_ = Centre(all);
        const double cubeWidth = cube.right - cube.left;
        if (cubeWidth == 0 || scale_ * cubeWidth >= sizeMm / 2)
            return;
        // The farthest kept points give way first.
        const FigurePoint cubeCentre = Centre(cube);
        std::sort(kept.begin(), kept.end(), [&](const FigurePoint& a, const FigurePoint& b) {
            return Length(Difference(a, cubeCentre)) > Length(Difference(b, cubeCentre));
        });
        const auto keptBox = [&] {
            FigureBox box = cube;
            for (const FigurePoint& p : kept)
                box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                       std::max(box.top, p.y)};
            return box;
        };
        FigureBox must = keptBox();
        while (!kept.empty() && room / Extent(must) * cubeWidth < kSmallestCubeShare * sizeMm) {
            kept.erase(kept.begin());
            must = keptBox();
        }
        scale_ = std::max(scale_, std::min(room / Extent(must), sizeMm / 2 / cubeWidth));
        // The middle of everything, moved as far as keeps the cube clear of the border, then
        // as far as brings every kept point into the room.
        const double clearance = std::clamp((room - scale_ * cubeWidth) / 2, 0.0, kClearanceMm);
        const double clear = (room / 2 - clearance) / scale_, reach = room / 2 / scale_;
        const auto middle = [&](double wanted, double cubeLow, double cubeHigh, double mustLow,
                                double mustHigh) {
            const double clearOfBorder =
                std::clamp(wanted, cubeHigh - clear, std::max(cubeHigh - clear, cubeLow + clear));
            return std::clamp(clearOfBorder, mustHigh - reach,
                              std::max(mustHigh - reach, mustLow + reach));
        };
        centre_ = {middle(centre_.x, cube.left, cube.right, must.left, must.right),
                   middle(centre_.y, cube.bottom, cube.top, must.bottom, must.top)};
    }

    FigurePoint Place(const FigurePoint& point) const {
        return {sizeMm_ / 2 + scale_ * (point.x - centre_.x),
                sizeMm_ / 2 + scale_ * (point.y - centre_.y)};
    }

    // Whether a placed point is in the room inside the margins, as every line is.
    bool InRoom(const FigurePoint& placed) const { return Holds(Grown(room_, 1e-6), placed); }

    // The part of a placed line's stretch that lies in the room.
    std::optional<Stretch> InRoom(const FigurePoint& from, const FigurePoint& to,
                                  const Stretch& along) const {
        return InBox(room_, from, to, along);
    }

    // The arrow from the room's border to the figure's, on the way from a placed point in the
    // room to one beyond it.
    FigureArrow ArrowOut(const FigurePoint& inside, const FigurePoint& beyond) const {
        const FigurePoint way = Difference(beyond, inside);
        const FigurePoint along = Scaled(way, 1 / Length(way));
        const FigurePoint tail = Exit(inside, along, room_);
        const FigurePoint tip = Exit(inside, along, Grown({0, 0, sizeMm_, sizeMm_}, -kLabelGapMm));
        const FigurePoint across{-along.y, along.x};
        const FigurePoint base = Difference(tip, Scaled(along, kArrowHeadMm));
        return {tail,
                tip,
                {tip, Sum(base, Scaled(across, kArrowHeadMm / 2)),
                 Difference(base, Scaled(across, kArrowHeadMm / 2))}};
    }

private:
    // Where the ray from a point inside the box leaves it.
    static FigurePoint Exit(const FigurePoint& start, const FigurePoint& along,
                            const FigureBox& box) {
        const auto exit = [](double from, double change, double low, double high) -> double {
            if (change == 0)
                return INFINITY;
            return ((change > 0 ? high : low) - from) / change;
        };
        const double t = std::min(exit(start.x, along.x, box.left, box.right),
                                  exit(start.y, along.y, box.bottom, box.top));
        return Sum(start, Scaled(along, t));
    }

    double sizeMm_;
    double scale_ = 1;
    FigurePoint centre_;
    FigureBox room_;
};

// What a label's place costs, in the order that matters: leaving the figure, covering another
// text, crossing a line or a mark, coming close to a line, then lying far from its anchor or
// turned from the way it is best read.
constexpr double kLeavesFigure = 1e6, kCoversText = 1e5, kCrossesLine = 1e3, kTouchesLine = 30,
                 kFurther = 20, kTurned = 10;

class LabelPlacer {
public:
    explicit LabelPlacer(Figure& figure) : figure_(figure) {}

    // Places the text beside the anchor at the cheapest of the places tried all round it, on
    // rings ever further out; of free places, the nearest one in the direction `preferred`.
    void Place(const std::string& text, const FigurePoint& anchor, const FigurePoint& preferred,
               bool lineName = false) {
        const TextSize size = LabelTextSize(text);
        const double width = size.width * kLabelSizeMm;
        const double ascent = size.ascent * kLabelSizeMm, descent = size.descent * kLabelSizeMm;
        constexpr int kRings = 8, kTurns = 36;
        FigureLabel best{text, anchor, {}, {}, lineName};
        double bestCost = INFINITY;
        for (int ring = 0; ring < kRings; ++ring) {
            const double gap = kLabelGapMm + ring * kLabelSizeMm / 2;
            for (int turn = 0; turn < kTurns; ++turn) {
                const double angle = 2 * std::numbers::pi * turn / kTurns;
                const FigurePoint direction{std::cos(angle), std::sin(angle)};
                const double reach =
                    Reach(width / 2 + gap, (ascent + descent) / 2 + gap, direction);
                const FigurePoint centre = Sum(anchor, Scaled(direction, reach));
                const FigurePoint origin{centre.x - width / 2,
                                         centre.y - (ascent + descent) / 2 + descent};
                const FigureBox box{origin.x, origin.y - descent, origin.x + width,
                                    origin.y + ascent};
                const double facing = direction.x * preferred.x + direction.y * preferred.y;
                const double cost = Cost(box) + ring * kFurther + (1 - facing) * kTurned;
                if (cost < bestCost) {
                    bestCost = cost;
                    best.origin = origin;
                    best.box = box;
                }
            }
        }
        figure_.labels.push_back(best);
    }

private:
    double Cost(const FigureBox& box) const {
        double cost = 0;
        if (!Holds(FigureBox{0, 0, figure_.sizeMm, figure_.sizeMm}, {box.left, box.bottom}) ||
            !Holds(FigureBox{0, 0, figure_.sizeMm, figure_.sizeMm}, {box.right, box.top}))
            cost += kLeavesFigure;
        for (const std::vector<FigureLabel>* texts : {&figure_.labels, &figure_.notes}) {
            for (const FigureLabel& other : *texts) {
                if (Overlap(Grown(box, kLabelGapMm / 2), other.box))
                    cost += kCoversText;
            }
        }
        const auto line = [&](const FigurePoint& from, const FigurePoint& to) {
            if (Crosses(box, from, to))
                cost += kCrossesLine;
            else if (Crosses(Grown(box, kLabelGapMm / 2), from, to))
                cost += kTouchesLine;
        };
        for (const FigureSegment& segment : figure_.segments)
            line(segment.from, segment.to);
        for (const FigureArrow& arrow : figure_.arrows) {
            line(arrow.tail, arrow.tip);
            line(arrow.head[1], arrow.head[2]);
        }
        for (const FigureMark& mark : figure_.marks) {
            if (Holds(Grown(box, kPointRadiusMm), mark.at))
                cost += kCrossesLine;
        }
        return cost;
    }

    Figure& figure_;
};

// Everything named at one place of space: the given points' names first ("X = A"), the eight
// vertices of a cube of size 0 shortened to "A = B = … = H".
struct NamedPlace {
    section::Point position;
    std::vector<std::string> given, others;

    std::string Text() const {
        std::vector<std::string> names = given;
        const bool wholeCube = others.size() >= 8 && others[0] == "A" && others[7] == "H";
        if (wholeCube)
            names.insert(names.end(), {"A", "B", "…", "H"});
        names.insert(names.end(), others.begin() + (wholeCube ? 8 : 0), others.end());
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : " = ") + name;
        return text;
    }
};

class NamedPlaces {
public:
    void Add(const section::Point& position, const std::string& name, bool given) {
        auto place = std::ranges::find_if(places_, [&](const NamedPlace& p) {
            return p.position.x == position.x && p.position.y == position.y &&
                   p.position.z == position.z;
        });
        if (place == places_.end())
            place = places_.insert(places_.end(), {position, {}, {}});
        if (std::ranges::find(place->given, name) != place->given.end() ||
            std::ranges::find(place->others, name) != place->others.end())
            return;
        (given ? place->given : place->others).push_back(name);
    }
    const std::vector<NamedPlace>& All() const { return places_; }

private:
    std::vector<NamedPlace> places_;
};
} // namespace

FigurePoint Project(const Point& point) {
    const double depth = -exact::ToDouble(point.z);
    return {exact::ToDouble(point.x) + depth * kDepthShift,
            exact::ToDouble(point.y) + depth * kDepthShift};
}

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// How far a construction's line goes on past the last point it carries, so that where it meets
// another line shows as a crossing.
constexpr double kOvershootMm = 3;
// A piece shorter than this is not drawn.
constexpr double kShortestPieceMm = 0.05;

// The scene's line placed in the room: a step's line solid, dashed where the solid hides it,
// an edge's line dotted from the edge's end. Gives the ends of what it drew.
std::optional<std::pair<FigurePoint, FigurePoint>>
AddLine(Figure& figure, const Frame& frame, const SceneLine& line, bool highlighted) {
    const FigurePoint from = frame.Place(Project(line.from));
    const FigurePoint to = frame.Place(Project(line.to));
    const FigurePoint way = Difference(to, from);
    const double length = Length(way);
    if (length < kShortestPieceMm)
        return std::nullopt;
    const double past = kOvershootMm / length;
    // An edge's line starts at the edge's end.
    const bool extension = line.role == LineRole::EdgeExtension;
    const auto [fromStops, toStops] = line.stops;
    const std::optional<Stretch> drawn =
        frame.InRoom(from, to, {extension || fromStops ? 0 : -past, toStops ? 1 : 1 + past});
    if (!drawn)
        return std::nullopt;
    const std::pair ends{Sum(from, Scaled(way, drawn->first)),
                         Sum(from, Scaled(way, drawn->second))};
    const auto piece = [&](double start, double end, LineStyle style) {
        start = std::max(start, drawn->first);
        end = std::min(end, drawn->second);
        if ((end - start) * length < kShortestPieceMm)
            return;
        figure.segments.push_back({Sum(from, Scaled(way, start)), Sum(from, Scaled(way, end)),
                                   line.role, style, highlighted});
    };
    if (!line.hidden) {
        piece(-kEndless, kEndless, extension ? LineStyle::Dotted : LineStyle::Visible);
        return ends;
    }
    piece(-kEndless, line.hidden->first, LineStyle::Visible);
    piece(line.hidden->first, line.hidden->second, LineStyle::Hidden);
    piece(line.hidden->second, kEndless, LineStyle::Visible);
    return ends;
}

LineStyle StyleOf(const SceneLine& line) {
    return WhollyHidden(line) ? LineStyle::Hidden : LineStyle::Visible;
}

// What a figure shows of the answer.
struct Shown {
    bool section = false;                   // its fill, sides and vertices
    std::size_t steps = 0;                  // how many of the construction's steps
    std::optional<std::size_t> highlighted; // the step whose line or point stands out
    // Framed as the whole construction is, so that the pictures of the steps match; a task's
    // figure alone is framed by the given points, and shows nothing of where the others lie.
    bool construction = false;
};

Figure Build(const answer::Answer& answer, const StepScene& scene, const Shown& shown,
             double sizeMm) {
    const section::Problem& problem = answer.problem;
    // The construction's lines and points, from its first step on.
    const auto ofConstruction = [&](const auto& element) {
        return shown.construction && element.shownFrom > 0;
    };
    std::vector<FigurePoint> corners, given;
    for (const solid::Vertex& vertex : scene.solid.vertices)
        corners.push_back(Project(vertex.position));
    for (const ScenePoint& point : scene.given)
        given.push_back(Project(point.at));
    // The points a pupil draws from are kept in the picture; the points only found may go out.
    std::vector<FigurePoint> kept = given;
    if (shown.construction)
        for (const section::Point& point : scene.starts)
            kept.push_back(Project(point));
    std::vector<FigurePoint> all = corners;
    all.insert(all.end(), kept.begin(), kept.end());
    for (const SceneLine& line : scene.lines)
        if (ofConstruction(line))
            all.insert(all.end(), {Project(line.from), Project(line.to)});
    for (const ScenePoint& point : scene.found)
        if (ofConstruction(point))
            all.push_back(Project(point.at));
    const Frame frame(BoundsOf(corners), kept, BoundsOf(all), sizeMm);
    const FigureBox solidBox = BoundsOf(corners);
    const FigurePoint solidCentre =
        frame.Place({(solidBox.left + solidBox.right) / 2, (solidBox.bottom + solidBox.top) / 2});

    Figure figure;
    figure.sizeMm = sizeMm;
    figure.solid = answer.problem.solid->kind;
    if (scene.solidIsPoint) {
        figure.marks.push_back({solidCentre, MarkRole::SolidPoint});
        const std::string note = "Kocka je jediný bod.";
        const TextSize size = LabelTextSize(note);
        const FigurePoint origin{(sizeMm - size.width * kLabelSizeMm) / 2,
                                 sizeMm - kLabelGapMm - size.ascent * kLabelSizeMm};
        figure.notes.push_back({note,
                                origin,
                                origin,
                                {origin.x, origin.y - size.descent * kLabelSizeMm,
                                 sizeMm - origin.x, sizeMm - kLabelGapMm}});
    } else {
        for (const SceneLine& edge : scene.edges)
            figure.segments.push_back({frame.Place(Project(edge.from)),
                                       frame.Place(Project(edge.to)), LineRole::SolidEdge,
                                       StyleOf(edge)});
    }

    if (shown.section) {
        std::vector<FigurePoint> placed;
        placed.reserve(scene.vertices.size());
        for (const ScenePoint& vertex : scene.vertices)
            placed.push_back(frame.Place(Project(vertex.at)));
        if (answer.area)
            figure.fills.push_back(placed);
        for (const SceneLine& side : scene.sides)
            figure.segments.push_back({frame.Place(Project(side.from)),
                                       frame.Place(Project(side.to)), LineRole::SectionSide,
                                       StyleOf(side)});
        for (const FigurePoint& corner : placed)
            figure.marks.push_back({corner, MarkRole::SectionVertex});
    }
    // A parallel's name at the end of its line further from the solid, along the line.
    std::vector<std::tuple<std::string, FigurePoint, FigurePoint>> lineNames;
    for (const SceneLine& line : scene.lines) {
        if (!ShowsAt(line, shown.steps) || (line.shownFrom > 0 && !shown.construction))
            continue;
        const auto ends = AddLine(figure, frame, line,
                                  line.role == LineRole::ConstructionLine && line.shownFrom > 0 &&
                                      line.shownFrom == shown.highlighted);
        if (!ends || line.name.empty())
            continue;
        auto [near, far] = *ends;
        bool farStops = line.stops[1];
        if (Length(Difference(near, solidCentre)) > Length(Difference(far, solidCentre))) {
            std::swap(near, far);
            farStops = line.stops[0];
        }
        const FigurePoint along = Difference(far, near);
        const double length = Length(along);
        if (length < kShortestPieceMm)
            continue;
        // A line that stops at a vertex is named a little before it, where the vertex's own
        // name is not.
        const FigurePoint unit = Scaled(along, 1 / length);
        lineNames.emplace_back(
            line.name,
            farStops ? Difference(far, Scaled(unit, std::min(kOvershootMm, length / 2))) : far,
            unit);
    }
    const auto foundShown = [&](const ScenePoint& point) {
        return ofConstruction(point) && ShowsAt(point, shown.steps);
    };
    for (const ScenePoint& point : scene.found) {
        const FigurePoint at = frame.Place(Project(point.at));
        const bool sectionVertex = point.role == MarkRole::SectionVertex;
        if (!foundShown(point) || (sectionVertex && shown.section) || !frame.InRoom(at))
            continue;
        figure.marks.push_back({at, point.role, point.shownFrom == shown.highlighted});
    }
    for (const FigurePoint& point : given) {
        if (frame.InRoom(frame.Place(point)))
            figure.marks.push_back({frame.Place(point), MarkRole::DefiningPoint});
    }

    NamedPlaces places;
    for (const solid::Vertex& vertex : scene.solid.vertices)
        places.Add(vertex.position, std::string(1, vertex.label), false);
    for (const ScenePoint& point : scene.given)
        places.Add(point.at, point.name, true);
    if (shown.section) {
        for (const ScenePoint& vertex : scene.vertices)
            places.Add(vertex.at, vertex.name, false);
    }
    for (const ScenePoint& point : scene.found) {
        if (foundShown(point))
            places.Add(point.at, point.name, false);
    }
    // A place beyond the room gets its arrow, and its label there, with its coordinates.
    std::vector<std::pair<std::string, FigurePoint>> texts;
    for (const NamedPlace& place : places.All()) {
        const FigurePoint placed = frame.Place(Project(place.position));
        if (frame.InRoom(placed)) {
            texts.emplace_back(place.Text(), placed);
            continue;
        }
        figure.arrows.push_back(frame.ArrowOut(solidCentre, placed));
        texts.emplace_back(place.Text() + answer::FormatPoint(place.position,
                                                              answer::Minus::Typeset,
                                                              problem.edgeName),
                           figure.arrows.back().tail);
    }
    LabelPlacer placer(figure);
    for (const auto& [text, anchor] : texts) {
        // Labels go outside the solid, away from its centre; one at the centre goes up right.
        const FigurePoint away = Difference(anchor, solidCentre);
        const double distance = Length(away);
        placer.Place(text, anchor,
                     distance > 1e-6
                         ? Scaled(away, 1 / distance)
                         : FigurePoint{std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2});
    }
    for (const auto& [name, end, along] : lineNames) {
        // A line ending in a named point takes its name a little way back along it, so that
        // each label starts from a place of its own.
        FigurePoint at = end;
        for (const FigureLabel& label : figure.labels) {
            if (Length(Difference(label.anchor, end)) < 1e-6)
                at = Difference(end, Scaled(along, kShortestPieceMm / 2));
        }
        placer.Place(name, at, along, true);
    }
    return figure;
}

} // namespace

LineLook LookOf(const FigureSegment& segment) {
    constexpr Rgb kBlack{0, 0, 0};
    LineLook look{kBlack, kEdgeWidthMm};
    switch (segment.role) {
    case LineRole::SolidEdge:
        break;
    case LineRole::SectionSide:
        look = {kSectionColour, kSideWidthMm};
        break;
    case LineRole::ConstructionLine:
        look = {kConstructionColour, kConstructionWidthMm};
        break;
    case LineRole::EdgeExtension:
        look = {kBlack, kConstructionWidthMm};
        break;
    }
    if (segment.highlighted)
        look = {kHighlightColour, kHighlightWidthMm};
    if (segment.style == LineStyle::Hidden) {
        look.dashMm = kDashMm;
        look.gapMm = kDashGapMm;
    } else if (segment.style == LineStyle::Dotted) {
        look.dashMm = kDotMm;
        look.gapMm = kDotGapMm;
    }
    return look;
}

MarkLook LookOf(const FigureMark& mark) {
    if (mark.highlighted)
        return {kHighlightColour, kHighlightRadiusMm};
    switch (mark.role) {
    case MarkRole::SectionVertex:
        return {kSectionColour, kVertexRadiusMm};
    case MarkRole::AuxiliaryPoint:
        return {kConstructionColour, kVertexRadiusMm};
    case MarkRole::DefiningPoint:
    case MarkRole::SolidPoint:
        break;
    }
    return {{0, 0, 0}, kPointRadiusMm};
}

Rgb TextColour(const FigureLabel& label) {
    return label.lineName ? kConstructionColour : Rgb{0, 0, 0};
}

std::vector<const FigureSegment*> LinesInDrawingOrder(const Figure& figure) {
    const auto layer = [](const FigureSegment* segment) {
        if (segment->highlighted)
            return 4;
        const bool construction =
            segment->role == LineRole::ConstructionLine || segment->role == LineRole::EdgeExtension;
        return (construction ? 0 : 2) + (segment->style == LineStyle::Visible ? 1 : 0);
    };
    std::vector<const FigureSegment*> lines;
    for (const FigureSegment& segment : figure.segments)
        lines.push_back(&segment);
    std::stable_sort(
        lines.begin(), lines.end(),
        [&](const FigureSegment* a, const FigureSegment* b) { return layer(a) < layer(b); });
    return lines;
}

std::vector<const FigureMark*> MarksInDrawingOrder(const Figure& figure) {
    std::vector<const FigureMark*> marks;
    for (const FigureMark& mark : figure.marks)
        marks.push_back(&mark);
    std::stable_partition(marks.begin(), marks.end(),
                          [](const FigureMark* mark) { return !mark->highlighted; });
    return marks;
}

Figure BuildFigure(const answer::Answer& answer, bool solution, double sizeMm) {
    return BuildFigure(answer, BuildScene(answer), solution, sizeMm);
}

Figure BuildFigure(const answer::Answer& answer, const StepScene& scene, bool solution,
                   double sizeMm) {
    return Build(answer, scene, {solution, solution ? SIZE_MAX : 0, std::nullopt, solution},
                 sizeMm);
}

Figure BuildStepFigure(const answer::Answer& answer, std::size_t steps, double sizeMm) {
    return BuildStepFigure(answer, BuildScene(answer), steps, sizeMm);
}

Figure BuildStepFigure(const answer::Answer& answer, const StepScene& scene, std::size_t steps,
                       double sizeMm) {
    return Build(answer, scene,
                 {false, steps, steps > 0 ? std::optional(steps) : std::nullopt, true}, sizeMm);
}

} // namespace plandor::figure
