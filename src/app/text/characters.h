// The classes of characters that decide which way a stretch of text runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/text/bidi_class.h"

namespace app {

inline bool isDigit(char32_t c) {
    return bidiClassOf(c) == BidiClass::EN;
}

/// A letter of a script that is written from left to right: Latin with all its accents, Greek,
/// Cyrillic, Chinese and the others.
inline bool isLeftToRightLetter(char32_t c) {
    return bidiClassOf(c) == BidiClass::L;
}

/// A letter of Hebrew, Arabic or another script written from right to left.
inline bool isRightToLeftLetter(char32_t c) {
    const BidiClass bidiClass = bidiClassOf(c);
    return bidiClass == BidiClass::R || bidiClass == BidiClass::AL;
}

inline bool isLetterOrDigit(char32_t c) {
    return isLeftToRightLetter(c) || isDigit(c);
}

/// A mark that is drawn on the character before it, such as an accent or a Hebrew vowel point.
inline bool isMark(char32_t c) {
    return bidiClassOf(c) == BidiClass::NSM;
}

/// The signs that read with a number beside them: per cent, degrees, currencies, "#".
constexpr bool isNumberSign(char32_t c) {
    constexpr char32_t signs[] = {U'#',   U'$',   U'%',   0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00B0,
                                  0x00B1, 0x2030, 0x2031, 0x2032, 0x2033, 0x2034, 0x212E, 0x2213};
    for (const char32_t sign : signs) {
        if (c == sign) return true;
    }
    return c >= 0x20A0 && c <= 0x20CF;
}

/// The letters of Arabic and of the scripts written like it, with the Arabic question mark and their
/// joined forms; not vowel marks or digits.
inline bool is_arabic_character(char32_t c) {
    return bidiClassOf(c) == BidiClass::AL;
}

/// The brackets that pair up across a text, each opening one beside its closing one: the ASCII three, and
/// those of mathematics, CJK and full width.
constexpr std::u32string_view pairedBrackets =
    U"()[]{}\u2045\u2046\u207D\u207E\u208D\u208E\u2308\u2309\u230A\u230B\u2329\u232A"
    U"\u2768\u2769\u276A\u276B\u276C\u276D\u276E\u276F\u2770\u2771\u2772\u2773\u2774\u2775"
    U"\u27E6\u27E7\u27E8\u27E9\u27EA\u27EB\u2983\u2984\u2985\u2986"
    U"\u3008\u3009\u300A\u300B\u300C\u300D\u300E\u300F\u3010\u3011\u3014\u3015\u3016\u3017"
    U"\u3018\u3019\u301A\u301B\uFE59\uFE5A\uFE5B\uFE5C\uFE5D\uFE5E"
    U"\uFF08\uFF09\uFF3B\uFF3D\uFF5B\uFF5D\uFF5F\uFF60\uFF62\uFF63";
/// Signs that turn round in right-to-left text without pairing up, each beside its mirror image.
constexpr std::u32string_view otherMirroredSigns = U"<>\u00AB\u00BB\u2039\u203A\u2264\u2265\uFF1C\uFF1E";

constexpr bool isOpeningBracket(char32_t c) {
    const std::size_t at = pairedBrackets.find(c);
    return at != pairedBrackets.npos && at % 2 == 0;
}

constexpr bool isClosingBracket(char32_t c) {
    const std::size_t at = pairedBrackets.find(c);
    return at != pairedBrackets.npos && at % 2 == 1;
}

/// The opening bracket that a closing one pairs with.
constexpr char32_t openingOf(char32_t closing) {
    return pairedBrackets[pairedBrackets.find(closing) - 1];
}

/// The mirror image of a bracket or of a sign such as "<"; any other character stays.
constexpr char32_t mirrored(char32_t c) {
    for (const std::u32string_view pairs : {pairedBrackets, otherMirroredSigns}) {
        if (const std::size_t at = pairs.find(c); at != pairs.npos) return pairs[at ^ 1];
    }
    return c;
}

/// For each bracket that pairs up, where its partner stands; npos for every other character. A
/// closing bracket pairs with the nearest opening one of its kind that is still open, and closes
/// whatever was opened after that.
std::vector<size_t> bracketPartners(std::u32string_view text);

/// The text with each mark on a letter or digit replaced by that character, so that a mark goes where
/// its letter goes.
std::u32string withMarksAsTheirLetters(std::u32string_view text);

}  // namespace app
