// Tells the player how many fingers the awaited chord takes, until they begin to play it.
#pragma once

#include "game/scene.h"
#include "runtime/draw/canvas.h"

namespace game {

void warn_more_than_one_finger(runtime::Canvas& canvas, Scene& scene);

}  // namespace game
