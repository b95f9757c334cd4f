#include "figure/PdfPages.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace plandor::figure {

namespace {

constexpr double kMmPerInch = 25.4;
// Fine enough for print; the PDF's lines and text are vectors anyway.
constexpr int kPdfDpi = 1200;

} // namespace

std::optional<QByteArray> PaintA4Pdf(const QString& title, QPageLayout::Orientation orientation,
                                     const PaintPages& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        paint(painter, writer, kPdfDpi / kMmPerInch);
        if (!painter.end())
            return std::nullopt;
    }
    return buffer.data();
}

} // namespace plandor::figure
