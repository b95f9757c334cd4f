#include "figure/WriteFigure.h"

#include "figure/FigureApplication.h"
#include "figure/PaintFigure.h"
#include "figure/PdfPages.h"
#include "figure/WriteFile.h"
#include "figuremodel/Figure.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/Svg.h"
#include "figuremodel/Tikz.h"
#include "words/Words.h"

#include <QBuffer>
#include <QImage>

#include <cmath>
#include <optional>

namespace plandor::figure {

namespace {

constexpr double kMmPerInch = 25.4;

int PixelsFor(double mm, int dpi) {
    return static_cast<int>(std::lround(mm / kMmPerInch * dpi));
}

bool PaintPng(const Figure& figure, int dpi, QIODevice& file) {
    const int size = PixelsFor(kFigureSizeMm, dpi);
    QImage image(size, size, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / kMmPerInch * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintFigure(painter, figure, QPointF(0, 0), dpi / kMmPerInch);
    }
    return image.save(&file, "PNG");
}

// The file's bytes, or nothing when Qt could not paint them.
std::optional<QByteArray> Paint(const answer::Answer& answer, const Figure& figure,
                                const FigureRequest& request, FigureFormat format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    const std::string title = words::Slovak().Title(answer.problem.solid->kind);
    switch (format) {
    case FigureFormat::Pdf:
        return PaintA4Pdf(QString::fromStdString(title), QPageLayout::Portrait,
                          [&](QPainter& painter, QPagedPaintDevice& pages, double devicePerMm) {
                              PaintWorksheet(painter, pages, answer, request, devicePerMm);
                          });
    case FigureFormat::Steps:
        return PaintA4Pdf(QString::fromStdString(title + ": postup konštrukcie"),
                          QPageLayout::Landscape,
                          [&](QPainter& painter, QPagedPaintDevice& pages, double devicePerMm) {
                              PaintSteps(painter, pages, answer, devicePerMm);
                          });
    case FigureFormat::Png:
        painted = PaintPng(figure, request.dpi, buffer);
        break;
    case FigureFormat::Svg:
    case FigureFormat::Tikz:
    case FigureFormat::Tex:
        break;
    }
    if (!painted)
        return std::nullopt;
    return buffer.data();
}

} // namespace

std::optional<std::string> WriteFigure(const answer::Answer& answer, const FigureRequest& request,
                                       FigureFormat format, const std::string& path) {
    if (format == FigureFormat::Png) {
        if (auto error = DpiError(request.dpi))
            return error;
    }
    const Figure figure = BuildFigure(answer, request.solution);
    // Drawn whole in memory first, so the file is written in one place that checks every step.
    switch (format) {
    case FigureFormat::Svg:
        return WriteFileBytes(path, SvgPicture(figure));
    case FigureFormat::Tikz:
        return WriteFileBytes(path, TikzPicture(figure));
    case FigureFormat::Tex:
        return WriteFileBytes(path, LatexWorksheet(answer, figure, request));
    case FigureFormat::Pdf:
    case FigureFormat::Png:
    case FigureFormat::Steps:
        break;
    }
    const FigureApplication application;
    const std::string notPainted = "Obrázok do súboru „" + path + "“ sa nepodarilo nakresliť";
    if (const auto failure = application.Failure())
        return notPainted + ": " + *failure + ".";
    const std::optional<QByteArray> bytes = Paint(answer, figure, request, format);
    if (!bytes)
        return notPainted + ".";
    return WriteFileBytes(
        path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

} // namespace plandor::figure
