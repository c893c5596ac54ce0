/*
 * Follows a touch from begin() through follow() to release(), which turns the vertical travel
 * since the last mark into a fling.
 */
#include "catalogue/screen/swipe.h"

#include <cmath>
#include <utility>

namespace catalogue {
namespace {

/// A finger that strays no further than this is still tapping.
constexpr double tapSlack = 10;
constexpr double flingDecay = 0.87;
constexpr double slowestFling = 10;

}  // namespace

void Swipe::begin(runtime::Point at, TouchZone zone) {
    zone_ = zone;
    swiping_ = false;
    anchor_ = at;
    mark(at);
}

void Swipe::follow(runtime::Point at) {
    swiping_ |= std::hypot(at.x - anchor_.x, at.y - anchor_.y) > tapSlack;
    // The anchor stays put within the slack, so the first move catches up with all of it, say 12
    // units at once.
    if (swiping_) move_ = at - std::exchange(anchor_, at);
}

void Swipe::release(runtime::Point at) {
    zone_ = touchZoneNone;
    swiping_ = false;
    fling_ = at.y - beginSwipeY;
}

void Swipe::slowDown() {
    // A fling of 12 goes to 10.44, then 9.08, then 0.
    fling_ = std::abs(fling_) > slowestFling ? fling_ * flingDecay : 0;
    move_ = {};
}

}  // namespace catalogue
