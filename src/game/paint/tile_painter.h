// The look of the falling tiles in each level. Sheet mode shows none.
#pragma once

#include "game/scene.h"
#include "runtime/draw/canvas.h"

namespace game {

void draw_tiles_at_OG(runtime::Canvas& canvas, Scene& scene);

}  // namespace game
