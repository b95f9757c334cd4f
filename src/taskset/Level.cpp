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
    // The shortest construction decides: how many auxiliary points it takes does not.
    const bool auxiliaryPoint = std::ranges::any_of(built->steps, [](const auto& step) {
        const auto* meet = std::get_if<construction::Meet>(&step);
        return meet != nullptr && !meet->sectionVertex;
    });
    return auxiliaryPoint ? Level::Auxiliary : Level::Basic;
}

} // namespace plandor::taskset
