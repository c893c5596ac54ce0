/*
 * Shows the position in the song and carries out both drags and requested jumps through
 * moveSongTo. A drag starts with a press near the bar, follows the finger while it is held and
 * ends on release; a jump goes through the same start and end within one call. The scrollingNow
 * flag ties the steps together across frames, and two alarms fade the voices and thin the bar
 * again.
 */
#include "game/controls/progress_bar.h"

#include <algorithm>
#include <utility>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/storage/progress.h"
#include "app/text/translation.h"
#include "game/controls/pausing.h"
#include "game/controls/restart_button.h"
#include "game/controls/transpose_panel.h"
#include "game/controls/widgets.h"
#include "game/mode.h"
#include "game/play/seeking.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::Paint;
using runtime::Rect;

constexpr double width = keyboard::keyboardScreen.width;
constexpr double thickness = 7;
constexpr double thickening = 20;
constexpr double knobRadius = 22;
constexpr runtime::Colour clr1 = runtime::colour::green;
constexpr runtime::Colour clr2 = runtime::colour::lime;

constexpr int handHintFrames = 420;

std::string playedHandText() {
    const song::PlayableChannels& playable = song::global.playable;
    const int channel = song::global.channelForGame;
    // The text stays empty unless exactly two channels are active and only one of them is played.
    if (playable.count_active_channels() != 2 || channel == song::allChannels) return "";
    return app::getTranslation(channel == playable.channels_available_origin[1] ? "play_hand_right"
                                                                                : "play_hand_left");
}

template <typename Control>
bool isOpen() {
    const Control* control = runtime::find<Control>();
    return control && control->isTouched();
}

}  // namespace

oProgress_ZUB::oProgress_ZUB(Scene& scene)
    : Object("oProgress_ZUB"),
      scene_(scene),
      openedAt_(runtime::secondsNow()),
      txt_hand_to_play_(playedHandText()),
      time_show_msg_hand_(isSheetMode() && !isWatchLevel() ? handHintFrames : 0) {}

/// A good part of the song counts as having played it, for the medal and for the ad after the game.
void oProgress_ZUB::step() {
    constexpr double enoughOfSong = 0.4;
    constexpr double enoughSeconds = 20;
    if (!app::global.containAds || app::global.backFromGame_ShowAd) return;
    // Either limit is enough: more than 40% of the song, or more than 20 seconds since the bar was
    // created, pauses included. The flag set below keeps this from running again on the next step.
    if (scene_.strip.ratio() > enoughOfSong || runtime::secondsNow() - openedAt_ > enoughSeconds) {
        app::update_ini_MEDALS();
        app::global.backFromGame_ShowAd = true;
    }
}

void oProgress_ZUB::drawGui(Canvas& canvas) {
    if (isPickerOpen() || isOpen<oRestart>()) return;
    progress_zub_draw_progress(canvas);
    // The hint counts its time only while the sheet is fully shown.
    const bool sheetShown = !scene_.sheet || scene_.sheet->surface_alpha() >= 1;
    if (time_show_msg_hand_ > 0 && scene_.state.isOnShow() && sheetShown) drawHandHint(canvas);
    // While the transposition list is open the bar is still drawn, but drags are ignored and a
    // requested jump waits in skip_length_.
    if (isOpen<oTransposeScale>()) return;

    // The request is emptied as it is taken, so a jump runs once.
    if (const auto position = std::exchange(skip_length_, std::nullopt)) return jump(*position);
    if (isGrabbed()) progress_zub_scrolling_now_start();
    if (!scene_.state.scrollingNow) return;
    if (touch().held) {
        progress_zub_scrolling_now_continue();
    } else {
        progress_zub_scrolling_now_end();
    }
}

std::optional<Rect> oProgress_ZUB::box() const {
    const double height = thickness + addThick_;
    // The lower edge stays on the keyboard's edge, and extra thickness grows upwards.
    return Rect{0, scene_.camera.y_to_guiY(octave_y) - height, width, height};
}

void oProgress_ZUB::progress_zub_draw_progress(Canvas& canvas) const {
    const double radius = isWatchLevel() ? knobRadius + addThick_ / 2 : 0;
    Rect done = *box();
    // The knob is inset by its radius so that it stays on the screen at both ends. With a bar 1000
    // wide and a radius of 22, the start puts its centre at 22, the middle at 500 and the end at
    // 978.
    done.width = radius + (width - 2 * radius) * scene_.strip.ratio();
    canvas.rectangle(done, Paint::vertical(clr1, clr2));
    if (isWatchLevel()) canvas.circle({done.right(), done.centre().y}, radius, Paint::radial(clr2, clr1));
}

void oProgress_ZUB::drawHandHint(Canvas& canvas) {
    constexpr double fadeFrames = 60;
    const int left = --time_show_msg_hand_;
    // With 420 frames in all the hint fades in over the first 60 and out over the last 60; with 30
    // left the alpha is 0.5.
    const double alpha = std::min(std::min(left, handHintFrames - left) / fadeFrames, 1.0);
    app::drawSet(canvas, app::fn_regular_120, runtime::colour::black, runtime::HAlign::left,
                 runtime::VAlign::middle, alpha);
    canvas.text({20, box()->bottom() - 30}, txt_hand_to_play_, {.scale = 0.5});
}

/// The paused game has controls close above the bar, so the bar then reaches less far up.
bool oProgress_ZUB::isGrabbed() const {
    constexpr double reachBelow = 25;
    const double reachAbove = scene_.state.isGamePaused_show_tiles ? 20 : 70;
    const Rect bar = *box();
    // Only the height is compared, since the bar spans the full width. At its resting thickness of
    // 7 the band is 102 high during play and 52 while paused.
    return isWatchLevel() && scene_.state.isGameStarted && touch().pressed &&
           app::between(touch().gui.y, bar.y - reachAbove, bar.bottom() + reachBelow);
}

void oProgress_ZUB::progress_zub_scrolling_now_start() {
    scene_.state.scrollingNow = true;
    addThick_ = thickening;
    // A thinning still pending from an earlier drag would otherwise shrink the bar under the
    // finger.
    thinning_.cancel();
    fading_.set(1);
}

void oProgress_ZUB::progress_zub_scrolling_now_continue() {
    // The ratio mirrors the drawing, with a knob's radius left out at each end, and a finger
    // beyond either end is held to 0 or 1.
    const double moveTrack_ratio =
        std::clamp((touch().gui.x - knobRadius) / (width - 2 * knobRadius), 0.0, 1.0);
    moveSongTo(scene_, moveTrack_ratio * scene_.strip.length());
}

void oProgress_ZUB::progress_zub_scrolling_now_end() {
    constexpr int lingerFrames = 30;
    PlayState& state = scene_.state;
    // Clearing isGameFinished lets a song dragged back from its end go on. The first stage's flag
    // is left alone, so a drag begun in the second stage ends in the first.
    state.scrollingNow = state.isGameFinished = state.isGamePaused = false;
    thinning_.set(lingerFrames);
}

void oProgress_ZUB::jump(double position) {
    progress_zub_scrolling_now_start();
    moveSongTo(scene_, position);
    progress_zub_scrolling_now_end();
    // Unlike a drag, a jump also leaves the first stage, so the music goes on from the new
    // position.
    resume(scene_);
}

void oProgress_ZUB::thin() {
    addThick_ = std::max(addThick_ - 1, 0.0);
    // The alarm rearms itself for each unit, so the 20 of a drag are gone about 20 frames after
    // the linger. If dropThickening has already set zero, it stops at once.
    if (addThick_ > 0) thinning_.set(1);
}

}  // namespace game
