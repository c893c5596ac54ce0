// Lights and labels the keys of a game, each level and mode in its own way.
#pragma once

#include "game/scene.h"
#include "runtime/draw/canvas.h"

namespace game {

void paintKeys(runtime::Canvas& canvas, Scene& scene);

}  // namespace game
