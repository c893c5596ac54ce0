/*
 * Reads hexadecimal text as a number and turns that into a UTF-8 glyph. Bad input at either stage
 * comes back as an empty optional, not as an exception.
 */
#include "sheet/dormant/glyph_codes.h"

#include "sheet/glyphs.h"

namespace sheet {
namespace {

std::optional<int> digitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> hex_to_decimal(std::string_view hex) {
    constexpr std::size_t mostDigits = 8;
    // Eight digits fill 32 bits exactly, so the sum below cannot overflow; leading zeros count
    // too.
    if (hex.empty() || hex.size() > mostDigits) return std::nullopt;
    std::uint32_t value = 0;
    for (const char digit : hex) {
        const std::optional<int> d = digitValue(digit);
        if (!d) return std::nullopt;
        // For 1F the value is 1, then 1 × 16 + 15 = 31.
        value = value * 16 + static_cast<std::uint32_t>(*d);
    }
    return value;
}

std::optional<std::string> uni(std::string_view hex) {
    constexpr std::uint32_t lastCodePoint = 0x10FFFF;
    constexpr std::uint32_t firstSurrogate = 0xD800;
    constexpr std::uint32_t lastSurrogate = 0xDFFF;
    const std::optional<std::uint32_t> code = hex_to_decimal(hex);
    // Surrogates are no characters and have no valid UTF-8 form.
    if (!code || *code > lastCodePoint || (*code >= firstSurrogate && *code <= lastSurrogate))
        return std::nullopt;
    // The cast selects the overload for a code point instead of this one.
    return uni(static_cast<char32_t>(*code));
}

}  // namespace sheet
