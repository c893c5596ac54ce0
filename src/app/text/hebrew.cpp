#include "app/text/hebrew.h"

#include <algorithm>
#include <string_view>

#include "app/text/characters.h"

namespace app {
namespace {

bool isAmong(char32_t c, std::u32string_view characters) {
    return characters.find(c) != characters.npos;
}

/// A phrase runs to its last letter or digit before the next Hebrew letter, with the signs of a number
/// that ends it: all of "Op. 28" and "Op 5$", but not the full stop of "Op. 28.". It holds a pair of
/// brackets whole or not at all: all of "Prelude (Op. 28)", but only the inside of "(Op. 28)".
size_t phraseLength(std::u32string_view text) {
    size_t length = 0;
    int openBrackets = 0;
    bool afterNumber = false;
    for (size_t at = 0; at < text.size() && !isHebrewLetter(text[at]); ++at) {
        const bool closes = isClosingBracket(text[at]);
        const bool numberSign = afterNumber && isNumberSign(text[at]);
        afterNumber = isDigit(text[at]) || numberSign;
        if (isOpeningBracket(text[at])) ++openBrackets;
        if (closes && --openBrackets < 0) break;
        if (openBrackets == 0 && (closes || numberSign || isLetterOrDigit(text[at]))) length = at + 1;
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

/// How much of the text's beginning reads from left to right. A number that runs into Latin letters
/// reads on with them, as in "2nd" and "3D".
size_t leftToRightLength(std::u32string_view text) {
    if (isLeftToRightLetter(text.front())) return phraseLength(text);
    const size_t number = numberLength(text);
    if (number == 0 || number == text.size() || !isLeftToRightLetter(text[number])) return number;
    return number + phraseLength(text.substr(number));
}

}  // namespace

std::u32string orderHebrew(std::u32string text) {
    // What is reversed here is turned back by the reversal of the whole.
    for (auto at = text.begin(); at != text.end();) {
        const auto length = static_cast<std::ptrdiff_t>(leftToRightLength({at, text.end()}));
        if (length == 0) *at = mirrored(*at);
        std::reverse(at, at + length);
        at += std::max<std::ptrdiff_t>(length, 1);
    }
    std::ranges::reverse(text);
    return text;
}

}  // namespace app
