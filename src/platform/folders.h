// Where the game's files are on this machine.
#pragma once

#include <string>

namespace platform {

/// "assets" beside the program, or where an installation puts it: "../share/quorvel/assets".
std::string includedFolder();
/// The usual place for a program's data: under XDG_DATA_HOME, or under AppData on Windows.
std::string playerDataFolder();

}  // namespace platform
