// The master level's tiles that pass unpressed, and the failure that too many of them bring.
#pragma once

#include "game/scene.h"

namespace game {

void missTile(Scene& scene, Tile& tile);

}  // namespace game
