/*
 * Places a tile by its key's box plus an offset looked up by the note's position in the octave,
 * and scales note heads by the camera's range and size.
 */
#include "game/paint/tile_shape.h"

#include <algorithm>
#include <array>

#include "keyboard/global.h"
#include "keyboard/layout.h"

namespace game {
namespace {

/// A white key's tile lands between its black neighbours.
double adjustNoteX(int note) {
    constexpr std::array<double, keyboard::notesPerOctave> offsets{4, 1, 9.5, 1, 17, 3, 1, 8, 1, 11.5, 1, 17};
    // The note must not be negative, or the remainder would index outside the array.
    return offsets[note % keyboard::notesPerOctave];
}

}  // namespace

double tileX(const Tile& tile) {
    return keyboard::keyBox(tile.noteOfSection).x + adjustNoteX(tile.noteOfSection);
}

runtime::Point noteHeadCentre(const Tile& tile) {
    constexpr double inset = 8;
    return {tileX(tile) + inset, tile.y()};
}

runtime::Size noteHeadSize(const keyboard::cam_zub& camera) {
    constexpr double sizeWithAnOctaveInView = 128;
    // At least 1, so that a range of a single note does not divide by zero below.
    const int notesInView =
        std::max(1, keyboard::global.CameraHighestNote - keyboard::global.CameraLowestNote);
    // With 24 notes between the camera's ends, 128 * 12 / 24 gives 64.
    const double onScreen = sizeWithAnOctaveInView * keyboard::notesPerOctave / notesInView;
    return {onScreen * camera.cameraWidth() / keyboard::keyboardScreen.width,
            onScreen * camera.cameraHeight() / keyboard::keyboardScreen.height};
}

}  // namespace game
