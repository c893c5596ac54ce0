// Decides in each frame which waiting keys are pressed: by a finger, by the microphone or by the game.
#pragma once

#include "game/scene.h"

namespace game {

/// A touch on the keyboard that presses nothing is answered with a hint.
void check_keys_game(Scene& scene);

}  // namespace game
