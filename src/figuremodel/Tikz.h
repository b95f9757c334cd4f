#pragma once

#include "answer/Answer.h"
#include "figuremodel/Figure.h"
#include "figuremodel/FigureRequest.h"
#include "figuremodel/SetDocument.h"
#include "taskset/TaskSet.h"

#include <string>
#include <string_view>

namespace plandor::figure {

// The figure as a TikZ picture of 10 cm × 10 cm alone, for a teacher's own document to take with
// \input; a comment at its top names the packages and TikZ libraries the document needs. Its
// colours and line styles are defined inside the picture, so it brings all else with it.
std::string TikzPicture(const Figure& figure);

// The worksheet as a LaTeX document for pdflatex: the task, the figure and, when asked for, the
// solution, on A4 paper. It needs only the base packages and TikZ.
std::string LatexWorksheet(const answer::Answer& answer, const Figure& figure,
                           const FigureRequest& request);

// A class set as one LaTeX document for pdflatex: every group's tasks, four to an A4 page with
// their figures and the line for the pupil's name, then the key, each task's answer kept whole;
// of them what the layout asks for.
std::string LatexTaskSet(const taskset::TaskSet& set, const SetLayout& layout = {});

// UTF-8 text as LaTeX writes it: its special characters escaped and the mathematical signs of
// the answers (√, ≈, −, ≡ …) set in maths, so that it compiles in any document.
std::string LatexText(std::string_view text);

} // namespace plandor::figure
