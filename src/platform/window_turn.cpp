/*
 * Works out the size a window needs when its lock changes, and remembers the earlier size until it
 * is given back or the player resizes the window.
 */
#include "platform/window_turn.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

using runtime::OrientationLock;
using runtime::Size;

bool isUpright(Size window) {
    return window.height > window.width;
}

/// A window system may round a size to its own steps.
bool isAbout(Size a, Size b) {
    constexpr double slack = 2;
    return std::abs(a.width - b.width) <= slack && std::abs(a.height - b.height) <= slack;
}

}  // namespace

std::optional<Size> WindowTurn::lock(OrientationLock lock, Size window) {
    if (std::exchange(lock_, lock) == lock) return std::nullopt;
    if (sizeBeforeTurn_ && !isAbout(window, turnedTo_)) sizeBeforeTurn_.reset();

    const bool mustTurn =
        lock != OrientationLock::none && (lock == OrientationLock::portrait) != isUpright(window);
    // An 800 by 450 window locked to portrait becomes 450 by 800; freeing the lock, or locking to
    // landscape, returns 800 by 450.
    if (sizeBeforeTurn_ && (mustTurn || lock == OrientationLock::none))
        return std::exchange(sizeBeforeTurn_, {});
    if (!mustTurn) return std::nullopt;
    sizeBeforeTurn_ = window;
    turnedTo_ = {window.height, window.width};
    return turnedTo_;
}

}  // namespace platform
