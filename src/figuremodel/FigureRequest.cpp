#include "figuremodel/FigureRequest.h"

namespace plandor::figure {

std::optional<std::string> DpiError(int dpi) {
    if (dpi >= kMinDpi && dpi <= kMaxDpi)
        return std::nullopt;
    return "Rozlíšenie " + std::to_string(dpi) + " dpi je mimo rozsahu od " +
           std::to_string(kMinDpi) + " do " + std::to_string(kMaxDpi) + " dpi.";
}

} // namespace plandor::figure
