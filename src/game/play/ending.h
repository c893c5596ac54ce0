// How a song ends: its last tile earns the medal, its last note rings out, and then the practice and
// master levels show their score.
#pragma once

#include "game/scene.h"

namespace game {

/// The last tile has been reached: counts the medal, and ends the song after this many frames.
void ringOut(Scene& scene, int frames);
void pressLastTile(Scene& scene, const Tile& last);
/// The master level ends whether its last tile is pressed or not.
void passLastTile(Scene& scene, const Tile& last);

/// One frame: stops the strip once it has run out, and ends the song when its time is up.
void watchForEnd(Scene& scene);
/// Ends the song on the spot, as if it had been played.
void endNow(Scene& scene);

/// Opens the score screen, unless it is open.
void showScore(Scene& scene);
bool isScoreShown();

}  // namespace game
