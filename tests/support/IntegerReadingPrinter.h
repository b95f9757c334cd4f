#pragma once

#include "number/ParseInteger.h"

#include <ostream>

namespace plandor {

// How GoogleTest shows a reading in a failure: the number or the reason, not bytes.
inline void PrintTo(const IntegerReading& reading, std::ostream* os) {
    if (const auto value = reading.Value())
        *os << *value;
    else
        *os << (reading.Error() == IntegerError::OutOfRange ? "OutOfRange" : "NotANumber");
}

} // namespace plandor
