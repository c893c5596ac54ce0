// The direction that the character database gives each character.
#pragma once

#include <cstdint>

namespace app {

/// Strong letters (L, R, AL), numbers and their separators, marks, and the neutrals.
enum class BidiClass : std::uint8_t {
    L,
    R,
    AL,
    EN,
    ES,
    ET,
    AN,
    CS,
    NSM,
    BN,
    B,
    S,
    WS,
    ON,
    LRE,
    LRO,
    RLE,
    RLO,
    PDF,
    LRI,
    RLI,
    FSI,
    PDI
};

BidiClass bidiClassOf(char32_t c);

}  // namespace app
