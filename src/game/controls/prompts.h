// The count through a long rest with its "SKIP NOW" button, and the "END NOW" prompt of the same shape.
#pragma once

#include "game/scene.h"
#include "runtime/draw/canvas.h"

namespace game {

void runPrompts(runtime::Canvas& canvas, Scene& scene);

}  // namespace game
