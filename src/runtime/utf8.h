// Texts are UTF-8. Code that counts or moves characters works on their code points.
#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// Bytes that are not valid UTF-8 become the replacement character.
std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);

}  // namespace runtime
