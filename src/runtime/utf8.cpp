/*
 * Converts between UTF-8 and code points with the utf8 library, repairing invalid bytes before
 * they are decoded.
 */
#include "runtime/utf8.h"

#include <utf8/cpp17.h>

namespace runtime {

std::u32string toCodePoints(std::string_view text) {
    return utf8::is_valid(text) ? utf8::utf8to32(text) : utf8::utf8to32(utf8::replace_invalid(text));
}

std::string toUtf8(std::u32string_view codePoints) {
    return utf8::utf32to8(codePoints);
}

}  // namespace runtime
