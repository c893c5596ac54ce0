/*
 * Draws the exit icon and, in the same event, turns a tap on it into a change to the menu. While
 * hidden it is neither drawn nor followed.
 */
#include "keyboard/exit_button.h"

#include <utility>

#include "app/outlined.h"
#include "app/rooms.h"
#include "runtime/engine.h"

namespace keyboard {
namespace {

constexpr runtime::Sprite sExit{"sExit"};

}  // namespace

oExit_ZUB::oExit_ZUB(Host host) : Object("oExit_ZUB"), host_(std::move(host)) {}

void oExit_ZUB::drawGuiEnd(runtime::Canvas& canvas) {
    if (!host_.staysAwake()) deactivate();
    if (host_.isHidden()) return;

    app::draw_icon(canvas, sExit, host_.at, host_.standsOnPage());
    followFinger();
}

std::optional<runtime::Rect> oExit_ZUB::box() const {
    return sExit.box(host_.at);
}

void oExit_ZUB::followFinger() {
    const runtime::Finger& finger = runtime::input().pointer();
    if (finger.pressed) isPressed_ = finger.pressedIn(*box()) && host_.takesPress();
    if (!finger.released) return;

    // The exchange ends the press wherever the finger lifts, so one press serves one release at
    // most.
    isTouched_ = std::exchange(isPressed_, false) && finger.releasedIn(*box());
    if (isTouched_) app::roomChange(app::roomChangeMenu);
}

}  // namespace keyboard
