#pragma once

#include "answer/Answer.h"
#include "figuremodel/FigureRequest.h"
#include "figuremodel/StepScene.h"
#include "render/Overlay.h"
#include "render/Worksheet.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <limits>

namespace plandor {

// The lines of the section panel. A polygon gets its shape's name, a face its name and shape
// ("stena ABFE, štvorec"), both with the number of vertices and the area; any other section
// gets only the sentence saying what it is, in `shape`, with the other two empty.
struct SectionSummary {
    QString shape;
    QString vertices; // "Vrcholy: 6"
    QString area;     // "Obsah: 12√3 ≈ 20,7846", as the command writes the area
};

SectionSummary Summarize(const answer::Answer& answer);

// The solid's vertices named beside their corners, outside it, whenever there is a solid to
// name; the section's vertices as dots, and its outline when it has two or more, with the
// sides the solid hides in the worksheet's view marked.
Overlay SectionOverlay(const answer::Answer& answer);
Overlay SectionOverlay(const figure::StepScene& scene);

// The marks of the answer's construction up to step `shown` (1 for the first): its lines, the
// edges' lines continued to its auxiliary points, those points named, the given points named
// and each side of the section from the step that makes it, with what step `shown` adds in the
// highlight colour; 0 shows only the given points' names. Past the last step it is the whole
// construction over SectionOverlay's outline, nothing highlighted. An answer without steps
// gets SectionOverlay.
Overlay ConstructionOverlay(const answer::Answer& answer, std::size_t shown);
Overlay ConstructionOverlay(const figure::StepScene& scene, std::size_t shown);

// What the board draws over its view at step `shown` of a task: the construction up to it as
// ConstructionOverlay draws it, and with `result` the section whole, its outline over the
// construction. An answer without steps gets, without `result`, only the corners' and, where
// there is a section, the given points' names, nothing of the section; with it, SectionOverlay's
// outline with every point named, the given points and the section's vertices. A given point
// on an edge's line beyond the edge has the line dotted out to it at every step.
Overlay BoardOverlay(const answer::Answer& answer, std::size_t shown, bool result);
// The same from the answer's scene, built once per answer.
Overlay BoardOverlay(const figure::StepScene& scene, std::size_t shown, bool result);

// The colours of the worksheet's figure, for the marks over the worksheet's view.
OverlayColours WorksheetColours();

// Whether the answer's construction up to step `shown`, as ConstructionOverlay counts them, has
// made every side of the section; an answer without steps has its section whole.
bool SectionComplete(const answer::Answer& answer, std::size_t shown);
bool SectionComplete(const figure::StepScene& scene, std::size_t shown);

// The solid's edges, hidden where both faces at them turn away from the worksheet's viewer, the
// section's fill and the given points, for the view to draw as the worksheet does, framed to
// hold every point of the whole construction, so that the picture stands still from step to
// step. The section is filled once the construction up to step `shown` is complete, so an early
// step does not give the answer away, or whenever `result` is asked for; an answer whose
// construction has no steps only then.
WorksheetPicture SectionPicture(const answer::Answer& answer,
                                std::size_t shown = std::numeric_limits<std::size_t>::max(),
                                bool result = false);
WorksheetPicture SectionPicture(const answer::Answer& answer, const figure::StepScene& scene,
                                std::size_t shown, bool result);

// The save dialog's file types, one name filter each: "Obrázok SVG (*.svg)".
QStringList FigureNameFilters();

// The extension, without its dot, of the type a name filter stands for; "pdf" for any other.
QString FigureSuffix(const QString& nameFilter);

// Where a figure goes and in which format, from the path and the name filter the save dialog
// gives: the format comes from the extension (.svg, .pdf, .png, .tex, in any case); a name
// without one gets the extension of the type chosen. Any other extension is refused with a
// Slovak message and no path.
struct FigureTarget {
    QString path;
    figure::FigureFormat format = figure::FigureFormat::Pdf;
    QString error;
};

FigureTarget ChooseFigureTarget(const QString& path, const QString& nameFilter);

} // namespace plandor
