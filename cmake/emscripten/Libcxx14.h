// The parts of the C++20 library the core uses that emscripten 3.1.6's libc++ (LLVM 14) lacks:
// the std::ranges algorithms (it has ranges' access and concepts, none of their algorithms yet)
// and to_chars of a double. Included before every source of the browser's build only, so the
// sources read as they do for the desktop. Each forwards to the classic algorithm with the
// projection applied.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std::ranges {

namespace plandor_compat {

template <typename Projection, typename Predicate>
auto Projected(Projection& projection, Predicate& predicate) {
    return [&](auto&& value) {
        return std::invoke(predicate,
                           std::invoke(projection, std::forward<decltype(value)>(value)));
    };
}

} // namespace plandor_compat

template <typename Iterator, typename Sentinel, typename T, typename Projection = std::identity>
requires(!std::ranges::range<Iterator>) Iterator
    find(Iterator first, Sentinel last, const T& value, Projection projection = {}) {
    for (; first != last; ++first) {
        if (std::invoke(projection, *first) == value)
            return first;
    }
    return first;
}

template <typename Range, typename T, typename Projection = std::identity>
requires std::ranges::range<Range>
auto find(Range&& range, const T& value, Projection projection = {}) {
    return std::ranges::find(std::ranges::begin(range), std::ranges::end(range), value, projection);
}

template <typename Range, typename Predicate, typename Projection = std::identity>
auto find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if(std::ranges::begin(range), std::ranges::end(range),
                        plandor_compat::Projected(projection, predicate));
}

template <typename Range, typename Predicate, typename Projection = std::identity>
auto count_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::count_if(std::ranges::begin(range), std::ranges::end(range),
                         plandor_compat::Projected(projection, predicate));
}

template <typename Range, typename Predicate, typename Projection = std::identity>
bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::any_of(std::ranges::begin(range), std::ranges::end(range),
                       plandor_compat::Projected(projection, predicate));
}

template <typename Range, typename Predicate, typename Projection = std::identity>
bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::all_of(std::ranges::begin(range), std::ranges::end(range),
                       plandor_compat::Projected(projection, predicate));
}

template <typename Range, typename Predicate, typename Projection = std::identity>
bool none_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::none_of(std::ranges::begin(range), std::ranges::end(range),
                        plandor_compat::Projected(projection, predicate));
}

template <typename Range, typename T> auto fill(Range&& range, const T& value) {
    std::fill(std::ranges::begin(range), std::ranges::end(range), value);
    return std::ranges::end(range);
}

template <typename Range, typename Compare = std::less<>>
auto sort(Range&& range, Compare compare = {}) {
    std::sort(std::ranges::begin(range), std::ranges::end(range), compare);
    return std::ranges::end(range);
}

template <typename Range, typename Compare = std::less<>>
auto stable_sort(Range&& range, Compare compare = {}) {
    std::stable_sort(std::ranges::begin(range), std::ranges::end(range), compare);
    return std::ranges::end(range);
}

template <typename T> struct min_max_result {
    T min;
    T max;
};

template <typename Range, typename Compare = std::less<>>
auto minmax(const Range& range, Compare compare = {}) {
    const auto [low, high] =
        std::minmax_element(std::ranges::begin(range), std::ranges::end(range), compare);
    using Value = std::ranges::range_value_t<Range>;
    return min_max_result<Value>{*low, *high};
}

template <typename Range, typename T, typename Compare = std::less<>,
          typename Projection = std::identity>
auto lower_bound(Range&& range, const T& value, Compare compare = {}, Projection projection = {}) {
    return std::lower_bound(std::ranges::begin(range), std::ranges::end(range), value,
                            [&](const auto& element, const T& wanted) {
                                return std::invoke(compare, std::invoke(projection, element),
                                                   wanted);
                            });
}

} // namespace std::ranges

namespace std {

// Fixed notation with `precision` decimals, as printf's "%.*f" writes it: both round the
// double's exact value, and the browser's C library knows no locale but "C", so its point is
// always '.'.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    if (format != chars_format::fixed || last - first <= 0)
        return {last, errc::value_too_large};
    const int written =
        std::snprintf(first, static_cast<size_t>(last - first), "%.*f", precision, value);
    if (written < 0 || written >= last - first)
        return {last, errc::value_too_large};
    return {first + written, errc{}};
}

} // namespace std

#endif
