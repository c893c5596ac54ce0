// Texts are drawn from left to right as they are stored, so Hebrew and Arabic are put into drawing
// order first. getTranslation does that for the dictionary's texts; these are for all others.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// Whether it holds a Hebrew or an Arabic letter.
bool hasRightToLeft(std::string_view text);

/// Reverses the text. While the language is Hebrew, Latin words and numbers keep their reading order,
/// and brackets face the right way.
std::string reverse_string(std::string_view text);
/// Reverses the characters, whatever the language.
std::string reverse_string_simple(std::string_view text);

/// Joins Arabic letters and puts the text into drawing order. Results are kept in "arabic.ini".
std::string fix_arabic(std::string_view text);
/// Empties that cache when the dictionary's version of it has grown, and on the desktop always.
void check_if_arabic_should_update();

/// Puts a text of unknown language into drawing order by the script that it is written in, row by row:
/// a typed search, a file's name. One without Hebrew or Arabic letters comes back as it is.
std::string drawingOrder(std::string_view text);

/// Breaks each row of a text in drawing order into lines of at most so many characters, taking them
/// from the right. A row without Hebrew or Arabic letters is left to the ordinary wrapping.
std::string fix_lines_semitic(std::string_view text, int lineLength);

}  // namespace app
