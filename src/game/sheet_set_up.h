// Sheet mode: the song engraved once as the game is set up, and shown by the sheet above the keyboard.
#pragma once

#include "game/scene.h"

namespace game {

/// Engraves the cut song and puts the sheet on the screen.
void createSheet(Scene& scene);

/// The sheet's play position: appTicks from the song's start, its leading silence included.
double sheetPosition(const Scene& scene);

}  // namespace game
