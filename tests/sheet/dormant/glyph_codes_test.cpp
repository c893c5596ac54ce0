// Glyphs named by the hexadecimal text of their code point.
#include <gtest/gtest.h>

#include "sheet/dormant/glyph_codes.h"
#include "sheet/glyphs.h"

namespace sheet {
namespace {

TEST(GlyphCodes, EitherCaseNamesTheGlyphOfTheFont) {
    EXPECT_EQ(hex_to_decimal("1a"), 26U);
    // Eight digits fill 32 bits exactly; a ninth is refused, as the next test shows.
    EXPECT_EQ(hex_to_decimal("FFFFFFFF"), 0xFFFFFFFFU);
    EXPECT_EQ(uni("D11E"), uni(glyph::mc_clef_sol));
    EXPECT_EQ(uni("d11e"), uni(glyph::mc_clef_sol));
    EXPECT_EQ(uni("41"), "A");
}

TEST(GlyphCodes, TextThatNamesNoCharacterGivesNone) {
    for (const char* hex : {"", "D1G0", "0x41", " 41", "123456789"}) EXPECT_FALSE(hex_to_decimal(hex)) << hex;
    // D800 to DFFF are surrogates and 110000 lies just past the last code point, 10FFFF: numbers
    // that parse but name no character.
    for (const char* hex : {"D800", "DFFF", "110000", "zz"}) EXPECT_FALSE(uni(hex)) << hex;
}

}  // namespace
}  // namespace sheet
