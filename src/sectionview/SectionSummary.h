#pragma once

#include "figure/WriteFigure.h"
#include "render/Overlay.h"
#include "section/Section.h"

#include <QString>

#include <array>
#include <cstdint>

namespace plandor {

// What the window's fields say about the section: the three points and the cube's size.
struct SectionInput {
    std::array<section::IntegerPoint, 3> points;
    std::int32_t cubeSize = 4;
};

// The lines of the section panel. A polygon or a face gets its shape's name, the number of its
// vertices and its area; any other section gets only the sentence saying what it is, in
// `shape`, with the other two empty.
struct SectionSummary {
    QString shape;
    QString vertices; // "Vrcholy: 6"
    QString area;     // "Obsah: 12√3 ≈ 20,7846"; a whole number without the approximation
};

SectionSummary Summarize(const section::Section& section);

// The section's outline, its vertices as dots and the cube's vertices named beside their
// corners, outside the cube; nothing for a section that is no polygon.
Overlay SectionOverlay(const section::Section& section, std::int32_t cubeSize);

// Where a figure goes and in which format, from the path the save dialog gives: the format
// comes from the extension (.svg, .pdf, .png, .tex, in any case); a name without one gets
// ".pdf". Any other extension is refused with a Slovak message and no path.
struct FigureTarget {
    QString path;
    figure::FigureFormat format = figure::FigureFormat::Pdf;
    QString error;
};

FigureTarget ChooseFigureTarget(const QString& path);

} // namespace plandor
