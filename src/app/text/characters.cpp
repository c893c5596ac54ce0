/*
 * Both lookups search by halving in tables that must stay sorted by character: a row out of order
 * could be missed, and its character then treated as no bracket or left unmirrored.
 */
#include "app/text/characters.h"

#include <algorithm>
#include <iterator>

namespace app {
namespace {

struct BracketRow {
    char32_t character;
    char32_t opening;
    bool opens;
};

struct MirrorRow {
    char32_t character;
    char32_t mirror;
};

// Both sorted by the character.
#include "app/text/bidi_pairs.inc"

}  // namespace

Bracket bracketOf(char32_t c) {
    const auto* row = std::ranges::lower_bound(brackets, c, {}, &BracketRow::character);
    // The search stops at the first row not below c, which may belong to a later character.
    if (row == std::end(brackets) || row->character != c) return {};
    return {row->opens ? Bracket::Kind::opening : Bracket::Kind::closing, row->opening};
}

char32_t mirrored(char32_t c) {
    const auto* row = std::ranges::lower_bound(mirrors, c, {}, &MirrorRow::character);
    return row != std::end(mirrors) && row->character == c ? row->mirror : c;
}

}  // namespace app
