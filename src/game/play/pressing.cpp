/*
 * Carries a press through to the tile, its key and the state of the game. The player's press
 * enters at automate_unpressed_in_chord, which takes the bunch tile by tile through
 * blockPressed_ZUB and then releases each key. blockPressed_ZUB judges the rhythm in the master
 * level, marks the tile as played and sets a waiting or paused song going again.
 */
#include "game/play/pressing.h"

#include "game/controls/pausing.h"
#include "game/mode.h"
#include "game/paint/tile_shape.h"
#include "game/play/ending.h"
#include "game/play/framing.h"

namespace game {
namespace {

void judgeRhythm(Scene& scene, Tile& tile, Presser presser) {
    const Rhythm rhythm = scene.tally.checkyAccuracy_zub(tile);
    if (!tile.is_introduction) scene.sparks.effectOnHit_byAccuray(noteHeadCentre(tile), rhythm);
    if (presser == Presser::player) scene.leadingNotes.play(scene.voices, tile);
    // missTile fails the game when this count comes to 5, so a press, even one far off the line,
    // makes the run of misses start anew.
    scene.tally.counter_missed_notes = 0;
}

/// The note-offs that the overtaken tile has yet to fire must not cut short what this one starts.
void checkOverlapping(Strip& strip, const Tile& tile) {
    if (tile.myID == 0) return;
    Tile& previous = strip[tile.myID - 1];
    if (previous.hasRecordsToFire()) previous.play.isOverlapping = true;
}

void releaseKey(Scene& scene, const Tile& tile) {
    keyboard::oKey& key = scene.keyOf(tile);
    key.isTriggerNow = false;
    if (isSheetMode() && (!isRealPianoMode() || tile.isLastOfBunch())) {
        scene.keptLights.keep(key, framesToCover(tile.height_of_leading_note));
    }
}

/// The fingers of a chord never land at once, and the late ones must not play the next note.
void delayNextBunch(Strip& strip, const Tile& tile) {
    constexpr int stragglerFrames = 10;
    if (tile.idAfterBunch() >= strip.numberOfBlocks()) return;
    for (Tile& next : strip.bunchOf(strip[tile.idAfterBunch()]))
        next.play.previous_automated = stragglerFrames;
}

}  // namespace

void blockPressed_ZUB(Scene& scene, Tile& tile, Presser presser) {
    Strip& strip = scene.strip;
    if (isMasterLevel()) judgeRhythm(scene, tile, presser);
    if (strip.isLast(tile)) pressLastTile(scene, tile);
    checkOverlapping(strip, tile);

    tile.play.isTriggered = true;
    tile.play.yHit = tile.y();
    strip.last_finished_note = tile.myID;
    // Tiles 4, 5 and 6 of a chord, pressed in turn while 4 is active, move this on to 7. A tile
    // pressed out of turn leaves it where it is.
    if (strip.currently_active == tile.myID) ++strip.currently_active;

    scene.state.flowDisabled_isPaused = false;
    if (scene.state.isGamePaused_show_tiles && !scene.state.hasRunOut) resume(scene);
    showLoadedBanner();
    autoMoveCamera(scene, tile);
}

void automate_unpressed_in_chord(Scene& scene, const Tile& armed) {
    const std::span<Tile> bunch = scene.strip.bunchOf(armed);
    // Comes before the loop, in which releaseKey may keep a light for this very key.
    if (bunch.size() == 1) scene.keptLights.turn_off_paint_of_previous_keys();
    for (Tile& tile : bunch) {
        // A tile already played is not judged or counted twice, but its key is still released.
        if (!tile.play.isTriggered) blockPressed_ZUB(scene, tile, Presser::player);
        releaseKey(scene, tile);
    }
    if (bunch.size() > 1) delayNextBunch(scene.strip, armed);
}

}  // namespace game
