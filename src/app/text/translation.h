// The game's texts in the current language, ready to show. A key's first character gives its kind:
//   "*"   for the device's dialogs: right-to-left text stays in typing order
//   "#"   a label on two lines
//   else  drawn by the game: right-to-left text comes in drawing order
#pragma once

#include <string>
#include <string_view>

namespace app {

/// Loads the dictionary. When it has gained a language since the last start, the language list will open.
void InitTranslations();

/// A text that is no key comes back as it is.
std::string getTranslation(std::string_view key);
/// The first rows of a text of several, joined by line breaks. In a text that holds "{a}", the number
/// takes its place instead.
std::string getTranslation(std::string_view key, int rows);
/// Every row of a text, joined by line breaks.
std::string getWholeTranslation(std::string_view key);
/// The value takes the place of every "{a}", as it is.
std::string getTranslation(std::string_view key, std::string_view value);

/// Breaks the line at its first blank.
std::string spaceToLine(std::string_view text);

}  // namespace app
