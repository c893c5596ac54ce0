// Hebrew text, from typing order to drawing order.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// The text read from right to left as the bidirectional algorithm orders it: Latin phrases and numbers,
/// with their signs, keep their reading order, and the brackets and signs such as "<" outside them are
/// mirrored.
std::u32string orderHebrew(std::u32string_view text);

}  // namespace app
