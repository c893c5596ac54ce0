/*
 * Moves the game between running, the first pause stage with its tiles shown and the second with
 * the options. Each draw first handles loss of focus and the Back key, then draws the icons and
 * reads their presses. The stage changes themselves are done by the functions of pausing.h, while
 * this object also fades the voices through an alarm and drops the progress bar's extra thickness.
 */
#include "game/controls/pause_button.h"

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/rooms.h"
#include "game/controls/pausing.h"
#include "game/controls/progress_bar.h"
#include "game/controls/widgets.h"
#include "game/mode.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::Rect;

constexpr runtime::Sprite sPause{"sGamePause", runtime::origin::centre};
constexpr runtime::Sprite sPlay{"sGamePlay", runtime::origin::centre};
constexpr runtime::Sprite sOptions{"sGameOptions", runtime::origin::centre};

constexpr Rect pauseArea{1830, 0, 90, 90};
constexpr Rect optionsArea{1735, 5, 90, 90};
/// In the second stage the options icon gives its work to the play icon.
constexpr Rect playArea{1830, 5, 90, 90};

void pause_show_title_song(Canvas& canvas, app::FittedNameCache& title) {
    constexpr double widestTitle = 1760;
    constexpr double smallest = 0.5;
    app::drawSet(canvas, app::titleFont, runtime::colour::white, runtime::HAlign::centre,
                 runtime::VAlign::top);
    const app::FittedName& fitted =
        title.fit(app::titleFont, song::global.songTitle, {1, smallest, widestTitle});
    canvas.text({screenMiddle, 140}, fitted.text, {.scale = fitted.scale});
}

}  // namespace

void oPauseGame_ZUB::drawGui(Canvas& canvas) {
    const PlayState& state = scene_.state;
    if (state.isGameFinished || state.hasRunOut || isPickerOpen()) return;

    pause_by_android_loose_focus();
    // Without focus neither the Back key nor the icons are handled.
    if (state.noFocus) return;
    pause_by_android_backspace();

    if (state.isGamePaused) pause_show_title_song(canvas, title_);
    // Before the start the title can show, but there is nothing yet to pause.
    if (!state.isGameStarted) return;
    pause_draw_play_pause_buttons(canvas);
    pause_enable_disable_showTiles();
    // One press cannot pass through two stages: the options icon spans x from 1735 to 1825 and the
    // pause icon begins at 1830, so a press that has just opened the first stage misses the
    // options.
    pause_enable_disable_options();
}

std::optional<Rect> oPauseGame_ZUB::box() const {
    return scene_.state.isGamePaused ? playArea : pauseArea;
}

void oPauseGame_ZUB::pause_by_android_loose_focus() {
    // On the desktop a lost focus pauses the game only if windows_demand_focus asks for it.
    const bool mindsFocus = !runtime::isDesktop() || app::global.windows_demand_focus;
    const PlayState& state = scene_.state;
    if (runtime::input().appPaused() && mindsFocus && state.isGameStarted && !state.hasFailed) {
        openSecondStage(scene_);
    }
}

void oPauseGame_ZUB::pause_by_android_backspace() {
    if (!runtime::input().keyPressed(runtime::Key::Backspace) || app::global.exitingMode) return;
    // The first Back press during play opens the first stage, and the next one leaves for the
    // menu. During the countdown a single press leaves.
    if (scene_.state.isInEitherPause() || scene_.state.isCountingDown()) {
        app::roomChange(app::roomChangeMenu);
    } else {
        pauseWithTilesShown();
    }
}

void oPauseGame_ZUB::pause_draw_play_pause_buttons(Canvas& canvas) {
    const PlayState& state = scene_.state;
    canvas.sprite(state.isInEitherPause() ? sPlay : sPause, drawRoundButton(canvas, pauseArea));
    if (state.isGamePaused || !state.isGamePaused_show_tiles) return;

    pulse();
    canvas.sprite(sOptions, drawRoundButton(canvas, optionsArea),
                  {.angle = blue_strength_ / 4.0,
                   .tint = runtime::rgb(blue_strength_, blue_strength_, blue_strength_)});
}

void oPauseGame_ZUB::pause_enable_disable_showTiles() {
    // In the second stage the press on this corner belongs to pause_enable_disable_options, which
    // would otherwise act on it as well.
    if (scene_.state.isGamePaused || !touch().pressedIn(pauseArea)) return;
    if (scene_.state.isGamePaused_show_tiles) {
        resume(scene_);
        showLoadedBanner();
    } else {
        pauseWithTilesShown();
    }
}

void oPauseGame_ZUB::pause_enable_disable_options() {
    const PlayState& state = scene_.state;
    if (!state.isGamePaused_show_tiles) return;

    const bool isPressed =
        touch().pressedIn(state.isGamePaused ? playArea : optionsArea) && !isUnderTransposeList(touch().gui);
    // A song that was watched to its end and then dragged back offers its options by itself.
    if (!isPressed && !state.watchModeFinished) return;

    // The alarm fades the voices a frame later, for resuming as well as for opening the options.
    fading_.set(1);
    scene_.rest.clearSkip();
    if (state.isGamePaused) {
        resume(scene_);
    } else {
        // This also clears watchModeFinished, so the options open by themselves just once.
        openSecondStage(scene_);
    }
}

void oPauseGame_ZUB::pauseWithTilesShown() {
    runtime::find<oProgress_ZUB>()->dropThickening();
    fading_.set(1);
    openFirstStage(scene_);
}

void oPauseGame_ZUB::pulse() {
    constexpr int step = 4;
    constexpr int dimmest = 150;
    constexpr int brightest = 254;
    // From 255 the value falls in steps of 4 to 147, turns, climbs back to 255 and turns again. It
    // thus stays a valid colour component, while the icon's angle, a quarter of it, swings between
    // 36.75 and 63.75.
    blue_strength_ += blue_up_ ? step : -step;
    if (blue_strength_ > brightest || blue_strength_ < dimmest) blue_up_ = !blue_up_;
}

}  // namespace game
