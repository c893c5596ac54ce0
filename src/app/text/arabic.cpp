#include "app/text/arabic.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/text/bidi.h"
#include "app/text/characters.h"
#include "runtime/draw/invisible.h"

namespace app {
namespace {

/// A letter's presentation forms stand in a row: isolated, final, initial, medial.
struct Letter {
    char32_t isolated = 0;
    int forms = 0;  ///< 0 for what is no letter

    constexpr bool joinsPrevious() const { return forms >= 2; }
    constexpr bool joinsNext() const { return forms == 4; }
};

constexpr char32_t hamza = 0x0621;
constexpr char32_t lam = 0x0644;
constexpr char32_t zeroWidthNonJoiner = 0x200C;
constexpr char32_t zeroWidthJoiner = 0x200D;
/// How many forms each character has, from the hamza on. The noughts are no letters of Arabic proper.
constexpr std::string_view formCounts =
    "12222424244444222244444444"
    "000000"
    "4444444224";

constexpr auto letters = [] {
    std::array<Letter, formCounts.size()> table;
    char32_t isolated = 0xFE80;
    for (size_t i = 0; i < table.size(); ++i) {
        table[i] = {isolated, formCounts[i] - '0'};
        isolated += table[i].forms;
    }
    return table;
}();

/// The alefs that merge with a lam before them, and what they become.
constexpr std::u32string_view alefs = U"\u0622\u0623\u0625\u0627";
constexpr std::u32string_view ligatures = U"\uFEF5\uFEF7\uFEF9\uFEFB";

Letter letterOf(char32_t c) {
    if (ligatures.find(c) != ligatures.npos) return {c, 2};
    if (c == zeroWidthJoiner) return {0, 4};  // joins what stands on either side, and has no form
    return c >= hamza && c - hamza < letters.size() ? letters[c - hamza] : Letter{};
}

std::u32string withLigatures(std::u32string_view text) {
    std::u32string result;
    for (const char32_t c : text) {
        const size_t alef = alefs.find(c);
        if (alef != alefs.npos && result.ends_with(lam)) {
            result.back() = ligatures[alef];
        } else {
            result += c;
        }
    }
    return result;
}

char32_t contextualForm(Letter previous, Letter letter, Letter next) {
    const bool joinedBefore = previous.joinsNext() && letter.joinsPrevious();
    const bool joinedAfter = letter.joinsNext() && next.joinsPrevious();
    return letter.isolated + (joinedBefore ? 1 : 0) + (joinedAfter ? 2 : 0);
}

bool isIsolate(char32_t c) {
    const BidiClass bidiClass = bidiClassOf(c);
    return bidiClass == BidiClass::LRI || bidiClass == BidiClass::RLI || bidiClass == BidiClass::FSI ||
           bidiClass == BidiClass::PDI;
}

/// A vowel mark stands on its letter, and comes between no two letters; nor does a mark of direction or
/// another character that draws nothing, but for the controls.
bool isPassedOver(char32_t c) {
    const bool control = c < U' ' || (c >= 0x7F && c <= 0x9F);
    return isMark(c) || (runtime::drawsNothing(c) && !control);
}

/// Blanks together are drawn as one.
std::u32string withSingleBlanks(std::u32string text) {
    const auto [first, last] =
        std::ranges::unique(text, [](char32_t a, char32_t b) { return a == U' ' && b == U' '; });
    text.erase(first, last);
    return text;
}

}  // namespace

std::u32string joinArabicLetters(std::u32string_view text) {
    if (text.size() <= 1) return std::u32string(text);
    const std::u32string typed = withLigatures(text);
    const std::vector<std::uint8_t> levels = bidiLevels(typed, readsFromRightToLeft(typed) ? 1 : 0);
    // The letter that a letter joins on one side, found step by step.
    const auto besideLetter = [&](size_t letter, int step) {
        for (auto at = static_cast<std::ptrdiff_t>(letter) + step;
             at >= 0 && at < static_cast<std::ptrdiff_t>(typed.size()); at += step) {
            const char32_t c = typed[static_cast<size_t>(at)];
            const std::uint8_t level = levels[static_cast<size_t>(at)];
            if (c == zeroWidthNonJoiner) return Letter{};
            if (c == zeroWidthJoiner) return letterOf(c);
            if (level == noLevel) continue;
            if (level != levels[letter] || isIsolate(c)) return Letter{};
            if (!isPassedOver(c)) return letterOf(c);
        }
        return Letter{};
    };
    std::u32string joined = typed;
    for (size_t at = 0; at < typed.size(); ++at) {
        const Letter letter = letterOf(typed[at]);
        if (letter.forms == 0 || letter.isolated == 0) continue;
        joined[at] = contextualForm(besideLetter(at, -1), letter, besideLetter(at, 1));
    }
    return joined;
}

std::u32string adjust_arabic_text(std::u32string_view text) {
    const std::u32string joined = joinArabicLetters(text);
    return withSingleBlanks(inDrawingOrder(joined, readsFromRightToLeft(joined)));
}

}  // namespace app
