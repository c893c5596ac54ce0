// The press of a tile in the practice and master levels, and all that follows from it.
#pragma once

#include "game/scene.h"

namespace game {

/// A press by the game itself makes no sound in the master level.
enum class Presser { player, game };

void blockPressed_ZUB(Scene& scene, Tile& tile, Presser presser);

/// The player's press on a tile's key, which plays its whole bunch: one finger is enough for a chord.
void automate_unpressed_in_chord(Scene& scene, const Tile& armed);

}  // namespace game
