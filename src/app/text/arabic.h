// Arabic text, from the letters as typed to their joined forms in drawing order.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// Merges lam and alef, and gives each letter the form that its neighbours call for. Letters join across
/// vowel marks and the characters that draw nothing, but only within a stretch that the bidirectional
/// algorithm gives one level, not across an isolate's edge nor a zero-width non-joiner; a zero-width
/// joiner joins. The order stays.
std::u32string joinArabicLetters(std::u32string_view text);

/// Joins the letters and puts the text into drawing order by the bidirectional algorithm, from right to
/// left when it holds a letter of a script written that way, and with blanks together drawn as one.
std::u32string adjust_arabic_text(std::u32string_view text);

}  // namespace app
