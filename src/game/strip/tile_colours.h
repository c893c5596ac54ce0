// The tiles' colours: by channel for the bars, and by chance for the note heads.
#pragma once

#include <span>

#include "game/strip/tile.h"

namespace game {

/// Takes the palette as it stands. It also hides the tiles of a built-in song's ornaments.
void colourTiles(std::span<Tile> tiles);

}  // namespace game
