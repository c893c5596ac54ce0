/*
 * Builds the landscape game and runs its frames. create() loads the song, and setUp() makes the
 * strip, keyboard, camera and controls around one Scene, which every later handler reads and
 * changes. beginStep() handles the tiles in the window and the rests, step() then moves the strip
 * or lets it stand and watches for the end, and the draw handlers show the result. The flags in
 * scene.state decide which of these parts do anything in a frame.
 */
#include "game/landscape_game.h"

#include <exception>
#include <string>
#include <utility>

#include "ads/ads.h"
#include "app/logical_screen.h"
#include "app/rooms.h"
#include "game/controls/controls.h"
#include "game/controls/developer_keys.h"
#include "game/controls/eye_toggle.h"
#include "game/controls/prompts.h"
#include "game/mode.h"
#include "game/paint/backdrop.h"
#include "game/paint/chord_warning.h"
#include "game/paint/key_painter.h"
#include "game/paint/rhythm_line.h"
#include "game/paint/tile_painter.h"
#include "game/play/ending.h"
#include "game/play/falling.h"
#include "game/play/framing.h"
#include "game/play/judging.h"
#include "game/play/real_piano.h"
#include "game/sheet_set_up.h"
#include "game/song_set_up.h"
#include "keyboard/global.h"
#include "runtime/engine.h"
#include "runtime/log.h"
#include "song/loading.h"

namespace game {
namespace {

using runtime::Canvas;
namespace layer = runtime::layer;

void prepareDisplay() {
    runtime::stage().background = backgroundColour();
    runtime::display().allowPowerSaving(false);
    runtime::display().showTextKeyboard(false);
    app::lockLandscapeByTilt();
    ads::load_now_banner();
    ads::hide_banner_now();
}

void silenceAtOnce() {
    // So short a fade is heard as a stop, yet the sound is not cut in mid-wave.
    constexpr double milliseconds = 8;
    sound::fade_all_sounds_of_handler(milliseconds);
}

}  // namespace

bool isGameRunning() {
    const auto* controller = runtime::find<oGameLandscape>();
    // The controller can exist without a scene, before setUp() has run or after it failed, and
    // that counts as not running.
    return controller && controller->scene() && !controller->scene()->state.isGamePaused;
}

void oGameLandscape::create() {
    // The restart box leaves this lock on when it changes the room, and with it still set touch()
    // would stay idle.
    app::global.exitingMode = false;
    try {
        if (!loadSong()) {
            song::tellSongCannotBePlayed();
            return runtime::screens().goTo(app::rm_MENU_LANDSCAPE);
        }
        setUp();
    } catch (const std::exception& error) {
        // An exception from loading or from any step of the setup ends here: the player is told
        // and taken back to the menu.
        runtime::logLine("The game could not be set up: " + std::string(error.what()));
        song::tellSongCannotBePlayed();
        app::roomChange(app::roomChangeMenu);
    }
}

void oGameLandscape::setUp() {
    // The strip is built before the display is touched, so a song that fails here leaves the
    // display's settings as they were.
    Strip strip = buildStrip();
    prepareDisplay();
    keyboard::oInputDetect& hub = createKeyboard();
    // The keyboard and the camera are made before the scene that holds them. Their callbacks
    // therefore capture this object and look scene_ up when called, not when they are made.
    scene_.emplace(*this, std::move(strip), hub, createCamera());
    oSpeedBar_.emplace();

    if (isMasterLevel()) runtime::create<oKeepRyhtm>(layer::keep, *scene_);
    if (isRealPianoMode()) createPitchDetector(*scene_);
    if (isSheetMode()) createSheet(*scene_);
    createControls(*scene_);
    // Framing comes after everything else has been created, the sheet included.
    frameOpening(*scene_);
}

keyboard::oInputDetect& oGameLandscape::createKeyboard() {
    keyboard::oInputDetect::Host host;
    host.allowsFreePlay = [this] {
        return isWatchLevel() && !scene_->state.scrollingNow && !app::global.exitingMode;
    };
    // In the watch level no judge is set, so key presses there are free play and are not checked
    // against the tiles.
    if (!isWatchLevel()) host.judgePresses = [this] { check_keys_game(*scene_); };
    host.paintKeys = [this](Canvas& canvas, keyboard::Keys&) { paintKeys(canvas, *scene_); };
    return runtime::create<keyboard::oInputDetect>(layer::notes, std::move(host));
}

keyboard::cam_zub& oGameLandscape::createCamera() {
    keyboard::global.camera_type = keyboard::CameraType::cameraAutomatic;
    keyboard::cam_zub::Host host;
    host.takesGestures = [this] {
        const PlayState& state = scene_->state;
        return isWatchLevel() && state.isGameStarted && !state.isGamePaused && !state.scrollingNow &&
               !app::global.exitingMode;
    };
    host.isGamePaused_show_tiles = [this] { return scene_->state.isGamePaused_show_tiles; };
    host.heightAdjusted = [this] {
        // The camera may report a height before scene_ is filled, and there is a sheet only in
        // sheet mode, so both are tested.
        if (scene_ && scene_->sheet) scene_->sheet->set_sheet_sur_w_h();
    };
    return runtime::create<keyboard::cam_zub>(layer::notes, std::move(host));
}

void oGameLandscape::cleanUp() {
    // Undoes what prepareDisplay() switched off, so that the screen may dim again outside the
    // game.
    runtime::display().allowPowerSaving(true);
}

void oGameLandscape::audioPlayback(const runtime::BufferPlayed& notice) {
    // Nothing goes on sounding while the song waits for the player.
    if (scene_->state.flowDisabled_isPaused) fadeOutVoices();
    scene_->voices.audioPlayback(notice);
}

void oGameLandscape::beginStep() {
    Scene& scene = *scene_;
    // While paused or scrolling, neither the tiles nor the rest count move on, and the developer
    // keys are not read.
    if (scene.state.isInEitherPause() || scene.state.scrollingNow) return;

    for (Tile& tile : scene.strip.window()) begin_step_of_otouch(scene, tile);
    readDeveloperKeys(scene, *oSpeedBar_);
    // Measured after the tiles have had their step, so the count reflects what they changed.
    scene.rest.measure(scene.strip);
}

void oGameLandscape::step() {
    Scene& scene = *scene_;
    // These two run ahead of the focus test, so notes and key lights that are due to end do so
    // even without focus.
    scene.leadingNotes.check_alarms_0_of_tiles(scene.voices);
    scene.keptLights.check_alarms_stop_paint_triggered_key();
    if (runtime::input().appPaused()) loseFocus();
    // Without focus the strip neither moves nor is checked for its end.
    if (scene.state.noFocus) return;

    if (scene.state.isMoving()) {
        moveStrip();
    } else {
        standStill();
    }
    watchForEnd(scene);
}

void oGameLandscape::loseFocus() {
    silenceAtOnce();
    scene_->state.noFocus = true;
    refocusing_.set(1);
}

void oGameLandscape::regainFocus() {
    app::lockLandscapeByTilt();
    // Silenced again on return, as sound may have been started since focus was lost.
    silenceAtOnce();
    scene_->state.noFocus = false;
}

void oGameLandscape::moveStrip() {
    scene_->strip.advance(runtime::frameFactor());
    // Nobody plays in the watch level, so keys are let go as their tiles pass. This needs the
    // position that advance() has just set.
    if (isWatchLevel()) releasePassedKeys(*scene_);
    // The window's indexes are found again after each move, as beginStep() walks the tiles of that
    // window.
    scene_->strip.set_min_max_indexes();
    // Any movement ends the wait, so the counter holds only the frames of the current stop.
    scene_->state.time_since_reached_keep = 0;
}

void oGameLandscape::standStill() {
    PlayState& state = scene_->state;
    // Asked for in every paused frame, so a banner that turns up late is hidden too.
    if (state.isInEitherPause()) ads::hide_banner_now();
    app::orientation_fix_on_current_state_only_landscape();
    // Counts the frames in which the song waits for the player; a pause of the game does not count
    // unless both flags hold.
    if (state.flowDisabled_isPaused && state.isOnShow()) ++state.time_since_reached_keep;
}

void oGameLandscape::drawBegin(Canvas& canvas) {
    if (!isSheetMode()) drawLanes(canvas, *scene_);
}

void oGameLandscape::draw(Canvas& canvas) {
    // The options take the tiles' place.
    if (scene_->state.isGamePaused) return;
    draw_tiles_at_OG(canvas, *scene_);
    warn_more_than_one_finger(canvas, *scene_);
}

void oGameLandscape::drawGui(Canvas& canvas) {
    const PlayState& state = scene_->state;
    oSpeedBar_->speed_bar_event_draw_gui(canvas, state);
    // The eye belongs to sheet mode with a player, so it is left out when the song is only
    // watched.
    if (isSheetMode() && !isWatchLevel()) eye_hint_event_draw_gui(canvas, *scene_);
    if (state.isOnShow() && !state.scrollingNow) runPrompts(canvas, *scene_);
}

}  // namespace game
