/*
 * Finds a part's offset by comparing addresses, using std::less_equal because the built-in
 * operators give no guaranteed order for pointers into unrelated texts.
 */
#include "task/ReadError.h"

#include <functional>

namespace plandor::task {

std::optional<Span> SpanIn(std::string_view text, std::string_view part) {
    const std::less_equal<const char*> atMost;
    if (part.empty() || !atMost(text.data(), part.data()) ||
        !atMost(part.data() + part.size(), text.data() + text.size()))
        return std::nullopt;
    return Span{static_cast<std::size_t>(part.data() - text.data()), part.size()};
}

} // namespace plandor::task
