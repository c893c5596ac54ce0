/*
 * Moves the camera's box with one or two held fingers. Whenever a finger begins or stops counting,
 * the grips and the box are stored as a new reference, and later frames measure against it, so
 * that a change of fingers causes no jump. The box is clamped to the keyboard last.
 */
#include "keyboard/camera/gesture.h"

#include <algorithm>
#include <cmath>

#include "keyboard/layout.h"
#include "runtime/engine.h"

namespace keyboard {
namespace {

/// Fingers grip the camera between the buttons at the top of the screen and the keys.
constexpr double gripTopOnScreen = 110;
constexpr double gripBottomInRoom = octave_y - 30;

constexpr double narrowestView = 350;
constexpr double widestView = most_right_x_possible - most_left_x_possible;

void keepOnKeyboard(RangeBox& box, double cameraWidth) {
    // Capping the width keeps the lower bound from passing the upper: from a width of 1787 on,
    // both bounds meet at 3758.5.
    const double half = std::min(cameraWidth, widestView) / 2;
    box.centerX = std::clamp(box.centerX, most_left_x_possible + half, most_right_x_possible - half);
}

}  // namespace

Gesture::Grip Gesture::gripOf(int finger) {
    const runtime::Finger& touch = runtime::input().finger(finger);
    const runtime::Point room = touch.room();
    return {touch.held && room.y < gripBottomInRoom && touch.gui.y > gripTopOnScreen, room.x, touch.gui.x};
}

Gesture::Kind Gesture::follow(RangeBox& box, double cameraWidth) {
    const Grips now{gripOf(0), gripOf(1)};
    // Compares only whether each finger counts, so plain movement leaves the reference alone.
    if (!std::ranges::equal(now, reference_, {}, &Grip::counts, &Grip::counts)) {
        reference_ = now;
        boxAtReference_ = box;
    }
    if (!now[0].counts && !now[1].counts) return Kind::none;

    const bool pinching = now[0].counts && now[1].counts;
    if (pinching) {
        pinch(box, now, cameraWidth);
    } else {
        drag(box, now);
    }
    keepOnKeyboard(box, cameraWidth);
    return pinching ? Kind::pinch : Kind::drag;
}

/// The place that was first touched stays under the finger.
void Gesture::drag(RangeBox& box, const Grips& now) const {
    const int finger = now[0].counts ? 0 : 1;
    box.centerX -= now[finger].roomX - reference_[finger].roomX;
}

void Gesture::pinch(RangeBox& box, const Grips& now, double cameraWidth) const {
    const auto middle = [](const Grips& grips) { return (grips[0].guiX + grips[1].guiX) / 2; };
    const auto spread = [](const Grips& grips) { return std::abs(grips[0].guiX - grips[1].guiX); };

    const double shift = middle(now) - middle(reference_);
    // Screen distance scaled to the room: with a camera 960 wide on the 1920 screen, fingers moved
    // 100 to the right shift the centre 50 to the left.
    box.centerX = boxAtReference_.centerX - shift * cameraWidth / keyboardScreen.width;

    // Fingers that stand above one another give no ratio.
    if (spread(now) == 0 || spread(reference_) == 0) return;
    // Fingers going from 200 to 400 apart halve the reference width, say from 1000 to 500.
    box.width =
        std::clamp(boxAtReference_.width * spread(reference_) / spread(now), narrowestView, widestView);
}

}  // namespace keyboard
