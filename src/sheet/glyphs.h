// The symbols of the notation font, each one character at a code point of the font's own.
#pragma once

#include <string>

namespace sheet {

/// The one-character text of a code point, in UTF-8.
std::string uni(char32_t codePoint);

namespace glyph {
constexpr char32_t Parenthesis = 0xD114;  ///< the brace that joins two staves
constexpr char32_t mc_clef_sol = 0xD11E;
constexpr char32_t mc_clef_fa = 0xD122;
constexpr char32_t mc_accidental_sharp = 0xD12F;
constexpr char32_t mc_accidental_flat = 0xD12A;
constexpr char32_t mc_accidental_natural = 0xD12D;
constexpr char32_t mc_dot = 0xD16B;
constexpr char32_t mc_rest_DB_whole = 0xD138;
constexpr char32_t mc_rest_1o1 = 0xD139;
constexpr char32_t mc_rest_1o2 = 0xD13A;
constexpr char32_t mc_rest_1o4 = 0xD13B;
constexpr char32_t mc_rest_1o8 = 0xD13C;
constexpr char32_t mc_rest_1o16 = 0xD13D;
constexpr char32_t mc_rest_1o32 = 0xD13E;
constexpr char32_t mc_rest_1o64 = 0xD13F;
constexpr char32_t mc_rest_1o128 = 0xD140;
constexpr char32_t mc_note_DB_whole = 0xD15A;
constexpr char32_t mc_note_whole = 0xD15B;
constexpr char32_t mc_note_1o2 = 0xD155;
constexpr char32_t mc_note_1o4 = 0xD156;
constexpr char32_t mc_flag_high_1o8 = 0xD16C;  ///< then the 16th, 32nd, 64th and 128th
constexpr char32_t mc_flag_low_1o8 = 0xD171;   ///< the same for a down stem
constexpr char32_t mc_num_0 = 0xD1D0;          ///< then the digits 1 to 9
}  // namespace glyph

/// A number of a time signature or a tuplet, one digit glyph after another.
std::string mc_num(int number);

}  // namespace sheet
