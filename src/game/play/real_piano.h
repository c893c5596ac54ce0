// What a game on a real piano tells the detector that listens to it.
#pragma once

#include "game/scene.h"

namespace game {

void createPitchDetector(Scene& scene);

/// Has the detector await the tile's note. Call before its key is armed: a key that waits for this
/// tile already has been announced.
void announceToDetector(Scene& scene, const Tile& tile);

}  // namespace game
