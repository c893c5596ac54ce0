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

/// The slower try takes a fifth off the speed factor, which the restart keeps while the new screen sets the
/// player's setting anew; the slider then stands for that share of the song's speed. Where that would come
/// out no slower than the speed at which the player failed, the try starts a fifth below that speed instead,
/// and no lower than the slowest of a slider that stands for the song's own speed, so that the handle shows
/// where it lies. A player who failed below that slowest keeps the slider that they had.
void btnScr_try_master_lower_speed(double failedAt) {
    constexpr double slowdown = 0.8;
    song::Globals& song = song::global;
    const double slowerFactor = slowdown * song.acceleration;
    if (slowerFactor * startSpeed < failedAt) {
        song.acceleration = song.sliderFactor = slowerFactor;
    } else {
        if (failedAt >= slowestSpeed) song.sliderFactor = 1;
        song.acceleration = std::max(slowdown * failedAt, slowestSpeed * song.sliderFactor) / startSpeed;
    }
    app::global.room_game_re_entering = true;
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
