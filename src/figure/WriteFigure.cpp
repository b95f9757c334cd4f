#include "figure/WriteFigure.h"

#include "figure/FigureApplication.h"
#include "figure/PaintFigure.h"
#include "figuremodel/Figure.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/Tikz.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>
#include <optional>

namespace plandor::figure {

namespace {

constexpr double kMmPerInch = 25.4;
// The SVG's user unit is a tenth of a millimetre, so its numbers stay readable.
constexpr int kSvgDpi = 254;
// Fine enough for print; the PDF's lines and text are vectors anyway.
constexpr int kPdfDpi = 1200;

int PixelsFor(double mm, int dpi) {
    return static_cast<int>(std::lround(mm / kMmPerInch * dpi));
}

bool PaintSvg(const Figure& figure, QSaveFile& file) {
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

bool PaintPdf(const answer::Answer& answer, const FigureRequest& request, QSaveFile& file) {
    QPdfWriter writer(&file);
    writer.setTitle(QStringLiteral("Rez kocky"));
    writer.setResolution(kPdfDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintWorksheet(painter, answer, request, kPdfDpi / kMmPerInch);
    return painter.end();
}

bool PaintPng(const Figure& figure, int dpi, QSaveFile& file) {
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

bool WriteTikz(const Figure& figure, QSaveFile& file) {
    const std::string tex = TikzPicture(figure);
    return file.write(tex.data(), static_cast<qint64>(tex.size())) ==
           static_cast<qint64>(tex.size());
}

} // namespace

std::optional<std::string> WriteFigure(const answer::Answer& answer, const FigureRequest& request,
                                       FigureFormat format, const std::string& path) {
    if (format == FigureFormat::Png) {
        if (auto error = DpiError(request.dpi))
            return error;
    }
    // Only the painted formats need Qt's fonts.
    std::optional<FigureApplication> application;
    if (format != FigureFormat::Tikz)
        application.emplace();
    const Figure figure = BuildFigure(answer, request.solution);
    // QSaveFile writes beside the target and renames only on commit; a failure anywhere
    // before that removes the temporary file and leaves the target as it was.
    QSaveFile file(QString::fromStdString(path));
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        switch (format) {
        case FigureFormat::Svg:
            written = PaintSvg(figure, file);
            break;
        case FigureFormat::Pdf:
            written = PaintPdf(answer, request, file);
            break;
        case FigureFormat::Png:
            written = PaintPng(figure, request.dpi, file);
            break;
        case FigureFormat::Tikz:
            written = WriteTikz(figure, file);
            break;
        }
    }
    if (!written || !file.commit())
        return "Súbor „" + path + "“ sa nepodarilo zapísať.";
    return std::nullopt;
}

} // namespace plandor::figure
