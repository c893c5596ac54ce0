/*
 * Runs the end of a game from the applause to the way back to the menu. create silences the song
 * and starts the alarms, step holds the game in its finished state, and drawGui both paints and
 * takes the touches. Until settling_ has run out no touch has an effect; after that a press
 * anywhere leaves a practice game, while the master level waits for its coins to be collected.
 */
#include "game/score/score_screen.h"

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/rooms.h"
#include "app/storage/progress.h"
#include "app/text/translation.h"
#include "game/controls/restart_button.h"
#include "game/controls/widgets.h"
#include "game/mode.h"
#include "game/score/score_panel.h"
#include "runtime/audio/effects.h"
#include "runtime/audio/mixer.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;

constexpr runtime::Sprite sEndMaster{"sEndMaster", runtime::origin::centre};
constexpr runtime::Sprite sEndPractice{"sEndPractice", runtime::origin::centre};
constexpr auto wholeScreen = runtime::Rect::ofSize(keyboard::keyboardScreen);

void leaveForMenu() {
    app::roomChange(app::roomChangeMenu);
}

}  // namespace

// The result is worked out once, here, so later changes to the tally do not reach the screen.
oScore::oScore(Scene& scene)
    : Object("oScore"),
      scene_(scene),
      result_(scene.tally, scene.strip.numberOfBlocks()),
      applause_(*this, [] { runtime::playEffect(runtime::Effect::applause); }),
      leaving_(*this, leaveForMenu) {}

void oScore::create() {
    constexpr int framesToApplause = 5;
    constexpr int framesToSettle = 180;
    // Comes before the applause alarm is set, so that the applause is not silenced along with the
    // song.
    runtime::mixer().stopAll();
    applause_.set(framesToApplause);
    settling_.set(framesToSettle);
    scene_.rest.clearEnd();
    // Sets the finished state at once, without waiting for the first regular step.
    step();

    if (isMasterLevel()) {
        newRecord_ = app::write_ini_new_highscore(result_.points, result_.finalPercentage());
    } else {
        runtime::destroyAll<oRestart>();
    }
}

void oScore::step() {
    scene_.state.isGameStarted = scene_.state.isGameFinished = true;
    scene_.state.isGamePaused = false;
}

void oScore::drawGui(Canvas& canvas) {
    // The praise breathes while settling_ runs, and then holds the size that it has reached.
    if (!stopGrow()) breathing_.advance(runtime::frameFactor());
    canvas.rectangle(wholeScreen,
                     runtime::Paint::vertical(runtime::rgb(14, 20, 60), runtime::colour::black, 0.85));
    drawPraise(canvas);

    if (isMasterLevel()) {
        drawScores_master(canvas, result_);
        if (stopGrow()) runCollectButton(canvas);
    } else if (stopGrow() && touch().pressed) {
        leaveForMenu();
    }
}

std::optional<runtime::Rect> oScore::box() const {
    // These are the same areas in which drawGui takes a press.
    return isMasterLevel() ? collectArea : wholeScreen;
}

void oScore::drawPraise(Canvas& canvas) const {
    constexpr double x = 1010;
    constexpr double widestPraise = 620;
    const double szSprite = breathing_.scale();
    canvas.sprite(isMasterLevel() ? sEndMaster : sEndPractice, {x, 324}, {.scale = szSprite});
    app::drawSet(canvas, app::displayFont, runtime::colour::yellow, runtime::HAlign::centre,
                 runtime::VAlign::middle);
    // The width limit breathes with the scale. With a fixed limit, a long translation would stop
    // growing while the picture still did.
    writeFitted(canvas, {x, 70}, app::getTranslation(newRecord_ ? "New_Record!" : "Well_Done!"),
                1.2 * szSprite, widestPraise * szSprite);
}

void oScore::runCollectButton(Canvas& canvas) {
    drawCollectButton(canvas, result_.finalAddCoins(), coinCollected_);
    drawCollectCaption(canvas, ++blink_collect_);
    // The flag lets the coins be collected once, though the button stays in sight until the room
    // changes.
    if (!coinCollected_ && touch().pressedIn(collectArea)) collect();
}

void oScore::collect() {
    constexpr int shortestStay = 60;
    constexpr int longestStay = 120;
    coinCollected_ = true;
    app::global.backFromGame = app::global.backFromGame_ShowAd = true;
    runtime::playEffect(runtime::Effect::collectCoin);
    // Added before write_ini_score is called. An achievement of 0.5 or more brings 4 coins, a
    // lower one 1.
    app::global.playerCoins += result_.finalAddCoins();
    app::write_ini_score();
    // Leaves after 60 to 120 frames, chosen at random.
    leaving_.set(runtime::chance().integer(shortestStay, longestStay));
}

}  // namespace game
