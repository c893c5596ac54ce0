#include "app/text/hebrew.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/text/characters.h"

namespace app {
namespace {

bool isAmong(char32_t c, std::u32string_view characters) {
    return characters.find(c) != characters.npos;
}

/// The text as its letters read, with where each bracket's partner stands.
struct Reading {
    std::u32string_view text;  ///< with marks as their letters
    std::vector<size_t> partners;

    bool isPaired(size_t at) const { return partners[at] != std::u32string_view::npos; }
    /// Whether the pair that a closing bracket ends holds a letter or a digit.
    bool closesWords(size_t at) const {
        return isPaired(at) &&
               std::ranges::any_of(text.substr(partners[at], at - partners[at]), isLetterOrDigit);
    }
};

/// A phrase runs to its last letter or digit before the next Hebrew letter, with the signs of a number
/// that ends it: all of "Op. 28" and "Op 5$", but not the full stop of "Op. 28.". It holds a pair of
/// brackets whole or not at all: all of "Prelude (Op. 28)", but only the inside of "(Op. 28)", and
/// not an empty pair at its end. A bracket without a partner is a sign like any other: all of "Mix(1".
size_t phraseLength(const Reading& reading, size_t from) {
    const std::u32string_view text = reading.text;
    size_t length = 0;
    int openBrackets = 0;
    bool afterNumber = false;
    for (size_t at = from; at < text.size() && !isRightToLeftLetter(text[at]); ++at) {
        const bool closes = isClosingBracket(text[at]) && reading.isPaired(at);
        const bool numberSign = afterNumber && isNumberSign(text[at]);
        afterNumber = isDigit(text[at]) || numberSign;
        if (isOpeningBracket(text[at]) && reading.isPaired(at)) ++openBrackets;
        if (closes && --openBrackets < 0) break;
        const bool ends = (closes && reading.closesWords(at)) || numberSign || isLetterOrDigit(text[at]);
        if (openBrackets == 0 && ends) length = at + 1 - from;
    }
    return length;
}

/// A number holds the marks between its digits, and the signs on either side of it: "3.5", "6/8",
/// "80%", "$5".
size_t numberLength(std::u32string_view text) {
    const auto digitAt = [text](size_t at) { return at < text.size() && isDigit(text[at]); };
    const auto signAt = [text](size_t at) { return at < text.size() && isNumberSign(text[at]); };
    size_t length = 0;
    while (signAt(length)) ++length;
    if (!digitAt(length)) return 0;
    while (digitAt(length) || (digitAt(length + 1) && isAmong(text[length], U".,:/-+"))) ++length;
    while (signAt(length)) ++length;
    return length;
}

/// How much of the text from here on reads from left to right. A number that runs into Latin letters
/// reads on with them, as in "2nd" and "3D".
size_t leftToRightLength(const Reading& reading, size_t from) {
    const std::u32string_view text = reading.text.substr(from);
    if (isLeftToRightLetter(text.front())) return phraseLength(reading, from);
    const size_t number = numberLength(text);
    if (number == 0 || number == text.size() || !isLeftToRightLetter(text[number])) return number;
    return number + phraseLength(reading, from + number);
}

/// A character with the marks on it.
size_t clusterLength(std::u32string_view text, size_t from) {
    size_t end = from + 1;
    while (end < text.size() && isMark(text[end])) ++end;
    return end - from;
}

}  // namespace

std::u32string orderHebrew(std::u32string text) {
    const std::u32string letters = withMarksAsTheirLetters(text);
    const Reading reading{letters, bracketPartners(letters)};
    // What is reversed here is turned back by the reversal of the whole. So is a letter with its marks,
    // which are drawn after it.
    for (size_t at = 0; at < text.size();) {
        size_t length = leftToRightLength(reading, at);
        if (length == 0) {
            text[at] = mirrored(text[at]);
            length = clusterLength(text, at);
        }
        std::reverse(text.begin() + static_cast<std::ptrdiff_t>(at),
                     text.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    std::ranges::reverse(text);
    return text;
}

}  // namespace app
