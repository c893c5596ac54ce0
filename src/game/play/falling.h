// What the tiles do as they fall: they fire their records, and by level play themselves, arm their keys,
// hold the song up or are missed.
#pragma once

#include "game/scene.h"

namespace game {

/// One frame of a tile in the strip's window.
void begin_step_of_otouch(Scene& scene, Tile& tile);

/// Watch level: puts out the keys of the notes that have gone below the hit line.
void releasePassedKeys(Scene& scene);

}  // namespace game
