#include "game/play/falling.h"

#include <algorithm>

#include "game/mode.h"
#include "game/paint/tile_shape.h"
#include "game/play/arming.h"
#include "game/play/ending.h"
#include "game/play/framing.h"
#include "game/play/misses.h"

namespace game {
namespace {

bool isOwnNote(const Tile& tile, const song::SongEvent& record) {
    return record.isNote() && record.note() == tile.noteOfSection_original &&
           record.eventChannel == tile.channel_of_tile;
}

void triggerMessage_zub(Scene& scene, const Tile& tile, const song::SongEvent& record) {
    // The master level leaves the tile's own note to the player.
    if (isMasterLevel() && isOwnNote(tile, record)) return;
    scene.dispatch.messageMidi(record, {tile.myID, tile.play.isOverlapping});
}

/// The line at which the tile's records fire; none while they are not yet due.
std::optional<double> firingLineOf(const Tile& tile) {
    if (!isMasterLevel()) return tile.play.yHit;
    return tile.play.isTriggered_other_hand ? std::optional(y_trigger_other_hand) : std::nullopt;
}

void fireDueRecords(Scene& scene, Tile& tile) {
    const std::optional<double> line = firingLineOf(tile);
    if (!line) return;
    while (const song::SongEvent* record = scene.strip.takeDueRecord(tile, *line)) {
        triggerMessage_zub(scene, tile, *record);
    }
}

/// Frames for which a key shows the light of its note at least: a note that the grid rounds to no height
/// has passed the line as it reaches it, and its key would otherwise light in no drawn frame.
constexpr int shortestLight = 6;

void blockAutoPress_ZUB(Scene& scene, Tile& tile) {
    tile.play.isTriggered = true;
    tile.play.yHit = octave_y;
    fireDueRecords(scene, tile);

    scene.strip.currently_active = std::min(tile.myID + 1, scene.strip.numberOfBlocks() - 1);
    // The song ends as its last key goes out.
    if (scene.strip.isLast(tile))
        ringOut(scene, std::max(framesToCover(octave_y - tile.top()), shortestLight));
}

void tile_enter_octave(Scene& scene, Tile& tile) {
    if (tile.isVisible()) {
        keyboard::oKey& key = scene.keyOf(tile);
        key.currColor = tile.blend_of_tile;
        key.isPlayedAuto = true;
    }
    blockAutoPress_ZUB(scene, tile);
}

bool standsUnplayed(const Tile& tile) {
    return !tile.play.isTriggered && hasReached(tile.y(), octave_y);
}

/// The notes of an imported chord may come a moment apart, and a later one's tile then stands higher: each
/// tile of the bunch enters once its own bottom is at the line, so that its key lights as its note sounds.
void enterBunch(Scene& scene, const Tile& first) {
    for (Tile& tile : scene.strip.bunchOf(first)) {
        if (standsUnplayed(tile)) tile_enter_octave(scene, tile);
    }
}

void waitForPress(Scene& scene, const Tile& tile) {
    scene.state.flowDisabled_isPaused = true;
    frameAwaited(scene, tile);
}

void runPastLines(Scene& scene, Tile& tile) {
    if (scene.strip.isLast(tile) && isBelow(tile.y(), octave_y)) passLastTile(scene, tile);
    if (hasReached(tile.y(), y_trigger_other_hand)) tile.play.isTriggered_other_hand = true;
    if (!hasReached(tile.y() - noteHeadSize(scene.camera).height / 2, octave_y)) return;

    if (!tile.play.isTriggered) missTile(scene, tile);
    scene.strip.last_finished_note = std::max(scene.strip.last_finished_note, tile.myID);
    autoMoveCamera(scene, tile);
}

}  // namespace

void begin_step_of_otouch(Scene& scene, Tile& tile) {
    fireDueRecords(scene, tile);
    if (isWatchLevel()) {
        if (standsUnplayed(tile)) enterBunch(scene, tile);
        return;
    }

    armWhenReady(scene, tile);
    if (isMasterLevel()) {
        runPastLines(scene, tile);
    } else if (standsUnplayed(tile)) {
        waitForPress(scene, tile);
    }
}

void releasePassedKeys(Scene& scene) {
    const auto isLit = [](const Tile& tile) {
        return tile.isVisible() && tile.play.isTriggered && !tile.play.reachedKeyboard_completely;
    };
    const std::span<Tile> window = scene.strip.window();
    for (Tile& tile : window) {
        const double lit = std::max(tile.height_of_leading_note, shortestLight * scene.strip.addy_fixed());
        if (!isLit(tile) || !hasReached(tile.y() - lit, octave_y)) continue;
        tile.play.reachedKeyboard_completely = true;
        // A note struck again on the key while this one's light lasts keeps it lit.
        const bool isStruckAgain = std::ranges::any_of(window, [&](const Tile& other) {
            return isLit(other) && other.noteOfSection == tile.noteOfSection;
        });
        if (!isStruckAgain) scene.keyOf(tile).isPlayedAuto = false;
    }
}

}  // namespace game
