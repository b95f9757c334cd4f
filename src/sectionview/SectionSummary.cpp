#include "sectionview/SectionSummary.h"

#include "answer/Format.h"
#include "section/Cube.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace plandor {

namespace {

Vec3f ToWorld(const section::Point& p) {
    return {static_cast<float>(p.x.get_d()), static_cast<float>(p.y.get_d()),
            static_cast<float>(p.z.get_d())};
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
    if (overlay.dots.size() >= 2)
        overlay.outline = overlay.dots;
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
