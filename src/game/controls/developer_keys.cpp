/*
 * Polls the keyboard and applies each pressed key straight to the scene or the speed bar. The
 * tests are independent of each other, so several keys pressed together all take effect in one
 * call, in the order written.
 */
#include "game/controls/developer_keys.h"

#include "app/global.h"
#include "app/message_box.h"
#include "game/play/ending.h"
#include "runtime/engine.h"

namespace game {
namespace {

void showListeningNotice() {
    app::new_message_create(
        {"We are listening to your piano now (:",
         "It is important that you play in a quiet environment. Background noise can interfere with voice "
         "recognition. If detection fails, your piano may not be properly tuned. In that case you can also "
         "advance by clicking on the screen.",
         {{"btn_got_it_thanks"}}});
}

}  // namespace

void readDeveloperKeys(Scene& scene, SpeedBar& speedBar) {
    using runtime::Key;
    constexpr double speedStep = 0.4;
    constexpr int secondsToEnd = 5;
    // Nothing is read off the desktop, nor while the game is being left.
    if (!runtime::isDesktop() || app::global.exitingMode) return;

    const runtime::Input& input = runtime::input();
    if (input.keyPressed(Key::Up)) speedBar.step(speedStep);
    if (input.keyPressed(Key::Down)) speedBar.step(-speedStep);
    if (input.keyPressed(Key::W) || input.keyPressed(Key::F)) showScore(scene);
    if (input.keyPressed(Key::E)) scene.rest.about_to_end_time_attack = secondsToEnd;
    // The key flips the flag, so a second press restores the former heads.
    if (input.keyPressed(Key::C)) scene.state.isToCircle = !scene.state.isToCircle;
    if (input.keyPressed(Key::M)) showListeningNotice();
}

}  // namespace game
