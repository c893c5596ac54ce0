// The developer's keys of the desktop: Up and Down change the speed, W and F open the score screen, E the
// "END NOW" prompt, M a message box, and C switches the note heads. B, which presses, is judged with the
// keys.
#pragma once

#include "game/controls/speed_bar.h"
#include "game/scene.h"

namespace game {

void readDeveloperKeys(Scene& scene, SpeedBar& speedBar);

}  // namespace game
