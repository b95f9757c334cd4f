#include "figure/PaintText.h"

#include "answer/ConstructionText.h"
#include "figuremodel/LineBreaks.h"
#include "words/Words.h"

#include <QTextOption>

#include <cmath>

namespace plandor::figure {

QFont Font(double sizeMm, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(sizeMm * kUnitsPerMm)));
    font.setBold(bold);
    return font;
}

double Lay(QPainter& painter, const Paragraph& paragraph, const QPointF& cornerMm, double widthMm,
           double devicePerMm, bool draw) {
    const MillimetreScale scale(painter, devicePerMm);
    painter.setPen(Qt::black);
    painter.setFont(Font(paragraph.sizeMm, paragraph.bold));
    const QRectF room(cornerMm * kUnitsPerMm, QSizeF(widthMm * kUnitsPerMm, 1e6));
    const QString text = QString::fromStdString(KeptTogether(paragraph.text));
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (draw)
        painter.drawText(room, text, wrap);
    return painter.boundingRect(room, text, wrap).height() / kUnitsPerMm +
           paragraph.sizeMm * paragraph.spaceBelow;
}

double Height(QPainter& painter, const std::vector<Paragraph>& paragraphs, double widthMm,
              double devicePerMm) {
    double height = 0;
    for (const Paragraph& paragraph : paragraphs)
        height += Lay(painter, paragraph, {}, widthMm, devicePerMm, false);
    return height;
}

double LayAll(QPainter& painter, const std::vector<Paragraph>& paragraphs, const QPointF& cornerMm,
              double widthMm, double devicePerMm) {
    double height = 0;
    for (const Paragraph& paragraph : paragraphs)
        height +=
            Lay(painter, paragraph, cornerMm + QPointF(0, height), widthMm, devicePerMm, true);
    return height;
}

std::vector<Paragraph> ConstructionParagraphs(const answer::Answer& answer, double sizeMm) {
    std::vector<Paragraph> paragraphs;
    const std::vector<std::string> lines = answer::ConstructionLines(answer);
    if (lines.empty())
        return paragraphs;
    paragraphs.push_back({words::Slovak().ConstructionHeading(), sizeMm, true});
    for (const std::string& line : lines)
        paragraphs.push_back({line, sizeMm});
    return paragraphs;
}

} // namespace plandor::figure
