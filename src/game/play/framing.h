// What the camera shows of a game: its first range, and the moves that the tiles ask for.
#pragma once

#include <span>

#include "game/scene.h"

namespace game {

struct NoteRange {
    int low;
    int high;
};

/// The notes that the practice and master levels show first: those of the opening, and never too few.
/// On a real piano, all notes of the song and middle C.
NoteRange firstRange(std::span<const Tile> tiles, bool realPiano);

/// Points the camera at the song's start.
void frameOpening(Scene& scene);
/// Plans the move to the notes after this tile, where the camera moves by itself.
void autoMoveCamera(Scene& scene, const Tile& finished);
/// Follows the notes to their new keys.
void frameTransposed(Scene& scene);
/// The practice level would wait for ever for a key that is out of view.
void frameAwaited(Scene& scene, const Tile& tile);

}  // namespace game
