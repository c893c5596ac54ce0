// What the tiles fall in front of: faint lanes that lead the eye down to the keys.
#pragma once

#include "game/scene.h"
#include "runtime/draw/canvas.h"

namespace game {

runtime::Colour backgroundColour();
void drawLanes(runtime::Canvas& canvas, const Scene& scene);

}  // namespace game
