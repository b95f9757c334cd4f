#include "sectionview/SectionSummary.h"

#include "answer/Format.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/StepScene.h"
#include "section/Geometry.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <utility>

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

const FigureType& TypeOfFilter(const QString& nameFilter) {
    const auto* type = std::ranges::find_if(
        kFigureTypes, [&](const FigureType& t) { return t.NameFilter() == nameFilter; });
    return type != kFigureTypes.end() ? *type : kFigureTypes.front();
}

bool AtSolidVertex(const figure::StepScene& scene, const section::Point& p) {
    return std::ranges::any_of(scene.solid.vertices, [&](const solid::Vertex& vertex) {
        return section::SamePoint(p, vertex.position);
    });
}

// A name of the construction, written beside its point after the corners' names.
OverlayLabel ConstructionName(const section::Point& p, const std::string& name) {
    return {ToWorld(p), {0, 0, 0}, QString::fromStdString(name), true};
}

// A stretch of a scene's line by the parameters of its ends, 0 at its start and 1 at its end.
using Piece = std::pair<section::Rational, section::Rational>;

// The parts of the line that no side drawn so far covers: a side along its line is drawn over
// it, and two dash patterns in different phases would fill each other's gaps.
std::vector<Piece> Uncovered(const figure::SceneLine& line,
                             const std::vector<const figure::SceneLine*>& sides) {
    using section::operator-;
    const section::Point d = line.to - line.from;
    const section::Rational length = section::SquaredLength(d);
    // A Rational, not an expression template of temporaries that would outlive them.
    const auto at = [&](const section::Point& p) -> section::Rational {
        return section::Dot(p - line.from, d) / length;
    };
    std::vector<Piece> free{{0, 1}};
    for (const figure::SceneLine* side : sides) {
        if (length == 0 || !section::OnLine(line.from, d, side->from) ||
            !section::OnLine(line.from, d, side->to))
            continue;
        const section::Rational ta = at(side->from), tb = at(side->to);
        const section::Rational lo = std::min(ta, tb), hi = std::max(ta, tb);
        std::vector<Piece> left;
        for (const auto& [s, e] : free) {
            if (s < lo)
                left.emplace_back(s, std::min(e, lo));
            if (e > hi)
                left.emplace_back(std::max(s, hi), e);
        }
        free = std::move(left);
    }
    std::erase_if(free, [](const Piece& piece) { return piece.first >= piece.second; });
    return free;
}

// A piece of a scene's line as the worksheet's figure draws it: dashed where the solid stands
// in front of it, solid beyond the solid, where nothing hides it; an edge's line continued
// beyond the solid solid all along. Added to `lines`, with `hiddenLines` saying which.
void AddLine(std::vector<OverlaySegment>& lines, std::vector<bool>& hiddenLines,
             const figure::SceneLine& line, const Piece& piece = {0, 1}) {
    const Vec3f from = ToWorld(line.from);
    const Vec3f to = ToWorld(line.to);
    const double first = exact::ToDouble(piece.first), last = exact::ToDouble(piece.second);
    // Shorter than this share of the line is a touch at a point, nothing to draw.
    constexpr double kTouch = 1e-9;
    const auto add = [&](double start, double end, bool hidden) {
        start = std::max(start, first);
        end = std::min(end, last);
        if (end - start <= kTouch * (last - first))
            return;
        const auto at = [&](double t) {
            return t == 0 ? from : t == 1 ? to : from + (to - from) * static_cast<float>(t);
        };
        lines.push_back({at(start), at(end)});
        hiddenLines.push_back(hidden);
    };
    if (!line.hidden) {
        add(0, 1, false);
        return;
    }
    add(0, line.hidden->first, false);
    add(line.hidden->first, line.hidden->second, true);
    add(line.hidden->second, 1, false);
}

// A given point at a corner goes by the corner's letter, already written.
void AddGivenNames(Overlay& overlay, const figure::StepScene& scene) {
    for (const figure::ScenePoint& point : scene.given)
        if (!AtSolidVertex(scene, point.at))
            overlay.labels.push_back(ConstructionName(point.at, point.name));
}

// A given point on an edge's line beyond the edge: the line dotted out to it from the edge's
// end, from the task's statement on, as the worksheet draws it.
void AddGivenExtensions(Overlay& overlay, const figure::StepScene& scene) {
    overlay.thinDotted.resize(overlay.thinLines.size(), false);
    overlay.thinHidden.resize(overlay.thinLines.size(), false);
    for (const figure::SceneLine& line : scene.lines) {
        if (line.shownFrom > 0)
            continue;
        overlay.thinLines.push_back({ToWorld(line.from), ToWorld(line.to)});
        overlay.thinHidden.push_back(false);
        overlay.thinDotted.push_back(true);
    }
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
    return SectionOverlay(figure::BuildScene(answer));
}

Overlay SectionOverlay(const figure::StepScene& scene) {
    Overlay overlay;
    for (const figure::ScenePoint& vertex : scene.vertices)
        overlay.dots.push_back(ToWorld(vertex.at));
    if (overlay.dots.size() >= 2) {
        overlay.outline = overlay.dots;
        // Two vertices have one side, drawn there and back.
        for (std::size_t i = 0; i < overlay.outline.size() && !scene.sides.empty(); ++i)
            overlay.outlineHidden.push_back(
                figure::WhollyHidden(scene.sides[std::min(i, scene.sides.size() - 1)]));
    }
    // A solid of size 0 is one point: eight names on it would be a pile of letters.
    if (scene.solidIsPoint)
        return overlay;
    for (const solid::Vertex& vertex : scene.solid.vertices)
        overlay.labels.push_back(
            {ToWorld(vertex.position), {0, 0, 0}, QString(QChar::fromLatin1(vertex.label))});
    return overlay;
}

Overlay ConstructionOverlay(const answer::Answer& answer, std::size_t shown) {
    return ConstructionOverlay(figure::BuildScene(answer), shown);
}

Overlay ConstructionOverlay(const figure::StepScene& scene, std::size_t shown) {
    Overlay overlay = SectionOverlay(scene);
    if (scene.steps == 0)
        return overlay;
    const bool whole = shown > scene.steps;
    std::vector<const figure::SceneLine*> drawnSides;
    if (!whole) {
        overlay.outline.clear();
        overlay.outlineHidden.clear();
        overlay.dots.clear();
        // The section's vertices given, and its sides made so far; the vertices found are
        // drawn with their step's point.
        for (const figure::ScenePoint& vertex : scene.vertices)
            if (vertex.shownFrom == 0)
                overlay.dots.push_back(ToWorld(vertex.at));
        for (const figure::SceneLine& side : scene.sides) {
            if (!figure::ShowsAt(side, shown))
                continue;
            overlay.sides.push_back({ToWorld(side.from), ToWorld(side.to)});
            overlay.sidesHidden.push_back(figure::WhollyHidden(side));
            drawnSides.push_back(&side);
        }
    } else {
        for (const figure::SceneLine& side : scene.sides)
            drawnSides.push_back(&side);
    }
    AddGivenNames(overlay, scene);
    const auto current = [&](std::size_t from) { return !whole && from == shown; };
    for (const figure::SceneLine& line : scene.lines) {
        if (line.shownFrom == 0 || !figure::ShowsAt(line, shown))
            continue;
        // A parallel goes by its letter, p, q, r, as the worksheet names it.
        if (!line.name.empty())
            overlay.labels.push_back(ConstructionName(line.to, line.name));
        if (current(line.shownFrom)) {
            AddLine(overlay.highlightLines, overlay.highlightHidden, line);
            continue;
        }
        for (const Piece& piece : Uncovered(line, drawnSides))
            AddLine(overlay.thinLines, overlay.thinHidden, line, piece);
        overlay.thinDotted.resize(overlay.thinLines.size(),
                                  line.role == figure::LineRole::EdgeExtension);
    }
    for (const figure::ScenePoint& found : scene.found) {
        if (!figure::ShowsAt(found, shown))
            continue;
        const bool sectionVertex = found.role == figure::MarkRole::SectionVertex;
        if (current(found.shownFrom))
            overlay.highlightDots.push_back(ToWorld(found.at));
        else if (!whole || !sectionVertex) // the whole outline has its vertices' dots
            overlay.dots.push_back(ToWorld(found.at));
        if (!AtSolidVertex(scene, found.at))
            overlay.labels.push_back(ConstructionName(found.at, found.name));
    }
    return overlay;
}

WorksheetPicture SectionPicture(const answer::Answer& answer, std::size_t shown, bool result) {
    return SectionPicture(answer, figure::BuildScene(answer), shown, result);
}

WorksheetPicture SectionPicture(const answer::Answer& answer, const figure::StepScene& scene,
                                std::size_t shown, bool result) {
    WorksheetPicture picture;
    // The view fits the square of the solid's longest edge, which holds a box of any proportions.
    picture.cubeSize =
        static_cast<float>(exact::ToDouble(*std::ranges::max_element(scene.solid.size)));
    const Vec3f fill = Colour(figure::kFillColour);
    picture.fillColour = {fill.x, fill.y, fill.z, static_cast<float>(figure::kFillOpacity)};
    for (const figure::SceneLine& edge : scene.edges)
        picture.edges.push_back({ToWorld(edge.from), ToWorld(edge.to), figure::WhollyHidden(edge)});
    // Solved without its construction, an answer is whole; with one without steps, it waits
    // for the result.
    const bool filled =
        result || ((scene.steps > 0 || !answer.construction) && SectionComplete(scene, shown));
    if (scene.vertices.size() >= 3 && filled)
        for (const figure::ScenePoint& vertex : scene.vertices)
            picture.fill.push_back(ToWorld(vertex.at));
    for (const figure::ScenePoint& point : scene.given)
        picture.points.push_back(ToWorld(point.at));
    // Every point any step draws, whichever step is shown: the frame is the task's.
    for (const section::Point& point : figure::FramePoints(scene))
        picture.frame.push_back(ToWorld(point));
    return picture;
}

Overlay BoardOverlay(const answer::Answer& answer, std::size_t shown, bool result) {
    return BoardOverlay(figure::BuildScene(answer), shown, result);
}

Overlay BoardOverlay(const figure::StepScene& scene, std::size_t shown, bool result) {
    if (scene.steps > 0) {
        Overlay overlay = ConstructionOverlay(scene, shown);
        AddGivenExtensions(overlay, scene);
        if (result && overlay.outline.empty()) {
            const Overlay section = SectionOverlay(scene);
            overlay.outline = section.outline;
            overlay.outlineHidden = section.outlineHidden;
            overlay.dots.insert(overlay.dots.end(), section.dots.begin(), section.dots.end());
        }
        return overlay;
    }
    Overlay overlay = SectionOverlay(scene);
    if (!result) {
        overlay.outline.clear();
        overlay.outlineHidden.clear();
        overlay.dots.clear();
    }
    if (scene.solidIsPoint || scene.vertices.empty())
        return overlay;
    AddGivenExtensions(overlay, scene);
    AddGivenNames(overlay, scene);
    if (!result)
        return overlay;
    // The section's own vertices, found without a construction, named as the panel lists them.
    for (const figure::ScenePoint& vertex : scene.vertices)
        if (!AtSolidVertex(scene, vertex.at) &&
            std::ranges::none_of(scene.given, [&](const figure::ScenePoint& given) {
                return given.name == vertex.name;
            }))
            overlay.labels.push_back(ConstructionName(vertex.at, vertex.name));
    return overlay;
}

OverlayColours WorksheetColours() {
    return {Colour(figure::kSectionColour), Colour(figure::kConstructionColour),
            Colour(figure::kHighlightColour)};
}

bool SectionComplete(const answer::Answer& answer, std::size_t shown) {
    return SectionComplete(figure::BuildScene(answer), shown);
}

bool SectionComplete(const figure::StepScene& scene, std::size_t shown) {
    return shown > scene.steps || std::ranges::all_of(scene.sides, [shown](const auto& side) {
               return figure::ShowsAt(side, shown);
           });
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
