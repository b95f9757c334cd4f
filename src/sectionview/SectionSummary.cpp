#include "sectionview/SectionSummary.h"

#include "answer/Format.h"
#include "figuremodel/ConstructionDrawing.h"
#include "section/Cube.h"
#include "section/Geometry.h"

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

bool AtCubeVertex(const section::Point& p, std::int32_t cubeSize) {
    for (int i = 0; i < 8; ++i)
        if (section::SamePoint(p, section::CubeVertex(i, cubeSize)))
            return true;
    return false;
}

// A name of the construction, written beside its point after the corners' names.
OverlayLabel ConstructionName(const section::Point& p, const std::string& name) {
    return {ToWorld(p), {0, 0, 0}, QString::fromStdString(name), true};
}

// The section's sides and its vertices that the steps up to `shown` have made: a side once a
// step has drawn a line through both its ends and both are known, a vertex once it is known,
// given or found. The vertices found by a step are drawn with that step's point.
void AddSidesSoFar(Overlay& overlay, const construction::Constructed& constructed,
                   const section::Problem& problem, std::size_t shown,
                   std::vector<std::pair<section::Point, section::Point>>& drawnSides) {
    const std::vector<construction::Step>& steps = constructed.steps;
    std::map<std::string, std::size_t> knownFrom; // a name's step, 0 for a given point
    for (const std::string& name : problem.names)
        knownFrom.emplace(name, 0);
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (const auto* meet = std::get_if<construction::Meet>(&steps[i]))
            knownFrom.emplace(meet->point.name, i + 1);
    const auto stepOf = [&](const std::string& name) {
        const auto known = knownFrom.find(name);
        return known != knownFrom.end() ? known->second : steps.size();
    };
    const std::vector<construction::NamedPoint>& vertices = constructed.section;
    for (const construction::NamedPoint& vertex : vertices)
        if (stepOf(vertex.name) == 0)
            overlay.dots.push_back(ToWorld(vertex.position));
    const std::size_t n = vertices.size();
    const std::size_t sides = n > 2 ? n : n - std::min<std::size_t>(n, 1);
    for (std::size_t i = 0; i < sides; ++i) {
        const construction::NamedPoint& a = vertices[i];
        const construction::NamedPoint& b = vertices[(i + 1) % n];
        std::size_t drawn = 0;
        for (std::size_t j = 0; j < steps.size() && drawn == 0; ++j) {
            const construction::NamedLine* line = DrawnLine(steps[j]);
            if (line != nullptr && OnLine(*line, a.position) && OnLine(*line, b.position))
                drawn = j + 1;
        }
        if (std::max({drawn, stepOf(a.name), stepOf(b.name)}) > shown)
            continue;
        overlay.sides.push_back({ToWorld(a.position), ToWorld(b.position)});
        overlay.sidesHidden.push_back(
            HiddenInWorksheet(a.position, b.position, section::HalfEdge(problem.cubeSize)));
        drawnSides.emplace_back(a.position, b.position);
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
        const section::Rational h = section::HalfEdge(answer.problem.cubeSize);
        const size_t n = answer.vertices.size();
        for (size_t i = 0; i < n; ++i)
            overlay.outlineHidden.push_back(HiddenInWorksheet(
                answer.vertices[i].position, answer.vertices[(i + 1) % n].position, h));
    }
    // A cube of size 0 is one point: eight names on it would be a pile of letters.
    if (answer.problem.cubeSize == 0)
        return overlay;
    for (int i = 0; i < 8; ++i) {
        overlay.labels.push_back({ToWorld(section::CubeVertex(i, answer.problem.cubeSize)),
                                  {0, 0, 0},
                                  QString(QChar::fromLatin1(section::VertexName(i)))});
    }
    return overlay;
}

Overlay ConstructionOverlay(const answer::Answer& answer, std::size_t shown) {
    Overlay overlay = SectionOverlay(answer);
    const auto* constructed = answer.construction
                                  ? std::get_if<construction::Constructed>(&*answer.construction)
                                  : nullptr;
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
    // A given point at a corner goes by the corner's letter, already written.
    for (std::size_t i = 0; i < problem.points.size(); ++i)
        if (!AtCubeVertex(problem.points[i], problem.cubeSize))
            overlay.labels.push_back(ConstructionName(problem.points[i], problem.names[i]));
    const auto current = [&](std::size_t step) { return !whole && step + 1 == shown; };
    for (const figure::ConstructionStretch& stretch : drawing.stretches) {
        if (stretch.step >= shown)
            continue;
        if (current(stretch.step)) {
            overlay.highlightLines.push_back({ToWorld(stretch.from), ToWorld(stretch.to)});
            continue;
        }
        // A line in a face turned away is dashed whole, beyond the cube too, where nothing hides
        // it; the worksheet's figure splits it there.
        const bool hidden =
            HiddenInWorksheet(stretch.from, stretch.to, section::HalfEdge(problem.cubeSize));
        for (const auto& [from, to] : Uncovered(stretch.from, stretch.to, drawnSides)) {
            overlay.thinLines.push_back({ToWorld(from), ToWorld(to)});
            overlay.thinHidden.push_back(hidden);
        }
    }
    for (const figure::ConstructionPoint& found : drawing.points) {
        if (found.step >= shown)
            continue;
        const section::Point& p = found.point.position;
        if (current(found.step))
            overlay.highlightDots.push_back(ToWorld(p));
        else if (!whole || !found.sectionVertex) // the whole outline has its vertices' dots
            overlay.dots.push_back(ToWorld(p));
        if (!AtCubeVertex(p, problem.cubeSize))
            overlay.labels.push_back(ConstructionName(p, found.point.name));
    }
    return overlay;
}

WorksheetPicture SectionPicture(const answer::Answer& answer) {
    WorksheetPicture picture;
    const std::int32_t size = answer.problem.cubeSize;
    const section::Rational h = section::HalfEdge(size);
    picture.cubeSize = static_cast<float>(2 * exact::ToDouble(h));
    for (const section::Edge& edge : section::CubeEdges()) {
        const section::Point from = section::CubeVertex(edge.from, size);
        const section::Point to = section::CubeVertex(edge.to, size);
        picture.edges.push_back({ToWorld(from), ToWorld(to), HiddenInWorksheet(from, to, h)});
    }
    if (answer.vertices.size() >= 3)
        for (const answer::NamedVertex& vertex : answer.vertices)
            picture.fill.push_back(ToWorld(vertex.position));
    for (const section::Point& point : answer.problem.points)
        picture.points.push_back(ToWorld(point));
    return picture;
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
