// Puts a game's controls on the screen: those that its level, its mode and its song call for.
#pragma once

#include "game/scene.h"

namespace game {

void createControls(Scene& scene);

}  // namespace game
