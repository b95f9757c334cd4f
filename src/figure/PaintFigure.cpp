#include "figure/PaintFigure.h"

#include "answer/ConstructionText.h"
#include "figure/PaintText.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/SolutionText.h"
#include "words/Words.h"

#include <algorithm>

namespace plandor::figure {

namespace {

QColor Colour(const Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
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

void PaintWorksheet(QPainter& painter, QPagedPaintDevice& pages, const answer::Answer& answer,
                    const FigureRequest& request, double devicePerMm) {
    constexpr double kPageWidthMm = 210, kPageHeightMm = 297, kMarginMm = 20;
    constexpr double kLargestFigureMm = 120, kSmallestFigureMm = 50, kBelowFigureMm = 4;
    // The least figure that a construction kept on its page leaves: 7 cm, room enough to
    // construct in, the LaTeX worksheet's being 10 cm.
    constexpr double kSmallestBesideConstructionMm = 70;
    constexpr double kWidthMm = kPageWidthMm - 2 * kMarginMm;
    std::vector<Paragraph> task{{words::Slovak().Title(answer.problem.solid->kind), 6, true}};
    for (std::string& line : TaskLines(answer.problem))
        task.push_back({std::move(line), 4});
    std::vector<Paragraph> solution;
    if (request.solution) {
        solution.push_back({"Riešenie", 5, true});
        for (std::string& line : SolutionLines(answer))
            solution.push_back({std::move(line), 4});
    }
    const std::vector<Paragraph> construction =
        request.solution ? ConstructionParagraphs(answer, 4) : std::vector<Paragraph>{};
    // The construction stays on the figure's page when the figure, made smaller, keeps enough
    // room to be drawn in; otherwise the figure takes the page and the construction goes on to
    // the next, broken between its steps. The figure gives way, too, when coordinates of many
    // digits make the text long.
    const double room = kPageHeightMm - 2 * kMarginMm - kBelowFigureMm -
                        Height(painter, task, kWidthMm, devicePerMm) -
                        Height(painter, solution, kWidthMm, devicePerMm);
    const double besideConstruction = room - Height(painter, construction, kWidthMm, devicePerMm);
    const double figureMm =
        std::clamp(besideConstruction >= kSmallestBesideConstructionMm ? besideConstruction : room,
                   kSmallestFigureMm, kLargestFigureMm);
    solution.insert(solution.end(), construction.begin(), construction.end());

    double top = kMarginMm;
    for (const Paragraph& paragraph : task)
        top += Lay(painter, paragraph, {kMarginMm, top}, kWidthMm, devicePerMm, true);
    PaintFigure(painter, BuildFigure(answer, request.solution, figureMm),
                QPointF((kPageWidthMm - figureMm) / 2, top), devicePerMm);
    top += figureMm + kBelowFigureMm;
    for (std::size_t i = 0; i < solution.size(); ++i) {
        // A paragraph that does not fit goes on to a new page, a heading with the line after it.
        double needed = Lay(painter, solution[i], {}, kWidthMm, devicePerMm, false);
        if (solution[i].bold && i + 1 < solution.size())
            needed += Lay(painter, solution[i + 1], {}, kWidthMm, devicePerMm, false);
        if (top + needed > kPageHeightMm - kMarginMm && top > kMarginMm && pages.newPage())
            top = kMarginMm;
        top += Lay(painter, solution[i], {kMarginMm, top}, kWidthMm, devicePerMm, true);
    }
}

void PaintSteps(QPainter& painter, QPagedPaintDevice& pages, const answer::Answer& answer,
                double devicePerMm) {
    // A4 across, for a projector: the figure enlarged, and its texts big enough to read from
    // the back of a classroom, a step's words 20 pt (7.06 mm) high at least.
    constexpr double kPageWidthMm = 297, kPageHeightMm = 210, kMarginMm = 12;
    constexpr double kTitleMm = 8.5, kStepMm = 7.1, kGapMm = 4;
    constexpr double kWidthMm = kPageWidthMm - 2 * kMarginMm;
    const auto title = [&](const std::string& text) {
        return kMarginMm + Lay(painter, {text, kTitleMm, true}, {kMarginMm, kMarginMm}, kWidthMm,
                               devicePerMm, true);
    };
    // The figure, as large as the room left above the text allows, centred across the page.
    const auto figure = [&](const Figure& shown, double top, double sizeMm, double left) {
        const double magnified = sizeMm / shown.sizeMm;
        PaintFigure(painter, shown, QPointF(left, top) / magnified, devicePerMm * magnified);
    };
    // The task first, as the class sees it before the first step; then each step's words, or
    // what the construction says instead of steps.
    std::vector<std::vector<Paragraph>> words(1);
    for (std::string& line : TaskLines(answer.problem))
        words.front().push_back({std::move(line), kStepMm});
    const std::vector<std::string> steps = answer::ConstructionStepLines(answer);
    for (const std::string& step : steps)
        words.push_back({{step, kStepMm}});
    if (steps.empty())
        words.push_back({{answer::ConstructionConclusion(answer), kStepMm}});
    // One size and place for the figure on every page, so that the cube stays where it is
    // from the task to the last step: the room left by the longest words.
    double wordsMm = 0;
    for (const std::vector<Paragraph>& below : words)
        wordsMm = std::max(wordsMm, Height(painter, below, kWidthMm, devicePerMm));
    const auto page = [&](const std::string& heading, const Figure& shown,
                          const std::vector<Paragraph>& below) {
        const double top = title(heading);
        const double sizeMm = kPageHeightMm - kMarginMm - top - wordsMm - kGapMm;
        figure(shown, top, sizeMm, (kPageWidthMm - sizeMm) / 2);
        LayAll(painter, below, {kMarginMm, top + sizeMm + kGapMm}, kWidthMm, devicePerMm);
    };

    const StepScene scene = BuildScene(answer); // every page's figure draws from it
    page("Zadanie", BuildStepFigure(answer, scene, 0), words.front());
    if (!pages.newPage())
        return;
    if (steps.empty()) {
        page(words::Slovak().ConstructionHeading(), BuildFigure(answer, scene, true), words.back());
        return;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        page("Krok " + std::to_string(i + 1) + " z " + std::to_string(steps.size()),
             BuildStepFigure(answer, scene, i + 1), words[i + 1]);
        if (!pages.newPage())
            return;
    }
    // The whole construction: the figure on the left, every step beside it, in the largest
    // letters that fit.
    const double top = title("Celá konštrukcia");
    const double figureMm = std::min(kPageHeightMm - kMarginMm - top, 140.0);
    figure(BuildFigure(answer, scene, true), top, figureMm, kMarginMm);
    const double left = kMarginMm + figureMm + kGapMm;
    const double widthMm = kPageWidthMm - kMarginMm - left;
    std::vector<Paragraph> lines;
    for (double sizeMm = kStepMm; sizeMm >= 2.5; sizeMm -= 0.25) {
        lines.clear();
        for (const std::string& line : answer::ConstructionLines(answer))
            lines.push_back({line, sizeMm});
        if (top + Height(painter, lines, widthMm, devicePerMm) <= kPageHeightMm - kMarginMm)
            break;
    }
    double y = top;
    for (const Paragraph& paragraph : lines)
        y += Lay(painter, paragraph, {left, y}, widthMm, devicePerMm, true);
}

} // namespace plandor::figure
