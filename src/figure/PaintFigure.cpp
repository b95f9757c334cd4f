#include "figure/PaintFigure.h"

#include "figuremodel/FigureStyle.h"
#include "figuremodel/SolutionText.h"

#include <QFont>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace plandor::figure {

namespace {

// Everything is drawn in tenths of a millimetre: fine enough for whole-number font sizes.
constexpr double kUnitsPerMm = 10;

// Sets the painter to tenths of a millimetre for its lifetime and restores it after.
class MillimetreScale {
public:
    MillimetreScale(QPainter& painter, double devicePerMm) : painter_(painter) {
        painter_.save();
        painter_.scale(devicePerMm / kUnitsPerMm, devicePerMm / kUnitsPerMm);
    }
    ~MillimetreScale() { painter_.restore(); }
    MillimetreScale(const MillimetreScale&) = delete;
    MillimetreScale& operator=(const MillimetreScale&) = delete;

private:
    QPainter& painter_;
};

QColor Colour(const Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

QFont Font(double sizeMm, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(sizeMm * kUnitsPerMm)));
    font.setBold(bold);
    return font;
}

QPen LinePen(const FigureSegment& segment) {
    const LineLook look = LookOf(segment);
    QPen pen(Colour(look.colour), look.widthMm * kUnitsPerMm, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    if (look.dashMm > 0) {
        // Qt measures dashes in line widths; these keep their length in millimetres.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({look.dashMm / look.widthMm, look.gapMm / look.widthMm});
    }
    return pen;
}

} // namespace

void PaintFigure(QPainter& painter, const Figure& figure, const QPointF& cornerMm,
                 double devicePerMm) {
    const MillimetreScale scale(painter, devicePerMm);
    painter.setRenderHint(QPainter::Antialiasing);
    // The figure's y goes up, the painter's down.
    const auto at = [&](const FigurePoint& point) {
        return QPointF((cornerMm.x() + point.x) * kUnitsPerMm,
                       (cornerMm.y() + figure.sizeMm - point.y) * kUnitsPerMm);
    };

    painter.setPen(Qt::NoPen);
    QColor fill = Colour(kFillColour);
    fill.setAlphaF(static_cast<float>(kFillOpacity));
    painter.setBrush(fill);
    for (const std::vector<FigurePoint>& corners : figure.fills) {
        QPolygonF polygon;
        for (const FigurePoint& corner : corners)
            polygon << at(corner);
        painter.drawPolygon(polygon);
    }

    painter.setBrush(Qt::NoBrush);
    for (const FigureSegment* segment : LinesInDrawingOrder(figure)) {
        painter.setPen(LinePen(*segment));
        painter.drawLine(at(segment->from), at(segment->to));
    }

    painter.setPen(QPen(Qt::black, kEdgeWidthMm * kUnitsPerMm, Qt::SolidLine, Qt::FlatCap));
    for (const FigureArrow& arrow : figure.arrows)
        painter.drawLine(at(arrow.tail), at(arrow.tip));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const FigureArrow& arrow : figure.arrows)
        painter.drawPolygon(QPolygonF({at(arrow.head[0]), at(arrow.head[1]), at(arrow.head[2])}));

    for (const FigureMark* mark : MarksInDrawingOrder(figure)) {
        const MarkLook look = LookOf(*mark);
        painter.setBrush(Colour(look.colour));
        painter.drawEllipse(at(mark->at), look.radiusMm * kUnitsPerMm, look.radiusMm * kUnitsPerMm);
    }

    // The model placed each text for this font's widths; its baseline starts at `origin`.
    QFont font = Font(kLabelSizeMm);
    font.setKerning(false); // the model's widths have none
    painter.setFont(font);
    for (const std::vector<FigureLabel>* texts : {&figure.labels, &figure.notes}) {
        for (const FigureLabel& label : *texts) {
            painter.setPen(Colour(TextColour(label)));
            painter.drawText(at(label.origin), QString::fromStdString(label.text));
        }
    }
}

void PaintWorksheet(QPainter& painter, const answer::Answer& answer, const FigureRequest& request,
                    double devicePerMm) {
    constexpr double kPageWidthMm = 210, kPageHeightMm = 297, kMarginMm = 20;
    constexpr double kLargestFigureMm = 120, kSmallestFigureMm = 50, kBelowFigureMm = 4;
    struct Paragraph {
        std::string text;
        double sizeMm;
        bool bold;
    };
    std::vector<Paragraph> task{{"Rez kocky", 6, true}};
    for (std::string& line : TaskLines(answer.problem))
        task.push_back({std::move(line), 4, false});
    std::vector<Paragraph> solution;
    if (request.solution) {
        solution.push_back({"Riešenie", 5, true});
        for (std::string& line : SolutionLines(answer))
            solution.push_back({std::move(line), 4, false});
    }

    double top = kMarginMm;
    // Lays out a paragraph at `top`, wrapped to the page's width, drawn or only measured; gives
    // the height it takes with the space below it.
    const auto lay = [&](const Paragraph& paragraph, bool draw) {
        const MillimetreScale scale(painter, devicePerMm);
        painter.setPen(Qt::black);
        painter.setFont(Font(paragraph.sizeMm, paragraph.bold));
        const QRectF room(kMarginMm * kUnitsPerMm, top * kUnitsPerMm,
                          (kPageWidthMm - 2 * kMarginMm) * kUnitsPerMm, 1e6);
        // Coordinates stay on one line, unless they are longer than a line.
        const QString text = QString::fromStdString(paragraph.text)
                                 .replace(QStringLiteral("; "), QStringLiteral(";\u00a0"));
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (draw)
            painter.drawText(room, text, wrap);
        return painter.boundingRect(room, text, wrap).height() / kUnitsPerMm + paragraph.sizeMm / 2;
    };
    // The figure gives way when coordinates of many digits make the text long.
    double textMm = 0;
    for (const std::vector<Paragraph>* part : {&task, &solution}) {
        for (const Paragraph& paragraph : *part)
            textMm += lay(paragraph, false);
    }
    const double figureMm = std::clamp(kPageHeightMm - 2 * kMarginMm - textMm - kBelowFigureMm,
                                       kSmallestFigureMm, kLargestFigureMm);

    for (const Paragraph& paragraph : task)
        top += lay(paragraph, true);
    PaintFigure(painter, BuildFigure(answer, request.solution, figureMm),
                QPointF((kPageWidthMm - figureMm) / 2, top), devicePerMm);
    top += figureMm + kBelowFigureMm;
    for (const Paragraph& paragraph : solution)
        top += lay(paragraph, true);
}

} // namespace plandor::figure
