#include "game/play/real_piano.h"

#include "keyboard/layout.h"
#include "pitch/pitch_detect.h"
#include "runtime/engine.h"

namespace game {
namespace {

/// Of the next bunch it is the last tile that will be awaited. An octave counts as the same note, since
/// the check cannot tell the two apart.
bool isNextNoteTheSame(Strip& strip, const Tile& tile) {
    if (tile.idAfterBunch() >= strip.numberOfBlocks()) return false;
    const Tile& next = strip.bunchOf(strip[tile.idAfterBunch()]).back();
    return (next.noteOfSection - tile.noteOfSection) % keyboard::notesPerOctave == 0;
}

}  // namespace

void createPitchDetector(Scene& scene) {
    runtime::create<pitch::oPitchDetect>(runtime::layer::buttons, scene.keys(), [&state = scene.state] {
        return state.isOnShow() && !state.isInEitherPause();
    });
}

void announceToDetector(Scene& scene, const Tile& tile) {
    const keyboard::oKey& key = scene.keyOf(tile);
    if (tile.is_introduction || (key.isWaiting() && key.activatedBy == tile.myID)) return;
    if (auto* detector = runtime::find<pitch::oPitchDetect>()) {
        detector->set_new_wished_note(tile.noteOfSection, isNextNoteTheSame(scene.strip, tile));
    }
}

}  // namespace game
