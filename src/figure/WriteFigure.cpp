#include "figure/WriteFigure.h"

#include "figure/FigureApplication.h"
#include "figure/PaintFigure.h"
#include "figure/PdfPages.h"
#include "figure/WriteFile.h"
#include "figuremodel/Figure.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/Tikz.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include <cmath>
#include <optional>

namespace plandor::figure {

namespace {

constexpr double kMmPerInch = 25.4;
// The SVG's user unit is a tenth of a millimetre, so its numbers stay readable.
constexpr int kSvgDpi = 254;

int PixelsFor(double mm, int dpi) {
    return static_cast<int>(std::lround(mm / kMmPerInch * dpi));
}

bool PaintSvg(const Figure& figure, QIODevice& file) {
    const int size = PixelsFor(kFigureSizeMm, kSvgDpi);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setResolution(kSvgDpi);
    generator.setSize(QSize(size, size));
    generator.setViewBox(QRect(0, 0, size, size));
    generator.setTitle(QStringLiteral("Rez kocky"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintFigure(painter, figure, QPointF(0, 0), kSvgDpi / kMmPerInch);
    if (!painter.end())
        return false;
    // Qt names the font alone; a browser without DejaVu Sans would take its default serif face.
    QByteArray bytes = svg.data();
    bytes.replace(R"(font-family="DejaVu Sans")", R"(font-family="'DejaVu Sans', sans-serif")");
    return file.write(bytes) == bytes.size();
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
    switch (format) {
    case FigureFormat::Svg:
        painted = PaintSvg(figure, buffer);
        break;
    case FigureFormat::Pdf:
        return PaintA4Pdf(QStringLiteral("Rez kocky"), QPageLayout::Portrait,
                          [&](QPainter& painter, QPagedPaintDevice& pages, double devicePerMm) {
                              PaintWorksheet(painter, pages, answer, request, devicePerMm);
                          });
    case FigureFormat::Steps:
        return PaintA4Pdf(QStringLiteral("Rez kocky: postup konštrukcie"), QPageLayout::Landscape,
                          [&](QPainter& painter, QPagedPaintDevice& pages, double devicePerMm) {
                              PaintSteps(painter, pages, answer, devicePerMm);
                          });
    case FigureFormat::Png:
        painted = PaintPng(figure, request.dpi, buffer);
        break;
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
    if (!IsPainted(format)) {
        return WriteFileBytes(path, format == FigureFormat::Tikz
                                        ? TikzPicture(figure)
                                        : LatexWorksheet(answer, figure, request));
    }
    const FigureApplication application;
    const std::optional<QByteArray> bytes = Paint(answer, figure, request, format);
    if (!bytes)
        return "Obrázok do súboru „" + path + "“ sa nepodarilo nakresliť.";
    return WriteFileBytes(
        path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

} // namespace plandor::figure
