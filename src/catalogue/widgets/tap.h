// Follows the pointer from its press on a thing to its release there.
#pragma once

#include <utility>

#include "runtime/engine.h"

namespace catalogue {

class Tap {
public:
    /// To be called in every step. True in the step that completes a tap; a swipe calls it off.
    bool follow(const runtime::Rect& area, bool swiping = false) {
        const runtime::Finger& pointer = runtime::input().pointer();
        if (pointer.pressed) held_ = area.contains(pointer.gui);
        if (swiping) held_ = false;
        if (pointer.held) return false;
        return std::exchange(held_, false) && pointer.releasedIn(area);
    }

    bool isHeld() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace catalogue
