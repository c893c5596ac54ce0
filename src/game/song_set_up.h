// Makes the chosen song ready for the falling-note game: its speed, its scale and its tiles.
#pragma once

#include "game/strip/strip.h"

namespace game {

/// The grid onto which a song's times are rounded, in appTicks, as `song::gridStep` takes it.
constexpr double quantiserGrid = 64;

/// Reads, quantises and cuts the song. False for one that cannot be played.
bool loadSong();

/// The tiles of the loaded song; throws when it gives none.
Strip buildStrip();

}  // namespace game
