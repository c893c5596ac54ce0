// Turns the pointer into drags of the list or of the tabs, and into the fling that follows a drag.
#pragma once

#include "runtime/input.h"

namespace catalogue {

/// Where a touch began.
enum class TouchZone { touchZoneNone, touchZoneList, touchZoneTabs, touchZoneTopBar };
using enum TouchZone;

class Swipe {
public:
    /// A fling is as fast as the finger's travel since the last mark, and one is set this often.
    static constexpr int framesBetweenMarks = 8;

    void begin(runtime::Point at, TouchZone zone);
    /// In each step of a touch, before anything moves.
    void follow(runtime::Point at);
    void mark(runtime::Point at) { beginSwipeY = at.y; }
    void release(runtime::Point at);
    /// After everything has moved.
    void slowDown();
    void stopFling() { fling_ = 0; }

    bool isTouching() const { return zone_ != touchZoneNone; }
    bool isSwiping() const { return swiping_; }
    /// The finger is down in this zone, and has not moved yet.
    bool restsIn(TouchZone zone) const { return zone_ == zone && !swiping_; }
    double fling() const { return fling_; }

    /// How far the list moves down in this step, and the tabs to the right.
    double listMove() const { return zone_ == touchZoneList ? move_.y : fling_; }
    double tabsMove() const { return zone_ == touchZoneTabs ? move_.x : 0; }

private:
    TouchZone zone_ = touchZoneNone;
    bool swiping_ = false;
    runtime::Point anchor_;  ///< the finger's travel up to here has been applied
    runtime::Point move_;
    double beginSwipeY = 0;
    double fling_ = 0;  ///< units a step
};

}  // namespace catalogue
