/*
 * Runs once per frame and first lets the game press an untriggered introduction, which holds back
 * all other judging. After that it walks the waiting keys in view and finds each key's tile
 * through the id that arming stored in the key. Touched or heard keys are passed on as a press of
 * their chord, and keys out of view cannot be pressed at all.
 */
#include "game/play/judging.h"

#include <utility>

#include "game/mode.h"
#include "game/play/pressing.h"
#include "runtime/engine.h"

namespace game {
namespace {

using keyboard::oKey;

constexpr int judgedFingers = 4;

/// A finger is forgiven for landing a little beside the key, or below it.
bool isTouched(const oKey& key) {
    constexpr double sensitivity = 20;
    // The area grows by 20 on both sides and by 60 downwards, so a key 40 wide is judged as 80.
    // The top edge stays put, so a touch above the keys does not count.
    const runtime::Rect area{key.box.x - sensitivity, key.box.y, key.box.width + 2 * sensitivity,
                             key.box.height + 3 * sensitivity};
    for (int index = 0; index < judgedFingers; ++index) {
        const runtime::Finger& finger = runtime::input().finger(index);
        if (finger.pressed && area.contains(finger.room())) return true;
    }
    return false;
}

void pressByGame(Scene& scene, Tile& tile) {
    blockPressed_ZUB(scene, tile, Presser::game);
    // Arming set this flag to ask for a press, and it is taken back once the game has pressed.
    scene.keyOf(tile).isTriggerNow = false;
}

/// Nobody can see the introduction, so the game presses it, on time.
void pressIntroductionWhenDue(Scene& scene, Tile& introduction) {
    const double line = isMasterLevel() ? accuracyLineTop : octave_y;
    if (hasReached(introduction.y(), line)) pressByGame(scene, introduction);
}

void hintAtWaitingKeys(Scene& scene) {
    constexpr int hintFrames = 60;
    // Rebuilt from scratch, so a repeated touch neither doubles a key nor keeps an old one, and
    // the hint's time starts again.
    scene.hub.list_keys_to_hint.clear();
    for (const oKey& key : scene.keys().inView()) {
        if (key.isWaiting()) scene.hub.list_keys_to_hint.push_back(key.myID);
    }
    scene.hub.time_to_hint = hintFrames;
}

/// Says whether the player pressed anything.
bool judgeWaitingKeys(Scene& scene) {
    const bool pressesAll = runtime::isDesktop() && runtime::input().keyPressed(runtime::Key::B);
    bool hasPressed = false;
    for (oKey& key : scene.keys().inView()) {
        if (!key.isWaiting()) continue;
        Tile& tile = scene.strip[key.activatedBy];
        // The exchange uses the microphone's press up, so that it counts once. The mode is tested
        // first, so outside real piano mode the flag is left alone.
        if (isRealPianoMode() && std::exchange(key.now_fake_press, false)) {
            automate_unpressed_in_chord(scene, tile);
            return true;
        }
        if (pressesAll) {
            // A press by the game does not count as the player's, so the result stays false.
            pressByGame(scene, tile);
        } else if (isTouched(key)) {
            automate_unpressed_in_chord(scene, tile);
            // The loop goes on, so several fingers can press several keys in the same frame.
            hasPressed = true;
        }
    }
    return hasPressed;
}

}  // namespace

void check_keys_game(Scene& scene) {
    if (app::global.exitingMode || scene.state.isGamePaused) return;
    if (Tile& first = scene.strip[0]; first.is_introduction && !first.play.isTriggered) {
        return pressIntroductionWhenDue(scene, first);
    }

    const runtime::Finger& pointer = runtime::input().pointer();
    const bool touchesKeyboard = pointer.pressed && pointer.room().y > octave_y;
    // The judging stands first because it does the pressing: behind the touch test it would be
    // skipped in frames without a touch on the keyboard.
    if (!judgeWaitingKeys(scene) && touchesKeyboard) hintAtWaitingKeys(scene);
}

}  // namespace game
