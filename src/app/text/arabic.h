// Arabic text, from the letters as typed to their joined forms in drawing order.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// Merges lam and alef, and gives each letter the form that its neighbours call for. The order stays.
std::u32string joinArabicLetters(std::u32string_view text);

/// Joins the letters and puts the text into drawing order: Arabic runs are reversed, all others keep
/// their reading order, and the runs change places. Brackets and signs such as "<" that read from right
/// to left are mirrored.
std::u32string adjust_arabic_text(std::u32string_view text);

}  // namespace app
