#pragma once

#include "answer/Answer.h"
#include "figuremodel/FigureRequest.h"

#include <optional>
#include <string>

namespace plandor::figure {

// Writes the answer's figure, or its LaTeX worksheet, to `path` (the file system's own bytes) as
// WriteFileBytes does: whole or not at all, a special file written to and never replaced.
// Painted formats need Qt's fonts: without a FigureApplication or another application object,
// one is started for this figure alone.
// Returns nothing on success, otherwise a Slovak message naming the file and saying why.
[[nodiscard]] std::optional<std::string> WriteFigure(const answer::Answer& answer,
                                                     const FigureRequest& request,
                                                     FigureFormat format, const std::string& path);

} // namespace plandor::figure
