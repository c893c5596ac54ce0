/*
 * Keeps a range of the keyboard and turns it into the room view that is drawn over the screen. In
 * step the range is first copied into the view's size and edges, and then the plan stretches and
 * pans it, so a new width shows one step late while the centre shows at once. Gestures are read in
 * endStep and switch the camera to manual, in which updateRangeNotes_simple does nothing until the
 * button restores automatic mode. The extra height above the keys lives in keyboard::global and is
 * eased towards what the width calls for.
 */
#include "keyboard/camera/game_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/global.h"
#include "app/outlined.h"
#include "keyboard/global.h"
#include "runtime/engine.h"
#include "song/global.h"

namespace keyboard {
namespace {

constexpr int portNum = 2;

/// The room shown above the keys: this much always, and as much again as the view grows wide.
constexpr double heightAboveKeys = 180;
constexpr double min_wid = 600;
constexpr double max_wid = 1200;

constexpr runtime::Sprite sAutoCamera{"sAutoCamera"};
constexpr double buttonScale = 0.7;

bool isManual() {
    return global.camera_type == CameraType::cameraManual;
}

double captureAboveKeyb() {
    return heightAboveKeys + global.capture_more_above_keyb;
}

/// The song's lowest and highest note, with a key to spare when all channels are played.
std::pair<int, int> songExtremes() {
    const song::Globals& song = song::global;
    const bool all = song.channelForGame == song::allChannels;
    const int spare = all ? 1 : 0;
    return {std::max(lowestNote, all ? song.noteLowest_allChannels : song.noteLowest) - spare,
            std::min(highestNote - 1, all ? song.noteHighest_allChannels : song.noteHighest) + spare};
}

}  // namespace

cam_zub::cam_zub(Host host)
    : Object("cam_zub"),
      host_(std::move(host)),
      camera_most_left_(most_left_x_possible),
      camera_most_right_(most_right_x_possible),
      captureAboveKeyb_(captureAboveKeyb()) {}

void cam_zub::step() {
    takeView();
    if (should_adjust_height) adjustHeight();
    // Taken after the easing, so takeView uses the new height at the next step.
    captureAboveKeyb_ = captureAboveKeyb();

    // The view keeps up with the song, frame for frame.
    const double frames = std::min(runtime::frameFactor(), longestSongFrame);
    plan.stretch(range_, frames);
    if (plan.pan(range_, frames)) publishNotesInView();

    runtime::stage().views[portNum] = {true, view(), runtime::Rect::ofSize(keyboardScreen)};
}

void cam_zub::takeView() {
    topLeftY_ = octave_y - captureAboveKeyb_;
    size_ = {range_.width, sOctaveLittle_height + captureAboveKeyb_};
    camera_most_left_ = range_.left();
    camera_most_right_ = range_.right();
}

void cam_zub::adjustHeight() {
    constexpr double easing = 0.1;
    // A width of 900 is halfway between the limits, so wideness is 0.5 and the extra height aims
    // at 90; from 0, the first step adds 9.
    const double wideness = (std::clamp(size_.width, min_wid, max_wid) - min_wid) / (max_wid - min_wid);
    const double missing = wideness * heightAboveKeys - global.capture_more_above_keyb;

    should_adjust_height = std::abs(missing) > 1;
    if (should_adjust_height) global.capture_more_above_keyb += missing * easing;
    // Also runs in the step that ends the easing, when nothing more is added.
    host_.heightAdjusted();
}

void cam_zub::publishNotesInView() const {
    const int masterMargin = app::global.currentGameLevel == app::levelMaster ? 2 : 0;
    global.CameraLowestNote = findLowestNoteInCamera(range_) + masterMargin;
    global.CameraHighestNote = findHighestNoteInCamera(range_);
}

void cam_zub::endStep() {
    if (!host_.takesGestures()) {
        // Starting afresh keeps a half-made gesture from carrying on when gestures are allowed
        // again.
        gesture_ = {};
        return;
    }

    const Gesture::Kind gesture = gesture_.follow(range_, size_.width);
    if (gesture != Gesture::Kind::none) global.camera_type = CameraType::cameraManual;
    if (gesture == Gesture::Kind::pinch) should_adjust_height = true;
}

std::optional<runtime::Rect> cam_zub::box() const {
    if (!isManual()) return std::nullopt;

    constexpr runtime::Point place{1755, -3};
    constexpr runtime::Point besideOptionsIcon{1655, -3};
    return sAutoCamera.box(host_.isGamePaused_show_tiles() ? besideOptionsIcon : place, buttonScale);
}

void cam_zub::drawGui(runtime::Canvas& canvas) {
    const std::optional<runtime::Rect> button = box();
    if (!button) return;

    app::draw_sprite_outlined(canvas, sAutoCamera, button->topLeft(), 1, {.scale = buttonScale});
    if (runtime::input().pointer().pressedIn(*button) && !app::global.exitingMode) {
        // The mode must change first, because set_range_max_size works through
        // updateRangeNotes_simple, which returns at once in manual mode.
        global.camera_type = CameraType::cameraAutomatic;
        set_range_max_size();
    }
}

void cam_zub::updateRangeNotes_simple(double low, double high) {
    if (isManual()) return;

    range_ = rangeAroundNotes(low, high);
    publishNotesInView();
}

void cam_zub::set_range_max_size() {
    constexpr int narrowestSpan = 21;
    const auto [low, high] = songExtremes();
    // Notes 60 to 71 span 11, which is 10 short of 21, so 5 are added on each side: 55 to 76. An
    // odd shortfall of 9 rounds 4.5 up to 5.
    const double padding = std::round(std::max(0, narrowestSpan - (high - low)) / 2.0);
    updateRangeNotes_simple(low - padding, high + padding);
}

runtime::Rect cam_zub::view() const {
    return {range_.centerX - size_.width / 2, topLeftY_, size_.width, size_.height};
}

double cam_zub::guiX_to_x(double guiX) const {
    return view().x + guiX / keyboardScreen.width * size_.width;
}

double cam_zub::guiY_to_y(double guiY) const {
    return topLeftY_ + guiY / keyboardScreen.height * size_.height;
}

// Undoes guiY_to_y. Both need the size that the first step sets.
double cam_zub::y_to_guiY(double y) const {
    return (y - topLeftY_) / size_.height * keyboardScreen.height;
}

}  // namespace keyboard
