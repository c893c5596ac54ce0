// Makes the chosen song ready for the falling-note game: its speed, its scale and its tiles.
#pragma once

#include "game/strip/strip.h"

namespace game {

/// Reads, quantises and cuts the song. False for one that cannot be played.
bool loadSong();

/// The tiles of the loaded song; throws when it gives none.
Strip buildStrip();

}  // namespace game
