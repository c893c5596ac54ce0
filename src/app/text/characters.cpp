#include "app/text/characters.h"

#include <algorithm>

namespace app {

std::vector<size_t> bracketPartners(std::u32string_view text) {
    // Brackets nested deeper than this pair with nothing, as the algorithm has it.
    constexpr size_t deepestNesting = 63;
    std::vector<size_t> partners(text.size(), std::u32string_view::npos);
    std::vector<size_t> opened;
    for (size_t at = 0; at < text.size(); ++at) {
        if (isOpeningBracket(text[at])) {
            if (opened.size() == deepestNesting) break;
            opened.push_back(at);
        } else if (isClosingBracket(text[at])) {
            const auto pair = std::ranges::find(opened.rbegin(), opened.rend(), openingOf(text[at]),
                                                [text](size_t from) { return text[from]; });
            if (pair == opened.rend()) continue;
            partners[*pair] = at;
            partners[at] = *pair;
            opened.erase(std::prev(pair.base()), opened.end());
        }
    }
    return partners;
}

std::u32string withMarksAsTheirLetters(std::u32string_view text) {
    std::u32string bases(text);
    for (size_t at = 1; at < bases.size(); ++at) {
        if (isMark(bases[at]) && (isLetterOrDigit(bases[at - 1]) || isRightToLeftLetter(bases[at - 1])))
            bases[at] = bases[at - 1];
    }
    return bases;
}

}  // namespace app
