#include "section/Section.h"

namespace plandor::section {

Section ComputeSection(const std::array<IntegerPoint, 3>&, std::int32_t) {
    return {};
}

} // namespace plandor::section
