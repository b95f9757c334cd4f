#pragma once

#include "answer/Answer.h"

#include <QFont>
#include <QPainter>
#include <QPointF>

#include <string>
#include <vector>

namespace plandor::figure {

// Everything is drawn in tenths of a millimetre: fine enough for whole-number font sizes.
inline constexpr double kUnitsPerMm = 10;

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

// The pages' font, DejaVu Sans, `sizeMm` high in a MillimetreScale.
QFont Font(double sizeMm, bool bold = false);

struct Paragraph {
    std::string text;
    double sizeMm;
    bool bold = false;
    double spaceBelow = 0.5; // in the font's size
};

// Lays out a paragraph with its top left corner at `cornerMm`, wrapped to `widthMm`, drawn or
// only measured; gives the height it takes with the space below it.
double Lay(QPainter& painter, const Paragraph& paragraph, const QPointF& cornerMm, double widthMm,
           double devicePerMm, bool draw);

// The height the paragraphs take one under another.
double Height(QPainter& painter, const std::vector<Paragraph>& paragraphs, double widthMm,
              double devicePerMm);

// Draws the paragraphs one under another from `cornerMm` and gives the height they took.
double LayAll(QPainter& painter, const std::vector<Paragraph>& paragraphs, const QPointF& cornerMm,
              double widthMm, double devicePerMm);

// The construction's heading and lines, `sizeMm` high: the steps and the section they give, or
// why there are none; nothing for an answer without a construction.
std::vector<Paragraph> ConstructionParagraphs(const answer::Answer& answer, double sizeMm);

} // namespace plandor::figure
