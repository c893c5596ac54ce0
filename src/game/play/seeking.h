// Moves a running game to another place in its song, without sounding what is passed over.
#pragma once

#include "game/scene.h"

namespace game {

/// `position` is how far the strip has moved from the start.
void moveSongTo(Scene& scene, double position);

}  // namespace game
