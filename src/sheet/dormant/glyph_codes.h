// Glyphs named by the hexadecimal text of their code point, as a font's chart lists them. The sheet itself
// keeps its glyphs as constants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sheet {

/// The value of a hexadecimal text, upper- or lower-case digits; none for an empty text, a text with
/// another character, or one too long for 32 bits.
std::optional<std::uint32_t> hex_to_decimal(std::string_view hex);
/// The one-character UTF-8 text of the code point that `hex` gives; none when it gives no character.
std::optional<std::string> uni(std::string_view hex);

}  // namespace sheet
