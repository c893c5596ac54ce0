#include "game/play/seeking.h"

#include "game/mode.h"

namespace game {
namespace {

/// A skip puts the next note on the start line. The player has played all before it, whose
/// accompaniment goes on by itself.
void countEarlierTilesDone(Strip& strip) {
    for (Tile& tile : strip.window()) {
        if (!isBelow(strip.bunchOf(tile).back().y(), strip.topScreen())) break;
        tile.play.isTriggered = tile.play.isTriggered_other_hand = true;
        tile.play.yHit = octave_y;
    }
}

}  // namespace

void moveSongTo(Scene& scene, double position) {
    scene.strip.seek(position, isMasterLevel() ? y_trigger_other_hand : octave_y);
    if (!isWatchLevel()) countEarlierTilesDone(scene.strip);

    scene.state.flowDisabled_isPaused = false;
    scene.voices.pedal_On = false;
    scene.clearKeys();
    scene.endTimer.cancel();
    scene.state.awaitsSheetEnd = false;
    scene.rest = {};
}

}  // namespace game
