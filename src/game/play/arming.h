// The tile that is next in line arms its key, which then waits for the player.
#pragma once

#include "game/scene.h"

namespace game {

/// It is repeated in every frame until the tile is done, so a key that was cleared meanwhile waits again.
void armWhenReady(Scene& scene, Tile& tile);

}  // namespace game
