// Letter case, for the alphabets of the game's languages: Latin, Greek and Cyrillic.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// For comparing, not for showing: both Greek sigmas become one letter, and so do the Turkish i's.
std::string lowerCase(std::string_view text);

}  // namespace app
