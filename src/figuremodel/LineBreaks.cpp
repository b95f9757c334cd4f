#include "figuremodel/LineBreaks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace plandor::figure {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";
// Unicode lets a line end after a bar "|" even before a no-break space; a word joiner does not.
constexpr std::string_view kWordJoiner = "\u2060";

bool IsSign(std::string_view word) {
    static constexpr std::array<std::string_view, 6> signs{":", "=", "+", "−", "·", "≈"};
    return std::ranges::find(signs, word) != signs.end();
}

} // namespace

std::string KeptTogether(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0;;) {
        const std::size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space - start));
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    std::string kept;
    int brackets = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (i > 0) {
            const bool bound = brackets > 0 || IsSign(word) || IsSign(words[i - 1]);
            if (bound)
                kept.append(kWordJoiner).append(kNoBreakSpace);
            else
                kept += ' ';
        }
        for (std::size_t c = 0; c < word.size(); ++c) {
            kept += word[c];
            brackets += word[c] == '[' ? 1 : word[c] == ']' ? -1 : 0;
            // An opening bar holds to the letter after it.
            if (word[c] == '|' && c + 1 < word.size() &&
                std::isalnum(static_cast<unsigned char>(word[c + 1])) != 0)
                kept.append(kWordJoiner);
        }
    }
    return kept;
}

} // namespace plandor::figure
