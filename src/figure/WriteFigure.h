#pragma once

#include "answer/Answer.h"
#include "figuremodel/FigureRequest.h"

#include <optional>
#include <string>

namespace plandor::figure {

// Writes the answer's figure to a temporary file beside `path` and renames it over `path`;
// nothing half-written is left. Painted formats need Qt's fonts: without a FigureApplication
// or another application object, one is started for this figure alone.
// Returns nothing on success, otherwise a Slovak message naming the file.
[[nodiscard]] std::optional<std::string> WriteFigure(const answer::Answer& answer,
                                                     const FigureRequest& request,
                                                     FigureFormat format, const std::string& path);

} // namespace plandor::figure
