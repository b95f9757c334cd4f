#include "figure/WriteTaskSet.h"

#include "figure/FigureApplication.h"
#include "figure/PaintTaskSet.h"
#include "figure/PdfPages.h"
#include "figure/WriteFile.h"
#include "figuremodel/SetDocument.h"
#include "figuremodel/Tikz.h"

namespace plandor::figure {

std::optional<std::string> WriteTaskSet(const taskset::TaskSet& set, FigureFormat format,
                                        const std::string& path, const SetLayout& layout) {
    if (format == FigureFormat::Tikz || format == FigureFormat::Tex)
        return WriteFileBytes(path, LatexTaskSet(set, layout));
    const FigureApplication application;
    const std::string notPainted = "Sadu do súboru „" + path + "“ sa nepodarilo nakresliť";
    if (const auto failure = application.Failure())
        return notPainted + ": " + *failure + ".";
    const std::optional<QByteArray> bytes =
        PaintA4Pdf(QString::fromStdString(SetTitle(set) + ": sada úloh"), QPageLayout::Portrait,
                   [&](QPainter& painter, QPagedPaintDevice& pages, double devicePerMm) {
                       PaintTaskSet(painter, pages, set, layout, devicePerMm);
                   });
    if (!bytes)
        return notPainted + ".";
    return WriteFileBytes(
        path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

} // namespace plandor::figure
