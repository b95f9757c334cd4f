#include "sectionview/SectionSummary.h"

#include "answer/Format.h"
#include "section/Cube.h"

#include <QFileInfo>

#include <utility>

namespace plandor {

namespace {

Vec3f ToWorld(const section::Point& p) {
    return {static_cast<float>(p.x.get_d()), static_cast<float>(p.y.get_d()),
            static_cast<float>(p.z.get_d())};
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
