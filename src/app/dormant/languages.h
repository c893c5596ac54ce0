// Aids around the dictionary that nothing calls.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// On the desktop, shows an alert when the key's text holds "▯", a translator's mark for a character
/// that the fonts lack.
void check_character_missing(std::string_view key);

/// Sets the language from its name, by the numbering of the first seven languages. That numbering had
/// Spanish and French the other way round from today's columns.
void convert_langauge_enum(std::string_view name);

}  // namespace app
