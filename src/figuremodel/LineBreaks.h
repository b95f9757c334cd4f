#pragma once

#include <string>
#include <string_view>

namespace plandor::figure {

// The text with its mathematical parts bound into single words for a line breaker that keeps
// to Unicode's rules: every space beside a sign (":", "=", "+", "−", "·", "≈") and inside
// coordinates "[−2; 6; −2]" becomes a no-break space, so that a ratio "|AK| : |KB| = 1 : 2",
// a point "A + 3/2 · (E − A)" and a length "|DK| = 3/2 · |DH|" each stay on one line; a length's
// bars hold to their letters. No-break spaces, with a word joiner before each where a bar
// would let a line end.
std::string KeptTogether(std::string_view text);

} // namespace plandor::figure
