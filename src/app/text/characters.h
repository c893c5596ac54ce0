// The classes of characters that decide which way a stretch of text runs.
#pragma once

#include <cstddef>
#include <string_view>

namespace app {

constexpr bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// Latin with all its accents, Greek and Cyrillic.
constexpr bool isLeftToRightLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x00C0 && c <= 0x024F) ||
           (c >= 0x0370 && c <= 0x04FF);
}

constexpr bool isLetterOrDigit(char32_t c) {
    return isLeftToRightLetter(c) || isDigit(c);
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

constexpr bool isHebrewLetter(char32_t c) {
    return c >= 0x05D0 && c <= 0x05EA;
}

/// The question mark, the letters and their joined forms; not vowel marks, the tatweel or digits.
constexpr bool is_arabic_character(char32_t c) {
    return (c >= 0x061F && c <= 0x063D) || (c >= 0x0641 && c <= 0x064A) || (c >= 0xFE80 && c <= 0xFEFC);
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

constexpr bool isPairedBracket(char32_t c) {
    return pairedBrackets.find(c) != pairedBrackets.npos;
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

}  // namespace app
