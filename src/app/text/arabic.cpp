#include "app/text/arabic.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/text/characters.h"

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

/// For each character, whether the nearest letter before it reads from left to right; a number reads
/// with that letter.
std::vector<bool> afterLatin(std::u32string_view text) {
    std::vector<bool> after(text.size());
    for (size_t at = 1; at < text.size(); ++at) {
        const char32_t before = text[at - 1];
        after[at] = isLeftToRightLetter(before) || (after[at - 1] && !isRightToLeftLetter(before));
    }
    return after;
}

/// The directions found so far, and the pairs of brackets that read from left to right.
struct Directions {
    std::vector<bool> rightToLeft;
    std::vector<bool> latinPair;
};

/// A pair of brackets reads from right to left when it holds Arabic or a number that reads with it,
/// and from left to right when it holds Latin words and stands after them: "(live)" after "Moon", but
/// not after an Arabic word. A pair that holds neither, and a bracket without a partner, are signs
/// like any other.
void directPairs(std::u32string_view text, Directions& directions) {
    const std::vector<size_t> partners = bracketPartners(text);
    const std::vector<bool> latinBefore = afterLatin(text);
    for (size_t from = 0; from < text.size(); ++from) {
        const size_t to = partners[from];
        if (to == text.npos || to < from) continue;
        bool rightInside = false;
        bool leftInside = false;
        for (size_t at = from + 1; at < to; ++at) {
            const bool latinNumber = isDigit(text[at]) && latinBefore[at];
            rightInside = rightInside || isRightToLeftLetter(text[at]) || (isDigit(text[at]) && !latinNumber);
            leftInside = leftInside || isLeftToRightLetter(text[at]) || latinNumber;
        }
        if (!rightInside && !leftInside) continue;
        const bool rightToLeft = rightInside || !latinBefore[from];
        directions.rightToLeft[from] = directions.rightToLeft[to] = rightToLeft;
        directions.latinPair[from] = directions.latinPair[to] = !rightToLeft;
    }
}

/// Whether a character of a left-to-right run anchors its order: a letter, a digit, a bracket of a pair
/// that reads left to right, or a per cent sign after a number.
bool anchorsRun(std::u32string_view text, const Directions& directions, size_t at) {
    return isLetterOrDigit(text[at]) || directions.latinPair[at] ||
           (text[at] == U'%' && at > 0 && isDigit(text[at - 1]));
}

/// Marks at either end of a left-to-right run read with the Arabic around them: the full stop of
/// "3.5." and the comma of "(Op. 28)،" stand at their left. Blanks stay with the run, which moves them.
void turnEdgeMarks(std::u32string_view text, Directions& directions) {
    std::vector<bool>& rightToLeft = directions.rightToLeft;
    for (size_t start = 0; start < text.size();) {
        size_t end = start;
        while (end < text.size() && !rightToLeft[end]) ++end;
        size_t first = start;
        while (first < end && !anchorsRun(text, directions, first)) ++first;
        size_t last = end;
        while (last > first && !anchorsRun(text, directions, last - 1)) --last;
        for (size_t at = start; at < end; ++at) {
            if ((at < first || at >= last) && text[at] != U' ') rightToLeft[at] = true;
        }
        start = end + 1;
    }
}

/// For each character, whether it runs from right to left; a mark runs with its letter. A text without
/// Arabic, such as one that fell back to English, keeps its order.
std::vector<bool> directionsOf(std::u32string_view typed) {
    const std::u32string text = withMarksAsTheirLetters(typed);
    Directions directions{std::vector<bool>(text.size()), std::vector<bool>(text.size())};
    if (!std::ranges::any_of(text, isRightToLeftLetter)) return directions.rightToLeft;
    for (size_t at = 0; at < text.size(); ++at) directions.rightToLeft[at] = isRightToLeftLetter(text[at]);
    directPairs(text, directions);
    turnEdgeMarks(text, directions);
    return directions.rightToLeft;
}

/// A run that keeps its reading order. Its edge blanks change sides, and no two blanks stay together.
std::u32string adjust_foreign_text(std::u32string_view run) {
    const size_t first = run.find_first_not_of(U' ');
    if (first == run.npos) return U" ";
    std::u32string result = run.ends_with(U' ') ? U" " : U"";
    for (const char32_t c : run.substr(first, run.find_last_not_of(U' ') - first + 1)) {
        if (c != U' ' || !result.ends_with(U' ')) result += c;
    }
    return run.starts_with(U' ') ? result + U' ' : result;
}

/// Right-to-left characters come one by one from the end, each letter with the marks on it after it,
/// and brackets and signs such as "<" among them turn round.
std::u32string adjust_substrings(std::u32string_view text) {
    const std::vector<bool> rightToLeft = directionsOf(text);
    std::u32string result;
    for (size_t end = text.size(); end > 0;) {
        size_t start = end - 1;
        if (rightToLeft[start]) {
            while (start > 0 && isMark(text[start]) && rightToLeft[start - 1]) --start;
            result += mirrored(text[start]);
            result += text.substr(start + 1, end - start - 1);
        } else {
            while (start > 0 && !rightToLeft[start - 1]) --start;
            result += adjust_foreign_text(text.substr(start, end - start));
        }
        end = start;
    }
    return result;
}

}  // namespace

std::u32string joinArabicLetters(std::u32string_view text) {
    if (text.size() <= 1) return std::u32string(text);
    const std::u32string typed = withLigatures(text);
    // A vowel mark stands on its letter, and comes between no two letters.
    const auto letterAfter = [&typed](size_t at) {
        while (++at < typed.size() && isMark(typed[at])) {
        }
        return at < typed.size() ? letterOf(typed[at]) : Letter{};
    };
    std::u32string joined = typed;
    Letter previous;
    for (size_t at = 0; at < typed.size(); ++at) {
        if (isMark(typed[at])) continue;
        const Letter letter = letterOf(typed[at]);
        if (letter.forms > 0) joined[at] = contextualForm(previous, letter, letterAfter(at));
        previous = letter;
    }
    return joined;
}

std::u32string adjust_arabic_text(std::u32string_view text) {
    return adjust_substrings(joinArabicLetters(text));
}

}  // namespace app
