// libFuzzer target: the text-to-number rule must agree with the reference reading, number or
// reason, on a field's text and on a command line's bytes.
#include "FuzzInput.h"
#include "ReferenceIntegerText.h"
#include "number/ParseInteger.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = plandor::fuzz::TextFromBytes(data, size);
    if (plandor::ParseInteger(text) != plandor::reference::ParseInteger(text))
        std::abort();
    const std::string bytes(data, data + size);
    if (plandor::ParseInteger(bytes) != plandor::reference::ParseInteger(bytes))
        std::abort();
    return 0;
}
