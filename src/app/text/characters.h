// The classes of characters that decide which way a stretch of text runs.
#pragma once

#include "app/text/bidi_class.h"

namespace app {

/// A letter of Hebrew, Arabic or another script written from right to left.
inline bool isRightToLeftLetter(char32_t c) {
    const BidiClass bidiClass = bidiClassOf(c);
    return bidiClass == BidiClass::R || bidiClass == BidiClass::AL;
}

/// A mark that is drawn on the character before it, such as an accent or a Hebrew vowel point.
inline bool isMark(char32_t c) {
    return bidiClassOf(c) == BidiClass::NSM;
}

/// The letters of Arabic and of the scripts written like it, with the Arabic question mark and their
/// joined forms; not vowel marks or digits.
inline bool is_arabic_character(char32_t c) {
    return bidiClassOf(c) == BidiClass::AL;
}

/// What the character database says of a bracket that pairs up with another.
struct Bracket {
    enum class Kind : std::uint8_t { none, opening, closing };
    Kind kind = Kind::none;
    /// The opening bracket of its pair, or that bracket's canonical equivalent: two brackets pair up
    /// when one opens, the other closes and they name the same.
    char32_t pair = 0;
};

Bracket bracketOf(char32_t c);

/// The mirror image of a bracket or of a sign such as "<", as it is drawn in right-to-left text; any
/// other character stays.
char32_t mirrored(char32_t c);

}  // namespace app
