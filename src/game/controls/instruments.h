// The instruments of the song's channels, as the controls name and change them.
#pragma once

#include <string>

namespace game {

/// In the player's language.
std::string instrumentNameOf(int channel);

/// Gives the program to the channel for which the instrument picker was opened.
void changeInstrument(int program);

}  // namespace game
