#include "game/play/ending.h"

#include "ads/ads.h"
#include "app/storage/progress.h"
#include "game/controls/pausing.h"
#include "game/mode.h"
#include "game/score/score_screen.h"
#include "runtime/engine.h"

namespace game {
namespace {

int framesOfLastTile(const Tile& last) {
    constexpr int afterglow = 5;
    return framesToCover(last.myOriginalSpriteHeight) + afterglow;
}

/// The strip rests in the first pause stage, which brings the exit and restart buttons back.
void stopStrip(Scene& scene) {
    scene.state.isGameFinished = true;
    scene.state.isGamePaused_show_tiles = true;
    scene.voices.pedal_On = false;
    re_activate_buttons_when_paused();
}

/// The exit and restart icons come back to wait with the player, though they take no press yet. The
/// banner would stand over them.
void awaitSheetEnd(Scene& scene) {
    ads::hide_banner_now();
    scene.state.awaitsSheetEnd = true;
    re_activate_buttons_when_paused();
    scene.endTimer.set(1);
}

void endSong(Scene& scene) {
    scene.state.awaitsSheetEnd = false;
    fadeOutVoices();
    scene.state.watchModeFinished = true;
    scene.clearKeys();
    if (!isWatchLevel()) showScore(scene);
}

}  // namespace

void ringOut(Scene& scene, int frames) {
    scene.voices.pedal_On = false;
    app::update_ini_MEDALS();
    scene.endTimer.set(frames);
}

void pressLastTile(Scene& scene, const Tile& last) {
    if (!scene.state.isGameFinished) ringOut(scene, framesOfLastTile(last));
}

void passLastTile(Scene& scene, const Tile& last) {
    if (scene.state.isGameFinished || scene.state.hasFailed) return;
    ringOut(scene, framesOfLastTile(last));
    scene.state.isGameFinished = true;
}

void watchForEnd(Scene& scene) {
    PlayState& state = scene.state;
    if (state.hasFailed) return;
    state.hasRunOut = scene.strip.hasRunOut();
    // The sheet's last measure may end after the last note. It plays on as the end, without the banner.
    const bool sheetPlaysOn = scene.sheet && !scene.sheet->hasReachedEnd();
    if (state.hasRunOut && sheetPlaysOn) ads::hide_banner_now();
    if (state.hasRunOut && !sheetPlaysOn) stopStrip(scene);

    const bool isPausedByPlayer = state.isInEitherPause() && !state.isGameFinished;
    if (isPausedByPlayer || !scene.endTimer.runsOut()) return;
    if (sheetPlaysOn) return awaitSheetEnd(scene);
    endSong(scene);
}

void endNow(Scene& scene) {
    scene.rest.clearEnd();
    scene.state.awaitsSheetEnd = false;
    scene.state.isGameFinished = true;
    app::update_ini_MEDALS();
    if (!isWatchLevel()) showScore(scene);
}

void showScore(Scene& scene) {
    constexpr runtime::Depth inFrontOfAll = 1;
    if (!isScoreShown()) runtime::create<oScore>(inFrontOfAll, scene);
}

bool isScoreShown() {
    return runtime::find<oScore>() != nullptr;
}

}  // namespace game
