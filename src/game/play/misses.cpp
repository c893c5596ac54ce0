#include "game/play/misses.h"

#include <algorithm>
#include <utility>

#include "app/global.h"
#include "app/message_box.h"
#include "app/rooms.h"
#include "game/controls/speed_bar.h"
#include "game/play/ending.h"
#include "runtime/audio/effects.h"
#include "runtime/engine.h"

namespace game {
namespace {

constexpr int missesToFail = 5;

/// The slower try starts a fifth below the speed at which the player failed. The new screen sets the
/// player's setting anew, so the speed factor that the restart keeps carries the slowdown.
void btnScr_try_master_lower_speed(double failedAt) {
    constexpr double slowdown = 0.8;
    app::global.room_game_re_entering = true;
    song::global.acceleration = std::max(slowdown * failedAt, slowestSpeed) / startSpeed;
    runtime::screens().restartScreen();
}

void btnScr_change_room_to_menu() {
    app::roomChange(app::roomChangeMenu);
}

void fail(Scene& scene) {
    constexpr double fadeMilliseconds = 30;
    scene.state.hasFailed = true;
    scene.endTimer.cancel();
    const double failedAt = song::global.acceleration * song::global.speedListen;
    song::global.speedListen = 0;
    runtime::playEffect(runtime::Effect::failed);
    sound::fade_all_sounds_of_handler(fadeMilliseconds);
    app::new_message_create({"btn_missed_5_in_a_row_title",
                             "btn_missed_5_in_a_row_body",
                             {{"btn_yes_try_master_again", app::acceptColour,
                               [failedAt] { btnScr_try_master_lower_speed(failedAt); }},
                              {"btn_end_master_return_menu", app::declineColour, btnScr_change_room_to_menu}},
                             /*force_to_choose=*/true});
}

}  // namespace

void missTile(Scene& scene, Tile& tile) {
    tile.play.isTriggered = true;
    const std::span<Tile> bunch = scene.strip.bunchOf(tile);
    for (const Tile& member : bunch) {
        keyboard::oKey& key = scene.keyOf(member);
        key.isTriggerNow = false;
        key.activatedBy = -1;
    }

    // A chord counts once, however many of its tiles pass.
    if (std::exchange(bunch.front().play.bunch_count_miss, true)) return;
    if (++scene.tally.counter_missed_notes == missesToFail && !isScoreShown()) fail(scene);
}

}  // namespace game
