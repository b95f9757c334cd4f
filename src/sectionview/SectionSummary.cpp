#include "sectionview/SectionSummary.h"

#include "answer/Format.h"
#include "figuremodel/ConstructionDrawing.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/HiddenPart.h"
#include "section/Cube.h"
#include "section/Geometry.h"
#include "task/ReadPlace.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <variant>

namespace plandor {

namespace {

Vec3f ToWorld(const section::Point& p) {
    return {static_cast<float>(exact::ToDouble(p.x)), static_cast<float>(exact::ToDouble(p.y)),
            static_cast<float>(exact::ToDouble(p.z))};
}

Vec3f Colour(figure::Rgb rgb) {
    return {static_cast<float>(rgb.red) / 255, static_cast<float>(rgb.green) / 255,
            static_cast<float>(rgb.blue) / 255};
}

// The types a figure is saved as, the dialog's default first.
struct FigureType {
    const char* name; // UTF-8
    const char* suffix;
    figure::FigureFormat format;

    QString NameFilter() const {
        return QStringLiteral("%1 (*.%2)").arg(QString::fromUtf8(name), QLatin1String(suffix));
    }
};

constexpr std::array<FigureType, 4> kFigureTypes{{
    {"Obrázok PDF", "pdf", figure::FigureFormat::Pdf},
    {"Obrázok SVG", "svg", figure::FigureFormat::Svg},
    {"Obrázok PNG", "png", figure::FigureFormat::Png},
    {"TikZ pre LaTeX", "tex", figure::FigureFormat::Tikz},
}};

// Whether the cube of half edge `h` hides the segment between two points on its surface from
// the worksheet's viewer, who looks along -(k, k, 1) and so sees the faces x = h, y = h and
// z = h: it does when the segment lies on a face turned away and on none turned towards him.
bool HiddenInWorksheet(const section::Point& a, const section::Point& b,
                       const section::Rational& h) {
    bool away = false;
    bool towards = false;
    for (const auto coordinate : {&section::Point::x, &section::Point::y, &section::Point::z}) {
        const section::Rational& u = a.*coordinate;
        if (u != b.*coordinate)
            continue;
        towards = towards || u == h;
        away = away || u == -h;
    }
    return away && !towards;
}

const FigureType& TypeOfFilter(const QString& nameFilter) {
    const auto* type = std::ranges::find_if(
        kFigureTypes, [&](const FigureType& t) { return t.NameFilter() == nameFilter; });
    return type != kFigureTypes.end() ? *type : kFigureTypes.front();
}

bool OnLine(const construction::NamedLine& line, const section::Point& p) {
    return section::OnLine(line.through, line.direction, p);
}

const construction::NamedLine* DrawnLine(const construction::Step& step) {
    if (const auto* join = std::get_if<construction::Join>(&step))
        return &join->line;
    if (const auto* parallel = std::get_if<construction::Parallel>(&step))
        return &parallel->line;
    return nullptr;
}

bool AtCubeVertex(const section::Point& p, const solid::Solid& solid) {
    for (int i = 0; i < 8; ++i)
        if (section::SamePoint(p, solid::Position(solid, solid::VertexId{i})))
            return true;
    return false;
}

// A name of the construction, written beside its point after the corners' names.
OverlayLabel ConstructionName(const section::Point& p, const std::string& name) {
    return {ToWorld(p), {0, 0, 0}, QString::fromStdString(name), true};
}

// The step (from 1) after which each name is known: 0 for a given point, the step that finds
// any other.
std::map<std::string, std::size_t> KnownFrom(const construction::Constructed& constructed,
                                             const section::Problem& problem) {
    std::map<std::string, std::size_t> knownFrom;
    for (const std::string& name : problem.names)
        knownFrom.emplace(name, 0);
    for (std::size_t i = 0; i < constructed.steps.size(); ++i)
        if (const auto* meet = std::get_if<construction::Meet>(&constructed.steps[i]))
            knownFrom.emplace(meet->point.name, i + 1);
    return knownFrom;
}

std::size_t StepOf(const std::map<std::string, std::size_t>& knownFrom, const std::string& name,
                   std::size_t steps) {
    const auto known = knownFrom.find(name);
    return known != knownFrom.end() ? known->second : steps;
}

// The step from which each side of the section is drawn, side i from vertex i to the next: the
// first step after which a line drawn so far passes through both its ends and both are known.
std::vector<std::size_t> SideSteps(const construction::Constructed& constructed,
                                   const std::map<std::string, std::size_t>& knownFrom) {
    const std::vector<construction::Step>& steps = constructed.steps;
    const std::vector<construction::NamedPoint>& vertices = constructed.section;
    const std::size_t n = vertices.size();
    const std::size_t sides = n > 2 ? n : n - std::min<std::size_t>(n, 1);
    std::vector<std::size_t> made;
    for (std::size_t i = 0; i < sides; ++i) {
        const construction::NamedPoint& a = vertices[i];
        const construction::NamedPoint& b = vertices[(i + 1) % n];
        std::size_t drawn = 0;
        for (std::size_t j = 0; j < steps.size() && drawn == 0; ++j) {
            const construction::NamedLine* line = DrawnLine(steps[j]);
            if (line != nullptr && OnLine(*line, a.position) && OnLine(*line, b.position))
                drawn = j + 1;
        }
        made.push_back(std::max({drawn, StepOf(knownFrom, a.name, steps.size()),
                                 StepOf(knownFrom, b.name, steps.size())}));
    }
    return made;
}

// The section's sides and its vertices that the steps up to `shown` have made: a side from its
// step on, a vertex once it is known, given or found. The vertices found by a step are drawn
// with that step's point.
void AddSidesSoFar(Overlay& overlay, const construction::Constructed& constructed,
                   const section::Problem& problem, std::size_t shown,
                   std::vector<std::pair<section::Point, section::Point>>& drawnSides) {
    const std::map<std::string, std::size_t> knownFrom = KnownFrom(constructed, problem);
    const std::vector<construction::NamedPoint>& vertices = constructed.section;
    for (const construction::NamedPoint& vertex : vertices)
        if (StepOf(knownFrom, vertex.name, constructed.steps.size()) == 0)
            overlay.dots.push_back(ToWorld(vertex.position));
    const std::vector<std::size_t> made = SideSteps(constructed, knownFrom);
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (made[i] > shown)
            continue;
        const section::Point& a = vertices[i].position;
        const section::Point& b = vertices[(i + 1) % vertices.size()].position;
        overlay.sides.push_back({ToWorld(a), ToWorld(b)});
        overlay.sidesHidden.push_back(HiddenInWorksheet(a, b, problem.solid->size[0] / 2));
        drawnSides.emplace_back(a, b);
    }
}

using Piece = std::pair<section::Point, section::Point>;

// The parts of the segment from `from` to `to` that no side covers: a side along its line
// is drawn over it, and two dash patterns in different phases would fill each other's gaps.
std::vector<Piece> Uncovered(const section::Point& from, const section::Point& to,
                             const std::vector<Piece>& sides) {
    using section::operator+, section::operator-, section::operator*;
    const section::Point d = to - from;
    const section::Rational length = section::SquaredLength(d);
    // A Rational, not an expression template of temporaries that would outlive them.
    const auto at = [&](const section::Point& p) -> section::Rational {
        return section::Dot(p - from, d) / length;
    };
    std::vector<std::pair<section::Rational, section::Rational>> free{{0, 1}};
    for (const auto& [a, b] : sides) {
        if (length == 0 || !section::OnLine(from, d, a) || !section::OnLine(from, d, b))
            continue;
        const section::Rational ta = at(a), tb = at(b);
        const section::Rational lo = std::min(ta, tb), hi = std::max(ta, tb);
        std::vector<std::pair<section::Rational, section::Rational>> left;
        for (const auto& [s, e] : free) {
            if (s < lo)
                left.emplace_back(s, std::min(e, lo));
            if (e > hi)
                left.emplace_back(std::max(s, hi), e);
        }
        free = std::move(left);
    }
    std::vector<Piece> pieces;
    for (const auto& [s, e] : free) {
        if (s < e)
            pieces.emplace_back(from + s * d, from + e * d);
    }
    return pieces;
}

// The piece of a construction's line as the worksheet's figure draws it: dashed where the cube
// stands in front of it, solid beyond the cube, where nothing hides it; an edge's line
// continued beyond the cube solid all along. Added to `lines`, with `hiddenLines` saying which.
void AddLine(std::vector<OverlaySegment>& lines, std::vector<bool>& hiddenLines, const Piece& piece,
             bool edgeExtension, const section::Rational& h) {
    const Vec3f from = ToWorld(piece.first);
    const Vec3f to = ToWorld(piece.second);
    // Shorter than this share of the piece is a touch at a point, nothing to draw.
    constexpr double kTouch = 1e-9;
    const auto add = [&](double start, double end, bool hidden) {
        start = std::max(start, 0.0);
        end = std::min(end, 1.0);
        if (end - start <= kTouch)
            return;
        const auto at = [&](double t) {
            return t == 0 ? from : t == 1 ? to : from + (to - from) * static_cast<float>(t);
        };
        lines.push_back({at(start), at(end)});
        hiddenLines.push_back(hidden);
    };
    const auto hidden = edgeExtension
                            ? std::nullopt
                            : figure::HiddenPart(piece.first, piece.second, exact::ToDouble(h));
    if (!hidden) {
        add(0, 1, false);
        return;
    }
    add(0, hidden->first, false);
    add(hidden->first, hidden->second, true);
    add(hidden->second, 1, false);
}

// A given point at a corner goes by the corner's letter, already written.
void AddGivenNames(Overlay& overlay, const section::Problem& problem) {
    for (std::size_t i = 0; i < problem.points.size(); ++i)
        if (!AtCubeVertex(problem.points[i], *problem.solid))
            overlay.labels.push_back(ConstructionName(problem.points[i], problem.names[i]));
}

// A given point on an edge's line beyond the edge: the line dotted out to it from the edge's
// end, from the task's statement on, as the worksheet draws it.
void AddGivenExtensions(Overlay& overlay, const section::Problem& problem) {
    const auto given = task::GivenPointsOf(problem);
    if (!given)
        return;
    overlay.thinDotted.resize(overlay.thinLines.size(), false);
    overlay.thinHidden.resize(overlay.thinLines.size(), false);
    for (std::size_t i = 0; i < given->size(); ++i) {
        const auto* line = std::get_if<task::OnEdgeLine>(&(*given)[i].place);
        if (line == nullptr || (line->t >= 0 && line->t <= 1))
            continue;
        const task::Vertex end = line->t < 0 ? line->edge.From() : line->edge.To();
        overlay.thinLines.push_back(
            {ToWorld(solid::Position(*problem.solid, solid::VertexId{end.Index()})),
             ToWorld(problem.points[i])});
        overlay.thinHidden.push_back(false);
        overlay.thinDotted.push_back(true);
    }
}

const construction::Constructed* ConstructedOf(const answer::Answer& answer) {
    return answer.construction ? std::get_if<construction::Constructed>(&*answer.construction)
                               : nullptr;
}

} // namespace

SectionSummary Summarize(const answer::Answer& answer) {
    if (!answer.area)
        return {QString::fromStdString(answer.message), {}, {}};
    QString shape = QString::fromStdString(answer.area->shape);
    if (answer.area->face)
        shape =
            QStringLiteral("stena %1, %2").arg(QString::fromStdString(*answer.area->face), shape);
    return {shape, QStringLiteral("Vrcholy: %1").arg(answer.vertices.size()),
            QStringLiteral("Obsah: ") +
                QString::fromStdString(answer::MeasureText(answer.area->area))};
}

Overlay SectionOverlay(const answer::Answer& answer) {
    Overlay overlay;
    for (const answer::NamedVertex& vertex : answer.vertices)
        overlay.dots.push_back(ToWorld(vertex.position));
    if (overlay.dots.size() >= 2) {
        overlay.outline = overlay.dots;
        const section::Rational h = answer.problem.solid->size[0] / 2;
        const size_t n = answer.vertices.size();
        for (size_t i = 0; i < n; ++i)
            overlay.outlineHidden.push_back(HiddenInWorksheet(
                answer.vertices[i].position, answer.vertices[(i + 1) % n].position, h));
    }
    // A cube of size 0 is one point: eight names on it would be a pile of letters.
    if (answer.problem.solid->size[0] == 0)
        return overlay;
    for (int i = 0; i < 8; ++i) {
        overlay.labels.push_back(
            {ToWorld(solid::Position(*answer.problem.solid, solid::VertexId{i})),
             {0, 0, 0},
             QString(QChar::fromLatin1(section::VertexName(i)))});
    }
    return overlay;
}

Overlay ConstructionOverlay(const answer::Answer& answer, std::size_t shown) {
    Overlay overlay = SectionOverlay(answer);
    const auto* constructed = ConstructedOf(answer);
    const figure::ConstructionDrawing drawing = figure::DrawConstruction(answer);
    if (constructed == nullptr || drawing.steps == 0)
        return overlay;
    const section::Problem& problem = answer.problem;
    const bool whole = shown > drawing.steps;
    std::vector<Piece> drawnSides;
    if (!whole) {
        overlay.outline.clear();
        overlay.dots.clear();
        AddSidesSoFar(overlay, *constructed, problem, shown, drawnSides);
    } else {
        const auto& vertices = constructed->section;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            drawnSides.emplace_back(vertices[i].position,
                                    vertices[(i + 1) % vertices.size()].position);
    }
    AddGivenNames(overlay, problem);
    const auto current = [&](std::size_t step) { return !whole && step + 1 == shown; };
    for (const figure::ConstructionStretch& stretch : drawing.stretches) {
        if (stretch.step >= shown)
            continue;
        // A parallel goes by its letter, p, q, r, as the worksheet names it.
        if (!stretch.name.empty())
            overlay.labels.push_back(ConstructionName(stretch.to, stretch.name));
        const section::Rational h = problem.solid->size[0] / 2;
        if (current(stretch.step)) {
            AddLine(overlay.highlightLines, overlay.highlightHidden, {stretch.from, stretch.to},
                    stretch.edgeExtension, h);
            continue;
        }
        for (const Piece& piece : Uncovered(stretch.from, stretch.to, drawnSides))
            AddLine(overlay.thinLines, overlay.thinHidden, piece, stretch.edgeExtension, h);
        overlay.thinDotted.resize(overlay.thinLines.size(), stretch.edgeExtension);
    }
    for (const figure::ConstructionPoint& found : drawing.points) {
        if (found.step >= shown)
            continue;
        const section::Point& p = found.point.position;
        if (current(found.step))
            overlay.highlightDots.push_back(ToWorld(p));
        else if (!whole || !found.sectionVertex) // the whole outline has its vertices' dots
            overlay.dots.push_back(ToWorld(p));
        if (!AtCubeVertex(p, *problem.solid))
            overlay.labels.push_back(ConstructionName(p, found.point.name));
    }
    return overlay;
}

WorksheetPicture SectionPicture(const answer::Answer& answer, std::size_t shown, bool result) {
    WorksheetPicture picture;
    const solid::Solid& solid = *answer.problem.solid;
    const section::Rational h = solid.size[0] / 2;
    picture.cubeSize = static_cast<float>(2 * exact::ToDouble(h));
    const Vec3f fill = Colour(figure::kFillColour);
    picture.fillColour = {fill.x, fill.y, fill.z, static_cast<float>(figure::kFillOpacity)};
    for (const section::Edge& edge : section::CubeEdges()) {
        const section::Point& from = solid::Position(solid, solid::VertexId{edge.from});
        const section::Point& to = solid::Position(solid, solid::VertexId{edge.to});
        picture.edges.push_back({ToWorld(from), ToWorld(to), HiddenInWorksheet(from, to, h)});
    }
    const figure::ConstructionDrawing drawing = figure::DrawConstruction(answer);
    // Solved without its construction, an answer is whole; with one without steps, it waits
    // for the result.
    const bool filled =
        result || ((drawing.steps > 0 || !answer.construction) && SectionComplete(answer, shown));
    if (answer.vertices.size() >= 3 && filled)
        for (const answer::NamedVertex& vertex : answer.vertices)
            picture.fill.push_back(ToWorld(vertex.position));
    for (const section::Point& point : answer.problem.points)
        picture.points.push_back(ToWorld(point));
    // Every point any step draws, whichever step is shown: the frame is the task's.
    picture.frame = picture.points;
    for (const figure::ConstructionStretch& stretch : drawing.stretches)
        for (const section::Point* end : {&stretch.from, &stretch.to})
            picture.frame.push_back(ToWorld(*end));
    for (const figure::ConstructionPoint& found : drawing.points)
        picture.frame.push_back(ToWorld(found.point.position));
    return picture;
}

Overlay BoardOverlay(const answer::Answer& answer, std::size_t shown, bool result) {
    if (figure::DrawConstruction(answer).steps > 0) {
        Overlay overlay = ConstructionOverlay(answer, shown);
        AddGivenExtensions(overlay, answer.problem);
        if (result && overlay.outline.empty()) {
            const Overlay section = SectionOverlay(answer);
            overlay.outline = section.outline;
            overlay.outlineHidden = section.outlineHidden;
            overlay.dots.insert(overlay.dots.end(), section.dots.begin(), section.dots.end());
        }
        return overlay;
    }
    Overlay overlay = SectionOverlay(answer);
    if (!result) {
        overlay.outline.clear();
        overlay.outlineHidden.clear();
        overlay.dots.clear();
    }
    if (answer.problem.solid->size[0] == 0 || answer.vertices.empty())
        return overlay;
    AddGivenExtensions(overlay, answer.problem);
    AddGivenNames(overlay, answer.problem);
    if (!result)
        return overlay;
    // The section's own vertices, found without a construction, named as the panel lists them.
    for (const answer::NamedVertex& vertex : answer.vertices)
        if (!AtCubeVertex(vertex.position, *answer.problem.solid) &&
            std::ranges::find(answer.problem.names, vertex.name) == answer.problem.names.end())
            overlay.labels.push_back(ConstructionName(vertex.position, vertex.name));
    return overlay;
}

OverlayColours WorksheetColours() {
    return {Colour(figure::kSectionColour), Colour(figure::kConstructionColour),
            Colour(figure::kHighlightColour)};
}

bool SectionComplete(const answer::Answer& answer, std::size_t shown) {
    const auto* constructed = ConstructedOf(answer);
    if (constructed == nullptr || shown > constructed->steps.size())
        return true;
    return std::ranges::all_of(SideSteps(*constructed, KnownFrom(*constructed, answer.problem)),
                               [shown](std::size_t made) { return made <= shown; });
}

QStringList FigureNameFilters() {
    QStringList filters;
    for (const FigureType& type : kFigureTypes)
        filters << type.NameFilter();
    return filters;
}

QString FigureSuffix(const QString& nameFilter) {
    return QLatin1String(TypeOfFilter(nameFilter).suffix);
}

FigureTarget ChooseFigureTarget(const QString& path, const QString& nameFilter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty()) {
        const FigureType& chosen = TypeOfFilter(nameFilter);
        return {path + QLatin1Char('.') + QLatin1String(chosen.suffix), chosen.format, {}};
    }
    for (const FigureType& type : kFigureTypes)
        if (suffix == QLatin1String(type.suffix))
            return {path, type.format, {}};
    return {{},
            figure::FigureFormat::Pdf,
            QStringLiteral("Obrázok „%1“ nemožno uložiť: prípona .%2 nie je známa. Použite .svg, "
                           ".pdf, .png alebo .tex.")
                .arg(QFileInfo(path).fileName(), suffix)};
}

} // namespace plandor
