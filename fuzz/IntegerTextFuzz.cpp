// libFuzzer target: the field's text-to-number rule must agree with the reference reading.
#include "FuzzInput.h"
#include "ReferenceIntegerText.h"
#include "number/ParseInteger.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = plandor::fuzz::TextFromBytes(data, size);
    if (plandor::ParseInteger(text).Value() != plandor::reference::ParseInteger(text))
        std::abort();
    return 0;
}
