#include "sectionview/SectionSummary.h"

#include "section/Cube.h"
#include "section/Radical.h"

#include <QFileInfo>

#include <utility>

namespace plandor {

namespace {

Vec3f ToWorld(const section::Point& p) {
    return {static_cast<float>(p.x.get_d()), static_cast<float>(p.y.get_d()),
            static_cast<float>(p.z.get_d())};
}

} // namespace

SectionSummary Summarize(const section::Section& section) {
    if (!section::HasArea(section))
        return {QString::fromStdString(section.message), {}, {}};
    const section::Radical area = section::SquareRootOf(section.squaredArea);
    QString areaText = QStringLiteral("Obsah: ") + QString::fromStdString(FormatRadical(area));
    const bool whole = area.b == 1 && area.c == 1;
    if (!whole)
        areaText +=
            QStringLiteral(" ≈ ") +
            QString::fromStdString(section::ApproximateSumOfRoots({section.squaredArea}, 4, ','));
    return {QString::fromStdString(section.shape),
            QStringLiteral("Vrcholy: %1").arg(section.vertices.size()), areaText};
}

Overlay SectionOverlay(const section::Section& section, std::int32_t cubeSize) {
    Overlay overlay;
    if (!section::HasArea(section))
        return overlay;
    for (const section::SectionVertex& vertex : section.vertices)
        overlay.outline.push_back(ToWorld(vertex.position));
    overlay.dots = overlay.outline;
    for (int i = 0; i < 8; ++i) {
        overlay.labels.push_back({ToWorld(section::CubeVertex(i, cubeSize)),
                                  {0, 0, 0},
                                  QString(QChar::fromLatin1(section::VertexName(i)))});
    }
    return overlay;
}

FigureTarget ChooseFigureTarget(const QString& path) {
    using figure::FigureFormat;
    static const std::array<std::pair<QString, FigureFormat>, 4> formats{{
        {QStringLiteral("svg"), FigureFormat::Svg},
        {QStringLiteral("pdf"), FigureFormat::Pdf},
        {QStringLiteral("png"), FigureFormat::Png},
        {QStringLiteral("tex"), FigureFormat::Tikz},
    }};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return {path + QStringLiteral(".pdf"), FigureFormat::Pdf, {}};
    for (const auto& [extension, format] : formats)
        if (suffix == extension)
            return {path, format, {}};
    return {{},
            FigureFormat::Pdf,
            QStringLiteral("Obrázok „%1“ nemožno uložiť: prípona .%2 nie je známa. Použite .svg, "
                           ".pdf, .png alebo .tex.")
                .arg(QFileInfo(path).fileName(), suffix)};
}

} // namespace plandor
