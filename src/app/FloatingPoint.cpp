#include "app/FloatingPoint.h"

#include <cfenv>

namespace plandor {

void MaskFloatingPointExceptions() {
    fedisableexcept(FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace plandor
