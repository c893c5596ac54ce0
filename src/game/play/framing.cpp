/*
 * Chooses the opening note range and turns events of the game into camera plans. Each request
 * builds a short-lived planner over the strip, the current view and the camera's plan; only the
 * plan and the camera's flags outlast the call. The opening range has to be in place before the
 * first plan, which is measured against it.
 */
#include "game/play/framing.h"

#include <algorithm>

#include "app/helpers.h"
#include "game/mode.h"
#include "game/play/camera_planner.h"

namespace game {
namespace {

// Built anew for each call because it copies the range, while the plan is held by reference and
// keeps the result.
CameraPlanner plannerOf(Scene& scene) {
    return {scene.strip.tiles(), scene.camera.range(), scene.camera.plan, scene.state.isGameStarted};
}

NoteRange rangeOf(std::span<const Tile> tiles) {
    // The tiles must not be empty, since both iterators are dereferenced.
    const auto [lowest, highest] = std::ranges::minmax_element(tiles, {}, &Tile::noteOfSection);
    return {lowest->noteOfSection, highest->noteOfSection};
}

/// A range that falls more than two semitones short of the wished span is widened to it.
NoteRange widened(NoteRange range, int wishedSpan) {
    // For notes 60 to 70 and a wished span of 18, 8 are missing, so 4 are added at each end: 56 to
    // 74. An odd number missing leaves the span one short.
    const int missing = wishedSpan - (range.high - range.low);
    const int margin = missing > 2 ? missing / 2 : 0;
    return {range.low - margin, range.high + margin};
}

}  // namespace

NoteRange firstRange(std::span<const Tile> tiles, bool realPiano) {
    constexpr std::size_t openingTiles = 80;
    constexpr int screenSpan = 18;
    constexpr int realPianoSpan = 26;
    constexpr int aroundMiddleC = 5;
    // A song shorter than the opening is taken whole, as first() must not be asked for more tiles
    // than there are.
    if (!realPiano) return widened(rangeOf(tiles.first(std::min(openingTiles, tiles.size()))), screenSpan);

    const NoteRange song = rangeOf(tiles);
    return widened({std::min(song.low, keyboard::middleC - aroundMiddleC),
                    std::max(song.high, keyboard::middleC + aroundMiddleC)},
                   realPianoSpan);
}

void frameOpening(Scene& scene) {
    if (isWatchLevel()) return scene.camera.set_range_max_size();

    const NoteRange range = firstRange(scene.strip.tiles(), isRealPianoMode());
    scene.camera.updateRangeNotes_simple(range.low, range.high);
    autoMoveCamera(scene, scene.strip[0]);
}

void autoMoveCamera(Scene& scene, const Tile& finished) {
    // True means that a bunch is wider than the view, so the height has to follow the wider
    // camera.
    if (plannerOf(scene).autoMoveCamera(finished)) scene.camera.should_adjust_height = true;
}

void frameTransposed(Scene& scene) {
    // Planning starts at the first tile not yet finished. After the last one there is nothing to
    // follow.
    const int next = scene.strip.last_finished_note + 1;
    if (next >= scene.strip.numberOfBlocks()) return;
    scene.camera.should_adjust_height = true;
    plannerOf(scene).autoMoveCamera_include_current(scene.strip[next]);
}

void frameAwaited(Scene& scene, const Tile& tile) {
    const keyboard::RangeBox& view = scene.camera.range();
    const Tile* awaited = nullptr;
    for (const Tile& member : scene.strip.bunchOf(tile)) {
        const keyboard::oKey& key = scene.keyOf(member);
        if (!key.isWaiting()) continue;
        // Any one key plays the whole bunch.
        if (app::between(key.box.centre().x, view.left(), view.right())) return;
        // If several waiting keys are out of view, the last of the bunch is the one panned to.
        awaited = &member;
    }
    if (awaited) plannerOf(scene).showAwaited(*awaited);
}

}  // namespace game
