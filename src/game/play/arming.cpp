#include "game/play/arming.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "game/mode.h"
#include "game/play/real_piano.h"

namespace game {
namespace {

/// A tile arms as it comes into view. A reader of the sheet sees no tile, and would be early with that.
double yTrig(const Scene& scene) {
    constexpr double sheetShare = 0.6;
    const double top = scene.camera.topLeftY();
    return isSheetMode() && !isRealPianoMode() ? std::lerp(top, octave_y, sheetShare) : top;
}

bool isToBePlayed(const Tile& tile) {
    return !tile.play.isTriggered;
}

bool isHeldBack(const Strip& strip, const Tile& tile) {
    constexpr int lookBack = 5;
    const int before = std::min(lookBack, tile.id_of_first_in_bunch);
    return std::ranges::any_of(strip.tiles().subspan(tile.id_of_first_in_bunch - before, before),
                               isToBePlayed);
}

void triggerMute_3_notes(Scene& scene, const Tile& tile) {
    scene.strip.currently_active = std::max(scene.strip.currently_active, tile.myID);
    keyboard::oKey& key = scene.keyOf(tile);
    key.isTriggerNow = true;
    key.isTriggered_key = false;
    key.activatedBy = tile.myID;
}

void armChord(Scene& scene, const Tile& tile) {
    const std::span<Tile> bunch = scene.strip.bunchOf(tile);
    for (const Tile& member : bunch | std::views::filter(isToBePlayed)) triggerMute_3_notes(scene, member);
    scene.armedChord = &bunch.front();
}

void armOneKey(Scene& scene, const Tile& tile) {
    triggerMute_3_notes(scene, tile);
    scene.armedChord = nullptr;
}

/// The microphone follows one note at a time, so a chord's last note stands for all of it.
const Tile& heardTileOf(Scene& scene, const Tile& tile) {
    return *std::ranges::find_if(scene.strip.bunchOf(tile) | std::views::reverse, isToBePlayed);
}

}  // namespace

void armWhenReady(Scene& scene, Tile& tile) {
    if (tile.play.previous_automated > 0) {
        --tile.play.previous_automated;
        return;
    }
    if (!isToBePlayed(tile) || !hasReached(tile.y(), yTrig(scene)) || isHeldBack(scene.strip, tile)) return;

    if (isRealPianoMode()) {
        const Tile& heard = heardTileOf(scene, tile);
        announceToDetector(scene, heard);
        armOneKey(scene, heard);
    } else if (tile.isInChord()) {
        armChord(scene, tile);
    } else {
        armOneKey(scene, tile);
    }
}

}  // namespace game
