// The classes of characters that decide which way a stretch of text runs.
#pragma once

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

constexpr bool isRoundBracket(char32_t c) {
    return c == U'(' || c == U')';
}

/// The other round bracket; any other character stays.
constexpr char32_t mirrored(char32_t c) {
    if (!isRoundBracket(c)) return c;
    return c == U'(' ? U')' : U'(';
}

}  // namespace app
