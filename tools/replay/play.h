// The `play` command: starts a game as the menu would, with its locks, notices and waits left aside.
#pragma once

#include <string>
#include <string_view>

namespace replay {

/// Throws when the menu is not open, or the mode or the song is unknown.
void startFromMenu(std::string_view mode, const std::string& songPath);

}  // namespace replay
