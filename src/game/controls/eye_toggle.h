// Sheet mode's eye, which hides the reading aids so that the player reads from the notation alone.
#pragma once

#include "game/scene.h"
#include "runtime/draw/canvas.h"

namespace game {

void eye_hint_event_draw_gui(runtime::Canvas& canvas, Scene& scene);

}  // namespace game
