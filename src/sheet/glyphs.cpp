/*
 * Turns font code points into UTF-8 text and numbers into digit glyphs, dropping the sign, so -12
 * and 12 look alike.
 */
#include "sheet/glyphs.h"

#include <cstdlib>

#include "runtime/utf8.h"

namespace sheet {

std::string uni(char32_t codePoint) {
    return runtime::toUtf8(std::u32string(1, codePoint));
}

std::string mc_num(int number) {
    const std::string digits = std::to_string(std::abs(number));
    std::string glyphs;
    for (const char digit : digits) glyphs += uni(glyph::mc_num_0 + static_cast<char32_t>(digit - '0'));
    return glyphs;
}

}  // namespace sheet
