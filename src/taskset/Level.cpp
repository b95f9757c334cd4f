#include "taskset/Level.h"

#include <algorithm>
#include <variant>

namespace plandor::taskset {

std::optional<Level> LevelOf(const construction::Construction& construction) {
    const auto* built = std::get_if<construction::Constructed>(&construction);
    if (built == nullptr || built->steps.empty())
        return std::nullopt;
    if (!built->auxiliaryPlanes.empty())
        return Level::Advanced;
    const auto auxiliaryPoints = std::ranges::count_if(built->steps, [](const auto& step) {
        const auto* meet = std::get_if<construction::Meet>(&step);
        return meet != nullptr && !meet->sectionVertex;
    });
    if (auxiliaryPoints >= 3)
        return Level::Advanced;
    return auxiliaryPoints == 0 ? Level::Basic : Level::Auxiliary;
}

} // namespace plandor::taskset
