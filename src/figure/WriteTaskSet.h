#pragma once

#include "figuremodel/FigureRequest.h"
#include "figuremodel/SetDocument.h"
#include "taskset/TaskSet.h"

#include <optional>
#include <string>

namespace plandor::figure {

// Writes the class set's tasks and key, or what of them the layout asks for, to `path` as
// WriteFileBytes does: a PDF for FigureFormat::Pdf, a LaTeX document for FigureFormat::Tikz. The
// PDF needs Qt's fonts as WriteFigure does, and starts Qt when nothing else has. Returns nothing on
// success, otherwise a Slovak message naming the file and saying why.
[[nodiscard]] std::optional<std::string> WriteTaskSet(const taskset::TaskSet& set,
                                                      FigureFormat format, const std::string& path,
                                                      const SetLayout& layout = {});

} // namespace plandor::figure
