// The titles of songs as they were translated before the dictionary took them over.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// The title in the current language, ready to draw. One that the table lacks comes back as it is.
std::string fitSongName(std::string_view name);

std::string fitComposerName(std::string_view name);

}  // namespace app
