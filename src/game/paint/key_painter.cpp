#include "game/paint/key_painter.h"

#include "app/fonts.h"
#include "game/mode.h"
#include "game/paint/key_hints.h"
#include "keyboard/global.h"
#include "keyboard/painting.h"

namespace game {
namespace {

using keyboard::oKey;
using runtime::Canvas;
namespace colour = runtime::colour;

void label(Canvas& canvas, const oKey& key, bool isLit = false) {
    if (key.isWhite) drawLabel(canvas, key, isLit ? colour::white : key.clr);
}

/// The tile whose colour the key takes. The introduction lights nothing.
const Tile* tileOf(const Scene& scene, const oKey& key) {
    if (key.activatedBy < 0) return nullptr;
    const Tile& tile = scene.strip[key.activatedBy];
    return tile.is_introduction ? nullptr : &tile;
}

bool labelsEveryKey(const Scene& scene) {
    constexpr double widestView = 900;
    return isSheetMode() ||
           (song::global.playable.count_active_channels() <= 2 && scene.camera.cameraWidth() < widestView);
}

void paint_keys_level_1(Canvas& canvas, Scene& scene) {
    const bool labelsAll = labelsEveryKey(scene);
    for (oKey& key : scene.keys().inView()) {
        if (key.isPlayedAuto) keyboard::lightKey(canvas, key, key.currColor, key.isWhite ? 0.9 : 0.8);
        if (key.isPlayed) keyboard::lightKey(canvas, key, colour::darkGrey, key.isWhite ? 0.5 : 0.85);
        const bool isC = key.myID % keyboard::notesPerOctave == 0 && key.myID != keyboard::highestNote;
        if (labelsAll || isC) label(canvas, key, key.isPlayedAuto);
    }
    mark_c4_key(canvas, scene);
}

/// A waiting key glows the more the nearer its tile comes.
double glowFor(const Scene& scene, const Tile& tile) {
    constexpr double onTarget = 0.64;
    const double y_target_tile = isMasterLevel() ? y_trigger_other_hand : octave_y;
    const double top = scene.camera.topLeftY();
    return onTarget * (tile.y() - top) / (y_target_tile - top);
}

void paint_keys_levels_2_3(Canvas& canvas, Scene& scene) {
    const oKey* hinted = nullptr;
    for (oKey& key : scene.keys().inView()) {
        const Tile* tile = tileOf(scene, key);
        if (key.isTriggerNow && tile && !scene.state.isGamePaused) {
            keyboard::lightKey(canvas, key, tile->blend_of_tile, glowFor(scene, *tile));
            hinted = &key;
        }
        label(canvas, key);
    }
    mark_c4_key(canvas, scene);
    if (hinted) draw_finger_hint(canvas, scene, *hinted);
}

/// With the eye shut a black key keeps its name once pressed; the others are named only while a wrong touch
/// is answered, and the names of the keys still awaited fade with that answer.
double nameAlpha(const Scene& scene, const oKey& key) {
    if (!scene.hidesReadingAids || key.isTriggered_key) return 1;
    if (scene.hub.time_to_hint < 1) return 0;
    return key.isTriggerNow ? wrongTouchHintAlpha(scene) : 1;
}

/// A black key has no label of its own; the sheet names those of the notes that it lights.
void nameBlackKeys(Canvas& canvas, const Scene& scene) {
    if (!scene.sheet) return;
    for (const auto& [note, name] : scene.sheet->notes_on_black_keys()) {
        const oKey& key = scene.keys()[note];
        const double alpha = nameAlpha(scene, key);
        if (alpha <= 0) continue;
        canvas.pen = {.font = app::arialSharp,
                      .colour = colour::white,
                      .halign = runtime::HAlign::centre,
                      .valign = runtime::VAlign::middle,
                      .alpha = alpha};
        canvas.text(keyboard::labelPoint(key), name, {.scale = keyboard::labelScale});
    }
}

/// Says whether the key is pointed out as the one to press now.
bool paintSheetKey(Canvas& canvas, const Scene& scene, oKey& key) {
    const Tile* tile = tileOf(scene, key);
    const bool isDue = tile && key.isTriggerNow && hasReached(tile->y(), octave_y);
    const bool isHeld = tile && key.isTriggered_key;
    const bool isShown = isDue && !isHeld && !scene.hidesReadingAids;

    // A tint does not show on black.
    if (isShown && !key.isWhite) keyboard::tintKey(canvas, key, colour::white, 0.5);
    if (isHeld || isDue) {
        keyboard::lightKey(canvas, key, tile->blend_of_tile,
                           isHeld    ? 1
                           : isShown ? alpha_key_before_touch
                                     : 0);
    }
    label(canvas, key, isHeld || isShown);
    return isShown;
}

void paint_keys_levels_2_3_sheet(Canvas& canvas, Scene& scene) {
    if (scene.state.isGamePaused) {
        for (const oKey& key : scene.keys().inView()) label(canvas, key);
        return;
    }

    const oKey* hinted = nullptr;
    for (oKey& key : scene.keys().inView()) {
        if (paintSheetKey(canvas, scene, key)) hinted = &key;
    }
    mark_c4_key(canvas, scene);
    if (hinted) draw_finger_hint_immediately(canvas, scene, *hinted, 1);
    if (scene.hidesReadingAids) answerWrongTouch(canvas, scene);
    // After the answer to a wrong touch has counted this frame, which the names follow.
    nameBlackKeys(canvas, scene);
}

}  // namespace

void paintKeys(Canvas& canvas, Scene& scene) {
    if (keyboard::global.most_right_key == keyboard::highestNote) keyboard::drawTopKey(canvas);
    if (isWatchLevel()) return paint_keys_level_1(canvas, scene);
    if (isSheetMode()) return paint_keys_levels_2_3_sheet(canvas, scene);
    paint_keys_levels_2_3(canvas, scene);
}

}  // namespace game
