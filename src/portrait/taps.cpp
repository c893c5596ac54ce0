// The player's taps: hits, misses, the hearts that misses cost, and the bring-up that sets the missed
// tile back on the start line.
#include <algorithm>

#include "ads/ads.h"
#include "app/global.h"
#include "app/storage/progress.h"
#include "portrait/bombs.h"
#include "portrait/game_over.h"
#include "portrait/global.h"
#include "portrait/layers.h"
#include "portrait/status.h"
#include "portrait/win_screen.h"
#include "runtime/engine.h"
#include "song/global.h"

namespace portrait {
namespace {

using runtime::Point;
using runtime::Rect;

constexpr int touchFingers = 3;
constexpr int heldFingers = 2;
constexpr double heldFingerGap = 2;  ///< seconds between hits of a finger that stays down
constexpr double passedBelow = 150;
constexpr int reviveWait = 100;

/// The pause button's corner, where a press neither hits nor misses.
bool inPauseCorner(Point at) {
    constexpr double cornerWidth = 300;
    constexpr double cornerHeight = 150;
    return at.x >= app::global.ww - cornerWidth && at.x <= app::global.ww && at.y >= 0 &&
           at.y <= cornerHeight;
}

/// Where a tap on empty space counts as a miss: not along the edges, nor over the speed bar.
bool inMissArea(Point at) {
    constexpr double side = 100;
    constexpr double top = 10;
    constexpr double bottom = 200;
    return Rect::fromCorners(side, top, app::global.ww - side, app::global.hh - bottom).contains(at);
}

}  // namespace

void oGame_Portrait::endStep() {
    if (runtime::input().keyPressed(runtime::Key::Backspace)) return backToMenu();
    if (preventStart || bringUp != 0 || noFocus || isMissedPause || isGameFinished) return;
    takeInput();
}

void oGame_Portrait::takeInput() {
    // A miss or a win ends what this frame's input could still do.
    if (followHeldFingers() || takeNewPresses()) return;
    const runtime::Input& input = runtime::input();
    for (int i = 0; i < touchFingers; ++i) {
        if (input.finger(i).released) touch[i] = false;
    }
    ob& active = activeTile();
    if (app::global.playAutomatic && currently_active > 0 && active.y >= yStart &&
        blockPressed(currently_active))
        return;
    if (active.y > app::global.hh + passedBelow && !active.isTriggered && isGameStarted)
        blockMissed(missPassedBottom, {.tile = currently_active});
}

bool oGame_Portrait::followHeldFingers() {
    const runtime::Input& input = runtime::input();
    for (int j = 0; j < heldFingers; ++j) {
        const runtime::Finger& finger = input.finger(j);
        if (!touch[j] || !finger.held || !activeTile().box().contains(finger.gui)) continue;
        touch[j] = false;
        if (runtime::secondsNow() - timer_drag <= heldFingerGap) continue;
        timer_drag = runtime::secondsNow();
        if (pressOn(j)) return true;
    }
    return false;
}

bool oGame_Portrait::takeNewPresses() {
    const runtime::Input& input = runtime::input();
    for (int i = 0; i < touchFingers; ++i) {
        const runtime::Finger& finger = input.finger(i);
        if (!finger.pressed) continue;
        touch[i] = true;
        if (activeTile().box().contains(finger.gui)) {
            if (pressOn(i)) return true;
            continue;
        }
        touch[i] = false;
        if (missOnEmptyLane(finger.gui)) return true;
    }
    return false;
}

bool oGame_Portrait::pressOn(int finger) {
    const Point at = runtime::input().finger(finger).gui;
    ob& tile = activeTile();
    startHold(tile, finger, at);
    return !inPauseCorner(at) && blockPressed(currently_active);
}

void oGame_Portrait::startHold(ob& tile, int finger, Point at) {
    constexpr double fillAhead = 300;
    tile.device_mouse_touched = finger;
    tile.effect_touched = true;
    tile.y_Hit = at.y;
    tile.y_touched = at.y - fillAhead < tile.y - tile.height ? at.y : at.y - fillAhead;
    tile.y_touched = std::min(tile.y_touched, tile.y);
}

bool oGame_Portrait::missOnEmptyLane(Point at) {
    if (inPauseCorner(at) || isGamePaused || !inMissArea(at) || global.isToCircle) return false;
    for (int i = minIndexToUpdate; i < maxIndexToUpdate; ++i) {
        if (inst[i].active && inst[i].box().contains(at)) return false;
    }
    const double lane = app::global.ww / app::global.rows;
    const int column = std::clamp(static_cast<int>(at.x / lane), 0, app::global.rows - 1);
    blockMissed(missEmptyLane, {.at = {(column + 0.5) * lane, at.y}});
    return true;
}

// Returns whether the hit won the game.
bool oGame_Portrait::blockPressed(int index) {
    if (index == 0) {
        isGameStartedEver = true;
        // The two lie over each other: one tap is for both.
        if (numberOfBlocks > 1 && (inst[1].yOriginal == inst[0].yOriginal || inst[0].myLength == 0))
            hitTile(inst[1]);
    }
    if (!isGameFinished) hitTile(inst[index]);
    // A tile that takes no time cannot be tapped: it goes with the one before it.
    while (!isGameFinished && activeTile().height <= 0 && !activeTile().isTriggered) hitTile(activeTile());
    return isGameFinished;
}

void oGame_Portrait::hitTile(ob& tile) {
    song::global.acceleration += add_to_acceleration;
    tile.yHit = tile.y;
    isGameStarted = true;
    isMissedPause = isGamePaused = false;
    tile.toCheckPointArray = tile.isTriggered = true;
    destroyAllMarkers();
    if (global.isToCircle) goOff(tile);

    if (tile.myID > 0) {
        ob& below = inst[tile.myID - 1];
        if (below.active && below.hasRecordsLeft()) below.isOverlapping = true;
    }
    // The second run of a song played twice starts at the song's first tempo again.
    if (playedTwice && tile.myID * 2 == numberOfBlocks) song::global.songSpeed = songSpeed_first;

    if (tile.myID == numberOfBlocks - 1) return win();
    currently_active = std::max(currently_active, tile.myID + 1);
}

void oGame_Portrait::goOff(ob& tile) {
    constexpr double prizeAlpha = 2;
    shortWire = false;
    tile.prizeAt = tile.box().centre();
    tile.prizeAlpha = prizeAlpha;
    if (auto* smoke = sonParticles.get()) explode(tile, *smoke);
}

void oGame_Portrait::win() {
    app::update_ini_MEDALS();
    isGameFinished = true;
    companion<oYouWin>(layer::buttons);
    // The applause has silenced the song; the last tile still sounds the note that was hit.
    ob& last = inst.back();
    while (last.hasRecordsLeft() && last.triggerArray[last.pointer] == 0) triggerMessage(last);
}

void oGame_Portrait::blockMissed(MissKind kind, MissPlace place) {
    app::global.backFromGame_ShowAd = true;
    touch.fill(false);
    ang = 180;
    isGamePaused = true;
    isGameStarted = false;
    isMissedPause = true;
    shortWire = true;
    if (kind == missPassedBottom) activeTile().missed = true;
    oStatusBar* hearts = statusBar.get();
    if (!hearts) return;
    if (hearts->isFull(3) || hearts->isFull(2)) {
        voices.failSound();
        reviveAfterMiss(kind, place);
    } else if (hearts->isFull(1)) {
        voices.failSound();
        endAfterMiss(kind, place);
    }
}

void oGame_Portrait::reviveAfterMiss(MissKind kind, MissPlace place) {
    // After a continue every heart is full again, and the revive itself costs none.
    if (!isGameFinished && statusBar) statusBar->spend();
    markMiss(kind, place);
    bringUp = bringUp_original = activeTile().y - yStart;
    bringUpAccelerate = 0;
    bringingUp_.set(isGameFinished ? 1 : reviveWait);
    isMissedPause = false;
    isGameFinished = false;
}

void oGame_Portrait::endAfterMiss(MissKind kind, MissPlace place) {
    ads::load_now_interstitial();
    ads::load_now_rewarded();
    markMiss(kind, place);
    if (statusBar) statusBar->spend();
    sonButtonFailed = companion<buttonFailed>(layer::buttons);
}

void oGame_Portrait::markMiss(MissKind kind, MissPlace place) {
    if (kind == missPassedBottom) return;
    companion<oWrongNote>(layer::buttons, place, kind == missEmptyLane);
}

void oGame_Portrait::destroyAllMarkers() {
    runtime::destroyAll<oWrongNote>();
}

void oGame_Portrait::continueAfterGameOver() {
    runtime::destroyAll<oSad>();
    runtime::destroyAll<oBackContinue>();
    runtime::destroyAll<oPromotion>();
    sonButtonFailed.destroy();
    for (ob& tile : inst) tile.hidden = false;
    if (statusBar) statusBar->fillAll();
    isGameFinished = true;  // the revive then waits a single frame, and spends no heart
    reviveAfterMiss(missPassedBottom, {});
    isGamePaused = true;
}

// The bring-up moves the strip back, faster each frame, until the missed tile stands on the start line.
// It keeps the direction in which it set out, so it always ends.
void oGame_Portrait::bringUpStep() {
    constexpr double acceleration = 0.5;
    constexpr double closeEnough = 1;
    destroyAllMarkers();
    bringUp -= bringUpAccelerate;
    const double direction = bringUp_original > 0 ? 1 : -1;
    if (bringUp * direction > closeEnough) {
        bringUpAccelerate += acceleration * direction;
        song::global.totalAddY -= bringUpAccelerate;
        bringingUp_.set(1);
        return;
    }
    endBringUp();
}

void oGame_Portrait::endBringUp() {
    bringUp = bringUp_original = 0;
    // The tiles take their places before they are re-armed.
    for (int i = minIndexToUpdate; i < maxIndexToUpdate; ++i)
        inst[i].y = inst[i].yOriginal + song::global.totalAddY;
    activate_ob_WhenPaused();
    isMissedPause = false;
    for (ob& tile : inst) tile.missed = false;
    for (int i = 0; i < currently_active; ++i) inst[i].realActive = inst[i].active = false;
    minIndexToUpdate = std::max(minIndexToUpdate, currently_active);
}

}  // namespace portrait
